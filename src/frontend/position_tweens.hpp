#pragma once

#include <optional>

#include "engine/ui/tween.hpp"

namespace nw {

/// A position tween whose ends can be offsets from where its object stands when it starts.
class TweenPositionExtension : public ui::TweenPosition {
public:
    bool relative = false;

    static void describe(Schema<TweenPositionExtension>& schema);

    /// Works out the ends in use from `from` and `to`.
    void SetTweenVal();
    void SetStartToCurrentValue() override { _fromVal = value(); }
    void SetEndToCurrentValue() override { _toVal = value(); }
    void SetCurrentValueToStart() { set_value(_fromVal); }
    void SetCurrentValueToEnd() { set_value(_toVal); }

private:
    void on_start() override;
    void OnUpdate(float factor, bool /*isFinished*/) override { set_value(mix(_fromVal, _toVal, factor)); }

    Vec3 _fromVal{0};
    Vec3 _toVal{0};
};

/// Moves its object along one axis, and leaves the others alone. A widget keeps its anchor.
class AxisTween : public ui::Tween {
public:
    float from = 0;
    float to = 0;
    bool worldSpace = false;

    static void describe(Schema<AxisTween>& schema);

    float value() const;
    void set_value(float coordinate);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { set_value(from); }
    void SetCurrentValueToEnd() { set_value(to); }

protected:
    explicit AxisTween(int axis) : axis_(axis) {}

    /// From where it stands to `pos`; at once when there is no duration.
    void head_for(float pos);

private:
    void OnUpdate(float factor, bool /*isFinished*/) override { set_value(mix(from, to, factor)); }

    int axis_;
};

template <class Self, int Axis>
class TweenAlong : public AxisTween {
public:
    TweenAlong() : AxisTween(Axis) {}

    /// Without `worldSpace`, a tween that the object has already keeps its space.
    static Self& Begin(Object& go, float duration, float pos, std::optional<bool> worldSpace = {}) {
        Self& tween = begin<Self>(go, duration);
        tween.worldSpace = worldSpace.value_or(tween.worldSpace);
        tween.head_for(pos);
        return tween;
    }
};

class TweenXPosition : public TweenAlong<TweenXPosition, 0> {};
class TweenYPosition : public TweenAlong<TweenYPosition, 1> {};

}  // namespace nw
