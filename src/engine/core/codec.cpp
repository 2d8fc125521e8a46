/*
 * Converts scene data to values of the built-in field types and values back to short text.
 * PlainCodec forwards to the overloads of read_plain and plain_text, which the compiler picks by
 * type, while enumerations and references have functions of their own that the templates in the
 * header call. Bad input is reported through fail() on the piece of data concerned. That call does
 * not return, and the code after it relies on this.
 */
#include "engine/core/codec.hpp"

#include <charconv>

#include <fmt/format.h>

namespace nw {
namespace {

template <int N>
glm::vec<N, float> read_numbers(const Data& data) {
    // One number fills every component, so 2 read as three numbers is (2, 2, 2).
    if (data.is_scalar()) return glm::vec<N, float>(static_cast<float>(data.number()));
    if (data.items().size() != N) data.fail(fmt::format("expected {} numbers for '{}'", N, data.key()));
    glm::vec<N, float> numbers{};
    for (int i = 0; i < N; ++i) numbers[i] = static_cast<float>(data.items()[i].number());
    return numbers;
}

// "#ff8000" gives the bits ff8000, which are shifted up by 8 and given the alpha ff, so the result
// is about (1, 0.5, 0, 1). Eight digits just fill the 32 bits. Parsing has to reach the end of the
// text, so a stray character anywhere is refused.
Color read_hex_color(const Data& data) {
    const std::string& text = data.text();
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(&text[1], end, bits, 16).ptr != end) {
        data.fail(fmt::format("expected a colour, found '{}'", text));
    }
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

void read_plain(const Data& data, bool& value) { value = data.flag(); }
void read_plain(const Data& data, int& value) { value = data.integer(); }
void read_plain(const Data& data, float& value) { value = static_cast<float>(data.number()); }
void read_plain(const Data& data, double& value) { value = data.number(); }
void read_plain(const Data& data, std::string& value) { value = data.text(); }
void read_plain(const Data& data, Quat& value) { value = from_euler(read_numbers<3>(data)); }

template <int N>
void read_plain(const Data& data, glm::vec<N, float>& value) {
    value = read_numbers<N>(data);
}

void read_plain(const Data& data, Color& value) {
    if (!data.is_list()) {
        value = read_hex_color(data);
        return;
    }
    // Three numbers get an alpha of 1. Any count other than 3 or 4 fails in read_numbers<4>, whose
    // message asks for 4.
    const Vec4 rgba = data.items().size() == 3 ? Vec4(read_numbers<3>(data), 1) : read_numbers<4>(data);
    value = {rgba.r, rgba.g, rgba.b, rgba.a};
}

void read_plain(const Data& data, Rect& value) {
    const Vec4 numbers = read_numbers<4>(data);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// The forms nest, since the items of a list and the value of `except` are read as masks
// themselves. Items with the bits 4 and 8 give 12, and `except` around that list gives every bit
// but those two. An empty list selects no layer.
void read_plain(const Data& data, LayerMask& value) {
    if (data.is_map()) {
        data.allow_only({"except"});
        value.bits = ~read_as<LayerMask>(data.at("except")).bits;
    } else if (data.is_list()) {
        value.bits = 0;
        for (const Data& item : data.items()) value.bits |= read_as<LayerMask>(item).bits;
    } else {
        try {
            value = data.text() == "all" ? LayerMask{} : LayerMask::only(layer_named(data.text()));
        } catch (const Fault& fault) {
            // Reported again through the data, so that the fault is tied to the place where the
            // layer is named.
            data.fail(fault.what());
        }
    }
}

// The fallback for types without an overload below. The non-template overloads see only what is
// declared above them, so this and the vector form have to come first.
std::string plain_text(const auto& value) { return fmt::format("{}", value); }

template <int N>
std::string plain_text(const glm::vec<N, float>& value) {
    return fmt::format("{}", fmt::join(&value[0], &value[0] + N, ","));
}

std::string plain_text(const Quat& value) { return plain_text(to_euler(value)); }
std::string plain_text(const Color& value) { return plain_text(value.rgba()); }
// Written as position and size, the order in which read_plain takes the four numbers.
std::string plain_text(const Rect& value) { return plain_text(Vec4(value.min(), value.size())); }
std::string plain_text(const LayerMask& value) { return plain_text(value.bits); }

}  // namespace

// The reference `none` can still be read with this linker, because read_reference returns before
// it asks for an object.
const Linker& no_objects() {
    static const struct : Linker {
        Object& object_named(const Data& name) const override { name.fail("no object can be named here"); }
    } linker{};
    return linker;
}

namespace detail {

template <class T>
void PlainCodec<T>::read(T& value, const Data& data, const Linker&) {
    read_plain(data, value);
}

template <class T>
std::string PlainCodec<T>::text(const T& value) {
    return plain_text(value);
}

// The member bodies are defined only in this source file, so a type added to the plain Codec in
// the header needs a line here too, or linking fails.
template struct PlainCodec<bool>;
template struct PlainCodec<int>;
template struct PlainCodec<float>;
template struct PlainCodec<double>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<Vec3>;
template struct PlainCodec<Vec4>;
template struct PlainCodec<Quat>;
template struct PlainCodec<Color>;
template struct PlainCodec<Rect>;
template struct PlainCodec<LayerMask>;

// The value is the name's index, and an empty name marks a number without an enumerator. With the
// names "a", "" and "c", the text "c" gives 2. Empty text would match the gap, so it is refused,
// and gaps are left out of the choices listed in the message.
int read_enumerator(const Data& data, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, data.text());
    if (found != names.end() && !found->empty()) return static_cast<int>(found - names.begin());
    std::vector<std::string_view> choices(names.begin(), names.end());
    std::erase(choices, "");
    data.fail(fmt::format("unknown value '{}'; expected one of {}", data.text(), fmt::join(choices, ", ")));
}

// Numbers outside the table and gaps in it are written as digits: with the names "a", "" and "c",
// 2 gives "c", but 1 gives "1".
std::string enumerator_text(int value, std::span<const std::string_view> names) {
    const bool named = value >= 0 && value < std::ssize(names) && !names[value].empty();
    return named ? std::string(names[value]) : std::to_string(value);
}

bool is_none(const Data& data) { return data.is_nothing() || data.text() == "none"; }

// "Door:Light" looks up the object Door and then its component Light, which must also pass `fits`.
// "Door" alone tries the object first and then its components in order. A text that starts with
// "*:" goes to the linker whole, and the part after the colon still selects the component.
Entity* read_reference(const Data& data, const Linker& linker, std::string_view type, bool (*fits)(Entity&)) {
    if (is_none(data)) return nullptr;
    const std::string& text = data.text();
    const std::size_t colon = text.find(':');
    const std::string wanted = colon == std::string::npos ? "" : text.substr(colon + 1);
    Object& object = linker.object_named(text.starts_with("*:") ? data : data.with_text(text.substr(0, colon)));
    if (wanted.empty() && fits(object)) return &object;
    for (const auto& component : object.components()) {
        if ((wanted.empty() || component->type().name() == wanted) && fits(*component)) return component.get();
    }
    data.fail(fmt::format("'{}' has no {}", text, type));
}

std::string reference_text(const AnyRef& reference) {
    if (auto* object = dynamic_cast<Object*>(reference.entity())) return object->path();
    // Only the object's path is given, so two components of one object have the same text.
    if (auto* component = dynamic_cast<Component*>(reference.entity())) return component->object().path();
    return "none";
}

}  // namespace detail
}  // namespace nw
