/*
 * Runs the playtest program as a child process on one small script after another, and checks its
 * exit status and what it writes to standard error. The script is written anew for each case,
 * while the step files are shared by all.
 */
#include "playtest/playtest.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace nw {

TEST(PlaytestProgram, ExitsWithOneAndNamesTheLineThatDidNotHold) {
    const playtest::TemporaryFolder folder;
    const std::string script = folder.path() / "test.play";
    const std::string output = folder.path() / "output";
    // Looked for beside the running test binary, so the working directory does not matter.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest");
    // Used twice below: alone it must fail the run, and with the logged message expected it must
    // not.
    const std::string fault = "spawn Sign FontChage\nframes 1\n";
    create_directory(folder.path() / "steps");
    std::ofstream(folder.path() / "steps/rich.steps") << "include earn.steps\nexpect stored Wyn_Coin 10\n";
    std::ofstream(folder.path() / "steps/earn.steps") << "store Wyn_Coin 900\n";

    const std::vector<std::pair<std::string, std::string>> cases{
        {"expect stored Wyn_Coin 10  # The default.\n", ""},
        {"expect stored Wyn_Coin 11\n", "test.play:2: expect stored Wyn_Coin 11: found '10'"},
        {"until 1 not timescale 1\n", "test.play:2:"},
        {"dance\n", "unknown command 'dance'"},
        {"expect not shown Nobody\n", "unknown object 'Nobody'"},
        {"set ZelDataManager:ZelDataManager.Key_Z true\n", "unknown field 'Key_Z'"},
        {"include steps/rich.steps\n", "steps/rich.steps:2: expect stored Wyn_Coin 10: found '900'"},
        {"include test.play\n", "test.play includes itself"},
        {"include nothing.steps\n", "nothing.steps: cannot be read"},
        {fault, "expected no fault"},
        {fault + "expect logged \"missing reference\"\n", ""},
    };
    for (const auto& [lines, complaint] : cases) {
        std::ofstream(script) << "scene\n" << lines;
        const int status = std::system(fmt::format("'{}' '{}' 2>'{}'", program, script, output).c_str());
        std::ostringstream said;
        said << std::ifstream(output).rdbuf();
        EXPECT_EQ(WEXITSTATUS(status), complaint.empty() ? 0 : 1) << lines;
        // An empty complaint is found in any output, so those cases rest on the exit status alone.
        EXPECT_THAT(said.str(), testing::HasSubstr(complaint));
    }
}

}  // namespace nw
