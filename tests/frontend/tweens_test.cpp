/*
 * Runs the tween scripts and a few small widget scripts on objects described inline, letting game
 * time pass and comparing the end state. The counting and moving tweens take about a second, so a
 * wait of 1.2 seconds carries them past their end. Labels and animations are read through
 * references taken once, which show each change without a new lookup.
 */
#include "engine/animation/animation.hpp"
#include "engine/ui/label.hpp"
#include "frontend/count_tweens.hpp"
#include "frontend/position_tweens.hpp"
#include "frontend/widget_scripts.hpp"
#include "support/ui_test.hpp"

namespace nw {
namespace {

using Tweens = UiTest;

TEST_F(Tweens, ACountStepsAtEachWholeNumber) {
    struct Count {
        float from, to;
        int steps;  ///< With the one at the beginning.
    };
    show("Counter: {TweenCount: {}}");
    auto& tween = on<TweenCount>("Counter");
    // From 0.5 to 3.5 there is a step at the beginning and one each at 1, 2 and 3, so 4. From -0.5
    // to 0.5 there is only the first, which fits a whole part cut towards zero: both ends give 0.
    // An empty range has no step but still completes.
    for (const Count& count : {Count{0.5F, 3.5F, 4}, Count{-0.5F, 0.5F, 1}, Count{2, 2, 0}}) {
        int steps = 0;
        int ends = 0;
        // The callbacks hold references to this round's counters, so they are set anew before the
        // tween is played.
        tween.onStep = [&] { ++steps; };
        tween.onComplete = [&] { ++ends; };
        tween.SetCount(count.from, count.to);
        tween.PlayForward();
        wait(1.2F);
        EXPECT_EQ(steps, count.steps);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(tween.curValue(), count.to);
    }
}

TEST_F(Tweens, ACountingLabelKeepsItsOldFormatWhenThereIsNothingToCount) {
    show("Score: {Label: {}, TweenCountLabel: {m_Label_Target: .}}");
    auto& tween = on<TweenCountLabel>("Score");
    const std::string& text = on<ui::Label>("Score").text;
    tween.SetCount(0, 12, "000");
    wait(1.2F);
    EXPECT_EQ(text, "012");
    // The label already stands at 12, so nothing is counted and the new format is not applied: the
    // text stays "012" and does not become "12.00".
    tween.SetCount(12, "F2");
    EXPECT_EQ(text, "012");
    for (const auto& [format, written] : {std::pair{"", "2.5"}, {"F2", "2.50"}, {"00.0", "02.5"}}) {
        // This call writes at once, with no wait, and an empty format gives the plain number.
        tween.SetCountDirty(2.5F, format);
        EXPECT_EQ(text, written);
    }
}

// The offsets are added to the starting height of 2, so the lift travels from 1 to 6. Half a
// second in it is at the middle, 3.5, and x and z keep their values.
TEST_F(Tweens, ARelativeTweenCountsFromWhereItsObjectStands) {
    load("Lift: {position: [1, 2, 3], TweenPositionExtension: {relative: true, from: [0, -1, 0], to: [0, 4, 0]}}");
    play("wait 0.5 \n expect position Lift 1,3.5,3 0.1 \n wait 1 \n expect position Lift 1,6,3");
}

TEST_F(Tweens, AnAxisTweenLeavesTheOtherAxesAlone) {
    show("Bar: {Widget: {anchor: Top, at: [0, -30], size: 10}, TweenXPosition: {from: 0, to: 100}}");
    wait(1.2F);
    EXPECT_EQ(on<ui::Widget>("Bar").anchored_position(), Vec2(100, -30));

    // With no duration the tween is applied at once and comes back disabled. Only y moves to 50; x
    // stays at 740, where the first tween left it.
    EXPECT_FALSE(TweenYPosition::Begin(object("Bar"), 0, 50, true).enabled());
    EXPECT_EQ(Vec2(object("Bar").position()), Vec2(740, 50));
}

TEST_F(Tweens, AButtonPlaysItsAnimationOnPressAndOnRelease) {
    show(
        "Knob: {Animation: {clips: {Bob: {length: 0.2}}}}, Pad: {Widget: {size: 80}, ButtonPlayAnimation: {button: "
        "Knob}}");
    const Animation& animation = on<Animation>("Knob");
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        EXPECT_FALSE(animation.is_playing());
        touch(phase, centre_of("Pad"));
        EXPECT_TRUE(animation.is_playing());
        // Outlasts the 0.2 second clip, so the release has to start the animation again by itself.
        wait(0.5F);
    }
}

// The helper hides its label at the start. Two different scripts then show and hide that same
// object, and a third writes its text.
TEST_F(Tweens, TheSmallWidgetScriptsShowHideAndWrite) {
    show(R"(Help: {Label: {text: Help}},
            Menu: {MainMenuHelper: {Helper: Help}, GameObjControll: {SelectGameObject01: Help},
                   FloatingText: {floatingText: Help}})");
    play(R"(
        expect hidden Help
        call Menu:MainMenuHelper.ShowHelper
        expect shown Help
        call Menu:GameObjControll.GameObjectHide
        expect hidden Help
    )");
    on<FloatingText>("Menu").SetText("+50", {1, 0, 0, 1});
    play("expect text Help +50");
}

}  // namespace
}  // namespace nw
