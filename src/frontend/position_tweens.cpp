/*
 * Computes and applies positions for two kinds of tween, one between two points and one along a
 * single axis.
 */
#include "frontend/position_tweens.hpp"

#include "engine/core/schema.hpp"

namespace nw {

void TweenPositionExtension::describe(Schema<TweenPositionExtension>& schema) {
    schema.inherit<ui::TweenPosition>();
    schema.add(MEMBERS(relative, _fromVal, _toVal, SetTweenVal, SetCurrentValueToStart, SetCurrentValueToEnd));
}

void TweenPositionExtension::on_start() {
    // Comes before the base class starts, so that offsets count from where the object stood.
    SetTweenVal();
    TweenPosition::on_start();
}

void TweenPositionExtension::SetTweenVal() {
    // With `relative` set, an object at x 100 and a `to` of x 20 ends at 120, otherwise at 20.
    const Vec3 origin = relative ? object().local_position() : Vec3(0);
    _fromVal = origin + from;
    _toVal = origin + to;
}

void AxisTween::describe(Schema<AxisTween>& schema) {
    schema.inherit<ui::Tween>();
    schema.add(MEMBERS(from, to, worldSpace, SetCurrentValueToStart, SetCurrentValueToEnd));
}

float AxisTween::value() const { return (worldSpace ? object().position() : object().local_position())[axis_]; }

void AxisTween::set_value(float coordinate) {
    // Reads the whole position first, so that the other two coordinates are written back
    // unchanged.
    Vec3 position = worldSpace ? object().position() : object().local_position();
    position[axis_] = coordinate;
    if (worldSpace) {
        object().set_position(position);
    } else {
        object().set_local_position(position);
    }
}

void AxisTween::head_for(float pos) {
    from = value();
    to = pos;
    if (duration > 0) return;
    Sample(1, true);
    set_enabled(false);
}

}  // namespace nw
