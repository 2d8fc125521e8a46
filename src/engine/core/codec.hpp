#pragma once

#include <span>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/type_info.hpp"

namespace nw {

/// How a field's type is written in scenes. Numbers, flags, texts, vectors, colours, scoped enumerations, `Ref`,
/// `Asset`, `List` and records with a `describe` of their own are built in. For another type specialise this with
///     static void read(T&, const Data&, const Linker&);
/// and, where they apply, `text`, `list_assets`, and `holds_references` with `redirect`.
template <class T>
struct Codec;

template <class T>
const FieldType& field_type();

/// For documents that name no objects.
const Linker& no_objects();

/// Reads any type that has a codec: `read_as<Vec3>(data.at("size"))`.
template <class T>
T read_as(const Data& data, const Linker& linker = no_objects()) {
    T value{};
    Codec<T>::read(value, data, linker);
    return value;
}

namespace detail {

template <class T>
struct PlainCodec {
    static void read(T& value, const Data& data, const Linker&);
    static std::string text(const T& value);
};

int read_enumerator(const Data& data, std::span<const std::string_view> names);
std::string enumerator_text(int value, std::span<const std::string_view> names);
/// `none`, an object's name, or `Name:Component`. Without a component's name, the first entity that `fits`.
Entity* read_reference(const Data& data, const Linker& linker, std::string_view type, bool (*fits)(Entity&));
std::string reference_text(const AnyRef& reference);
bool is_none(const Data& data);

}  // namespace detail

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

/// A vector is `[x, y, z]`, or one number for all; a rotation is its Euler angles; a colour is `[r, g, b]`,
/// `[r, g, b, a]`, "#rrggbb" or "#rrggbbaa"; a rectangle is `[x, y, width, height]`.
template <OneOf<bool, int, float, double, std::string, Vec2, Vec3, Vec4, Quat, Color, Rect, LayerMask> T>
struct Codec<T> : detail::PlainCodec<T> {};

template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static void read(E& value, const Data& data, const Linker&) {
        value = static_cast<E>(detail::read_enumerator(data, kEnumNames<E>));
    }
    static std::string text(E value) { return detail::enumerator_text(static_cast<int>(value), kEnumNames<E>); }
};

template <class T>
struct Codec<Ref<T>> {
    static bool holds_references() { return true; }
    static void read(Ref<T>& value, const Data& data, const Linker& linker) {
        const auto fits = [](Entity& entity) { return dynamic_cast<T*>(&entity) != nullptr; };
        value = static_cast<T*>(detail::read_reference(data, linker, type_name<T>(), fits));
    }
    static void redirect(Ref<T>& value, const Counterparts& counterparts) { counterparts.redirect(value); }
    static std::string text(const Ref<T>& value) { return detail::reference_text(value); }
};

template <class T>
struct Codec<Asset<T>> {
    static void read(Asset<T>& value, const Data& data, const Linker&) {
        const std::string& path = data.text();
        try {
            value = detail::is_none(data) ? Asset<T>() : resources().load<T>(path);
        } catch (const Fault& fault) {
            data.fail(fault.what());
        }
    }
    static void list_assets(const Data& data, AssetRequests& requests) {
        const auto load = [](const std::string& path) -> std::shared_ptr<const void> {
            return std::make_shared<Asset<T>>(resources().load<T>(path));
        };
        if (!detail::is_none(data)) requests.push_back({data.text(), load});
    }
    static std::string text(const Asset<T>& value) { return value ? "set" : "none"; }
};

template <class T>
struct Codec<List<T>> {
    static bool holds_references() { return field_type<T>().holds_references(); }
    static void read(List<T>& list, const Data& data, const Linker& linker) {
        list.clear();
        for (const Data& item : data.items()) list.push_back(read_as<T>(item, linker));
    }
    static void list_assets(const Data& data, AssetRequests& requests) {
        for (const Data& item : data.items()) field_type<T>().list_assets(item, requests);
    }
    static void redirect(List<T>& list, const Counterparts& counterparts) {
        if constexpr (!std::same_as<T, bool>) {
            for (T& item : list) field_type<T>().redirect(&item, counterparts);
        }
    }
    static std::string text(const List<T>& list) {
        std::string joined;
        for (const T& item : list) joined += (joined.empty() ? "" : ",") + field_type<T>().text(&item);
        return joined;
    }
    static Slot element(List<T>& list, int index, bool may_append) requires(!std::same_as<T, bool>) {
        if (may_append && index == list.count()) list.emplace_back();
        return {&list[index], &field_type<T>()};
    }
};

namespace detail {

template <class T>
class CodedType final : public FieldType {
    using C = Codec<T>;

    const std::type_info& id() const override { return typeid(T); }
    bool holds_references() const override {
        if constexpr (requires { C::holds_references(); }) return C::holds_references();
        return false;
    }
    void read(void* value, const Data& data, const Linker& linker) const override {
        C::read(*static_cast<T*>(value), data, linker);
    }
    void list_assets(const Data& data, AssetRequests& requests) const override {
        if constexpr (requires { C::list_assets(data, requests); }) C::list_assets(data, requests);
    }
    void copy(const void* from, void* to) const override { *static_cast<T*>(to) = *static_cast<const T*>(from); }
    void redirect(void* value, const Counterparts& counterparts) const override {
        if constexpr (requires { &C::redirect; }) C::redirect(*static_cast<T*>(value), counterparts);
    }
    std::string text(const void* value) const override {
        if constexpr (requires { &C::text; }) return C::text(*static_cast<const T*>(value));
        return "(no text form)";
    }
    AnyRef* reference(void* value) const override {
        if constexpr (std::derived_from<T, AnyRef>) return static_cast<T*>(value);
        return nullptr;
    }
    Slot element(void* value, int index, bool may_append) const override {
        if constexpr (requires(T & list) { C::element(list, index, may_append); }) {
            return C::element(*static_cast<T*>(value), index, may_append);
        }
        throw Fault("it is not a list");
    }
};

}  // namespace detail

template <class T>
const FieldType& field_type() {
    static const detail::CodedType<T> type;
    return type;
}

}  // namespace nw
