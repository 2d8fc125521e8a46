#pragma once

#include <optional>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/layers.hpp"
#include "interaction/stillness.hpp"
#include "interaction/view_flags.hpp"
#include "kits/horror/highlight.hpp"

namespace nw {

class GameController_InGame;
class Grel_InteractObject;
class ZelDataManager;

/// How the player touches the level: a short ray from its parent along its own forward axis. It shows what it rests
/// on, and when the hand or the magnifier is pressed it does what that object's tag stands for.
class Grel_RaycastManager : public ItemAim, public ViewFlags, public Stillness {
public:
    float distance = 2;
    LayerMask layerMaskInteract;
    LayerMask layerMaskWalls{0};  ///< Their solids put what is behind them out of reach, and count as no hit.

    std::string KeyTag = "Key";
    std::string FlashlightTag = "Flashlight";
    std::string FlashlightBatteryTag = "FlashlightBattery";
    std::string DoorTag = "Door";
    std::string DoorPTTag = "DoorPT";
    std::string TelecameraTag = "Telecamera";
    std::string LampTag = "Lamp";
    std::string ExamineTag = "Examine";
    std::string PlayAudioTag = "PlayAudio";
    std::string SecurityCamTag = "SecurityCamera";
    std::string FoodTag = "Food";
    std::string BombTag = "Bomb";
    std::string BombDoorTag = "BombDoor";
    std::string ShowItemTag = "ShowItem";
    std::string PaperTag = "Paper";  ///< These two stand for nothing.
    std::string CrabItemTag = "Crab";

    List<Sound> KeyPickup, GeneralPickup, PaperPickup, ExaminedReveal;
    Sound CantPickup;
    float pickupVolume = 0, revealVolume = 0;
    float RevealWait = 0;  ///< Seconds of examining until an item's name is known.

    Ref<Object> NameTextS;  ///< Shown while the ray rests on an item whose name is known.
    Ref<Object> handImage, MagnifierImage;
    Ref<Object> Frame_Com_Button, Frame_Paper_Button;  ///< What closes the examine view, and the close-up.
    Ref<Object> FullWindowCollision;                   ///< Takes every touch in a monitor view.
    Ref<Object> targetPaperNote;
    bool OnTagPaper = false;  ///< The primary button opens and closes `targetPaperNote`.

    // Requests. Each stands until something uses it or its button is let go.
    bool b_InteractionHand = false, b_InteractionDetail = false;

    bool OnTagFood = false;
    bool FadeInteractInfoGUI = false;
    Ref<Object> doorRaycasted, doorPTRaycasted, RaycastedLamp, RaycastedExamineObj;

    static void describe(Schema<Grel_RaycastManager>& schema);

    void InteractionHand_Use() { b_InteractionHand = true; }
    void InteractionHand_Not_Use() { b_InteractionHand = false; }
    void InteractionDetail_Use() { b_InteractionDetail = true; }
    void InteractionDetail_Not_Use() { b_InteractionDetail = false; }

    /// For the close buttons of the examine view, the close-up and the monitor view.
    void OrtherView_hide();
    void OrtherView_Paper_hide();
    void CloseCam();
    void OrtherView_Paper_Only_Mag_hide() { show_icons(false); }

private:
    void on_start() override;
    void on_update() override;
    Ref<Object> cast(const Ray& ray) const;
    void play(const Sound& sound, float volume) const;
    void show_icons(bool shown) const;

    // aiming.cpp
    void aim_at(Object& item);
    void look_away();
    void show_name(const std::string& name) const;

    // dispatch.cpp
    void run_tag_tests(const Ray& ray);
    bool offer_hand(Object& hit);
    bool offer_door(Object& hit);
    bool offer_portal_door(Object& hit);
    bool offer_lamp(Object& hit);
    bool offer_close_up(Object& hit);
    bool note_food(Object& hit);
    void take_key(Object& key);
    void take_flashlight(Object& flashlight);
    void take_battery(Object& battery);
    void take_camera(Object& camera);
    void pocket(Object& item, const List<Sound>& sounds) const;
    void use_door(Object& leaf);
    void use_portal_door(Object& door);
    void use_lamp(Object& lamp);
    void use_sound_source(Object& source);
    void use_bomb(Object& bomb);
    void use_bomb_door(Object& door);

    // view_steps.cpp
    void take_hud_away() const;
    void give_hud_back() const;
    void lock_look(bool locked) const;
    void show_camera_overlay(bool shown) const;
    void hold_player(bool held) const;

    // examine_view.cpp
    void toggle_examine_view(Object& item);
    void open_examine_view(Object& item);
    void close_examine_view();
    Routine RevealExamined();

    // close_up_view.cpp
    void toggle_close_up(Object& item);
    void toggle_close_up(Object& item, std::string_view opening_message);
    void close_close_up(Object& item);

    // monitor_view.cpp
    void toggle_monitor_view(Object& monitor);
    void enter_monitor_view(Object& monitor);

    // paper_view.cpp
    void update_paper_view();
    void show_paper_note(bool shown);

    Ref<ZelDataManager> Zeld_Ctrl;
    Ref<GameController_InGame> GCI_Ctrl;
    Ref<Object> Player;
    Ref<Object> ItemNameText;
    Ref<Object> last_hit_;
    // What the open views show. The ray may have slipped onto a neighbour by the time they close.
    Ref<Object> close_up_item_, watched_monitor_;
};

}  // namespace nw
