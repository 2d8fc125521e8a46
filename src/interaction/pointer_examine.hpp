#pragma once

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/layers.hpp"

/// A small way to examine things with a mouse. It shares nothing with the interaction ray.
namespace nw {

class FirstPersonController;
struct Material;
class MotionBlur;
namespace ui {
class Image;
class Label;
}  // namespace ui

/// Something that can be examined. Its object needs the tag "PickupObj" and a renderer.
class InteractObject : public Component {
public:
    std::string ItemName;
    bool autoTag = false;  ///< Gives its object `tagName` when it starts.
    std::string tagName;
    Ref<Object> ExaminableObject;  ///< The model shown while it is examined.
    Ref<ui::Label> itemNameText;
    bool Examined = false;
    bool Interactable = false;

    static void describe(Schema<InteractObject>& schema);

    void MainHighlight(bool isHighlighted);
    /// Ending an examination leaves the model to hide itself.
    void ExamineObject(bool isExamined);

private:
    void on_start() override;
    Material& thisMat() const;
};

/// On the main camera: highlights what it looks at, and begins an examination on a press.
class RaycastManager_Examine : public Component {
public:
    Ref<Object> raycastedObj;
    float rayLength = 10;
    LayerMask layerMaskInteract;
    Ref<ui::Image> uiCrosshair;
    bool isCrosshairActive = false;
    bool interacting = false;

    static void describe(Schema<RaycastManager_Examine>& schema);

    void CrosshairActive();
    void CrosshairNormal();

private:
    void on_update() override;
};

/// On the examined model: the primary button turns it, the secondary puts it away.
class RotateMouse : public Component {
public:
    Ref<InteractObject> examineObject;
    float horizontalSpeed = 5;
    float verticalSpeed = 5;
    Vec3 startPos{0};     ///< The angles from which each showing starts.
    bool doOnce = false;  ///< They have been restored for this showing.
    Ref<RaycastManager_Examine> raycastManager;
    bool b_RotateUsed = true;

    static void describe(Schema<RotateMouse>& schema);

    void TestLog();

private:
    void on_start() override;
    void on_update() override;
    void put_away();
};

class ExamineAudioManager : public Component {
public:
    static inline Ref<ExamineAudioManager> instance;

    Ref<AudioSource> mainAudio;
    Sound interactSound;

    static void describe(Schema<ExamineAudioManager>& schema);

    /// 1 is the only sound it has.
    void InteractSound(int audioNumber);

private:
    void on_create() override;
};

/// Switches between aiming with the crosshair and pointing with the cursor.
class DisableManager : public Component {
public:
    static inline Ref<DisableManager> instance;

    Ref<ui::Image> crosshair;
    Ref<FirstPersonController> player;
    Ref<RaycastManager_Examine> raycastManager;
    Ref<MotionBlur> blur;

    static void describe(Schema<DisableManager>& schema);

    void DisableExamine(bool disable);

private:
    void on_create() override;
};

}  // namespace nw
