#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nw {

/// Reads or writes the members of a plain record, which lists them once, in the order in which they are written:
///
///     void members(JsonMembers& json) { json("name", name)("score", score); }
///
/// A member is an `int`, a string or a vector of records.
class JsonMembers {
public:
    using Record = std::function<void(JsonMembers&)>;

    virtual JsonMembers& operator()(const char* name, int& value) = 0;
    virtual JsonMembers& operator()(const char* name, std::string& value) = 0;

    template <class T>
    JsonMembers& operator()(const char* name, std::vector<T>& records) {
        list(name, records.size(), [&](std::size_t index, JsonMembers& json) {
            if (index == records.size()) records.emplace_back();
            records[index].members(json);
        });
        return *this;
    }

    /// Reading keeps only the records that `keep` accepts, each dropped as soon as it is read, so that a long list of
    /// unwanted ones costs no more than the document itself. Writing writes them all.
    template <class T, class Keep>
    JsonMembers& operator()(const char* name, std::vector<T>& records, Keep keep) {
        const std::size_t held = records.size();
        list(name, held, [&](std::size_t index, JsonMembers& json) {
            if (index < held) {
                records[index].members(json);
                return;
            }
            T record;
            record.members(json);
            if (keep(record)) records.push_back(std::move(record));
        });
        return *this;
    }

    /// With `sparse`, members that hold their default (0, "" or []) are left out, which reads back the same.
    static std::string write(const Record& record, bool sparse = false);
    static void read(std::string_view text, const Record& record);

protected:
    using Item = std::function<void(std::size_t index, JsonMembers&)>;

    ~JsonMembers() = default;
    virtual void list(const char* name, std::size_t size, const Item& item) = 0;
};

/// Compact UTF-8.
template <class T>
std::string to_json(T record) {
    return JsonMembers::write([&](JsonMembers& json) { record.members(json); });
}

/// Compact UTF-8 without the members that hold their default: never longer than the document that it was read from.
template <class T>
std::string to_sparse_json(T record) {
    return JsonMembers::write([&](JsonMembers& json) { record.members(json); }, true);
}

/// Missing and null members keep their defaults, and unknown ones are ignored. Throws a `Fault` on anything that is not
/// a JSON object, and on a member of the wrong type or range.
template <class T>
T from_json(std::string_view text) {
    T record;
    JsonMembers::read(text, [&](JsonMembers& json) { record.members(json); });
    return record;
}

/// The text as a JSON string, quotes included.
std::string json_string(const std::string& text);

/// The text with U+FFFD in place of whatever is not UTF-8.
std::string valid_utf8(const std::string& text);

}  // namespace nw
