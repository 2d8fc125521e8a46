#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <tiny_gltf.h>

#include "engine/core/math.hpp"

namespace nw::gltf {

/// The entry that the file refers to by index. Throws when there is none.
template <class T>
const T& entry(const std::vector<T>& list, int index, const std::string& kind) {
    if (index < 0 || index >= std::ssize(list)) throw std::runtime_error("no " + kind + " " + std::to_string(index));
    return list[index];
}

/// A list of numbers as a vector, or `fallback` when it has another length.
template <int N>
glm::vec<N, float> to_vector(const std::vector<double>& numbers, glm::vec<N, float> fallback) {
    if (numbers.size() != N) return fallback;
    for (int i = 0; i < N; ++i) fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

/// The change from glTF's right-handed space to the game's.
inline Vec3 mirror_vector(Vec3 vector) { return {-vector.x, vector.y, vector.z}; }
inline Vec4 mirror_rotation(Vec4 xyzw) { return {xyzw.x, -xyzw.y, -xyzw.z, xyzw.w}; }
Mat4 mirror_matrix(const Mat4& matrix);

/// A parsed file, with checked access to its binary data. Images are left undecoded.
class Document {
public:
    explicit Document(const std::filesystem::path& file);

    const tinygltf::Model& json() const { return json_; }
    const std::filesystem::path& file() const { return file_; }
    std::filesystem::path beside(const std::string& relative) const;

    /// An accessor's elements. Components that it lacks are 0; a matrix gives its four columns.
    std::vector<Vec4> vectors(int accessor) const;
    std::vector<std::uint32_t> integers(int accessor) const;

private:
    template <class Visit>
    void for_each_component(int accessor, Visit visit) const;

    std::filesystem::path file_;
    tinygltf::Model json_;
};

}  // namespace nw::gltf
