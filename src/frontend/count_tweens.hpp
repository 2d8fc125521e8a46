#pragma once

#include <functional>
#include <string>

#include "engine/ui/tween.hpp"

namespace nw {

namespace ui {
class Label;
}

/// Runs a number from a start to a target. A count runs from the start that was set last, not from where it stands.
class CountingTween : public ui::Tween {
public:
    using Callback = std::function<void()>;

    Callback onStep;  ///< When a count begins, and whenever its whole part changes.
    Callback onComplete;

    static void describe(Schema<CountingTween>& schema);

    float curValue() const { return _curValue; }

protected:
    static void notify(const Callback& callback);
    void rest_at(float value);

    float _startValue = 0;
    float _curValue = 0;
    float _destValue = 0;
    bool _isTweening = false;  ///< It stays set after the last sample.

private:
    void OnUpdate(float factor, bool isFinished) override;
    virtual void show_step() {}
};

class TweenCount : public CountingTween {
public:
    static void describe(Schema<TweenCount>& schema);

    bool& isTweening() { return _isTweening; }

    /// With nothing to count it only calls `onComplete`.
    void SetCount(float val);
    void SetCount(float startVal, float endVal);
    /// Stops at that value, and tells nobody.
    void SetCountDirty(float val) { rest_at(val); }
};

/// Writes its count into a label. A format is empty for the shortest form, "F2" for two decimals, or a pattern of
/// zeros such as "000" or "0.0".
class TweenCountLabel : public CountingTween {
public:
    Ref<ui::Label> m_Label_Target;

    static void describe(Schema<TweenCountLabel>& schema);

    /// The caller restarts the tween. With nothing to count, the label is rewritten in the old format.
    void SetCount(float val, const std::string& format);
    void SetCount(float startVal, float endVal, const std::string& format);
    void SetCountDirty(float val, const std::string& format);
    void LabelUpdate();

private:
    void show_step() override { LabelUpdate(); }

    std::string _tostringFormat;
};

}  // namespace nw
