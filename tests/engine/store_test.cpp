/*
 * Exercises the settings store: when writes reach the disk, how odd values are read, and what
 * happens when the file is damaged, empty, locked, foreign or cannot grow. Some tests use the
 * running game's store and look at its file through on_disk(); others open a Store of their own on
 * another file, whose changes are saved by the time it is destroyed.
 */
#include "engine/store/store.hpp"

#include <csignal>
#include <fstream>
#include <limits>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "support/game_test.hpp"
#include "support/settings_sql.hpp"

namespace nw {

using testing::ElementsAre;

class Settings : public GameTest {
protected:
    /// What a new process would find if this one were killed now.
    int on_disk(std::string_view key) {
        // Opening a copy of the whole folder leaves the running store undisturbed and takes along
        // whatever lies beside the database. A missing key reads as -1.
        const playtest::TemporaryFolder snapshot;
        copy(home(), snapshot.path());
        return Store(snapshot.path() / "settings.db").get_int(key, -1);
    }
};

TEST_F(Settings, WritesReachTheDiskWithTheFrameOnPauseAndOnQuit) {
    store().set_int("coins", 5);
    EXPECT_EQ(on_disk("coins"), -1);
    frames(1);
    EXPECT_EQ(on_disk("coins"), 5);

    play("store coins 6 \n background");
    EXPECT_EQ(on_disk("coins"), 6);

    store().set_text("name", "Zoë");
    restart();
    EXPECT_EQ(store().get_text("name"), "Zoë");
    EXPECT_EQ(store().get_int("name", 3), 3);
    EXPECT_FALSE(store().has("other"));
}

TEST_F(Settings, ANumberOfAnotherTypeIsReadAsTheNumberThatItIs) {
    using Limits = std::numeric_limits<int>;
    const auto file = home() / "other.db";
    // This creates the table that the raw SQL fills, and the temporary closes the file before that
    // runs.
    Store(file).set_int("made", 1);
    run_sql(file, R"(INSERT INTO settings VALUES ('as text', '5000'), ('as real', 5000.0), ('padded', ' +42 '),
                     ('beyond', 5000000000), ('below', -5000000000), ('real beyond', 1e12), ('text beyond', '9e99'),
                     ('half', 5000.5), ('word', 'lots'), ('bytes', x'00ff'))");
    // Whole numbers are accepted from text and reals, and values out of range stop at the nearest
    // limit. A fraction is not rounded: 5000.5 gives the default, just as a word does.
    const struct {
        const char* key;
        int read;
    } cases[] = {
        {"as text", 5000},
        {"as real", 5000},
        {"padded", 42},
        {"beyond", Limits::max()},
        {"below", Limits::min()},
        {"real beyond", Limits::max()},
        {"text beyond", Limits::max()},
        {"half", -1},
        {"word", -1},
        {"bytes", -1},
    };
    {
        Store other(file);
        for (const auto& [key, read] : cases) EXPECT_EQ(other.get_int(key, -1), read) << key;
        // Saving another key must leave the unreadable rows alone, which the query below confirms
        // once the store is closed.
        other.set_int("made", 2);
    }
    EXPECT_TRUE(logged("The stored half is no number ('5000.5'): it reads as -1"));
    EXPECT_TRUE(logged(R"(The stored bytes is no number ('\x00\xff'))"));
    EXPECT_TRUE(logged("The stored word is no number ('lots')"));
    // Untouched, a row that is no number stays as it was for whoever can read it.
    EXPECT_THAT(run_sql(file, "SELECT typeof(value), value FROM settings WHERE key IN ('half', 'word') ORDER BY key"),
                ElementsAre("real|5000.5", "text|lots"));
}

TEST_F(Settings, ADamagedFileIsSetAsideAndNeverOverwritten) {
    const auto file = home() / "other.db";
    // The second round damages the file again, and must pick a new name instead of replacing the
    // first one set aside.
    for (const char* aside : {"other.db.damaged-1", "other.db.damaged-2"}) {
        std::ofstream(file) << std::string(5000, 'x');
        {
            Store damaged(file);
            EXPECT_TRUE(damaged.was_reset());
            damaged.set_int("coins", 1);
        }
        EXPECT_TRUE(logged(aside));
        EXPECT_EQ(file_size(home() / aside), 5000U);
        const Store again(file);
        EXPECT_FALSE(again.was_reset());
        EXPECT_EQ(again.get_int("coins"), 1);
    }
}

TEST_F(Settings, AFilePutBackFromACopyIsReadAsItWas) {
    const auto file = home() / "other.db";
    const auto copy = home() / "copy.db";
    Store(file).set_int("coins", 1);
    std::filesystem::copy_file(file, copy);
    Store(file).set_int("coins", 2);
    // Only the database file is put back, so anything left beside it belongs to the later state
    // with 2 coins.
    std::filesystem::copy_file(copy, file, std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(Store(file).get_int("coins"), 1) << "the journal that the file keeps is not laid over another";
}

TEST_F(Settings, AnEmptyFileIsResetOnceAndANewOneIsNot) {
    // An existing file without content counts as a loss and is reported once, since the first
    // opening fills it. A file that did not exist is simply new, on the first launch and the
    // second.
    std::ofstream(home() / "empty.db").close();
    EXPECT_TRUE(Store(home() / "empty.db").was_reset());
    EXPECT_TRUE(logged(log::Level::Notice, "empty.db holds no settings, and the game starts with its defaults"));
    EXPECT_FALSE(Store(home() / "empty.db").was_reset());
    for (int launch = 0; launch < 2; ++launch) EXPECT_FALSE(Store(home() / "new.db").was_reset());
}

TEST_F(Settings, WithoutAUsableFileTheGameRunsFromMemoryAndSaysWhy) {
    // The running game keeps settings.db open, which makes it the case of a file already in use,
    // and its 500 coins must survive the second store's 0.
    play("store coins 500 \n frames 1");
    create_directories(home() / "folder.db");
    run_sql(home() / "foreign.db", "CREATE TABLE settings (name, amount); INSERT INTO settings VALUES ('coins', 7)");
    const struct {
        std::filesystem::path file;
        std::string why;
    } cases[] = {
        {home() / "no/such/folder.db", "cannot be written"},
        {home() / "settings.db", "cannot be written (another copy of the game is using it)"},
        {home() / "folder.db", "cannot be read (Is a directory)"},
        {home() / "foreign.db", "holds a table of settings that is not the game's"},
    };
    for (const auto& [file, why] : cases) {
        Store second(file);
        second.set_int("coins", 0);
        second.save();
        EXPECT_TRUE(second.has("coins"));
        EXPECT_FALSE(second.was_reset());
        EXPECT_TRUE(logged(log::Level::Notice, "Progress will not be saved: " + file.string() + " " + why)) << why;
    }
    EXPECT_EQ(on_disk("coins"), 500);
    EXPECT_THAT(run_sql(home() / "foreign.db", "SELECT * FROM settings"), ElementsAre("coins|7"));
}

TEST_F(Settings, OnAFullDiskAPriceAndItsGoodsWaitTogether) {
    play("store coins 500 \n frames 1");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A soft limit of 0 makes file writes fail as on a full disk. The hard limit stays as it was,
    // so that the soft one can be raised again.
    const rlimit full{0, usual.rlim_max};  // not even the room that the file keeps can be written
    // By default this signal would end the process. Ignored, it leaves the write to fail with an
    // error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    play("store coins 0 \n store hearts 1 \n frames 1");
    // The limit must be lifted before on_disk(), which writes a copy of the folder.
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_TRUE(logged("Progress could not be saved"));
    EXPECT_EQ(on_disk("coins"), 500);
    EXPECT_EQ(on_disk("hearts"), -1);

    // The next save carries the waiting changes with it, so price and goods arrive together, as
    // they were held back together.
    play("store other 1 \n frames 1");
    EXPECT_EQ(on_disk("coins"), 0);
    EXPECT_EQ(on_disk("hearts"), 1);
}

}  // namespace nw
