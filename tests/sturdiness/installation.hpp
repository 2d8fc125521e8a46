/*
 * Gives each test a temporary folder with a fresh home inside it, and builds the playtest process
 * that runs a script against that home. Scripts and linked assets sit beside the home, so wiping
 * it between runs leaves them in place. Savings go in and are read back through the settings store
 * on disk.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/locations.hpp"
#include "engine/host/files.hpp"
#include "engine/store/store.hpp"
#include "ingame/stored_keys.hpp"
#include "playtest/playtest.hpp"
#include "sturdiness/process.hpp"

namespace nw {

/// A home on disk, for tests that run the real programs.
class Installation : public testing::Test {
protected:
    static constexpr int kSavings = 900'000;

    Installation() { start_afresh(); }

    /// The home holds nothing but the player's savings.
    void start_afresh() const {
        remove_all(home());
        create_directories(home());
        // The directory must exist first, as the store's file lies in it; the temporary store is
        // gone by the end of this statement.
        Store(settings()).set_int(kCoinKey, kSavings);
    }

    const std::filesystem::path& folder() const { return folder_.path(); }
    std::filesystem::path home() const { return folder() / "home"; }
    std::filesystem::path settings() const { return home() / "settings.db"; }
    int saved_coins() const { return Store(settings()).get_int(kCoinKey); }

    Process play(const std::string& script, std::vector<std::string> arguments = {},
                 const Process::Conditions& conditions = {}) const {
        // Each call overwrites the same script file, so an earlier process must have read its own
        // by then.
        replace_file(folder() / "script.play", script);
        arguments.insert(arguments.end(), {"--home", home(), folder() / "script.play"});
        return {built_program("playtest"), arguments, conditions};
    }

    /// Links to the shipped assets, which the test may replace.
    std::filesystem::path link_assets() const {
        std::filesystem::path assets = folder() / "assets";
        for (const auto& file : std::filesystem::recursive_directory_iterator(find_assets())) {
            const std::filesystem::path link = assets / file.path().lexically_relative(find_assets());
            create_directories(link.parent_path());
            // Real folders are recreated, so one file's link can be replaced alone; a link to a
            // folder is not descended into, so it is linked whole.
            if (file.is_symlink() || !file.is_directory()) create_symlink(file, link);
        }
        return assets;
    }

private:
    playtest::TemporaryFolder folder_;
};

inline const std::string kToTheMenu = R"(
    launch
    until 30 scene 00_SplashScene
    until 30 shown StartButton
    wait 1
    tap StartButton
    until 30 scene 01_MenuScene
    wait 1
)";

}  // namespace nw
