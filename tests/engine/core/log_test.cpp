/*
 * Checks how text is made fit for the log: control characters and malformed UTF-8 become visible
 * escapes, and text that is too long is cut with a note of how much is missing. The first test
 * calls outside directly with a table of texts and limits. The second goes through the logging
 * functions and asks a Recorder for the resulting lines.
 */
#include "engine/core/log.hpp"

#include <gtest/gtest.h>

namespace nw {
namespace {

std::string repeated(std::string_view text, int times) {
    std::string all;
    for (int time = 0; time < times; ++time) all += text;
    return all;
}

TEST(Log, TextFromOutsideIsShownEscapedAndCut) {
    // The limit counts bytes of output, the note counts bytes of input. An escaped byte takes
    // four, so 200 holds 50 of them and 5000 leave 4950. After the three bytes of "id " only 49
    // fit, since 3 + 49 * 4 = 199, and 251 of the 303 are left.
    const struct {
        std::string text;
        std::size_t limit;
        std::string shown;
    } cases[] = {
        {"Zoë, 漢字 and ✓ stay", 200, "Zoë, 漢字 and ✓ stay"},
        {"one\ntwo\r\tthree", 200, R"(one\ntwo\r\tthree)"},
        {"\x1b[31mred\x1b]0;title\a\x7f", 200, R"(\x1b[31mred\x1b]0;title\x07\x7f)"},
        {"C1 \xc2\x9b"
         "2J, lines \xe2\x80\xa8\xe2\x80\xa9",
         200, R"(C1 \xc2\x9b2J, lines \xe2\x80\xa8\xe2\x80\xa9)"},
        {"broken \xff\xc3 and long \xe0\x80\xaf", 200, R"(broken \xff\xc3 and long \xe0\x80\xaf)"},
        {"abcdef", 4, "abcd... (2 more bytes)"},
        {"ab漢", 4, "ab... (3 more bytes)"},  // a character is never split
        // Stray continuation bytes are bytes of their own, so the cut takes back no more than one character.
        {"id " + std::string(300, '\x80'), 200, "id " + repeated(R"(\x80)", 49) + "... (251 more bytes)"},
        {std::string(5000, '\xbf'), 200, repeated(R"(\xbf)", 50) + "... (4950 more bytes)"},
        // The limit bounds what is written, escapes included.
        {std::string(log::kMaxLine, '\x01'), log::kMaxLine, repeated(R"(\x01)", 1024) + "... (3072 more bytes)"},
        {"ab\n", 3, "ab... (1 more bytes)"},
        // A backslash that came in cannot pass for an escape.
        {R"(a literal \n, \x1b and \)", 200, R"(a literal \\n, \\x1b and \\)"},
    };
    for (const auto& [text, limit, shown] : cases) EXPECT_EQ(log::outside(text, limit), shown) << shown;
}

TEST(Log, EveryLineIsWrittenAsOneLineOfBoundedLength) {
    log::Recorder recorder;
    // Unescaped, the line feed would make the rest look like an entry of its own.
    log::info("first\n[2026-01-01 00:00:00.000] [nightward] [error] second");
    log::warning("{}", std::string(3 * log::kMaxLine, 'x'));
    EXPECT_TRUE(recorder.claim(R"(first\n[2026-01-01 00:00:00.000] [nightward] [error] second)"));
    EXPECT_TRUE(
        recorder.claim(std::string(log::kMaxLine, 'x') + fmt::format("... ({} more bytes)", 2 * log::kMaxLine)));

    log::outside_error("the server says no");
    EXPECT_TRUE(recorder.claim(log::Level::Error, "the server says no"));
    // Once its line is claimed, the outside error is not among the unclaimed ones. The fault below
    // is claimed by nobody and is the only one counted.
    EXPECT_TRUE(recorder.unclaimed_errors().empty());
    log::error("a fault");
    EXPECT_EQ(recorder.unclaimed_errors().size(), 1U);
}

}  // namespace
}  // namespace nw
