/*
 * Turns records into JSON and back through the one list of members that each record gives. Writing
 * collects the members in an ordered object and dumps it; reading parses the text and looks each
 * member up by name. Vectors of records go through list, which gives each element a Writer or
 * Reader of its own, so nesting follows the records' own structure.
 */
#include "engine/host/json.hpp"

#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/fault.hpp"

namespace nw {
namespace {

using Written = nlohmann::ordered_json;
// The ordered kind finds keys by searching, which a hostile document could make quadratic.
using Parsed = nlohmann::json;

// An indent of -1 keeps everything on one line, and false leaves non-ASCII text unescaped. The
// replace handler writes U+FFFD for invalid UTF-8, where the default one would throw.
std::string dump(const Written& value) { return value.dump(-1, ' ', false, Written::error_handler_t::replace); }

class Writer final : public JsonMembers {
public:
    explicit Writer(bool sparse) : sparse_(sparse) {}

    JsonMembers& operator()(const char* name, int& value) override { return put(name, value); }
    JsonMembers& operator()(const char* name, std::string& value) override { return put(name, value); }

    Written object = Written::object();

private:
    void list(const char* name, std::size_t size, const Item& item) override {
        Written items = Written::array();
        for (std::size_t index = 0; index < size; ++index) {
            Writer writer(sparse_);
            item(index, writer);
            // Pushed even when sparse writing left it empty, so two default records become [{},{}]
            // and the count survives.
            items.push_back(std::move(writer.object));
        }
        put(name, std::move(items));
    }

    // Sparse output reads back the same only if the record itself starts the member at 0, "" or
    // [], since a missing member leaves the record's value alone.
    JsonMembers& put(const char* name, Written value) {
        // The library's empty() says nothing of strings.
        const bool is_default = (value.is_number() && value == 0) ||
                                (value.is_string() && value.get_ref<const std::string&>().empty()) ||
                                (value.is_array() && value.empty());
        if (!sparse_ || !is_default) object[name] = std::move(value);
        return *this;
    }

    bool sparse_;
};

// A double holds every 32-bit value exactly, and a huge unsigned number cannot wrap into range on
// the way. So 2147483647 passes, while 2147483648 and 1.0 do not.
bool is_int(const Parsed& value) {
    using Limits = std::numeric_limits<int>;
    return value.is_number_integer() && value.get<double>() >= Limits::min() && value.get<double>() <= Limits::max();
}

class Reader final : public JsonMembers {
public:
    // Keeps a reference, so the parsed document must outlive the reader.
    explicit Reader(const Parsed& object) : object_(object) {
        if (!object.is_object()) throw Fault("expected a JSON object");
    }

    JsonMembers& operator()(const char* name, int& value) override {
        if (const Parsed* member = find(name, is_int, "a 32-bit integer")) value = member->get<int>();
        return *this;
    }

    JsonMembers& operator()(const char* name, std::string& value) override {
        if (const Parsed* member = find(name, &Parsed::is_string, "a string")) value = member->get<std::string>();
        return *this;
    }

private:
    // The array's own length decides, not the vector's size. A missing or null array runs no
    // items.
    void list(const char* name, std::size_t /*size*/, const Item& item) override {
        const Parsed* items = find(name, &Parsed::is_array, "an array");
        for (std::size_t index = 0; items && index < items->size(); ++index) {
            Reader reader((*items)[index]);
            item(index, reader);
        }
    }

    // Returns null for a missing or null member, which tells the caller to keep the value it has;
    // a member of the wrong type throws.
    const Parsed* find(const char* name, const std::function<bool(const Parsed&)>& fits, const char* expected) const {
        const auto member = object_.find(name);
        if (member == object_.end() || member->is_null()) return nullptr;
        if (!fits(*member)) throw Fault(fmt::format("the JSON member {} is not {}", name, expected));
        return &*member;
    }

    const Parsed& object_;
};

}  // namespace

std::string JsonMembers::write(const Record& record, bool sparse) {
    Writer writer(sparse);
    record(writer);
    return dump(writer.object);
}

void JsonMembers::read(std::string_view text, const Record& record) {
    // The false turns off the library's exceptions: bad text gives a discarded value, reported
    // below as a Fault.
    const Parsed document = Parsed::parse(text, nullptr, false);
    if (document.is_discarded()) throw Fault("not valid JSON");
    Reader reader(document);
    record(reader);
}

std::string json_string(const std::string& text) { return dump(text); }

// Dumping replaces the bad bytes, and parsing the result takes the quotes and escapes off again.
std::string valid_utf8(const std::string& text) { return Parsed::parse(dump(text)).get<std::string>(); }

}  // namespace nw
