/*
 * Turns the running renderers into the sorted draw items of one camera's view. The key light is
 * chosen first, because its cone decides which renderers are drawn a second time as shadow
 * casters. Each renderer is then tested against the rooms in sight, the shadow cone and the
 * camera's window, and its items are lit and given a depth. Sorting comes last, when all items are
 * there.
 */
#include "engine/render/view_builder.hpp"

#include <span>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/light.hpp"
#include "engine/render/renderer.hpp"

namespace nw {
namespace {

constexpr float kShadowNear = 0.15F;
// However close the light is to the eye, shadows reach at least this far, unless the light's own
// range is shorter.
constexpr float kLeastShadowReach = 6.5F;
constexpr float kShadowReachPerMetre = 16;
constexpr float kPortalDepth = 1000;  ///< Puts what is seen through a portal behind all of the room before it.

// The nearest to the eye of the lights that want shadows, or null when none does.
const Light* choose_key_light(Vec3 eye) {
    const Light* nearest = nullptr;
    const auto distance = [&](const Light* light) { return glm::distance(light->object().position(), eye); };
    for (const Light* light : graphics().lights) {
        if (light->wants_shadows() && (!nearest || distance(light) < distance(nearest))) nearest = light;
    }
    return nearest;
}

// The outer cosine belongs to half of the cone, so the field of view is twice its angle: a cosine
// of 0.5 gives 120 degrees. The far plane lies `length` beyond the near one.
Mat4 cone_projection(const LightBeam& beam, float length) {
    return glm::perspectiveLH_NO(2 * std::acos(beam.outer_cosine), 1.0F, kShadowNear, kShadowNear + length);
}

KeyLight key_light_of(const Light& light, Vec3 eye) {
    const LightBeam beam = light.beam(eye);
    const Mat4 placement = compose(beam.position, light.object().rotation(), Vec3(1));
    return {beam, glm::inverse(placement), cone_projection(beam, 1 / beam.inverse_range)};
}

/// The part of the cone in which things cast shadows. The nearer a light is to the eye, the more of each shadow hides
/// behind its own caster, so a hand-held one need not reach far.
Mat4 caster_space(const KeyLight& light, Vec3 eye) {
    // At 0.25 from the eye the product is 4, so the least reach of 6.5 holds; at 2 it is 32. The
    // light's range caps both.
    const float reach = std::max(kLeastShadowReach, glm::distance(light.beam.position, eye) * kShadowReachPerMetre);
    return cone_projection(light.beam, std::min(reach, 1 / light.beam.inverse_range)) * light.from_world;
}

/// Has the renderer add its items, and returns those.
std::span<DrawItem> collect(Renderer& renderer, const DrawList::Viewpoint& viewpoint, FrameVertices& vertices,
                            std::vector<DrawItem>& items) {
    // The renderer appends to a list that already holds the items of others, so its own begin at
    // the old size. The span points into the vector and is good only until that grows again.
    const std::size_t first = items.size();
    DrawList list(viewpoint, vertices, items);
    renderer.guarded("draw", [&] { renderer.draw(list); });
    return std::span(items).subspan(first);
}

/// Solid things go first and from the front, so that what they hide is never shaded: what is drawn in front before
/// anything else, then by their far side, which puts furniture before the walls around it. Blended things follow from
/// the back.
void sort_for_drawing(std::vector<DrawItem>& items) {
    // Tuples compare from the left, and false comes before true. `order` counts only among blended
    // things, where it outweighs depth: depths 4 and 9 with order 0 and depth 20 with order 1 are
    // drawn as 9, 4, 20.
    const auto place = [](const DrawItem* item) {
        const bool blended = item->material->transparent();
        return std::tuple(blended, blended ? item->order : 0, !blended && !item->in_front,
                          blended ? -item->depth : item->depth);
    };
    // Pointers are sorted, so that each item is moved just once. The stable sort keeps items of
    // equal place in the order in which they were added.
    std::vector<DrawItem*> order;
    order.reserve(items.size());
    for (DrawItem& item : items) order.push_back(&item);
    std::ranges::stable_sort(order, {}, place);
    std::vector<DrawItem> sorted;
    sorted.reserve(items.size());
    for (DrawItem* item : order) sorted.push_back(std::move(*item));
    items = std::move(sorted);
}

// Serves for one build only, which moves the view out of it.
class ViewBuilder {
public:
    ViewBuilder(const Camera& camera, const RoomMap& rooms, FrameVertices& vertices)
        : camera_(camera), rooms_(rooms), vertices_(vertices) {
        view_.to_clip = camera.world_to_clip();
        view_.eye = camera.object().position();
        if (camera.clears) view_.background = camera.background;
        // Needs the eye and the matrix that were set above.
        sight_ = rooms.look(view_.eye, view_.to_clip);
    }

    View build(const LightPlan& plan) {
        const Light* key = choose_key_light(view_.eye);
        if (key) {
            view_.key_light = key_light_of(*key, view_.eye);
            casters_to_clip_ = caster_space(*view_.key_light, view_.eye);
        }
        std::vector<Light*> others = graphics().lights;
        // The key light is kept apart from the others, so that the picker cannot choose it a
        // second time.
        std::erase(others, key);
        const LightPicker picker(others, rooms_, view_.eye, Frustum(view_.to_clip), plan);

        for (Renderer* renderer : graphics().renderers) {
            if (camera_.layers.has(renderer->object().layer())) {
                renderer->guarded("draw", [&] { consider(*renderer, picker); });
            }
        }
        // A renderer that casts shadows may still have added items that do not.
        std::erase_if(view_.shadow_casters, std::not_fn(&DrawItem::casts_shadow));
        sort_for_drawing(view_.items);
        // The plan counts on a key light, so a default one fills the place. It comes after the
        // renderers, which would otherwise be collected as its casters.
        if (!key && plan.key_light) view_.key_light.emplace();
        return std::move(view_);
    }

private:
    void consider(Renderer& renderer, const LightPicker& picker) {
        const Aabb bounds = renderer.bounds();
        if (bounds.empty()) return;
        const RoomMap::Rooms rooms = rooms_.rooms_of(bounds);
        const auto glimpse = RoomMap::glimpse(sight_, rooms);
        // What no room in sight shows is left out altogether, and casts no shadow either.
        if (!glimpse) return;

        // This comes before the test against the camera's window, since a thing outside the
        // picture can still throw its shadow into it.
        if (view_.key_light && renderer.cast_shadows) add_shadow(renderer, bounds);
        // The window of the glimpse narrows the frustum to the part of the picture through which
        // the rooms are seen.
        if (!Frustum(view_.to_clip, glimpse->window).touches(bounds)) return;
        const DrawList::Viewpoint viewpoint{view_.to_clip, camera_.object().rotation(), glimpse->window};
        for (DrawItem& item : collect(renderer, viewpoint, vertices_, view_.items)) {
            picker.light(item, rooms);
            item.order = renderer.order;
            item.in_front = renderer.in_front;
            item.depth = depth_of(item, *glimpse);
        }
    }

    void add_shadow(Renderer& renderer, const Aabb& bounds) {
        if (!Frustum(casters_to_clip_).touches(bounds)) return;
        // The items are drawn from the light here, so the portal's window, which bounds the eye's
        // sight, does not apply.
        collect(renderer, {casters_to_clip_, kNoRotation, ClipWindow()}, vertices_, view_.shadow_casters);
    }

    float depth_of(const DrawItem& item, const RoomMap::Glimpse& glimpse) const {
        const Vec3 offset = item.bounds.centre() - view_.eye;
        if (item.material->transparent()) return glm::dot(offset, camera_.object().forward());
        // The distance to the farthest corner of the box: a centre 10 straight ahead with a half
        // size of 2 along that line and none across it gives 12, and 2012 through two portals.
        return glm::length(glm::abs(offset) + item.bounds.half_size()) +
               static_cast<float>(glimpse.portals) * kPortalDepth;
    }

    const Camera& camera_;
    const RoomMap& rooms_;
    FrameVertices& vertices_;
    RoomMap::Sight sight_;
    Mat4 casters_to_clip_{1};
    View view_;
};

}  // namespace

View build_view(const Camera& camera, const RoomMap& rooms, FrameVertices& vertices, const LightPlan& plan) {
    return ViewBuilder(camera, rooms, vertices).build(plan);
}

}  // namespace nw
