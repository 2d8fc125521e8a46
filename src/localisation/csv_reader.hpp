#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/list.hpp"
#include "engine/core/resources.hpp"

namespace nw {

/// A comma-separated table: a line of column names, then a row a line.
struct TextTable {
    using Cell = std::variant<int, float, std::string>;
    using Row = std::map<std::string_view, Cell>;

    /// Any text is a table, if perhaps an empty one. The time it takes is linear in its length.
    explicit TextTable(std::string_view text);
    TextTable(const TextTable&) = delete;
    TextTable& operator=(const TextTable&) = delete;

    static std::shared_ptr<TextTable> load(const std::string& path);

    List<Row> rows;

private:
    std::string header_;  ///< The rows' keys point into it.
};

/// A number reads as it would be printed, so "007" is "7" and "1.50" is "1.5".
std::string cell_text(const TextTable::Cell& cell);

struct CSVReader {
    /// The table `text/NAME.csv`. Throws when there is none.
    static Asset<TextTable> Read(const std::string& name);
    /// Throws a fault that names the table, the row or the column that is missing.
    static std::string text_at(const std::string& name, int row, std::string_view column);
};

}  // namespace nw
