/*
 * Plays a script from a fresh home with a given seed and compares the dumped end states, which
 * must agree for equal seeds and differ for neighbouring ones.
 */
#include "sturdiness/installation.hpp"

namespace nw {
namespace {

class SameSeed : public Installation, public testing::WithParamInterface<std::string> {
protected:
    std::string end_state(int seed) const {
        start_afresh();
        const std::string file = folder() / "state.txt";
        const Process::Outcome outcome =
            play(GetParam() + "\n dump " + file, {"--seed", std::to_string(seed)}).finish();
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        return read_file(file);
    }
};

/// From the start of the first line that differs.
std::string first_difference(const std::string& a, const std::string& b) {
    if (a == b) return "";
    // Steps back from the first differing character to the line break before it. For "x\nab" and
    // "x\nac" they part at 3, the break is at 1 and the line starts at 2, giving "ab against ac".
    // The start fits both texts, as they are equal up to there.
    const auto line = a.rfind('\n', std::ranges::mismatch(a, b).in1 - a.begin() - 1) + 1;
    return a.substr(line, a.find('\n', line) - line) + " against " + b.substr(line, b.find('\n', line) - line);
}

TEST_P(SameSeed, GivesTheSameEndStateAndAnotherSeedDoesNot) {
    for (int seed = 1; seed <= repeats(1, 5); ++seed) {
        const std::string state = end_state(seed);
        EXPECT_EQ(first_difference(state, end_state(seed)), "");
        // Guards the check above, which a state that ignores the seed would also pass.
        EXPECT_NE(first_difference(state, end_state(seed + 1)), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, SameSeed,
                         testing::Values("scene 03_Hospital \n wait 11 \n monkey 2000", kToTheMenu + "monkey 600"));

}  // namespace
}  // namespace nw
