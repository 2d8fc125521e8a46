/*
 * Checks how scene files and prefabs are read and refused, how a scene loads in the background,
 * and when assets are let go. Each test writes the small files it needs, loads them and looks at
 * the objects, the log or the content that comes out. Loaded assets stay cached under their path
 * until a release finds them unused, and the last two tests show this by rewriting a file after it
 * was loaded.
 */
#include "engine/core/probe_test.hpp"
#include "engine/core/workers.hpp"
#include "engine/render/material.hpp"

namespace nw {

using SceneFiles = ProbeTest;

TEST_F(SceneFiles, PrefabsTakeOverridesAndKeepTheirReferencesToThemselves) {
    write_asset("prefabs/lamp.yaml", "{Probe: {number: 1, mood: Restless, target: Bulb}, children: {Bulb: , Shade: }}");
    // First's target is the prefab file itself and not an object in the scene, which is why
    // copying it further down gives a "lamp(Clone)".
    write_asset("scenes/wing.yaml", "First: {prefab: lamp, Probe: {target: prefabs/lamp.yaml}}");
    // Second overrides number but keeps the prefab's mood, and its target means its own Bulb. The
    // value none removes the child Shade from this instance only.
    load(R"(
        include: wing.yaml
        Second: {prefab: lamp, layer: UI, Probe: {number: 2}, children: {Bulb: {tag: Hot}, Shade: none}})");
    play(R"(
        expect field Second:Probe.number 2
        expect field Second:Probe.mood Restless
        expect field Second:Probe.target Second/Bulb
        expect shown First/Shade
        expect gone Second/Shade
    )");
    // The layer is set on Second alone, so finding it on Bulb shows that it passes down to
    // children.
    EXPECT_EQ(find_tagged("Hot")->layer(), layer_named("UI"));
    // The prefab is loaded but is no object of the scene, so no search finds it.
    EXPECT_FALSE(find("lamp"));
    EXPECT_EQ(copy_of(*on<Probe>("First").target).name(), "lamp(Clone)");
}

TEST_F(SceneFiles, ABadSceneIsOneMessageWithFileAndLineAndTheCurrentSceneGoesOn) {
    write_asset("prefabs/loop.yaml", "children:\n  Inner: {prefab: loop}");
    load("Survivor:");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"B: {Prob: }", "bad.yaml:2: unknown component 'Prob'"},
        {"B: {Probe: {numbr: 1}}", "bad.yaml:2: unknown field 'numbr'"},
        {"B: {Probe: {number: 1.5}}", "bad.yaml:2: expected a whole number, found '1.5'"},
        {"B: {Probe: {mood: Angry}}", "bad.yaml:2: unknown value 'Angry'"},
        {"B: {Probe: {target: Nobody}}", "bad.yaml:2: unknown object 'Nobody'"},
        {"B: {Probe: {partners: [A]}}", "bad.yaml:2: 'A' has no Probe"},
        {"B: {Probe: {on_poke: 'B:Probe.Prod'}}", "bad.yaml:2: unknown operation 'Prod'"},
        {"B: {AudioSource: {clip: gone.ogg}}", "bad.yaml:2: unknown asset 'gone.ogg'"},
        {"B: {layer: Attic}", "bad.yaml:2: unknown layer 'Attic'"},
        {"B: {prefab: gone}", "bad.yaml:2: unknown asset 'prefabs/gone.yaml'"},
        {"B: {prefab: loop}", "loop.yaml:2: 'loop' includes itself"},
        {"A:", "bad.yaml:2: duplicate key 'A'"},
        {"B: ]", "bad.yaml:2: "},
    };
    for (const auto& [line, message] : cases) {
        write_asset("scenes/bad.yaml", "A:\n" + line);
        scenes().load("bad");
        frames(1);
        // The count has to come before logged, which claims the message, so that the next round
        // starts from none again.
        EXPECT_EQ(playtest().log().unclaimed_errors().size(), 1U) << line;
        EXPECT_TRUE(logged(message)) << line;
        EXPECT_TRUE(find("Survivor"));
    }
    scenes().load(99);
    EXPECT_TRUE(logged("unknown scene"));
}

TEST_F(SceneFiles, ABackgroundLoadRestsUntilItIsAllowed) {
    write_asset("scenes/next.yaml", "Arrival: {LifeProbe: }");
    load("Kept: {Probe: }");
    object("Kept").keep_across_scenes();
    // Kept outlives the scene change and so can hear of it. Its note places the event among the
    // handlers of the new scene.
    scenes().scene_loaded.listen(on<Probe>("Kept"), [this](const std::string& name) { on<Probe>("Kept").note(name); });
    scenes().wait_for_workers = false;

    const auto loading = scenes().load_async("next");
    loading->allow_activation = false;
    workers().wait_until_idle();
    frames(5);
    // The workers are done, so only the flag holds the scene back: progress rests at 0.9 and no
    // handler has run.
    EXPECT_EQ(loading->progress(), 0.9F);
    EXPECT_EQ(heard(), "");

    loading->allow_activation = true;
    frames(1);
    EXPECT_TRUE(loading->done());
    // The event comes after create and enable but before the first start.
    EXPECT_THAT(heard(), testing::StartsWith("Arrival.create Arrival.enable Kept.next Arrival.start"));
}

TEST_F(SceneFiles, ReleasingDropsOnlyWhatNothingRefersTo) {
    struct Text {
        static std::shared_ptr<Text> load(const std::string& path) {
            return std::make_shared<Text>(Text{resources().read(path)});
        }
        std::string content;
    };
    write_asset("note.txt", "old");
    Asset<Text> held = resources().load<Text>("note.txt");
    write_asset("note.txt", "new");
    resources().release_unused();
    // The file already says "new", but the held handle keeps the cached asset alive through the
    // release.
    EXPECT_EQ(resources().load<Text>("note.txt")->content, "old");
    held = {};
    resources().release_unused();
    EXPECT_EQ(resources().load<Text>("note.txt")->content, "new");
}

TEST_F(SceneFiles, AChangeReleasesWhatOnlyTheSceneBeforeUsed) {
    write_asset("scenes/Empty.yaml", "Nothing:");
    // A scene can change through the script, between frames, or through a load that the following
    // frames carry out. Both ways have to drop the material, or the cache would still answer
    // "Before".
    for (const bool between_frames : {true, false}) {
        SCOPED_TRACE(between_frames ? "between frames" : "in a frame");
        write_asset("shade.yaml", "{name: Before}");
        load("Lamp: {MeshRenderer: {material: shade.yaml}}");
        write_asset("shade.yaml", "{name: After}");
        if (between_frames) {
            play("scene Empty");
        } else {
            scenes().load("Empty");
            frames(2);
        }
        EXPECT_EQ(resources().load<Material>("shade.yaml")->name, "After");
    }
}

}  // namespace nw
