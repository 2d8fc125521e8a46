/*
 * Starts an X server that draws into a file, and points DISPLAY at it so that later child
 * processes appear there. The constructor returns once the server has reported its display number.
 * The tools then run as short-lived processes whose output goes to files in the same folder, and
 * pixels are read straight from the server's screen file.
 */
#include "app/virtual_screen.hpp"

#include <cstdlib>
#include <iterator>
#include <regex>
#include <sstream>

#include <fmt/core.h>

namespace nw {
namespace {

constexpr std::size_t kPixelBytes = 4;

}  // namespace

VirtualScreen::VirtualScreen(glm::ivec2 size, std::filesystem::path folder)
    : size_(size),
      folder_(std::move(folder)),
      server_({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", size.x, size.y), "-fbdir", folder_,
               "-br", "-nocursor", "-noreset", "-nolisten", "tcp"},
              folder_ / "server.txt") {
    // Once it is ready, the server prints the number of the free display that it has found.
    const std::regex number_line("(?:^|\n)([0-9]+)\n");
    // The pattern asks for the line's end, so a half-written number is not taken. A line of 99
    // makes DISPLAY ":99". An exception thrown in the condition leaves the wait at once, with the
    // server's own words.
    wait_for("Xvfb", [&] {
        const std::string said = contents_of(folder_ / "server.txt");
        if (!server_.running()) throw std::runtime_error("Xvfb did not start: " + said);
        std::smatch found;
        return std::regex_search(said, found, number_line) && setenv("DISPLAY", (":" + found.str(1)).c_str(), 1) == 0;
    });
}

std::string VirtualScreen::xdotool(const std::string& words) const {
    // Words are split at blanks alone, without a shell, so quotes do not hold an argument
    // together.
    std::istringstream command("xdotool " + words);
    const std::filesystem::path output = folder_ / "xdotool.txt";
    if (Process({std::istream_iterator<std::string>(command), {}}, output).exit_code() != 0) {
        throw std::runtime_error(fmt::format("xdotool {} failed: {}", words, contents_of(output)));
    }
    return contents_of(output);
}

void VirtualScreen::set_layout(const std::string& layout) const {
    const std::filesystem::path output = folder_ / "setxkbmap.txt";
    if (Process({"setxkbmap", layout}, output).exit_code() != 0) {
        throw std::runtime_error(fmt::format("setxkbmap {} failed: {}", layout, contents_of(output)));
    }
}

float VirtualScreen::lit_share(glm::ivec2 from, glm::ivec2 to) const {
    // The file ends with the screen's rows of blue, green, red and a spare byte.
    const std::string file = contents_of(folder_ / "Xvfb_screen0");
    // Counting from the end skips the header whatever its length. A 960 by 720 screen takes the
    // last 4 * 960 * 720 = 2764800 bytes.
    const std::string_view pixels = std::string_view(file).substr(file.size() - kPixelBytes * size_.x * size_.y);
    float lit = 0;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            // On a screen 960 wide, pixel (10, 2) starts at 4 * (2 * 960 + 10) = 7720. Taking
            // three bytes leaves out the spare one.
            const std::string_view colour = pixels.substr(kPixelBytes * (y * size_.x + x), 3);
            if (colour.find_first_not_of('\0') != std::string_view::npos) ++lit;
        }
    }
    // `to` itself lies outside the area, which must not be empty, since its size is the divisor.
    return lit / static_cast<float>((to.x - from.x) * (to.y - from.y));
}

}  // namespace nw
