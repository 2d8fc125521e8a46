#pragma once

#include <optional>
#include <vector>

#include "engine/render/bounds.hpp"

namespace nw {

/// The rooms and open portals of one frame.
class RoomMap {
public:
    /// A few rooms, by number.
    using Rooms = std::vector<int>;

    /// How much of a room a viewer sees, and through how few portals.
    struct Glimpse {
        ClipWindow window;
        int portals = 0;
    };
    using Sight = std::vector<std::optional<Glimpse>>;

    RoomMap(std::vector<Aabb> rooms, const std::vector<Aabb>& open_portals);

    /// The rooms that a thing stands in.
    Rooms rooms_of(const Aabb& bounds) const;
    /// The rooms that a light can shine in; none when it is outside, where nothing confines it.
    Rooms rooms_lit_from(Vec3 position, float range) const;

    /// For each room, what is seen of it.
    Sight look(Vec3 eye, const Mat4& to_clip) const;
    /// What is seen of a thing in those rooms.
    static std::optional<Glimpse> glimpse(const Sight& sight, const Rooms& rooms);

private:
    struct Passage {
        Aabb opening;
        int to;
    };

    Rooms rooms_touching(const Aabb& box) const;
    Rooms rooms_around(Vec3 point) const;
    void look_into(int room, Glimpse glimpse, Vec3 eye, const Mat4& to_clip, Sight& sight) const;

    std::vector<Aabb> rooms_;
    std::vector<std::vector<Passage>> passages_;
};

}  // namespace nw
