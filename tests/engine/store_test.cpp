#include "engine/store/store.hpp"

#include <csignal>
#include <fstream>

#include <sys/resource.h>

#include "support/game_test.hpp"

namespace nw {

class Settings : public GameTest {
protected:
    /// What a new process would find if this one were killed now.
    int on_disk(std::string_view key) {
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

    store().set_text("name", "007");
    restart();
    EXPECT_EQ(store().get_text("name"), "007");
    EXPECT_EQ(store().get_int("name", 3), 3);
    EXPECT_FALSE(store().has("other"));
}

TEST_F(Settings, ADamagedFileIsSetAsideAndNeverOverwritten) {
    const auto file = home() / "other.db";
    for (const char* aside : {"other.db.damaged-1", "other.db.damaged-2"}) {
        std::ofstream(file) << std::string(5000, 'x');
        Store(file).set_int("coins", 1);
        EXPECT_TRUE(logged(aside));
        EXPECT_EQ(file_size(home() / aside), 5000U);
        EXPECT_EQ(Store(file).get_int("coins"), 1);
    }
}

TEST_F(Settings, WithoutAUsableFileTheGameRunsFromMemory) {
    play("store coins 500 \n frames 1");
    for (const auto& file : {home() / "no/such/folder.db", home() / "settings.db"}) {
        Store second(file);
        second.set_int("coins", 0);
        second.save();
        EXPECT_TRUE(second.has("coins"));
        EXPECT_TRUE(logged("Progress will not be saved: " + file.string()));
    }
    EXPECT_TRUE(logged("another copy of the game"));
    EXPECT_EQ(on_disk("coins"), 500);
}

TEST_F(Settings, OnAFullDiskAPriceAndItsGoodsWaitTogether) {
    play("store coins 500 \n frames 1");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{file_size(home() / "settings.db-wal"), usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    play("store coins 0 \n store hearts 1 \n frames 1");
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_TRUE(logged("Progress could not be saved"));
    EXPECT_EQ(on_disk("coins"), 500);
    EXPECT_EQ(on_disk("hearts"), -1);

    play("store other 1 \n frames 1");
    EXPECT_EQ(on_disk("coins"), 0);
    EXPECT_EQ(on_disk("hearts"), 1);
}

}  // namespace nw
