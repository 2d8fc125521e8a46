/*
 * Turns YAML text into a tree of nodes that carry file and line, and checks each node's kind as it
 * is read. The parser's events build the tree from the leaves up: open containers wait on a stack,
 * and a finished node goes to the container on top or becomes the document. Readers and parser
 * alike report through `fail`, which puts the position in front of the message.
 */
#include "engine/core/data.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

namespace nw {

/// Builds the tree from the parser's events: the library's own tree is slower and lets duplicate keys pass.
class DataParser : public YAML::EventHandler {
public:
    // The nodes share this one string. A text without a document leaves `document_` as it is here:
    // an empty node that still knows its file.
    explicit DataParser(const std::string& file) { document_.file_ = std::make_shared<const std::string>(file); }

    Data take() { return std::move(document_); }

private:
    static constexpr std::size_t kMaxDepth = 100;

    struct Open {
        Data node;
        std::optional<Data> key;  ///< In a map: the key whose value comes next.
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { add(node_at(mark, Data::Kind::Nothing)); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
        node_at(mark, Data::Kind::Nothing).fail("aliases are not supported; use a prefab");
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t, const std::string& value) override {
        add(node_at(mark, Data::Kind::Nothing).with_text(value));
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                         YAML::EmitterStyle::value) override {
        open(node_at(mark, Data::Kind::List));
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
        open(node_at(mark, Data::Kind::Map));
    }
    void OnSequenceEnd() override { close(); }
    void OnMapEnd() override { close(); }

    Data node_at(const YAML::Mark& mark, Data::Kind kind) const {
        Data node(kind);
        node.file_ = document_.file_;
        // The library counts lines from 0, messages from 1.
        node.line_ = mark.line + 1;
        return node;
    }

    void open(Data node) {
        if (open_.size() >= kMaxDepth) node.fail("nested too deeply");
        open_.push_back({std::move(node), std::nullopt});
    }

    // The node leaves the stack before it is added, so that `add` finds its parent on top and not
    // the node itself.
    void close() {
        Data node = std::move(open_.back().node);
        open_.pop_back();
        add(std::move(node));
    }

    // In a map, nodes alternate between key and value. For `a: [1, 2]` the scalar `a` becomes the
    // waiting key, the list opens above the map and takes 1 and 2, and on closing it is appended
    // to the map under `a`.
    void add(Data node) {
        if (open_.empty()) {
            document_ = std::move(node);
            return;
        }
        auto& [parent, key] = open_.back();
        if (parent.is_map() && !key) {
            if (!node.is_scalar()) node.fail("a key must be a word");
            if (parent.find(node.text_)) node.fail(fmt::format("duplicate key '{}'", node.text_));
            key = std::move(node);
            return;
        }
        if (key) {
            node.key_ = std::move(key->text_);
            node.line_ = key->line_;
            key.reset();
        }
        parent.append(std::move(node));
    }

    Data document_;
    std::vector<Open> open_;
};

namespace {

template <class Number>
Number parse_number(const Data& data, std::string_view expected) {
    const std::string& text = data.text();
    const char* end = text.data() + text.size();
    Number value{};
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be used up: `12px` fails, and so does `1.5` as an int, which stops at
    // the point. The last test refuses `inf` and `nan`, which `from_chars` accepts for a double.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(static_cast<float>(value))) {
        data.fail(fmt::format("expected {}, found '{}'", expected, text));
    }
    return value;
}

}  // namespace

Data Data::parse(const std::string& yaml, const std::string& file) {
    std::istringstream stream(yaml);
    DataParser builder(file);
    try {
        // Reads the first document only. A `DataFault` from the builder is no `YAML::Exception`,
        // so it passes the catch with its own position.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw DataFault(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
    return builder.take();
}

// An empty node passes and gives an empty text, which `flag` and the number readers then refuse.
const std::string& Data::text() const {
    if (is_list() || is_map()) fail(fmt::format("expected a single value for '{}'", key_));
    return text_;
}

bool Data::flag() const {
    if (text() != "true" && text_ != "false") fail(fmt::format("expected true or false, found '{}'", text_));
    return text_ == "true";
}

int Data::integer() const { return parse_number<int>(*this, "a whole number"); }
double Data::number() const { return parse_number<double>(*this, "a number"); }

// A list item has no key, so the message names its text instead.
const std::vector<Data>& Data::children_of(Kind kind, std::string_view expected) const {
    if (kind_ != kind && !is_nothing())
        fail(fmt::format("expected {} for '{}'", expected, key_.empty() ? text_ : key_));
    return children_;
}

const std::vector<Data>& Data::items() const { return children_of(Kind::List, "a list"); }
const std::vector<Data>& Data::entries() const { return children_of(Kind::Map, "a map"); }

// The pointer leads into this node's own children, so appending to the node may invalidate it.
const Data* Data::find(std::string_view key) const {
    const auto found = std::ranges::find(entries(), key, &Data::key_);
    return found == children_.end() ? nullptr : &*found;
}

const Data& Data::at(std::string_view key) const {
    const Data* entry = find(key);
    // There is no entry to point at, so the fault carries the line of the map.
    if (!entry) fail(fmt::format("'{}' is missing", key));
    return *entry;
}

void Data::allow_only(std::initializer_list<std::string_view> keys) const {
    for (const Data& entry : entries()) {
        if (std::ranges::find(keys, entry.key_) == keys.end()) entry.fail(fmt::format("unknown key '{}'", entry.key_));
    }
}

Data Data::with_text(std::string scalar) const {
    Data node = without_value(Kind::Scalar);
    node.text_ = std::move(scalar);
    return node;
}

Data Data::without_value(Kind kind) const {
    Data node(kind);
    node.line_ = line_;
    node.file_ = file_;
    node.key_ = key_;
    return node;
}

// `{a: 1, b: {c: 2}}` under `{b: {d: 3}}` becomes `{a: 1, b: {c: 2, d: 3}}`. An empty node leaves
// a map unchanged but replaces a scalar or list. A replaced node also takes the other's file and
// line, so later faults point to where the new value was written.
void Data::overlay(const Data& other) {
    if (!is_map() || !(other.is_map() || other.is_nothing())) {
        *this = other;
        return;
    }
    for (const Data& entry : other.children_) {
        const auto mine = std::ranges::find(children_, entry.key_, &Data::key_);
        if (mine == children_.end()) {
            append(entry);
        } else {
            mine->overlay(entry);
        }
    }
}

// A node made in code has no file, and its message goes without a position.
void Data::fail(std::string_view problem) const {
    throw DataFault(file_ ? fmt::format("{}:{}: {}", *file_, line_, problem) : std::string(problem));
}

}  // namespace nw
