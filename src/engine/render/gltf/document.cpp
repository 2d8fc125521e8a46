/*
 * Parses a glTF file from memory and reads its accessors as plain numbers. `vectors` and
 * `integers` both go through `for_each_component`, which checks an accessor's whole extent before
 * it touches the first byte and then hands over one component at a time as a double. Images pass
 * through the parser still encoded, so that they can be decoded later. Faults in the data are
 * reported by throwing `std::runtime_error`.
 */
#include "engine/render/gltf/document.hpp"

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/render/file_bytes.hpp"

namespace nw::gltf {
namespace {

// Subtracts rather than adds, because a sum could wrap around: offset 10 and length 2^64 - 5 would
// add up to 5 and seem to fit into 100 bytes.
bool fits(std::size_t offset, std::size_t length, std::size_t available) {
    return offset <= available && length <= available - offset;
}

/// Stands in for the parser's image decoder: keeps the bytes of an embedded image for later.
bool keep_encoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                  int size, void* document) {
    // An image in a file of its own is represented by its path alone, and its bytes are not kept
    // here.
    if (!image->uri.empty()) return true;
    if (image->bufferView >= 0) {  // The parser does not check that the view lies inside its buffer.
        const auto& json = *static_cast<const tinygltf::Model*>(document);
        const auto& view = json.bufferViews[image->bufferView];
        if (!fits(view.byteOffset, view.byteLength, json.buffers[view.buffer].data.size())) return false;
    }
    image->image.assign(bytes, bytes + size);
    return true;
}

template <class T>
double read_as(const std::uint8_t* bytes, bool normalized) {
    // Copied out because the bytes need not be aligned for `T`. A normalized unsigned byte of 51
    // becomes 51 / 255 = 0.2.
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return normalized ? static_cast<double>(value) / std::numeric_limits<T>::max() : static_cast<double>(value);
}

double read_component(const std::uint8_t* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return read_as<float>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_BYTE: return read_as<std::int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return read_as<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return read_as<std::int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return read_as<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return read_as<std::uint32_t>(bytes, false);
        default: throw std::runtime_error("an accessor has an unknown component type");
    }
}

}  // namespace

// Flips x on the way in and on the way out, so the result does to mirrored points what the matrix
// did to the original ones. A translation of (5, 2, 3) becomes (-5, 2, 3), and the determinant
// keeps its sign.
Mat4 mirror_matrix(const Mat4& matrix) {
    Mat4 flip(1);
    flip[0][0] = -1;
    return flip * matrix * flip;
}

Document::Document(const std::filesystem::path& file) : file_(file) {
    const auto bytes = read_file_bytes(file);
    const auto size = static_cast<unsigned>(bytes.size());
    const std::string folder = file.parent_path().string();
    tinygltf::TinyGLTF parser;
    // Has to be set before parsing. The pointer to `json_` comes back to `keep_encoded` as its
    // last argument, which lets it look up buffer views while the parser is still at work.
    parser.SetImageLoader(keep_encoded, &json_);
    std::string error, warning;
    const bool parsed = file.extension() == ".glb"
                            ? parser.LoadBinaryFromMemory(&json_, &error, &warning, bytes.data(), size, folder)
                            : parser.LoadASCIIFromString(&json_, &error, &warning,
                                                         reinterpret_cast<const char*>(bytes.data()), size, folder);
    // Keeps the first line of the parser's message; without a line break `find` gives `npos` and
    // the whole message stays.
    if (!parsed) throw std::runtime_error("not a valid glTF file: " + error.substr(0, error.find('\n')));
}

// Normalized so that different spellings, such as `a/../b.png` and `b.png`, give the same path,
// which callers use as a key for sharing.
std::filesystem::path Document::beside(const std::string& relative) const {
    return (file_.parent_path() / relative).lexically_normal();
}

template <class Visit>
void Document::for_each_component(int index, Visit visit) const {
    const auto& accessor = entry(json_.accessors, index, "accessor");
    if (accessor.sparse.isSparse) throw std::runtime_error("sparse accessors are not supported");
    const auto& view = entry(json_.bufferViews, accessor.bufferView, "buffer view");
    const auto& buffer = entry(json_.buffers, view.buffer, "buffer").data;
    const int components = tinygltf::GetNumComponentsInType(accessor.type);
    const int component_size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int stride = accessor.ByteStride(view);

    const bool described = components > 0 && component_size > 0 && stride > 0 && accessor.count > 0;
    // The order matters: once the view fits its buffer, limiting the count by the view's length
    // keeps the multiplication below from overflowing. The last element needs its own size rather
    // than a full stride, so three elements of 12 bytes at stride 16 take 2 * 16 + 12 = 44 bytes.
    if (!described || !fits(view.byteOffset, view.byteLength, buffer.size()) || accessor.count > view.byteLength ||
        !fits(accessor.byteOffset, (accessor.count - 1) * stride + components * component_size, view.byteLength)) {
        throw std::runtime_error("an accessor reaches outside its data");
    }
    const std::uint8_t* element = buffer.data() + view.byteOffset + accessor.byteOffset;
    for (std::size_t i = 0; i < accessor.count; ++i) {
        for (int component = 0; component < components; ++component) {
            const double value = read_component(element + i * stride + component * component_size, accessor);
            // Callers rely on this: a NaN among an animation's times, for instance, would upset
            // the check that they are sorted.
            if (!std::isfinite(value)) throw std::runtime_error("an accessor holds something that is not a number");
            visit(component, value);
        }
    }
}

std::vector<Vec4> Document::vectors(int accessor) const {
    std::vector<Vec4> result;
    for_each_component(accessor, [&](int component, double value) {
        // Starts a new vector at components 0, 4, 8 and 12, so a 4x4 matrix adds four vectors to
        // the result.
        if (component % 4 == 0) result.emplace_back(0);
        result.back()[component % 4] = static_cast<float>(value);
    });
    return result;
}

std::vector<std::uint32_t> Document::integers(int accessor) const {
    std::vector<std::uint32_t> result;
    for_each_component(accessor, [&](int, double value) {
        if (value < 0 || value > std::numeric_limits<std::uint32_t>::max()) {
            throw std::runtime_error("an index is out of range");
        }
        result.push_back(static_cast<std::uint32_t>(value));
    });
    return result;
}

}  // namespace nw::gltf
