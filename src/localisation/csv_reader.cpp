/*
 * Parses comma-separated text into rows of typed cells and looks up single cells as text. The
 * constructor takes the header line first, then cuts each further line into fields and converts
 * these to int, float or string. The fields are views into the source text, while the cells own
 * their values and the keys point into the stored header. Lookups go through Read, then check the
 * row and the column before they use them.
 */
#include "localisation/csv_reader.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include <fmt/core.h>

namespace nw {
namespace {

constexpr std::string_view TRIM_CHARS = "\"";
constexpr std::string_view kLineBreaks = "\r\n";
constexpr std::string_view kBlanks = " \t\v\f";

std::string_view trimmed(std::string_view text, std::string_view characters) {
    // When no other character is left, the first search gives npos, which the minimum turns into
    // the full length, and the second gives npos + 1, which wraps to 0; the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

/// A break of two characters leaves an empty line behind, and empty lines are no rows anyway.
std::string_view take_line(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find_first_of(kLineBreaks));
    // The extra 1 swallows the break itself; the minimum covers a last line that has none.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

/// A comma separates when an even number of quotation marks follows it on the line.
std::vector<std::string_view> split_fields(std::string_view line) {
    std::vector<std::string_view> fields;
    // Counting once and then subtracting keeps the split linear. In 1,"a,b" the first comma has
    // two marks ahead and separates, the second has one and stays in its field.
    auto quotes_ahead = std::ranges::count(line, '"');
    std::size_t start = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '"') --quotes_ahead;
        if (line[at] != ',' || quotes_ahead % 2 != 0) continue;
        fields.push_back(line.substr(start, at - start));
        start = at + 1;
    }
    // The rest of the line is added even when empty, so the result has at least one field and
    // front() is valid for callers.
    fields.push_back(line.substr(start));
    return fields;
}

template <class Number>
std::optional<Number> whole_text_as(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // A partial match such as "12a" is refused, and so is a value out of range; 3000000000 fails
    // as an int and is then tried as a float.
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

/// Drops the commas that group digits before the decimal point.
std::string ungrouped(std::string_view number) {
    std::string plain;
    bool after_digit = false;
    for (const char letter : number) {
        // "1,234.5" becomes "1234.5". A comma after the point or exponent is kept, which makes the
        // parse fail and leaves the cell a text.
        if (letter == ',' && after_digit && plain.find_first_of(".eE") == std::string::npos) continue;
        after_digit = letter >= '0' && letter <= '9';
        plain += letter;
    }
    return plain;
}

TextTable::Cell to_cell(std::string_view field) {
    constexpr std::size_t kLongestNumber = 128;
    std::string text(trimmed(field, TRIM_CHARS));
    std::erase(text, '\\');

    std::string_view number = trimmed(text, kBlanks);
    // Anything longer is taken as text without trying to parse it.
    if (number.size() > kLongestNumber) return text;
    // std::from_chars accepts no leading plus. "+-5" keeps its plus and so stays a text, instead
    // of turning into -5.
    if (number.starts_with('+') && !number.starts_with("+-")) number.remove_prefix(1);
    if (const auto whole = whole_text_as<int>(number)) return *whole;
    // Words such as "nan" and "inf" are texts.
    if (const auto real = whole_text_as<float>(ungrouped(number)); real && std::isfinite(*real)) return *real;
    // Blanks were trimmed only for the number test; a text keeps them.
    return text;
}

}  // namespace

TextTable::TextTable(std::string_view text) : header_(take_line(text)) {
    // The names must be cut from header_ and not from the argument, since the rows keep them as
    // keys after the argument is gone. That is also why a table cannot be copied.
    const std::vector<std::string_view> columns = split_fields(header_);
    while (!text.empty()) {
        const std::vector<std::string_view> fields = split_fields(take_line(text));
        // This drops blank lines and any row whose first field is empty, and row numbers count
        // only the rows that remain.
        if (fields.front().empty()) continue;
        Row& row = rows.emplace_back();
        // A short row lacks the keys of its missing columns, and surplus fields are ignored.
        for (std::size_t i = 0; i < std::min(columns.size(), fields.size()); ++i) row[columns[i]] = to_cell(fields[i]);
    }
}

std::shared_ptr<TextTable> TextTable::load(const std::string& path) {
    return std::make_shared<TextTable>(resources().read(path));
}

std::string cell_text(const TextTable::Cell& cell) {
    if (const int* whole = std::get_if<int>(&cell)) return std::to_string(*whole);
    // Seven significant digits hide the rounding of a float, so 0.1 prints as "0.1".
    if (const float* real = std::get_if<float>(&cell)) return fmt::format("{:.7G}", *real);
    return std::get<std::string>(cell);
}

Asset<TextTable> CSVReader::Read(const std::string& name) {
    return resources().load<TextTable>("text/" + name + ".csv");
}

std::string CSVReader::text_at(const std::string& name, int row, std::string_view column) {
    const Asset<TextTable> table = Read(name);
    // Row 0 is the first one kept after the header.
    if (row < 0 || row >= table->rows.count()) throw Fault(fmt::format("the table {} has no row {}", name, row));
    const auto cell = table->rows[row].find(column);
    if (cell == table->rows[row].end()) throw Fault(fmt::format("row {} of {} has no column {}", row, name, column));
    return cell_text(cell->second);
}

}  // namespace nw
