/*
 * Counts a number towards a target and reports each change of its whole part. The setters store
 * the target and set `_isTweening`, and the tween's samples then reach `OnUpdate`, which moves the
 * value and calls the callbacks. The label variant also writes the number as text at each step, in
 * the format given with the count.
 */
#include "frontend/count_tweens.hpp"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/schema.hpp"
#include "engine/ui/label.hpp"

namespace nw {
namespace {

// "F2" turns 3.14159 into 3.14, and "000" turns 7 into 007. Any format that is neither F with one
// digit nor starts with a zero gets up to seven significant digits, so 12345678 becomes
// 1.234568E+07.
std::string format_number(float number, const std::string& format) {
    if (format.size() == 2 && format[0] == 'F' && std::isdigit(static_cast<unsigned char>(format[1])) != 0) {
        return fmt::format("{:.{}f}", number, format[1] - '0');
    }
    if (!format.starts_with('0')) return fmt::format("{:.7G}", number);
    const std::size_t point = format.find('.');
    const std::size_t decimals = point == std::string::npos ? 0 : format.size() - point - 1;
    // The width is the whole pattern's length, point included: "00.00" gives width 5 and two
    // decimals, so 3.14159 becomes 03.14.
    return fmt::format("{:0{}.{}f}", number, format.size(), decimals);
}

}  // namespace

void CountingTween::describe(Schema<CountingTween>& schema) {
    schema.inherit<ui::Tween>();
    schema.add(MEMBERS(_startValue, _curValue, _destValue, _isTweening));
}

void CountingTween::notify(const Callback& callback) {
    // Calling an empty `std::function` throws, and a callback may be left unset.
    if (callback) callback();
}

void CountingTween::rest_at(float value) {
    _isTweening = false;
    _startValue = _curValue = _destValue = value;
}

void CountingTween::OnUpdate(float factor, bool isFinished) {
    // A value at rest ignores samples that still arrive.
    if (!_isTweening) return;
    const float before = std::exchange(_curValue, mix(_startValue, _destValue, factor));
    // Going from 2.9 to 3.1 is a step and from 3.1 to 3.9 is none. A jump from 2.9 to 5.2 is one
    // step, not three.
    if (std::trunc(before) != std::trunc(_curValue)) {
        show_step();
        notify(onStep);
    }
    if (isFinished) notify(onComplete);
}

void TweenCount::describe(Schema<TweenCount>& schema) {
    schema.inherit<CountingTween>();
    schema.add_as("SetCount", static_cast<void (TweenCount::*)(float)>(&TweenCount::SetCount));
    schema.add(MEMBERS(SetCountDirty));
}

void TweenCount::SetCount(float val) {
    // With the flag down, `OnUpdate` ignores any sample taken while the tween is being reset
    // below.
    _isTweening = false;
    if (val == _curValue) {
        notify(onComplete);
        return;
    }
    _destValue = val;
    ResetToBeginning();
    _isTweening = true;
    notify(onStep);
}

void TweenCount::SetCount(float startVal, float endVal) {
    // The current value moves too, so equal arguments such as 5 and 5 end at once in `onComplete`.
    _startValue = _curValue = startVal;
    SetCount(endVal);
}

void TweenCountLabel::describe(Schema<TweenCountLabel>& schema) {
    schema.inherit<CountingTween>();
    schema.add(MEMBERS(m_Label_Target, _tostringFormat, LabelUpdate));
}

void TweenCountLabel::SetCount(float val, const std::string& format) {
    _isTweening = val != _curValue;
    if (_isTweening) {
        _tostringFormat = format;
        _destValue = val;
    } else {
        LabelUpdate();
    }
    notify(onStep);
}

void TweenCountLabel::SetCount(float startVal, float endVal, const std::string& format) {
    _startValue = _curValue = startVal;
    SetCount(endVal, format);
}

void TweenCountLabel::SetCountDirty(float val, const std::string& format) {
    // The value has to be in place before `LabelUpdate` writes it.
    rest_at(val);
    _tostringFormat = format;
    LabelUpdate();
}

void TweenCountLabel::LabelUpdate() { m_Label_Target->text = format_number(_curValue, _tostringFormat); }

}  // namespace nw
