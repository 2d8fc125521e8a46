/*
 * Works out which rooms are seen or lit through open portals. The constructor links rooms that
 * touch the same portal; `look` follows the links from the eye, narrowing a window of the picture
 * at each opening, and `glimpse` joins the results for the rooms that a thing is in. An empty list
 * of rooms means outside, where nothing is held back.
 */
#include "engine/render/room_map.hpp"

namespace nw {
namespace {

constexpr float kWallReach = 0.25F;  ///< How far into the wall a room still holds things and touches portals.
constexpr float kOverhang = 0.55F;   ///< How far a large mesh may reach towards another room without being in it.
constexpr float kNearestW = 0.01F;
// Inside out, so that uniting it with a first point gives just that point.
constexpr ClipWindow kNoWindow{Vec2(1e9F), Vec2(-1e9F)};

/// The part of the picture that a box covers, with its edges cut off where they pass behind the eye.
ClipWindow project(const Aabb& box, const Mat4& to_clip) {
    std::array<Vec4, 8> corners;
    for (int i = 0; const Vec3 corner : box.corners()) corners[i++] = to_clip * Vec4(corner, 1);

    ClipWindow window = kNoWindow;
    const auto include = [&](Vec4 point) { window = window.united({Vec2(point) / point.w, Vec2(point) / point.w}); };
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec4 corner = corners[i];
        if (corner.w < kNearestW) continue;
        include(corner);
        // Flipping one bit of the index leads to the corner at the other end of an edge, so
        // `corners()` has to number them with one bit for each axis.
        for (const std::size_t axis : {1, 2, 4}) {
            const Vec4 other = corners[i ^ axis];
            // Cuts the edge where w is `kNearestW`: from 1 to -0.98 the share is 0.99 / 1.98, or
            // one half, and w there is 0.01. Dividing by a w of zero or less would throw the point
            // to the wrong place.
            if (other.w < kNearestW) include(glm::mix(corner, other, (corner.w - kNearestW) / (corner.w - other.w)));
        }
    }
    return window;
}

RoomMap::Glimpse unite(const std::optional<RoomMap::Glimpse>& known, const RoomMap::Glimpse& other) {
    if (!known) return other;
    return {known->window.united(other.window), std::min(known->portals, other.portals)};
}

}  // namespace

// The size comes from `rooms_`, which is declared first and already filled, as the parameter has
// been moved from.
RoomMap::RoomMap(std::vector<Aabb> rooms, const std::vector<Aabb>& open_portals)
    : rooms_(std::move(rooms)), passages_(rooms_.size()) {
    for (const Aabb& portal : open_portals) {
        const Rooms joined = rooms_touching(portal.grown(kWallReach));
        for (const int from : joined) {
            for (const int to : joined) {
                if (from != to) passages_[from].push_back({portal, to});
            }
        }
    }
}

RoomMap::Rooms RoomMap::rooms_touching(const Aabb& box) const {
    Rooms found;
    for (int room = 0; room < std::ssize(rooms_); ++room) {
        if (rooms_[room].overlaps(box)) found.push_back(room);
    }
    return found;
}

RoomMap::Rooms RoomMap::rooms_of(const Aabb& bounds) const {
    // For a large box the two steps move each face inwards by 0.3, so a mesh that reaches 0.2 over
    // a border does not count as in the next room.
    return rooms_touching(bounds.grown(-kOverhang).grown(kWallReach));
}

RoomMap::Rooms RoomMap::rooms_around(Vec3 point) const {
    const Aabb spot{point, point};
    Rooms found = rooms_touching(spot);
    // The reach is only tried for a point in no room, such as one inside a wall. Otherwise a point
    // near a wall would also count as in the room behind it.
    return found.empty() ? rooms_touching(spot.grown(kWallReach)) : found;
}

// Light passes through one portal at most, and a room can be listed twice.
RoomMap::Rooms RoomMap::rooms_lit_from(Vec3 position, float range) const {
    const Rooms own = rooms_around(position);
    Rooms lit = own;
    for (const int room : own) {
        for (const Passage& passage : passages_[room]) {
            if (glm::distance(passage.opening.closest_point(position), position) < range) lit.push_back(passage.to);
        }
    }
    return lit;
}

RoomMap::Sight RoomMap::look(Vec3 eye, const Mat4& to_clip) const {
    const Rooms around = rooms_around(eye);
    if (around.empty()) return Sight(rooms_.size(), Glimpse());
    Sight sight(rooms_.size());
    for (const int room : around) look_into(room, {}, eye, to_clip, sight);
    return sight;
}

// A room is entered again only when more of it is seen, so the search ends although rooms form rings.
void RoomMap::look_into(int room, Glimpse glimpse, Vec3 eye, const Mat4& to_clip, Sight& sight) const {
    // Must be tested before uniting: afterwards the known window would cover the new one, and the
    // search would stop at the first room.
    const bool known = sight[room] && sight[room]->window.contains(glimpse.window);
    sight[room] = unite(sight[room], glimpse);
    if (known) return;
    for (const Passage& passage : passages_[room]) {
        // An opening around the eye has no useful outline in the picture, so the window is passed
        // on whole.
        const bool in_doorway = passage.opening.grown(kWallReach).contains(eye);
        const ClipWindow window =
            in_doorway ? glimpse.window : glimpse.window.intersected(project(passage.opening, to_clip));
        if (!window.empty()) look_into(passage.to, {window, glimpse.portals + 1}, eye, to_clip, sight);
    }
}

// Gives nothing when none of the rooms is seen. `sight` must come from the map that numbered them.
std::optional<RoomMap::Glimpse> RoomMap::glimpse(const Sight& sight, const Rooms& rooms) {
    if (rooms.empty()) return Glimpse();
    std::optional<Glimpse> seen;
    for (const int room : rooms) {
        if (sight[room]) seen = unite(seen, *sight[room]);
    }
    return seen;
}

}  // namespace nw
