/*
 * Reads a whole glTF file into a model. Lightmaps, materials and meshes come first, decoded on
 * several threads into slots prepared beforehand. The node tree is then walked from its roots,
 * which numbers the nodes afresh and attaches the decoded surfaces. Skins and clips follow, as
 * they refer to nodes by those new numbers, and last of all the joints are checked against the
 * skins. Any failure leaves `Model::read` as an exception that names the file.
 */
#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <map>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gltf/readers.hpp"

namespace nw {
namespace gltf {
namespace {

constexpr std::size_t kDecodingThreads = 6;
constexpr int kUnplaced = -1;

// Each worker draws the next job number from a shared counter until none is left, so a job runs at
// most once and a slow one does not hold up the rest. Jobs must not depend on one another, as
// their order is open.
void run_side_by_side(const std::vector<std::function<void()>>& jobs) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t job = next++; job < jobs.size(); job = next++) jobs[job]();
    };
    std::vector<std::future<void>> workers;
    while (workers.size() < std::min(jobs.size(), kDecodingThreads)) {
        workers.push_back(std::async(std::launch::async, work));
    }
    // Waits for the worker and rethrows what its job threw. The futures come from `std::async`, so
    // even then their destructors wait for the other workers, which still use `jobs` and `next`.
    for (auto& worker : workers) worker.get();
}

void read_pose(const tinygltf::Node& source, Model::Node& node) {
    if (source.matrix.size() == 16) {
        const Mat4 matrix = mirror_matrix(Mat4(glm::make_mat4(source.matrix.data())));
        const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
        node.position = matrix[3];
        // Lengths lose the sign of a mirroring matrix, so x takes the determinant's. A diagonal of
        // (2, -3, 1) has determinant -6 and gives scale (-2, 3, 1); dividing it out leaves (-1,
        // -1, 1), a half turn about z. Without the sign the rest would be no rotation, and
        // `quat_cast` needs one.
        node.scale = {std::copysign(glm::length(x), glm::determinant(matrix)), glm::length(y), glm::length(z)};
        node.rotation = glm::quat_cast(glm::mat3(x / node.scale.x, y / node.scale.y, z / node.scale.z));
        return;
    }
    const Vec4 rotation = mirror_rotation(to_vector(source.rotation, Vec4(0, 0, 0, 1)));
    node.position = mirror_vector(to_vector(source.translation, Vec3(0)));
    // The file stores x, y, z, w, while this constructor takes w first.
    node.rotation = glm::normalize(Quat(rotation.w, rotation.x, rotation.y, rotation.z));
    node.scale = to_vector(source.scale, Vec3(1));
}

std::string lightmap_named_by(const tinygltf::Node& node) {
    return node.extras.Has("lightmap") ? node.extras.Get("lightmap").Get<std::string>() : std::string();
}

class ModelReader {
public:
    explicit ModelReader(const std::filesystem::path& file)
        : document_(file), json_(document_.json()), node_numbers_(json_.nodes.size(), kUnplaced) {}

    Model read() {
        // Has to run before `read_nodes`, which looks up its results. Skins and clips need the
        // numbers that `read_nodes` hands out.
        decode_meshes_and_images();
        read_nodes();
        for (const auto& skin : json_.skins) model_.skins.push_back(read_skin(skin));
        for (const auto& clip : json_.animations) model_.clips.push_back(read_clip(document_, clip, node_numbers_));
        for (const auto& node : model_.nodes) check_joints(node);
        return std::move(model_);
    }

private:
    void decode_meshes_and_images() {
        std::vector<std::function<void()>> jobs;
        for (const auto& node : json_.nodes) {
            const std::string name = lightmap_named_by(node);
            if (name.empty() || lightmaps_.contains(name)) continue;
            // The slot is created here, before any job starts, and references into a `std::map`
            // survive later insertions. Each job therefore writes to a place of its own without a
            // lock, and the map itself no longer changes. The check above keeps two jobs from
            // sharing a name.
            jobs.push_back([this, name, &slot = lightmaps_[name]] { slot = load_lightmap(name); });
        }
        // Sized up front, because growing the vector later would move elements that jobs write to.
        materials_.resize(json_.materials.size());
        for (std::size_t i = 0; i < materials_.size(); ++i) {
            jobs.push_back([this, i] { materials_[i] = read_material(document_, json_.materials[i]); });
        }
        for (const auto& mesh : json_.meshes) {
            for (const auto& primitive : mesh.primitives) {
                // The primitive's address serves as the key, which works because the parsed file
                // stays in place; `surfaces_of` looks it up the same way.
                jobs.push_back([&, &slot = meshes_[&primitive]] { slot = read_mesh(document_, primitive); });
            }
        }
        run_side_by_side(jobs);
    }

    /// Without mipmaps, which would bleed one chart into the next.
    Asset<Texture> load_lightmap(const std::string& name) const {
        const auto file = document_.beside(name);
        return Texture::shared(
            file.string(), [&] { return Image::load(file); }, Texture::Mipmaps::No);
    }

    void read_nodes() {
        std::vector<bool> is_child(json_.nodes.size());
        for (const auto& node : json_.nodes) {
            for (const int child : node.children) {
                // Called for its check alone, so that the index below is in range.
                entry(json_.nodes, child, "node");
                is_child[child] = true;
            }
        }
        for (int index = 0; index < std::ssize(json_.nodes); ++index) {
            if (!is_child[index]) read_node(index, -1, {});
        }
        // Nodes in a closed ring are all children, so no root leads to them and the count falls
        // short.
        if (model_.nodes.size() != json_.nodes.size()) throw std::runtime_error("the nodes do not form a tree");
    }

    void read_node(int index, int parent, Asset<Texture> lightmap) {
        // Reached when a node has two parents or lies on a loop below a root; this also ends the
        // recursion in the latter case.
        if (node_numbers_[index] != kUnplaced) throw std::runtime_error("the nodes do not form a tree");
        // Numbers follow the walk, so a parent's is lower than its children's. If node 2 is the
        // root with children 0 and 1, then 2 becomes 0, 0 becomes 1 and 1 becomes 2.
        const int number = node_numbers_[index] = static_cast<int>(model_.nodes.size());
        const tinygltf::Node& source = json_.nodes[index];
        // A node's own lightmap replaces the inherited one, and passes on to its children.
        if (const std::string name = lightmap_named_by(source); !name.empty()) lightmap = lightmaps_.at(name);

        Model::Node& node = model_.nodes.emplace_back();
        node.name = source.name.empty() ? "Node" + std::to_string(index) : source.name;
        node.parent = parent;
        node.skin = source.skin;
        read_pose(source, node);
        if (source.mesh >= 0) node.surfaces = surfaces_of(entry(json_.meshes, source.mesh, "mesh"), lightmap);
        // The recursion appends to `model_.nodes` and may move them, so `node` must not be used
        // from here on; `number` stays valid.
        for (const int child : source.children) read_node(child, number, lightmap);
    }

    std::vector<Model::Surface> surfaces_of(const tinygltf::Mesh& source, const Asset<Texture>& lightmap) const {
        std::vector<Model::Surface> surfaces;
        for (const auto& primitive : source.primitives) {
            const auto& mesh = meshes_.at(&primitive);
            const auto material =
                primitive.material < 0 ? Material::plain() : entry(materials_, primitive.material, "material");
            surfaces.push_back({mesh, material, mesh->has_lightmap_uv ? lightmap : Asset<Texture>()});
        }
        return surfaces;
    }

    Model::Skin read_skin(const tinygltf::Skin& source) const {
        Model::Skin skin;
        for (const int joint : source.joints) skin.joints.push_back(entry(node_numbers_, joint, "joint"));
        // Identity matrices stand when the file gives none.
        skin.inverse_bind.assign(skin.joints.size(), Mat4(1));
        if (source.inverseBindMatrices < 0) return skin;

        const auto columns = document_.vectors(source.inverseBindMatrices);
        // Each matrix arrives as four columns, so 30 joints need 120 vectors. Extra ones are
        // ignored.
        if (columns.size() < skin.joints.size() * 4) throw std::runtime_error("a skin has too few matrices");
        for (std::size_t i = 0; i < skin.joints.size(); ++i) {
            const Vec4* column = &columns[i * 4];
            skin.inverse_bind[i] = mirror_matrix(Mat4(column[0], column[1], column[2], column[3]));
        }
        return skin;
    }

    void check_joints(const Model::Node& node) const {
        if (node.skin < 0) return;
        const std::size_t joint_count = entry(model_.skins, node.skin, "skin").joints.size();
        // Joint numbers start at 0: with 30 joints, 29 is the highest that fits. Unused slots
        // count too, even at weight 0.
        const auto fits = [&](const JointWeights& vertex) { return std::ranges::max(vertex.joints) < joint_count; };
        for (const auto& surface : node.surfaces) {
            if (surface.mesh->skinning.empty() || !std::ranges::all_of(surface.mesh->skinning, fits)) {
                throw std::runtime_error(node.name + " does not fit its skin");
            }
        }
    }

    Document document_;
    // Refers into `document_`, which is declared first so that it is built first. Copying or
    // moving the reader would leave this pointing at the old one.
    const tinygltf::Model& json_;
    std::vector<int> node_numbers_;
    std::map<const tinygltf::Primitive*, std::shared_ptr<const Mesh>> meshes_;
    std::map<std::string, Asset<Texture>> lightmaps_;
    std::vector<Asset<Material>> materials_;
    Model model_;
};

}  // namespace
}  // namespace gltf

std::shared_ptr<Model> Model::read(const std::filesystem::path& file) {
    try {
        return std::make_shared<Model>(gltf::ModelReader(file).read());
    } catch (const std::exception& error) {
        const std::string message = error.what();
        // Some messages may already begin with the path, which is then not repeated.
        throw std::runtime_error(message.starts_with(file.string()) ? message : file.string() + ": " + message);
    }
}

}  // namespace nw
