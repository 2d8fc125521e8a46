#pragma once

#include "engine/core/event.hpp"

namespace nw::ui {

enum class TweenStyle { Once, Loop, PingPong };
enum class Ease { Linear, In, Out, InOut };

/// Owns the timing of a change: while it is enabled it calls `OnUpdate` once a frame with a factor from 0 to 1.
/// One that runs once disables itself at the end.
class Tween : public Component {
public:
    float duration = 1;
    float delay = 0;
    TweenStyle style = TweenStyle::Once;
    Ease ease = Ease::Linear;
    bool unscaled_time = true;  ///< It goes on while the game is paused.
    bool replay = false;        ///< It stays enabled at the end, and begins again whenever its object is shown.
    Event on_finished;

    static void describe(Schema<Tween>& schema);

    /// The object's tween of that type, added if it has none, ready to run from the beginning.
    template <std::derived_from<Tween> T>
    static T& begin(Object& object, float duration, float delay = 0) {
        const Ref<T> known = object.get<T>();
        T& tween = known ? *known : object.add<T>();
        tween.prepare(duration, delay);
        return tween;
    }

    /// Runs on from where it is, towards the end or back to the start.
    virtual void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// Goes to where it starts in its present direction, and samples there.
    void ResetToBeginning();
    /// Applies the state at that share of the duration.
    void Sample(float factor, bool isFinished);

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

protected:
    /// Takes the first sample, so that nothing is drawn in its resting state first.
    void on_start() override;
    /// `isFinished` is true at the last call.
    virtual void OnUpdate(float factor, bool isFinished) = 0;

private:
    void on_enable() override;
    void on_update() override;
    void prepare(float new_duration, float new_delay);
    void rewind();
    void finish();

    float progress_ = 0;  ///< In durations; it runs on past 1 in a loop.
    float waited_ = 0;
    bool forward_ = true;
    bool resting_ = false;
    bool sampled_ = false;
};

class TweenPosition : public Tween {
public:
    Vec3 from{0};
    Vec3 to{0};
    bool worldSpace = false;

    static void describe(Schema<TweenPosition>& schema);

    /// The object's position. A widget that is moved keeps its anchor.
    Vec3 value() const;
    void set_value(Vec3 position);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float factor, bool /*isFinished*/) override { set_value(mix(from, to, factor)); }
};

class TweenScale : public Tween {
public:
    Vec3 from{1};
    Vec3 to{1};

    static void describe(Schema<TweenScale>& schema);

private:
    void OnUpdate(float factor, bool /*isFinished*/) override { object().set_local_scale(mix(from, to, factor)); }
};

/// Fades its object's `CanvasGroup`, which it adds when there is none.
class TweenAlpha : public Tween {
public:
    float from = 0;
    float to = 1;

    static void describe(Schema<TweenAlpha>& schema);

private:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace nw::ui
