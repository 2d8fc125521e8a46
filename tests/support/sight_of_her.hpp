#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/core.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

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

}  // namespace nw
