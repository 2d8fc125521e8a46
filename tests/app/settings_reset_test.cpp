/*
 * Checks that a damaged store is reset with one toast in the language of the device, and that a
 * sound or new one passes without a word. The fixture puts chosen bytes in place of the store,
 * launches the game on them, and can launch again on whatever that run left behind.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "support/game_test.hpp"

namespace nw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SettingsReset : public GameTest {
protected:
    /// Starts the game on a home whose store holds these bytes and has no journal, in place of the test's own.
    void launch_on(const std::string& store, const std::string& language) {
        TearDown();  // Whatever game has the file open would write it back.
        // A journal left by the case before would otherwise lie beside bytes that it does not
        // belong to.
        std::filesystem::remove(other_home_.path() / "settings.db-wal");
        std::ofstream(other_home_.path() / "settings.db", std::ios::binary) << store;
        launch_again(language);
    }
    // Leaves the files as they are, so this launch sees what the last run saved. The language is
    // set before the launch, as the toast may come in the first frames.
    void launch_again(const std::string& language) {
        restart({.game = {.home = other_home_.path()}});
        play("device language " + language + "\n launch \n frames 2");
    }

private:
    playtest::TemporaryFolder other_home_;
};

TEST_F(SettingsReset, ThePlayerIsToldOnceInTheLanguageOfTheDevice) {
    const struct {
        std::string store;
        std::string language;
        std::string told;
    } cases[] = {
        {std::string(5000, 'x'), "English", "Your settings were damaged and have been reset."},
        {"", "Arabic", "كانت الإعدادات تالفة فأُعيد ضبطها."},
        {std::string(5000, '\0'), "Japanese", "設定が壊れていたため、初期化しました。"},
    };
    for (const auto& [store, language, told] : cases) {
        SCOPED_TRACE(language);
        launch_on(store, language);
        EXPECT_THAT(playtest().device().toasts, ElementsAre(told));
        // The log tells the two kinds apart: a store without a single byte holds no settings,
        // while one with unreadable bytes is damaged.
        EXPECT_TRUE(logged(log::Level::Notice, store.empty() ? "holds no settings" : "is damaged"));
        // If the reset were not written to disk, this second launch would meet the same bad store
        // and show the toast again.
        launch_again(language);
        EXPECT_THAT(playtest().device().toasts, IsEmpty()) << "the defaults are saved, and so it is said once";
    }
}

TEST_F(SettingsReset, AStoreThatIsFineOrNewIsNotMentioned) {
    play("launch \n frames 2");
    EXPECT_THAT(playtest().device().toasts, IsEmpty());
    restart();
    play("launch \n frames 2");
    EXPECT_THAT(playtest().device().toasts, IsEmpty());
}

}  // namespace
}  // namespace nw
