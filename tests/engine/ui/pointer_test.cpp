/*
 * Drives buttons, sliders, input boxes and scrolling lists with simulated touches, keys, text and
 * wheel turns. Tests about buttons call watch() on them after the scene is loaded, act, and
 * compare the collected events as one string, so that order and repetition count as well as
 * presence. Other tests look at the object under a point, at widget values and positions, or at
 * the message with which a script fails.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_box.hpp"
#include "engine/ui/slider.hpp"
#include "support/ui_test.hpp"

namespace nw::ui {
namespace {

using enum TouchPhase;

class Touches : public UiTest {
protected:
    /// From now on the button's events are noted as "<name> press" and so on.
    void watch(const std::string& name) {
        Button& button = on<Button>(name);
        // The name is captured by copy because the listener outlives this call; the events go to
        // the fixture, so they remain readable after a button is gone.
        button.on_press.listen(button, [=, this] { events_ += name + " press, "; });
        button.on_release.listen(button, [=, this] { events_ += name + " release, "; });
        button.on_click.listen(button, [=, this] { events_ += name + " click, "; });
    }
    // Empties the record as it reads it, so each check sees just what happened since the one
    // before.
    std::string take_events() { return std::exchange(events_, ""); }

    // Gives the failure's message, or an empty string when the script ran through.
    std::string failure_of(const std::string& script) {
        try {
            play(script);
        } catch (const std::exception& failure) {
            return failure.what();
        }
        return "";
    }

private:
    std::string events_;
};

}  // namespace

TEST_F(Touches, AButtonClicksOnlyWhenTheFingerLeavesOnIt) {
    show("A: {Button: {size: 100}, Label: {text: Go}}");
    watch("A");
    play("tap A");
    EXPECT_EQ(take_events(), "A press, A release, A click, ");
    EXPECT_EQ(selected_object(), &object("A"));

    // The second argument is an offset: the finger lifts 200 units to the right, well outside a
    // button that reaches 50 from its centre. It is released but not clicked.
    drag(centre_of("A"), {200, 0});
    EXPECT_EQ(take_events(), "A press, A release, ");

    on<Button>("A").interactable = false;
    play("tap A");
    EXPECT_EQ(take_events(), "");

    tap_at({5, 5});
    EXPECT_FALSE(selected_object());
    EXPECT_FALSE(pointer_over_ui());
}

TEST_F(Touches, AKeyClicksAButtonOnlyWhenAFingerCould) {
    show(R"(Open: {Button: {size: 100, keys: [P], on_click: "Dialog:show"}},
            Dialog: {active: false, Image: {blocks: true},
                     children: {Close: {Button: {size: 50, keys: [Escape, P], on_click: "Dialog:hide"}}}})");
    watch("Open");
    watch("Close");
    // The first P opens the dialog, whose blocking image then covers the first button, so the
    // second P reaches Close alone and hides the dialog. Escape finds Close hidden and does
    // nothing. Keys note a click without a press or release.
    play("key P \n frames 2 \n key P \n frames 2 \n key Escape");
    EXPECT_EQ(take_events(), "Open click, Close click, ");

    on<Button>("Open").interactable = false;
    play("key P");
    EXPECT_EQ(take_events(), "");
}

TEST_F(Touches, EachFingerKeepsItsOwnWidget) {
    show("A: {Button: {at: [-200, 0], size: 100}}, B: {Button: {at: [200, 0], size: 100}}");
    watch("A");
    watch("B");
    touch(Began, centre_of("A"), 1);
    touch(Began, centre_of("B"), 2);
    touch(Moved, centre_of("B"), 1);
    touch(Ended, centre_of("B"), 2);
    // Finger 1 passing over the second button neither presses it nor disturbs finger 2, whose
    // release still clicks.
    EXPECT_EQ(take_events(), "A press, B press, B release, B click, ");
    // Finger 1 is still down at this point.
    EXPECT_TRUE(pointer_over_ui());
    touch(Ended, centre_of("B"), 1);
    EXPECT_EQ(take_events(), "A release, ");
}

TEST_F(Touches, AHeldButtonIsReleasedWithoutAClickWhenItHidesOrTheAppPauses) {
    for (const char* interruption : {"hide A \n frames 1 \n show A \n frames 1", "background \n foreground"}) {
        show("A: {Button: {size: 100}}");
        watch("A");
        touch(Began, centre_of("A"));
        play(interruption);
        touch(Ended, centre_of("A"));
        // The release comes from the interruption. The finger lifting later must add neither a
        // second release nor a click, even though the button is back beneath it.
        EXPECT_EQ(take_events(), "A press, A release, ") << interruption;
    }
}

TEST_F(Touches, AClickMayDestroyItsButtonAndIsHeardAllTheSame) {
    show("A: {Button: {size: 100, sound: sounds/ui/click.ogg}}");
    Button& button = on<Button>("A");
    // The button goes at once, in the middle of its own click, so the sound has to play from a
    // source that does not belong to it.
    button.on_click.listen(button, [&] { button.object().destroy_now(); });
    play("tap A \n frames 2 \n expect gone A");
    EXPECT_TRUE(find_component<AudioSource>()->playing());
}

TEST_F(Touches, GoToTheFrontmostWidgetThatTakesThem) {
    struct Case {
        const char* other;
        const char* taker;
    };
    // Both widgets lie at the centre unless placed elsewhere, and the later one is in front. The
    // clipped panel covers 75 to 125, which cuts its wide button off from the centre. The offset
    // button starts at 5, and its margin of 10 brings that to -5. The tall one, turned by 90
    // degrees, spans -100 to 300 and so covers the centre.
    for (const Case& c : {
             Case{"Image: {}", "A"},
             Case{"Image: {blocks: true}", "Other"},
             Case{"Button: {interactable: false}", "Other"},
             Case{"Button: {depth: -1}", "A"},
             Case{"Button: {}, CanvasGroup: {alpha: 0}", "A"},
             Case{"Canvas: {sorting_order: -1, blocks: true}", "A"},
             Case{"Canvas: {sorting_order: 1, blocks: true}", "Other"},
             Case{"Panel: {at: [100, 0], size: 50, clip: true}, children: {Wide: {Button: {size: 500}}}", "A"},
             Case{"Button: {at: [30, 0], size: 50, touch_margin: 10}", "Other"},
             Case{"Button: {at: [100, 0], size: [20, 400]}, rotation: [0, 0, 90]", "Other"},
         }) {
        show(std::string("A: {Button: {size: 100}}, Other: {") + c.other + "}");
        EXPECT_EQ(object_at(centre_of("A"))->name(), c.taker) << c.other;
    }
}

TEST_F(Touches, AScriptCannotTapWhatAPlayerCouldNot) {
    show(R"(A: {Button: {size: 100}}, Veil: {Image: {size: 200, blocks: true}},
            Far: {Button: {at: [900, 0], size: 100}}, Shy: {active: false, Button: {}})");
    // The target lies under a veil, 900 units from the centre where the screen ends at 640, or is
    // inactive; each refusal has its own message.
    EXPECT_THAT(failure_of("tap A"), testing::HasSubstr("covered by Screen/Veil"));
    EXPECT_THAT(failure_of("tap Far"), testing::HasSubstr("off screen"));
    EXPECT_THAT(failure_of("tap Shy"), testing::HasSubstr("hidden"));
    EXPECT_EQ(failure_of("hide Veil \n tap A"), "");
}

TEST_F(Touches, ASliderFollowsTheFingerWithinItsRange) {
    show("S: {Slider: {size: [200, 20], interactable: true, thumb: Thumb}, children: {Thumb: {Image: {size: 30}}}}");
    // The slider runs from 540 to 740, so 590 is a quarter of the way. The drag then ends at 990,
    // past the end, where the value stops at 1.
    tap_at({590, 360});
    EXPECT_FLOAT_EQ(on<Slider>("S").value(), 0.25F);
    EXPECT_EQ(centre_of("Thumb"), Vec2(590, 360));
    drag({590, 360}, {400, 90});
    EXPECT_EQ(on<Slider>("S").value(), 1);

    on<Slider>("S").interactable = false;
    tap_at({590, 360});
    EXPECT_EQ(on<Slider>("S").value(), 1);
}

TEST_F(Touches, AnInputBoxTakesTypingOnlyWhileSelected) {
    show(
        R"(Done: {active: false}, Box: {InputBox: {size: [300, 40], max_length: 4, on_submit: "Done:show"}, Label: {}})");
    // Nothing is selected yet, so this text must be dropped rather than kept for the box.
    input().push(TextEvent{"lost"});
    play("frames 1 \n tap Box");
    // Five characters meet a limit of four, and the last is lost. The limit counts characters, not
    // bytes: each Korean syllable takes three bytes in UTF-8.
    input().push(TextEvent{"Mi미라!"});
    // Return also ends the typing, which is why the second Backspace removes nothing.
    play(R"(
        frames 1
        expect text Box Mi미라
        key Backspace
        key Return
        expect shown Done
        key Backspace
        expect text Box Mi미
    )");
}

TEST_F(Touches, DraggingAListScrollsItToItsEndsAndCancelsThePress) {
    show(R"(Window: {Widget: {size: [200, 100]}, children: {
              List: {ScrollView: {horizontal: true, vertical: false}, Grid: {cell: 100, align: Left}, children: {
                A: {Button: {size: 100}}, B: {Button: {size: 100}}, C: {Button: {size: 100}}}}}})");
    watch("A");
    watch("C");
    // The window shows 540 to 740 and the third button starts at 740, so it is clipped away and
    // cannot be hit.
    EXPECT_FALSE(object_at(centre_of("C")));

    drag(centre_of("A"), {-30, 40});
    EXPECT_EQ(take_events(), "A press, A release, ");
    // The list follows the finger by -30 sideways and ignores the 40 upwards, since vertical
    // scrolling is off.
    EXPECT_TRUE(is_near(pixels_of("A"), {510, 310, 100, 100}));

    touch(Began, centre_of("B"));
    touch(Moved, centre_of("B") - Vec2(20, 0));
    touch(Ended, centre_of("B"));
    wait(1);
    // Three cells of 100 in a window of 200 leave 100 to scroll, which puts the last button at 740
    // - 100 = 640.
    EXPECT_TRUE(is_near(pixels_of("C"), {640, 310, 100, 100})) << "a fling runs on to the end";
    play("tap C");
    EXPECT_EQ(take_events(), "C press, C release, C click, ");

    input().push(MouseEvent{centre_of("C"), Vec2(0), 10});
    frames(1);
    EXPECT_TRUE(is_near(pixels_of("A"), {540, 310, 100, 100})) << "the wheel leads back to the start";
}

}  // namespace nw::ui
