/*
 * Plays the game at random to bring out faults, and can find its way back to the menu. Each turn
 * draws one weighted move, carries it out through script commands or raw input events, runs some
 * frames and looks for errors in the log. Every move is noted before it is made, so that a failure
 * can list what led up to it. The choices come from the monkey's own generator, and turns wait for
 * the workers, so that a run can be repeated. A resting finger and held keys last from one move to
 * the next until `let_go` releases them.
 */
#include "playtest/monkey.hpp"

#include <iostream>

#include <fmt/format.h>

#include "engine/core/workers.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/button.hpp"
#include "frontend/scene_loader.hpp"
#include "kits/touch/virtual_button.hpp"
#include "playtest/commands.hpp"

namespace nw::playtest {
namespace {

// Separate numbers let the resting finger stay down while the other two tap and drag.
enum FingerId { kFirstFinger, kSecondFinger, kRestingFinger };

constexpr std::size_t kMovesRemembered = 25;
constexpr int kLeavingOdds = 6;
constexpr float kWayHomeTime = 240;
constexpr float kWayHomePace = 0.5F;

// A repeated key is drawn more often: E fills 3 of the 17 places and Escape 2.
constexpr std::array kPressedKeys{Key::Escape, Key::Escape, Key::E, Key::E,     Key::E,     Key::R,
                                  Key::F,      Key::C,      Key::P, Key::O,     Key::B,     Key::J,
                                  Key::K,      Key::V,      Key::Q, Key::Space, Key::Return};
// `let_go` releases exactly these, so a key that `toggle_key` may hold has to be in this list.
constexpr std::array kHeldKeys{Key::W, Key::W, Key::A, Key::S,   Key::D,         Key::Z,
                               Key::X, Key::E, Key::R, Key::Tab, Key::LeftShift, Key::MouseRight};

Vec2 centre_of(const Object& object) { return object.get<ui::Widget>()->screen_rect().centre(); }

// Takes a button only if a finger at its centre would hit that very object, which leaves out
// buttons that are hidden, off screen or covered there.
template <class T>
void add_reachable(std::vector<Ref<Object>>& buttons) {
    for (const auto& root : root_objects()) {
        for (const Ref<T>& button : root->get_all_in_children<T>()) {
            Object& object = button->object();
            if (!object.shown() || !object.get<ui::Widget>()) continue;
            const bool on_screen = ui::between(Vec2(0), screen_size()).contains(centre_of(object));
            if (on_screen && ui::object_at(centre_of(object)).get() == &object) buttons.emplace_back(&object);
        }
    }
}

/// Those that a finger could press now.
std::vector<Ref<Object>> buttons_on_screen() {
    // The rectangles are read below, so the layout has to be brought up to date first.
    ui::lay_out();
    std::vector<Ref<Object>> buttons;
    add_reachable<ui::Button>(buttons);
    add_reachable<VirtualButton>(buttons);
    return buttons;
}

/// Whatever can be used, and the volumes that set something off.
std::vector<Ref<Object>> things_to_visit() {
    const int interactable = layer_named("Interactable");
    std::vector<Ref<Object>> things;
    for (const auto& root : root_objects()) {
        for (const Ref<Collider>& collider : root->get_all_in_children<Collider>()) {
            Object& object = collider->object();
            if (object.shown() && (object.layer() == interactable || collider->is_trigger()))
                things.emplace_back(&object);
        }
    }
    return things;
}

bool player_in_control() {
    const Ref<Object> touchpad = find("Touchpad");
    // The middle of the screen must belong to the touchpad. A menu or dialog lying over it means
    // that the player cannot be steered.
    return touchpad && find("Joystick") && time_scale() > 0 && ui::object_at(screen_size() / 2.0F) == touchpad;
}

}  // namespace

void Monkey::play(int frames) {
    std::map<std::string, int> frames_by_scene;
    // Every turn runs at least one frame, so the loop ends, but the last move may run past the
    // wanted number.
    for (const int end = test_.frames_run() + frames; test_.frames_run() < end;) {
        const int before = test_.frames_run();
        // A reference into a `std::map` stays valid, and it charges the whole move to the scene in
        // which it began, even if the move changes the scene.
        int& spent = frames_by_scene[scenes().current_name()];
        make_move();
        spent += test_.frames_run() - before;
    }
    let_go();
    for (const auto& [scene, spent] : frames_by_scene)
        std::cout << "monkey: " << spent << " frames in " << scene << std::endl;
}

void Monkey::go_home() {
    if (scenes().current_name() == kMenuScene) return;
    std::map<std::string, int> taps;
    // Counted by path, so the count survives when a screen is closed and its buttons are made
    // anew.
    const auto times_tapped = [&](const Ref<Object>& button) { return taps[button->path()]; };
    for (const int end = test_.frames_run() + test_.frames_in(kWayHomeTime); scenes().current_name() != kMenuScene;) {
        if (test_.frames_run() > end) fail("neither the back key nor the buttons lead to the menu");
        workers().wait_until_idle();
        const auto buttons = buttons_on_screen();
        const auto least_tried = std::ranges::min_element(buttons, {}, times_tapped);
        if (test_.judge(Words("ad")).holds) {
            attempt("ad skip");
        } else if (least_tried == buttons.end() || times_tapped(*least_tried) > taps["the back key"]) {
            ++taps["the back key"];
            attempt("key Escape");
        } else {
            ++taps[(*least_tried)->path()];
            note("tap " + (*least_tried)->path());
            tap(test_, **least_tried);
        }
        // Gives the game half a second to react before the buttons are collected again.
        test_.wait(kWayHomePace);
        expect_no_faults();
    }
    // A level that was left while paused must not leave the menu frozen.
    if (time_scale() == 0) fail("time stands still in the menu");
}

void Monkey::make_move() {
    static constexpr Move kMoves[]{
        {120, &Monkey::tap_button},
        {25, &Monkey::tap_anywhere},
        {15, &Monkey::tap_two_buttons},
        {50, &Monkey::drag},
        {10, &Monkey::toggle_finger},
        {70, &Monkey::press_key},
        {50, &Monkey::toggle_key},
        {20, &Monkey::move_mouse},
        {90, &Monkey::visit_something},
        {20, &Monkey::play_pad},
        {8, &Monkey::leave_and_return},
        {3, &Monkey::change_network},
        {40, &Monkey::idle},
        {1, &Monkey::draw},
    };
    // Otherwise the run would depend on the machine's speed.
    workers().wait_until_idle();
    // An open ad is answered only on some turns, so that other moves are also tried against it.
    if (test_.judge(Words("ad")).holds && random_.integer(0, 2) == 0) answer_ad();

    int total = 0;
    for (const Move& move : kMoves) total += move.weight;
    const Move* move = kMoves;
    // Walks along the weights until the number falls within one. They add up to 522: a draw of 150
    // loses 120, then 25, and the 5 left is below 15, so two buttons are tapped. The draw must
    // stay below the total, or the walk would leave the table.
    for (int drawn = random_.integer(0, total); drawn >= move->weight; ++move) drawn -= move->weight;
    (this->*move->make)();
    test_.frames(any_of(std::array{1, 1, 2, 5, 10, 20}));
    expect_no_faults();
}

/// It is slow to leave a level, or it would see little of it.
Ref<Object> Monkey::any_button() {
    auto buttons = buttons_on_screen();
    if (random_.integer(0, kLeavingOdds) != 0) {
        std::erase_if(buttons, [](const Ref<Object>& button) { return button->name().ends_with("Home"); });
    }
    return buttons.empty() ? Ref<Object>() : any_of(buttons);
}

void Monkey::tap_button() {
    const Ref<Object> button = any_button();
    if (!button) return;
    note("tap " + button->path());
    tap(test_, *button);
}

void Monkey::tap_anywhere() {
    const Vec2 point = any_point();
    note(fmt::format("tap at {},{}", point.x, point.y));
    touch(kFirstFinger, TouchPhase::Began, point);
    touch(kFirstFinger, TouchPhase::Ended, point);
}

void Monkey::tap_two_buttons() {
    const Ref<Object> first = any_button();
    const Ref<Object> second = any_button();
    if (!first || !second) return;
    note(fmt::format("tap {} and {} at once", first->path(), second->path()));
    const std::array points{centre_of(*first), centre_of(*second)};
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        // Only queued, while `touch` queues the second finger and runs the frame, so both fingers
        // go down in one frame and lift in another. Both draws may have given the same button.
        input().push(FingerEvent{kFirstFinger, phase, points[0]});
        touch(kSecondFinger, phase, points[1]);
    }
}

void Monkey::drag() {
    const Vec2 from = any_point();
    const Vec2 to = any_point();
    const int steps = random_.integer(1, 30);
    note(fmt::format("drag from {},{} to {},{}", from.x, from.y, to.x, to.y));
    touch(kFirstFinger, TouchPhase::Began, from);
    // Every step takes a frame, so more steps make a slower drag. The last one lands exactly on
    // the end point.
    for (int step = 1; step <= steps; ++step) {
        touch(kFirstFinger, TouchPhase::Moved,
              glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    touch(kFirstFinger, TouchPhase::Ended, to);
}

/// It stays down through other moves, and through changes of scene.
void Monkey::toggle_finger() {
    if (resting_finger_) {
        note("lift the resting finger");
        // Clears the memory of the finger and lifts it where it was put down.
        touch(kRestingFinger, TouchPhase::Ended, *std::exchange(resting_finger_, std::nullopt));
        return;
    }
    const Ref<Object> button = any_button();
    if (!button) return;
    note("rest a finger on " + button->path());
    // The point is kept, not the button, which may be gone by the time the finger lifts.
    resting_finger_ = centre_of(*button);
    touch(kRestingFinger, TouchPhase::Began, *resting_finger_);
}

void Monkey::press_key() {
    const bool unusual = random_.integer(0, 5) == 0;
    // Now and then any key at all is pressed, not just those the game is expected to know. Value 0
    // is left out.
    const Key key = unusual ? static_cast<Key>(random_.integer(1, kKeyCount)) : any_of(kPressedKeys);
    attempt(fmt::format("key {}", kEnumNames<Key>[static_cast<std::size_t>(key)]));
}

void Monkey::toggle_key() {
    const Key key = any_of(kHeldKeys);
    // Asks the input whether the key is down instead of keeping count here, so the choice stays
    // right if something else released it.
    attempt(
        fmt::format("{} {}", input().held(key) ? "release" : "hold", kEnumNames<Key>[static_cast<std::size_t>(key)]));
}

void Monkey::move_mouse() {
    const Vec2 point = any_point();
    // A captured pointer has no position on the screen, so only the movement is sent.
    const auto position = input().pointer_captured() ? std::nullopt : std::optional(point);
    note("move the mouse");
    input().push(MouseEvent{position, point - screen_size() / 2.0F, static_cast<float>(random_.integer(-1, 2))});
}

/// Chance alone would never find a key, so the player is put down near the thing, whatever locks are in the way.
void Monkey::visit_something() {
    if (!player_in_control()) return;
    const auto things = things_to_visit();
    if (things.empty()) return;
    const Ref<Object> thing = any_of(things);
    // Built beforehand, because the walk may destroy the thing or change the scene. The reference
    // is tested again before it is used.
    const std::string name = '"' + thing->path() + '"';
    const Vec3 nearby = thing->position() + random_.in_unit_sphere() * Vec3(1.5F, 0, 1.5F);
    // The start is the first corner of a path to the thing, not the random point itself.
    const Vec3 start = find_path(nearby, thing->position()).corners.front();
    attempt(fmt::format("place Player {},{},{}", start.x, start.y, start.z));
    attempt("walk " + name);
    if (thing) attempt("use " + name);
}

void Monkey::play_pad() {
    // Does nothing unless a pad is there. The pad is two levels above its keys.
    if (const Ref<Object> keys = find("Pad/Case/Keys"))
        attempt(fmt::format("dial \"{}\"", keys->parent()->parent()->path()));
}

void Monkey::leave_and_return() {
    attempt("background");
    // A frame passes in between, so the game runs once while in the background.
    test_.frame();
    attempt("foreground");
}

void Monkey::change_network() {
    attempt(fmt::format("device network {}", any_of(std::array{"off", "wifi", "wifi", "carrier"})));
}

void Monkey::draw() {
    note("draw");
    // The picture is thrown away. Only faults while drawing it count.
    test_.picture();
}

void Monkey::idle() {
    const int frames = random_.integer(10, 120);
    attempt(fmt::format("frames {}", frames));
}

void Monkey::answer_ad() { attempt(any_of(std::array{"ad watch", "ad skip"})); }

void Monkey::let_go() {
    if (resting_finger_) toggle_finger();
    // Releases are sent for all these keys, held or not, and the frame after them lets the game
    // take them in.
    for (const Key key : kHeldKeys) input().push(KeyEvent{key, false});
    test_.frame();
}

void Monkey::touch(int finger, TouchPhase phase, Vec2 point) {
    input().push(FingerEvent{finger, phase, point});
    test_.frame();
}

Vec2 Monkey::any_point() {
    // Braces fix the order of the two draws, x before y. In a call with parentheses the compiler
    // could swap them, and the same seed would give other points.
    return glm::floor(Vec2{random_.number(0, screen_size().x), random_.number(0, screen_size().y)});
}

void Monkey::attempt(const std::string& line) {
    note(line);
    try {
        // A command that cannot be carried out is normal for random play, so a `Failure` is only
        // marked on the move just noted. Faults in the log are still found by `expect_no_faults`.
        test_.run(line, "monkey");
    } catch (const Failure&) {
        last_moves_.back() += "  (gave up)";
    }
}

void Monkey::note(std::string move) {
    // Drops the oldest of 25 moves before adding one, so the list never grows beyond that.
    if (last_moves_.size() == kMovesRemembered) last_moves_.pop_front();
    last_moves_.push_back(fmt::format("frame {}, {}: {}", test_.frames_run(), scenes().current_name(), move));
}

void Monkey::expect_no_faults() const {
    if (const auto faults = test_.log().unclaimed_errors(); !faults.empty()) fail(faults.front());
}

void Monkey::fail(const std::string& problem) const {
    throw Failure(fmt::format("{}\nThe last moves:\n  {}", problem, fmt::join(last_moves_, "\n  ")));
}

void add_monkey_commands(Playtest& test) {
    // One monkey serves all calls of the command, so its resting finger, generator and list of
    // moves carry over from "monkey 500" to "monkey home". The shared pointer keeps it alive as
    // long as the command.
    const auto monkey = std::make_shared<Monkey>(test);
    test.add_command("monkey", [monkey](Words& words) {
        if (words.accept("home")) {
            monkey->go_home();
        } else {
            monkey->play(words.integer());
        }
    });
}

}  // namespace nw::playtest
