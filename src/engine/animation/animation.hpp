#pragma once

#include <string>
#include <vector>

#include "engine/animation/animated.hpp"
#include "engine/animation/clip.hpp"

namespace nw {

class DueEvents;

/// How one `Animation` plays one of its clips. The public fields may be written at any time.
class ClipState {
public:
    float time = 0;   ///< Seconds. It keeps growing while a clip loops.
    float speed = 1;  ///< Negative plays backwards.
    Wrap wrap = Wrap::Once;
    int layer = 0;            ///< A higher layer covers the lower ones.
    Ref<Object> mixing_root;  ///< When set, the clip moves only this object and those below it.

    explicit ClipState(const Clip& clip) : wrap(clip.wrap), clip_(&clip) {}

    float length() const { return clip_->length; }
    float normalized_time() const { return length() > 0 ? time / length() : 0; }
    void set_normalized_time(float fraction) { time = fraction * length(); }

private:
    friend class Animation;

    void fade_to(float weight, float seconds);
    void advance(float delta, DueEvents& events);
    bool is_over() const;
    void stop();

    const Clip* clip_;
    bool playing_ = false;
    bool fresh_ = false;  ///< Has not advanced since it began.
    float weight_ = 0;
    float target_weight_ = 0;
    float fade_rate_ = 0;
};

/// Which clips give way to a new one.
enum class Stop { SameLayer, All };

/// Plays named clips on its object and those below it. Hiding it stops them. Naming a clip that it lacks throws.
class Animation : public Animated {
public:
    static constexpr float kDefaultFade = 0.3F;

    InlineAsset<ClipSet> clips;
    std::string default_clip;  ///< Empty for the first.
    bool autoplay = false;     ///< Plays the default clip whenever it is shown.

    static void describe(Schema<Animation>& schema);

    /// A clip that is playing already goes on, so these may be called in every frame. No name is the default clip.
    void play(std::string_view name = {}, Stop others = Stop::SameLayer);
    void cross_fade(std::string_view name, float seconds = kDefaultFade, Stop others = Stop::SameLayer);
    /// Fades a clip in without fading the others out.
    void blend(std::string_view name, float weight = 1, float seconds = kDefaultFade);

    /// Stops and rewinds. The pose stays as it is.
    void stop();
    void stop(std::string_view name) { state(name).stop(); }

    bool is_playing() const;
    bool is_playing(std::string_view name) const;
    bool has_clip(std::string_view name) const { return clips && clips->find(name); }
    ClipState& state(std::string_view name);

private:
    void on_enable() override;
    void on_disable() override { stop(); }
    bool advance(float delta) override;

    void play_named(const std::string& name) { play(name); }

    Asset<ClipSet> stated_clips_;  ///< The set that the states were made for.
    std::vector<ClipState> states_;
};

}  // namespace nw
