/*
 * Mirrors colliders and rigid bodies in a Box2D world and carries the results back to their
 * objects. A fixed step catches up with the scene, hands over the bodies' settings, steps Box2D,
 * takes back the poses and velocities, and then measures the pairs of pieces for the touch ledger.
 * Queries catch up first too, so they see objects where they are now. Touches are measured here
 * rather than read from Box2D's contacts, and the same layer matrix decides both. The lists hold
 * raw pointers, so a component has to be removed before it goes.
 */
#include "engine/physics2d/plane_world.hpp"

#include <algorithm>

#include <box2d/b2_distance.h>

#include "engine/core/world.hpp"
#include "engine/physics/physics.hpp"

namespace nw {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Slack for solids only: surfaces this far apart still count as touching, so a body that the
// solver holds just clear of another keeps its touch.
constexpr float kTouchingGap = 0.01F;
// Outlines go through world space and back, which costs some rounding. Without a tolerance, a
// moving body's fixtures would be rebuilt for that alone.
constexpr float kOutlineTolerance = 1e-3F;
/// Box2D aborts on a polygon that is much thinner than this.
constexpr float kLeastThickness = 0.01F;
// Box2D takes a mass of zero or less to mean 1, so such values are raised to this instead.
constexpr float kLeastMass = 1e-4F;

b2Vec2 to_box2d(Vec2 v) { return {v.x, v.y}; }
Vec2 from_box2d(b2Vec2 v) { return {v.x, v.y}; }

/// Moves the body to its object, and says whether it had to.
bool follow(b2Body& body, const Object& object) {
    const b2Vec2 position = to_box2d(object.position());
    const float angle = std::atan2(object.right().y, object.right().x);
    // Exact comparison works for a stand: its transform was last set from these same values, so
    // any difference means that the object moved.
    if (position == body.GetPosition() && angle == body.GetAngle()) return false;
    body.SetTransform(position, angle);
    return true;
}

Outline outline_on(const b2Body& body, const Collider2D& collider) {
    Outline outline = collider.outline();
    const Object& object = collider.object();
    for (Vec2& point : outline.points) {
        // World space lets a collider on a child land beside the body's origin: with the body at
        // (10, 0) and an unrotated, unscaled child at (12, 0), the corner (-0.5, -0.5) is at
        // (11.5, -0.5) in the world and (1.5, -0.5) on the body.
        point = from_box2d(body.GetLocalPoint(to_box2d(object.point_to_world(Vec3(point + collider.offset, 0)))));
    }
    // A circle cannot be stretched, so the larger scale wins, whatever its sign: 0.5 at a scale of
    // (2, -3) becomes 1.5. A polygon's 0 stays 0.
    outline.radius *= std::max(std::abs(object.world_scale().x), std::abs(object.world_scale().y));
    return outline;
}

bool alike(const Outline& a, const Outline& b) {
    return std::abs(a.radius - b.radius) < kOutlineTolerance &&
           std::ranges::equal(a.points, b.points,
                              [](Vec2 p, Vec2 q) { return glm::distance(p, q) < kOutlineTolerance; });
}

/// Whether three of the points make a triangle that is not a sliver.
bool has_area(const std::vector<Vec2>& points) {
    // The cross product is the longest side times the height above it, so the test asks for a
    // height over `kLeastThickness`: (0, 0), (1, 0), (0.5, 0.005) gives 0.005 against 0.01 and
    // fails. Both orders of `b` and `c` come up, so the winding does not matter. Without points
    // the loop never runs and `front` is not called.
    for (const Vec2 b : points) {
        for (const Vec2 c : points) {
            const Vec2 a = points.front();
            const float longest = std::max({glm::distance(a, b), glm::distance(a, c), glm::distance(b, c)});
            if (b2Cross(to_box2d(b - a), to_box2d(c - a)) > kLeastThickness * longest) return true;
        }
    }
    return false;
}

b2Fixture* attach(b2Body& body, const Outline& outline) {
    if (outline.radius > 0) {
        b2CircleShape circle;
        circle.m_p = to_box2d(outline.points.front());
        circle.m_radius = outline.radius;
        return body.CreateFixture(&circle, 1);
    }
    // A flat polygon leaves the piece without a fixture instead of reaching `Set`. `fit` tries
    // again at each catch-up, so it gets one once it is thick enough.
    if (!has_area(outline.points)) return nullptr;
    if (outline.points.size() > b2_maxPolygonVertices) throw Fault("a polygon has at most eight points");
    std::vector<b2Vec2> corners;
    std::ranges::transform(outline.points, std::back_inserter(corners), to_box2d);
    b2PolygonShape polygon;
    polygon.Set(corners.data(), static_cast<int>(corners.size()));
    // Density 1 weighs shapes by their area, which settles the centre of mass; `set_mass` then
    // scales the total.
    return body.CreateFixture(&polygon, 1);
}

/// Between the shapes' cores: a circle's centre, a polygon without its skin.
b2DistanceOutput nearest_points(const b2Fixture& a, const b2Fixture& b) {
    // Zeroed input leaves `useRadii` off, which is why the distance excludes the skins. The cache
    // has to start with a count of 0, as there is no earlier result to resume from.
    b2DistanceInput input{};
    input.proxyA.Set(a.GetShape(), 0);
    input.proxyB.Set(b.GetShape(), 0);
    input.transformA = a.GetBody()->GetTransform();
    input.transformB = b.GetBody()->GetTransform();
    b2SimplexCache cache{};
    b2DistanceOutput nearest{};
    b2Distance(&nearest, &cache, &input);
    return nearest;
}

void set_mass(b2Body& body, float mass) {
    if (body.GetType() != b2_dynamicBody || body.GetMass() == mass) return;
    b2MassData data{};
    body.GetMassData(&data);
    // Inertia grows in proportion to mass for the same shape: going from mass 4 to 1 turns an
    // inertia of 2 into 0.5. The check keeps a massless body from dividing by zero.
    if (data.mass > 0) data.I *= mass / data.mass;
    data.mass = mass;
    body.SetMassData(&data);
}

}  // namespace

void PlaneWorld::Touches::tell(Component& to, TouchPhase phase, bool trigger, Collider& other, Vec2 point,
                               Vec2 normal) {
    const Collision2D collision{other, point, normal};
    switch (phase) {
        case TouchPhase::Enter: return trigger ? to.on_trigger_enter_2d(other) : to.on_collision_enter_2d(collision);
        case TouchPhase::Stay: return trigger ? to.on_trigger_stay_2d(other) : to.on_collision_stay_2d(collision);
        case TouchPhase::Exit: return trigger ? to.on_trigger_exit_2d(other) : to.on_collision_exit_2d(collision);
    }
}

PlaneWorld::PlaneWorld() : box2d_({0, -kGravity}) {
    // Bodies stay awake, so changed fields and moved objects take effect without waking anything.
    box2d_.SetAllowSleeping(false);
    box2d_.SetContactFilter(this);
}

std::uint64_t PlaneWorld::add(Collider2D& collider) {
    const b2BodyDef still;
    pieces_.push_back({&collider, box2d_.CreateBody(&still)});
    // Placed at once, so that the first `fit` finds the stand where its object is and does not
    // take the collider for a moved one.
    follow(*pieces_.back().stand, collider.object());
    // Incremented first, so serials start at 1 and 0 is left to mean switched off.
    return ++last_serial_;
}

void PlaneWorld::remove(const Collider2D& collider) {
    const auto piece = std::ranges::find(pieces_, &collider, &Piece::collider);
    // The fixture may sit on a rigid body's simulated body, which outlives the stand, so it is
    // dropped separately. The collider must have been added before.
    drop_fixture(*piece);
    box2d_.DestroyBody(piece->stand);
    pieces_.erase(piece);
}

void PlaneWorld::forget(const Collider2D& collider) {
    // `remove` leaves the ledger alone, so it is here that a destroyed collider's touches end,
    // except while the scene is changing.
    if (!world().changing_scene()) ledger_.end_touches_of(collider);
}

void PlaneWorld::add(Rigidbody2D& body) {
    const b2BodyDef still;
    // Starts static at the origin; `catch_up` moves it to its object and `hand_to_box2d` gives it
    // its type.
    bodies_.push_back({&body, box2d_.CreateBody(&still)});
}

void PlaneWorld::remove(const Rigidbody2D& component) {
    const auto body = std::ranges::find(bodies_, &component, &Body::component);
    // Destroying a body destroys its fixtures too, which would leave these pieces with dangling
    // pointers. Cleared ones are attached to another holder at the next `fit`.
    for (Piece& piece : pieces_) {
        if (piece.fixture && piece.fixture->GetBody() == body->simulated) drop_fixture(piece);
    }
    box2d_.DestroyBody(body->simulated);
    bodies_.erase(body);
}

void PlaneWorld::drop_fixture(Piece& piece) {
    if (b2Fixture* fixture = std::exchange(piece.fixture, nullptr)) fixture->GetBody()->DestroyFixture(fixture);
}

void PlaneWorld::catch_up() {
    // Bodies go first, because `fit` expresses outlines in their space: against an old transform,
    // a collider would seem to have shifted and be rebuilt.
    for (const Body& body : bodies_) follow(*body.simulated, body.component->object());
    // Guarded one by one, as `attach` throws a `Fault` for a polygon with too many points.
    for (Piece& piece : pieces_) piece.collider->guarded("placing", [&] { fit(piece); });
}

void PlaneWorld::fit(Piece& piece) {
    const Collider2D& collider = *piece.collider;
    const auto body = std::ranges::find(bodies_, collider.body().get(), &Body::component);
    // Without a rigid body, or with one that is not enabled, the collider falls back on its own
    // stand.
    b2Body& holder = body == bodies_.end() ? *piece.stand : *body->simulated;
    // `mobile` is never reset: once carried by a body or moved, a collider keeps meeting triggers.
    // `follow` runs only for a stand, since `catch_up` has already placed the bodies.
    if (&holder != piece.stand || follow(holder, collider.object())) piece.mobile = true;

    Outline outline = outline_on(holder, collider);
    const int layer = collider.object().layer();
    // An unchanged fixture is kept, and with it the contacts that Box2D carries from step to step.
    // A new layer needs a new fixture, because Box2D does not ask the filter again about existing
    // contacts by itself.
    if (!piece.fixture || piece.fixture->GetBody() != &holder || piece.layer != layer ||
        !alike(outline, piece.outline)) {
        drop_fixture(piece);
        piece.outline = std::move(outline);
        piece.layer = layer;
        piece.fixture = attach(holder, piece.outline);
    }
    if (!piece.fixture) return;
    // Creating a fixture makes no contacts yet; the next step does, and by then `ShouldCollide`
    // can read the layer here.
    piece.fixture->GetUserData().pointer = static_cast<std::uintptr_t>(layer);
    piece.fixture->SetSensor(collider.is_trigger());
    piece.fixture->SetFriction(collider.friction);
}

bool PlaneWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return layers_.meet(static_cast<int>(a->GetUserData().pointer), static_cast<int>(b->GetUserData().pointer));
}

void PlaneWorld::separate_layers(int a, int b) {
    layers_.separate(a, b);
    for (const Piece& piece : pieces_) {
        // Makes Box2D ask `ShouldCollide` again about contacts that already exist; otherwise
        // touching things would go on blocking each other.
        if (piece.fixture) piece.fixture->Refilter();
    }
}

Ref<Collider2D> PlaneWorld::overlapping(const b2CircleShape& circle, LayerMask layers) {
    catch_up();
    const b2Transform unmoved({0, 0}, b2Rot(0));
    // Pieces are in the order in which they were enabled, so the earliest match wins.
    for (const Piece& piece : pieces_) {
        if (!piece.fixture || !layers.has(piece.layer)) continue;
        if (b2TestOverlap(&circle, 0, piece.fixture->GetShape(), 0, unmoved,
                          piece.fixture->GetBody()->GetTransform())) {
            return piece.collider;
        }
    }
    return {};
}

void PlaneWorld::fixed_step() {
    catch_up();
    for (const Body& body : bodies_) hand_to_box2d(body);
    box2d_.Step(kFixedStep, kVelocityIterations, kPositionIterations);
    for (Body& body : bodies_) take_from_box2d(body);

    // Every touch is put in doubt, as all pairs are measured afresh below.
    ledger_.doubt([](const Collider2D&, const Collider2D&) { return true; });
    for (auto a = pieces_.begin(); a != pieces_.end(); ++a) {
        // Starting after `a` meets each pair once: three pieces give 1-2, 1-3 and 2-3.
        for (auto b = std::next(a); b != pieces_.end(); ++b) note_touch(*a, *b);
    }
    ledger_.report();
}

void PlaneWorld::hand_to_box2d(const Body& body) {
    Rigidbody2D& wanted = *body.component;
    b2Body& simulated = *body.simulated;
    // Changing the type or the fixed rotation makes Box2D recompute the mass from the fixtures, so
    // both come before `set_mass`.
    simulated.SetType(wanted.kinematic ? b2_kinematicBody : b2_dynamicBody);
    simulated.SetFixedRotation(wanted.freeze_rotation);
    set_mass(simulated, std::max(wanted.mass, kLeastMass));
    simulated.SetGravityScale(wanted.gravity_scale);
    simulated.SetLinearDamping(wanted.drag);
    simulated.SetAngularDamping(wanted.angular_drag);
    simulated.SetLinearVelocity(to_box2d(wanted.velocity));
    // The exchange empties the sum, so a force acts for one step only. Box2D ignores it on a
    // kinematic body, where it is still used up.
    simulated.ApplyForceToCenter(to_box2d(std::exchange(wanted.force_, Vec2(0))), true);
}

void PlaneWorld::take_from_box2d(Body& body) {
    Object& object = body.component->object();
    const b2Body& simulated = *body.simulated;
    body.component->velocity = from_box2d(simulated.GetLinearVelocity());
    // Only the difference from the object's present angle is applied, in front of its rotation, so
    // a tilt out of the plane survives, as does its z.
    const float turn = glm::degrees(simulated.GetAngle() - std::atan2(object.right().y, object.right().x));
    body.pose.step_to(object, Vec3(from_box2d(simulated.GetPosition()), object.position().z),
                      turn_about(kForward, turn) * object.rotation());
}

void PlaneWorld::show_bodies(float fraction) {
    for (Body& body : bodies_) {
        if (body.component->interpolate) body.pose.show(body.component->object(), fraction);
    }
}

void PlaneWorld::note_touch(const Piece& a, const Piece& b) {
    // Comes first because `has_body` below reads the fixture. Fixtures on one body move together
    // and are no touch.
    if (!a.fixture || !b.fixture || a.fixture->GetBody() == b.fixture->GetBody()) return;
    const bool trigger = a.fixture->IsSensor() || b.fixture->IsSensor();
    // Two solids need a rigid body between them, so overlapping walls report nothing. For a
    // trigger it is enough that either side has moved.
    const bool of_interest = trigger ? a.mobile || b.mobile : a.has_body() || b.has_body();
    if (!of_interest || !layers_.meet(a.layer, b.layer) || &a.collider->object() == &b.collider->object()) return;

    const b2DistanceOutput nearest = nearest_points(*a.fixture, *b.fixture);
    const float skin_of_b = b.fixture->GetShape()->m_radius;
    // Two circles of radius 0.5 with centres 1.005 apart touch as solids, the limit being 1.01,
    // but not if one is a trigger, where it is 1.
    if (nearest.distance > a.fixture->GetShape()->m_radius + skin_of_b + (trigger ? 0 : kTouchingGap)) return;
    const Vec2 normal = normalized(from_box2d(nearest.pointA - nearest.pointB));
    // Moves the point from the core of `b` out to its surface: with `b` a circle of radius 0.5 at
    // the origin and `a` centred at (0, 0.9), the normal is (0, 1) and the point (0, 0.5).
    ledger_.note(*a.collider, *b.collider, from_box2d(nearest.pointB) + normal * skin_of_b, normal);
}

}  // namespace nw
