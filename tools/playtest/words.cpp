/*
 * Splits a line into words and hands them out from the left as text, numbers or vectors. The
 * constructor does all the splitting; the reading methods then only move `next_` forward, and do
 * so after the word has proved to be of the right kind, so a failed read leaves it in place.
 */
#include "playtest/words.hpp"

#include <charconv>

#include <fmt/core.h>

namespace nw::playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";

}  // namespace

Words::Words(std::string_view line) {
    while (true) {
        line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
        // A `#` starts a comment only where a word would begin: `a#b` is one word, and a `#`
        // inside quotes is text.
        if (line.empty() || line.front() == '#') return;
        const bool quoted = line.front() == '"';
        if (quoted) line.remove_prefix(1);
        // A missing closing quote leaves `npos` for the test below, while a bare word may run to
        // the end of the line.
        const std::size_t end = quoted ? line.find('"') : std::min(line.find_first_of(kBlanks), line.size());
        if (end == std::string_view::npos) throw Failure("a quotation mark is not closed");
        words_.push_back({std::string(line.substr(0, end)), quoted});
        line.remove_prefix(quoted ? end + 1 : end);
    }
}

const std::string& Words::peek() const {
    if (empty()) throw Failure("the line ends too early");
    return words_[next_].text;
}

std::string Words::text() {
    std::string word = peek();
    ++next_;
    return word;
}

float Words::number() {
    const std::vector<double> numbers = numbers_in(peek());
    if (numbers.size() != 1) throw Failure(fmt::format("expected a number, found '{}'", peek()));
    ++next_;
    return static_cast<float>(numbers[0]);
}

int Words::integer() { return static_cast<int>(number()); }

Vec3 Words::vector() {
    const std::vector<double> numbers = numbers_in(peek());
    if (numbers.size() != 3) throw Failure(fmt::format("expected x,y,z, found '{}'", peek()));
    ++next_;
    return {numbers[0], numbers[1], numbers[2]};
}

bool Words::accept(std::string_view word) {
    if (empty() || peek() != word) return false;
    ++next_;
    return true;
}

void Words::expect_end() const {
    if (!empty()) throw Failure(fmt::format("unexpected word '{}'", peek()));
}

std::vector<double> numbers_in(std::string_view text) {
    std::vector<double> numbers;
    for (const char* at = text.begin();; ++at) {
        const auto [end, error] = std::from_chars(at, text.end(), numbers.emplace_back());
        // `from_chars` also reads `inf` and `nan`, hence the finite test. One bad part discards
        // the whole: `1,` fails on the nothing after its comma.
        if (error != std::errc() || !std::isfinite(numbers.back())) return {};
        if (end == text.end()) return numbers;
        if (*end != ',') return {};
        // Leaves `at` on the comma, which the loop's `++at` then steps over.
        at = end;
    }
}

}  // namespace nw::playtest
