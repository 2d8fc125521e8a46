/*
 * Runs the game as a separate process on an asset folder in which files are missing or cut in
 * half. An asset from the list may stop the game, but the output must name it and the saved coins
 * must stay as they were. The logo video and the promotions are held to more: the game must reach
 * its menu without them. Before each run start_afresh sets up the state anew, and the damage is
 * done after it.
 */
#include "sturdiness/installation.hpp"

namespace nw {
namespace {

using testing::HasSubstr;

class DamagedAsset : public Installation, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedAsset, IsNamedInAMessageAndCostsNoCoins) {
    const std::filesystem::path assets = link_assets();
    const std::filesystem::path file = assets / GetParam();
    // Read before the loop, because the first round deletes the file and the second needs half of
    // its contents.
    const std::string whole = read_file(file);
    const std::string script = kToTheMenu + "scene 02_00_Tutorial";

    for (const auto& [damage, rest] :
         {std::pair{"missing", std::optional<std::string>()}, {"cut in half", whole.substr(0, whole.size() / 2)}}) {
        SCOPED_TRACE(damage);
        start_afresh();
        remove(file);
        if (rest) replace_file(file, *rest);
        const Process::Outcome outcome = play(script, {"--assets", assets}).finish();
        // Going on and giving up in an orderly way are both accepted; another status, such as that
        // of a crash, is not.
        EXPECT_THAT(outcome.status, testing::AnyOf(0, 1)) << outcome.output;
        // The name without folder or ending is enough: for "sounds/ui/start.ogg" the output has to
        // contain "start".
        EXPECT_THAT(outcome.output, HasSubstr(file.stem().string()));
        EXPECT_EQ(saved_coins(), kSavings);
    }
}

INSTANTIATE_TEST_SUITE_P(EachKind, DamagedAsset,
                         testing::Values("config.yaml", "house_ads.yaml", "scenes/index.yaml",
                                         "scenes/01_MenuScene.yaml", "prefabs/ui/shop.yaml", "animations/door.yaml",
                                         "fonts/title.yaml", "text/MenuTextData_English.csv",
                                         "models/characters/arm.glb", "textures/ui/title.png", "textures/ui/splash.jpg",
                                         "sounds/ui/start.ogg", "sounds/music/splash.ogg"),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "scenes/index.yaml" becomes "scenes_index_yaml".
                             std::string name = info.param;
                             std::ranges::replace_if(
                                 name, [](char letter) { return std::isalnum(letter) == 0; }, '_');
                             return name;
                         });

TEST_F(Installation, TheGameStartsWithoutItsLogoAndPromotionsAndSaysWhy) {
    const std::filesystem::path assets = link_assets();
    // Cutting comes first because it needs the files to read; the second round leaves them
    // deleted.
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "missing" : "cut in half");
        start_afresh();
        for (const auto& file : {assets / "video/logo.ogv", assets / "Vyr/Ver_Json.json"}) {
            const std::string whole = read_file(file);
            remove(file);
            if (!missing) replace_file(file, whole.substr(0, whole.size() / 2));
        }
        const Process::Outcome outcome = play(kToTheMenu, {"--assets", assets}).finish();
        // Only 0 will do here, unlike for the assets above, since the game can be played without
        // these two files.
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        EXPECT_THAT(outcome.output, testing::AllOf(HasSubstr("logo.ogv"), HasSubstr("Vyr/Ver_Json.json")));
        // The first run is over all the same, and the pictures of a later update have their folder.
        EXPECT_EQ(read_file(home() / "data/Vyr/CopyDirectory.json"), R"({"isCopyDirectory":1})");
        EXPECT_TRUE(is_directory(home() / "data/Vyr/Image_Portrait"));
    }
}

}  // namespace
}  // namespace nw
