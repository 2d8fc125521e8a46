/*
 * Builds clip sets from models and from written data. Model channels become tracks directly, while
 * written entries are parsed into targets, keys and events. In written data the model's clips come
 * first, then the entries in order, which may add to those clips or copy earlier ones, and last
 * the `loop` list, which may name a clip from either source. Malformed input is reported through
 * the `Data` entry at fault.
 */
#include <algorithm>
#include <array>
#include <map>

#include "engine/animation/clip.hpp"
#include "engine/render/model.hpp"

namespace nw {
namespace {

using Property = Track::Property;

// A written `rotation` is Euler angles; the quaternion `Property::Rotation` comes only from model
// channels.
constexpr std::array<std::pair<std::string_view, Property>, 6> kPropertyNames{{{"position", Property::Position},
                                                                               {"rotation", Property::Euler},
                                                                               {"scale", Property::Scale},
                                                                               {"move", Property::Move},
                                                                               {"turn", Property::Turn},
                                                                               {"active", Property::Active}}};

Property property_of(const Model::Channel& channel) {
    using Source = Model::Channel::Property;
    if (channel.property == Source::Rotation) return Property::Rotation;
    return channel.property == Source::Scale ? Property::Scale : Property::Position;
}

// The node's name serves as the object path, and component and field stay empty because a channel
// moves only a node's placement.
Track track_of(const Model::Channel& channel, const Model::Node& node) {
    const Track::Ease ease = channel.stepped ? Track::Ease::Step : Track::Ease::Linear;
    return {node.name, property_of(channel), {}, {}, ease, channel.times, channel.values};
}

// A single key at time 0 is enough, since `Track::sample` returns it for any time.
Model::Channel at_rest(const Model::Channel& like, const Model::Node& node) {
    const Quat turn = node.rotation;
    const Property property = property_of(like);
    const Vec4 value = property == Property::Rotation
                           ? Vec4(turn.x, turn.y, turn.z, turn.w)
                           : Vec4(property == Property::Scale ? node.scale : node.position, 0);
    return {like.node, like.property, false, {0}, {value}};
}

/// A file leaves out the bones that a clip keeps at rest. They get a key here, or they would stay as the clip before
/// left them.
std::vector<Clip> clips_of(const Model& model) {
    using Channels = std::map<std::pair<int, Model::Channel::Property>, Model::Channel>;
    // Gathers each node and property that at least one clip moves. If a walk turns node 3 and a
    // wave does not, the wave still gets a rest key for node 3's rotation.
    Channels resting;
    for (const Model::Clip& source : model.clips) {
        for (const Model::Channel& channel : source.channels) {
            resting[{channel.node, channel.property}] = at_rest(channel, model.nodes[channel.node]);
        }
    }
    std::vector<Clip> clips;
    for (const Model::Clip& source : model.clips) {
        // Starts from the rest keys and replaces those that this clip has channels for. With two
        // channels for the same node and property, the later one stays.
        Channels channels = resting;
        for (const Model::Channel& channel : source.channels) channels[{channel.node, channel.property}] = channel;
        Clip& clip = clips.emplace_back(Clip{source.name, source.duration, Wrap::Once, {}, {}});
        for (const auto& [key, channel] : channels) clip.tracks.push_back(track_of(channel, model.nodes[channel.node]));
    }
    return clips;
}

// The time is the entry's key, not its value: `0.5: 3` gives 0.5.
float time_of(const Data& entry) {
    const auto time = static_cast<float>(entry.with_text(entry.key()).number());
    if (time < 0) entry.fail("a time cannot be negative");
    return time;
}

bool is_flag(const Data& value) { return value.is_scalar() && (value.text() == "true" || value.text() == "false"); }

/// A flag, one number for all, a colour, or up to four numbers. A fourth that is left out is 1, as an alpha should be.
Vec4 read_value(const Data& value) {
    // A flag or a single number fills all four components, so the value works for a target of any
    // width.
    if (is_flag(value)) return Vec4(value.flag() ? 1 : 0);
    if (value.is_scalar()) {
        return value.text().starts_with('#') ? read_as<Color>(value).rgba() : Vec4(read_as<float>(value));
    }
    const std::vector<Data>& numbers = value.items();
    if (numbers.size() < 2 || numbers.size() > 4) value.fail("expected two to four numbers");
    // Components left out keep these defaults: `[2, 5]` becomes (2, 5, 0, 1).
    Vec4 vector(0, 0, 0, 1);
    for (std::size_t i = 0; i < numbers.size(); ++i) vector[static_cast<int>(i)] = read_as<float>(numbers[i]);
    return vector;
}

// Splits `PATH:COMPONENT.FIELD`, where the path is optional. `arm/hand:Light.color` gives the
// object `arm/hand`, the component `Light` and the field `color`. Without a dot, the name must be
// in `kPropertyNames`.
void read_target(Track& track, const Data& entry) {
    std::string property = entry.key();
    // The path is cut off before the search for a dot, so a dot in an object's name is not taken
    // for the one between component and field.
    if (const auto colon = property.rfind(':'); colon != std::string::npos) {
        track.object = property.substr(0, colon);
        property.erase(0, colon + 1);
    }
    if (const auto dot = property.find('.'); dot != std::string::npos) {
        track.property = Property::Field;
        track.component = property.substr(0, dot);
        track.field = property.substr(dot + 1);
        return;
    }
    const auto named = std::ranges::find(kPropertyNames, property, [](const auto& known) { return known.first; });
    if (named == kPropertyNames.end()) entry.fail("a clip cannot move \"" + property + "\"");
    track.property = named->second;
}

Track read_track(const Data& entry, Track::Ease ease) {
    Track track;
    read_target(track, entry);
    track.ease = ease;
    for (const Data& key : entry.entries()) {
        if (key.key() == "ease") {
            track.ease = read_as<Track::Ease>(key);
            continue;
        }
        // Times must rise strictly because sampling searches them in order and divides by the gap
        // between neighbours.
        if (!track.times.empty() && time_of(key) <= track.times.back()) key.fail("the times of keys must rise");
        // One flag makes the whole track step, since a switch has no values between off and on.
        if (is_flag(key)) track.ease = Track::Ease::Step;
        track.times.push_back(time_of(key));
        track.values.push_back(read_value(key));
    }
    if (track.times.empty()) entry.fail("a track needs a key");
    return track;
}

// Only the first blank separates: `say hello there` runs `say` with the argument `hello there`.
// Without a blank the whole text is the operation and the argument has no value.
Clip::Event read_event(const Data& call, float time) {
    const std::string& text = call.text();
    const auto blank = text.find(' ');
    const Data argument = blank == std::string::npos ? call.without_value() : call.with_text(text.substr(blank + 1));
    return {time, text.substr(0, blank), argument};
}

void read_events(Clip& clip, const Data& events) {
    for (const Data& entry : events.entries()) {
        // A time may hold one call or a list of them; a single call is wrapped so that both take
        // the same path.
        for (const Data& call : entry.is_list() ? entry.items() : std::vector{entry}) {
            clip.events.push_back(read_event(call, time_of(entry)));
        }
        clip.length = std::max(clip.length, time_of(entry));
    }
    // `DueEvents` takes events in this order. A stable sort keeps calls at the same time in the
    // order they were written.
    std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
}

void read_clip(Clip& clip, const Data& data) {
    // Looked up ahead of the loop so that the clip's `ease` also reaches tracks written above it.
    // A track's own `ease` still overrides it.
    const Data* ease = data.find("ease");
    for (const Data& entry : data.entries()) {
        const std::string& key = entry.key();
        if (key == "wrap") {
            clip.wrap = read_as<Wrap>(entry);
        } else if (key == "events") {
            read_events(clip, entry);
        } else if (key != "ease" && key != "length" && key != "like") {
            clip.tracks.push_back(read_track(entry, ease ? read_as<Track::Ease>(*ease) : Track::Ease::Smooth));
            // `read_track` refuses a track without keys and keeps times rising, so the last key
            // exists and is the latest.
            clip.length = std::max(clip.length, clip.tracks.back().times.back());
        }
    }
    // Read after the loop so that a written length replaces the one gathered from keys and events,
    // even if it is shorter.
    if (const Data* length = data.find("length")) {
        clip.length = read_as<float>(*length);
        if (clip.length < 0) length->fail("a length cannot be negative");
    }
}

Clip& clip_named(ClipSet& set, const Data& name) {
    const auto found = std::ranges::find(set.clips, name.text(), &Clip::name);
    if (found == set.clips.end()) name.fail("there is no clip \"" + name.text() + "\"");
    return *found;
}

/// A new clip, or more about one that came with the model.
void read_entry(ClipSet& set, const Data& entry) {
    // An unknown name adds an empty clip. A known one is extended, so its tracks and events stay
    // and new ones are appended.
    if (!set.find(entry.key())) set.clips.emplace_back().name = entry.key();
    Clip& clip = clip_named(set, entry.with_text(entry.key()));
    if (const Data* like = entry.find("like")) {
        // The copy replaces all that the clip held, including its name, which is put back on the
        // next line. Entries are read in order, so `like` can name a clip of the model or one
        // written further up, but not a new one further down.
        clip = clip_named(set, *like);
        clip.name = entry.key();
    }
    read_clip(clip, entry);
}

}  // namespace

std::shared_ptr<ClipSet> ClipSet::load(const std::string& path) {
    if (path.ends_with(".yaml")) return parse(resources().read_data(path));
    return std::make_shared<ClipSet>(ClipSet{clips_of(*resources().load<Model>(path))});
}

std::shared_ptr<ClipSet> ClipSet::parse(const Data& data) {
    auto set = std::make_shared<ClipSet>();
    if (const Data* model = data.find("model")) set->clips = clips_of(*read_as<Asset<Model>>(*model));
    for (const Data& entry : data.entries()) {
        if (entry.key() != "model" && entry.key() != "loop") read_entry(*set, entry);
    }
    // Comes last so that it can name any clip of the set, and so that it wins over a clip's own
    // `wrap`.
    if (const Data* looping = data.find("loop")) {
        for (const Data& name : looping->items()) clip_named(*set, name).wrap = Wrap::Loop;
    }
    return set;
}

}  // namespace nw
