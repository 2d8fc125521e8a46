/*
 * Checks that script state stays reachable by name, because scenes and play scripts address fields
 * as text. A table pairs component names with the fields they must expose, and a loop looks up
 * each component in the world's registry and then each of its fields. No object is created and no
 * value is read, so a failure means that a name has gone from the type information, not that a
 * script behaves differently.
 */
#include <sstream>

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "support/game_test.hpp"

namespace nw {
namespace {

using ReachableFields = GameTest;

// What these scripts keep between frames is theirs to show: scenes may set it and play scripts may set and check it.
TEST_F(ReachableFields, ScenesAndScriptsReachWhatEachScriptKeeps) {
    // Field names are separated by spaces inside one string. Where a list runs over two literals,
    // the first must end in a space: without it "jumpInProgress " and "horizontal" would join into
    // one unknown name. Names must match in case too, since move and Move are two components with
    // different fields.
    const std::vector<std::pair<std::string_view, std::string_view>> kept{
        {"MyPlayerController",
         "whatIsGround anim highestJumpCoordinate PlayerBoxCollider PlayerPolygonCollider jump jumpInProgress "
         "horizontal"},
        {"PlayerShotController", "myPlayerController"},
        {"EnemyMoveAutoScript",
         "IsInCoRoutineAutoJumpUp horizontalPositionOld Jump JumpInProgress JumpFromBeginningToEnd "
         "highestJumpCoordinate whatIsGround anim"},
        {"EnemyHitAndDieController", "anim enemyMoveAutoScript"},
        {"EnemyAutoShootController", "CoRoutineIsRunning horizontalPositionOld fireRight"},
        {"EnemyHorizontalVerticalAutoShoot",
         "CoRoutineIsRunningLeft CoRoutineIsRunningRight CoRoutineIsRunningUp CoRoutineIsRunningDown"},
        {"EnemyBounceWalkScript",
         "direction1 direction2 top bottom front horizontalPositionOld lastDirection lastPosition"},
        {"EnemyWaypointWalker", "targetPositionDelta moveDirection horizontalPositionOld"},
        {"SmoothCameraSize", "endSize t SaveCameraSize PlayerColl"},
        {"MoveCtrVelocity", "rb"},
        {"FollowMoveObjectVelocity", "rb targetRb"},
        {"FollowMoveObjectTransform", "rb oriTartgetV newTartgetV move"},
        {"Druv_PlayerControl", "audioTime"},
        {"Druv_Shooting", "TimingQueue LitQueue DelayHurt reloading Lit"},
        {"Ulv_LightBlink", "pauseTime"},
        {"Ulv_LightBlinkTrigger", "m_Intensity m_CurIntensity m_PauseTime"},
        {"Sov_Trul_Lighting", "lightPower"},
        {"LightningBoltPlay", "Zelds_Ctrl"},
        {"StylePopDistortion", "_curMaterial"},
        {"Pim_UVAnimation", "myRenderer"},
        {"UVAnimation", "sr _material Mesh_r"},
        {"UV_TextureAnimation", "sr _material Mesh_r"},
        {"BackGroundController", "startPosX"},
        {"BackGroundController_UpDown", "startPosY"},
        {"ObjectShake", "originPosition originRotation"},
        {"ObjectShake_Pub", "originPosition originRotation"},
        {"Orn_CameraShake", "originalPos"},
        {"Auto_LeftRight_Obj", "speed direction min max"},
        {"Auto_UpDown_Obj", "speed direction min max"},
        {"Auto_SpawnerPosColor", "mustSpam"},
        {"Pim_Rotate", "bottom"},
        {"Pim_AutoMove_Wait", "p_Speed"},
        {"FollowController", "velocity"},
        {"move", "test"},
        {"Move", "currentPosiition targetPos targetOr indexp indexo"},
        {"SinusoidalMovinObjects", "ObjectList"},
        {"cameraViewObject", "rotationVelocity"},
        {"UIManager", "uiInput"},
        {"Druv_RotateObject", "timeRand"},
        {"SwayWeapon", "def"},
    };
    for (const auto& [component, fields] : kept) {
        const TypeInfo* type = world().registry().find(component);
        // Stops the test here, because the next lines dereference type. A missing field below only
        // records a failure, so one run reports the missing fields of the components it reaches.
        ASSERT_TRUE(type) << component;
        // The stream needs a std::string of its own, so the view is copied. Extraction skips runs
        // of whitespace, and the inner loop ends when no name is left.
        std::istringstream names{std::string(fields)};
        for (std::string name; names >> name;) EXPECT_TRUE(type->find_field(name)) << component << "." << name;
    }
}

}  // namespace
}  // namespace nw
