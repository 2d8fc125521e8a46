#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/codec.hpp"

namespace nw {

/// What a clip does at its end. `Once` stops and rewinds, leaving the last pose; `Hold` plays on in the last pose.
enum class Wrap { Once, Loop, PingPong, Hold };

/// The keys of one property of one object.
struct Track {
    /// `Move` and `Turn` are relative to the object's placement before its first clip played.
    enum class Property { Position, Rotation, Euler, Scale, Move, Turn, Active, Field };
    enum class Ease { Smooth, Linear, Step };

    std::string object;  ///< The end of a path below the animated object; empty for that object itself.
    Property property = Property::Position;
    std::string component;
    std::string field;
    Ease ease = Ease::Linear;
    std::vector<float> times;
    std::vector<Vec4> values;

    Vec4 sample(float time) const;
};

struct Clip {
    /// Runs an operation of the animated object's components.
    struct Event {
        float time = 0;
        std::string operation;
        Data argument;
    };

    std::string name;
    float length = 0;
    Wrap wrap = Wrap::Once;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

/// Named clips from a model, a YAML file or a map written in place. docs/scenes.md gives the form.
struct ClipSet {
    std::vector<Clip> clips;

    const Clip* find(std::string_view name) const;

    static std::shared_ptr<ClipSet> load(const std::string& path);
    static std::shared_ptr<ClipSet> parse(const Data& data);
};

/// An asset that a scene may also write out in place of its path.
template <class T>
struct InlineAsset : Asset<T> {};

template <class T>
struct Codec<InlineAsset<T>> {
    static void read(InlineAsset<T>& value, const Data& data, const Linker& linker) {
        if (data.is_scalar()) return Codec<Asset<T>>::read(value, data, linker);
        value = {Asset<T>(T::parse(data))};
    }
    static void list_assets(const Data& data, AssetRequests& requests) {
        if (data.is_scalar()) Codec<Asset<T>>::list_assets(data, requests);
    }
    static std::string text(const InlineAsset<T>& value) { return Codec<Asset<T>>::text(value); }
};

}  // namespace nw
