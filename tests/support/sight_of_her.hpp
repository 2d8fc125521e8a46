#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <fmt/core.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace nw {

/// How the girl meets the player's eye: every figure of her that is drawn near the camera, and the last one's face.
struct SightOfHer {
    int figures = 0;
    float off_view = 180;    ///< Degrees between where the camera looks and her face.
    float looks_away = 180;  ///< Degrees between where her face looks and the camera.
    float apart = 1e9F;      ///< Metres from the camera to her face.

    std::string told() const {
        return fmt::format(
            "{} of her drawn; her face {:.2f} m away, {:.0f} degrees off the view, looking {:.0f} degrees "
            "away from it",
            figures, apart, off_view, looks_away);
    }
};

inline float degrees_between(Vec3 a, Vec3 b) {
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0F, 1.0F)));
}

/// Her body is the node "mira" of her model, beside the bones.
inline SightOfHer sight_of_her(const Object& camera, float within = 12) {
    SightOfHer sight;
    for (const auto& root : root_objects()) {
        if (!root->shown()) continue;
        for (const Ref<MeshRenderer>& body : root->get_all_in_children<MeshRenderer>()) {
            if (body->object().name() != "mira" || !body->enabled()) continue;
            const Ref<Object> head = body->object().parent()->find_child("hips/spine/chest/neck/head");
            if (!head) continue;
            const Vec3 face = head->position();
            if (glm::distance(face, camera.position()) > within) continue;
            ++sight.figures;
            sight.off_view = degrees_between(camera.forward(), face - camera.position());
            sight.looks_away = degrees_between(head->forward(), camera.position() - face);
            sight.apart = glm::distance(face, camera.position());
        }
    }
    return sight;
}

/// From a moment after the blow, when the view has turned, until just before the screen is black, her face fills the
/// view from the front. `wait(seconds)` runs the game on; the first moment is 0.15 s after the blow.
template <class Wait>
void expect_her_face_until_black(const Object& camera, Wait&& wait) {
    struct Moment {
        float at;     ///< Seconds after the blow.
        float apart;  ///< At most, in metres.
    };
    float now = 0;
    for (const Moment moment :
         {Moment{0.15F, 1.5F}, {0.3F, 0.6F}, {0.5F, 0.45F}, {0.9F, 0.45F}, {1.5F, 0.45F}, {2, 0.45F}, {2.8F, 0.45F}}) {
        wait(moment.at - std::exchange(now, moment.at));
        const SightOfHer seen = sight_of_her(camera);
        EXPECT_EQ(seen.figures, 1) << moment.at << " s: " << seen.told();
        EXPECT_LT(seen.off_view, 15) << moment.at << " s: " << seen.told();
        EXPECT_LT(seen.looks_away, 25) << moment.at << " s: " << seen.told();
        EXPECT_LT(seen.apart, moment.apart) << moment.at << " s: " << seen.told();
    }
}

}  // namespace nw
