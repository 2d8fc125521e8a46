#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fault.hpp"

namespace nw {

/// A fault in a data file. Its message begins with the file and line.
class DataFault : public Fault {
public:
    using Fault::Fault;
};

/// A node of a YAML document that knows where it was written. Every reader throws a `DataFault` on the wrong kind of
/// node, so code that reads data needs no checks of its own.
class Data {
public:
    enum class Kind { Nothing, Scalar, List, Map };

    Data() = default;
    explicit Data(Kind kind) : kind_(kind) {}
    explicit Data(std::string scalar) : kind_(Kind::Scalar), text_(std::move(scalar)) {}

    /// Parses a document; `file` is for messages. A duplicate key is a fault.
    static Data parse(const std::string& yaml, const std::string& file);

    bool is_nothing() const { return kind_ == Kind::Nothing; }
    bool is_scalar() const { return kind_ == Kind::Scalar; }
    bool is_list() const { return kind_ == Kind::List; }
    bool is_map() const { return kind_ == Kind::Map; }

    const std::string& text() const;
    bool flag() const;
    int integer() const;
    double number() const;

    /// The items of a list, or the entries of a map in the order written. An empty node counts as an empty one.
    const std::vector<Data>& items() const;
    const std::vector<Data>& entries() const;
    /// The key under which this node stands in its map.
    const std::string& key() const { return key_; }
    /// The entry of that key, or null.
    const Data* find(std::string_view key) const;
    const Data& at(std::string_view key) const;
    /// Fails on an entry with any other key.
    void allow_only(std::initializer_list<std::string_view> keys) const;

    /// Another value that counts as written here, for a part of this scalar.
    Data with_text(std::string scalar) const;
    /// An empty node that counts as written here.
    Data without_value(Kind kind = Kind::Nothing) const;
    void append(Data node) { children_.push_back(std::move(node)); }
    /// Lays `other` over this node: maps merge key by key, anything else is replaced.
    void overlay(const Data& other);

    [[noreturn]] void fail(std::string_view problem) const;

private:
    friend class DataParser;

    const std::vector<Data>& children_of(Kind kind, std::string_view expected) const;

    Kind kind_ = Kind::Nothing;
    int line_ = 0;
    std::shared_ptr<const std::string> file_;
    std::string key_;
    std::string text_;
    std::vector<Data> children_;
};

}  // namespace nw
