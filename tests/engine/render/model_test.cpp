/*
 * Writes small glTF models to disk and checks how they are read, drawn and copied. write_model()
 * puts the same accessors into each file, and a test supplies the meshes, nodes and skins that
 * refer to them by index. Some tests examine the result of read(), others place the model in a
 * scene through ModelInstance and look at pixels.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/render/mesh_renderer.hpp"
#include "picture_test.hpp"

namespace nw {
namespace {

/// One triangle that faces +z, from (0, 0) to 2 along x and y, with everything that a vertex can carry.
/// The accessors follow in this order, each in a view of its own.
const std::vector<std::pair<std::string, std::vector<float>>> kAccessors{
    {"VEC3", {0, 0, 0, 2, 0, 0, 0, 2, 0}},              // Positions.
    {"VEC2", {0, 0, 1, 0, 0, 1}},                       // Lightmap coordinates.
    {"VEC3", {0, 0.25F, 0, 0, 0.25F, 0, 0, 0.25F, 0}},  // Baked light.
    {"VEC4", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},     // Joints.
    {"VEC4", {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}},     // Weights.
    {"SCALAR", {0, 1.5F}},                              // Key times.
    {"VEC3", {0, 0, 0, 3, 0, 0}},                       // Key positions.
    {"SCALAR", {0, 1, 7}},                              // Indices that are out of range.
};

// The numbers are places in kAccessors, so reordering that list breaks these strings. The trailing
// comma lets a test append further members.
const std::string kTriangle = R"("meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}], )";
const std::string kSkinnedTriangle =
    R"("meshes": [{"primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 3, "WEIGHTS_0": 4}}]}], )";

class Models : public PictureTest {
protected:
    /// The triangle ends up in front of the camera, from x = 0 to 2.
    const std::string kPlaced = "Thing: {position: [0, 0, 5], rotation: [0, 180, 0], ModelInstance: {model: m.gltf}}\n";
    // Reading mirrors x, which puts the triangle at -2 to 0, facing +z. The half turn in kPlaced
    // brings it back to 0 to 2 and turns its face to the camera.
    static constexpr Vec3 kOnTriangle{0.5F, 0.5F, 5};

    void write_model(const std::string& members, std::size_t extra_count = 0) {
        std::string bytes, views, accessors;
        for (int index = 0; const auto& [type, values] : kAccessors) {
            const std::size_t size = values.size() * sizeof(float);
            // The last character of a vector type is its width: nine values of VEC3 make 3
            // vertices. The extra count makes the file claim more than its data holds.
            const std::size_t count = values.size() / (type == "SCALAR" ? 1 : type.back() - '0') + extra_count;
            const char* comma = index == 0 ? "" : ",";
            // The offset is the size before this accessor's bytes are appended, so the views lie
            // end to end: the first at 0, the second at 36.
            views += fmt::format(R"({}{{"buffer": 0, "byteOffset": {}, "byteLength": {}}})", comma, bytes.size(), size);
            accessors += fmt::format(R"({}{{"bufferView": {}, "componentType": 5126, "count": {}, "type": "{}"}})",
                                     comma, index++, count, type);
            bytes.append(reinterpret_cast<const char*>(values.data()), size);
        }
        write_asset("m.bin", bytes);
        write_asset("m.gltf", fmt::format(R"({{"asset": {{"version": "2.0"}}, "bufferViews": [{}], "accessors": [{}],
            "buffers": [{{"uri": "m.bin", "byteLength": {}}}], {}}})",
                                          views, accessors, bytes.size(), members));
    }

    std::shared_ptr<Model> read() { return Model::read(resources().locate("m.gltf")); }
};

TEST_F(Models, AreMirroredIntoTheGamesSpaceWithParentsFirst) {
    write_model(kTriangle + R"(
        "nodes": [{"name": "Leaf", "mesh": 0}, {"name": "Hinge", "children": [0], "translation": [1, 2, 3], "rotation": [0, 0.7071, 0, 0.7071]}],
        "animations": [{"name": "Slide", "samplers": [{"input": 5, "output": 6}],
                        "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}])");
    // The file lists the child Leaf before its parent Hinge. Reading puts Hinge at 0 and Leaf at
    // 1, so the channel that targets node 0 in the file must point to 1. Mirroring negates x in
    // positions, bounds and key values, and reverses the quarter turn about y.
    const auto model = read();
    EXPECT_EQ(model->nodes[0].position, Vec3(-1, 2, 3));
    EXPECT_LT(glm::distance(model->nodes[0].rotation * kForward, -kRight), 1e-3);
    EXPECT_EQ(model->nodes[1].parent, 0);
    const Mesh& mesh = *model->nodes[1].surfaces.at(0).mesh;
    EXPECT_EQ(mesh.bounds.min.x, -2);
    EXPECT_EQ(mesh.packed_vertices[0].normal, PackedVertex({.normal = kForward}).normal);
    const Model::Clip& clip = model->clips.at(0);
    EXPECT_EQ(clip.duration, 1.5F);
    EXPECT_EQ(clip.channels.at(0).node, 1);
    EXPECT_EQ(clip.channels.at(0).values.at(1).x, -3);
}

TEST_F(Models, MalformedFilesAreRefusedByName) {
    // Among the less obvious cases are two nodes that are each other's child, a child listed
    // twice, a skin on a mesh without joints, two normals for three vertices, and an image that
    // holds no picture.
    const std::vector<std::string> malformed{
        kTriangle + R"("nodes": [{"mesh": 4}])",
        kTriangle + R"("nodes": [{"children": [1]}, {"children": [0]}])",
        kTriangle + R"("nodes": [{"children": [1, 1]}, {}])",
        kTriangle + R"("nodes": [{"mesh": 0, "skin": 0}], "skins": [{"joints": [0]}])",
        kSkinnedTriangle + R"("nodes": [{"mesh": 0, "skin": 0}], "skins": [{"joints": [5]}])",
        kTriangle + R"("nodes": [{"mesh": 0, "extras": {"lightmap": "missing.png"}}])",
        R"("meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 7}]}])",
        R"("meshes": [{"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 6}}]}])",
        R"("materials": [{"emissiveTexture": {"index": 0}}], "textures": [{"source": 0}], "images": [{"uri": "m.bin"}])",
        R"("nodes": [{)"};
    // The message must name the model even when the trouble lies in a file that it refers to, such
    // as missing.png.
    const auto refused = testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("m.gltf"));
    for (const std::string& members : malformed) {
        write_model(members);
        EXPECT_THAT([&] { read(); }, refused) << members;
    }
    // Each accessor now claims three more elements: six positions need 72 bytes, but their view
    // has 36.
    write_model(kTriangle + R"("nodes": [{"mesh": 0}])", 3);
    EXPECT_THAT([&] { read(); }, refused) << "more vertices than data";
}

TEST_F(Models, BakedLightShowsAndKeepsBakedLampsOff) {
    write_texture("light.png", Image(2, 2, {0, 0, 128, 255}));
    // Three triangles side by side: one lit by the lightmap, one by its vertex colours, one
    // without baked light. A translation of -2 in x is mirrored and then turned, so it ends at -2
    // on the screen too.
    write_model(R"("meshes": [{"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_1": 1}}]},
                              {"primitives": [{"attributes": {"POSITION": 0, "COLOR_0": 2}}]},
                              {"primitives": [{"attributes": {"POSITION": 0}}]}],
        "nodes": [{"extras": {"lightmap": "light.png"}, "children": [1, 2, 3]}, {"mesh": 0},
                  {"mesh": 1, "translation": [-2, 0, 0]}, {"mesh": 2, "translation": [0, -2, 0]}])");
    stage(kPlaced + "Lamp: {position: [0, 0, 3], Light: {color: [1, 0, 0], baked: true}}");
    const auto hues = [&] {
        draw();
        return hue(at(kOnTriangle)) + " " + hue(at({-1.5F, 0.5F, 5})) + " " + hue(at({0.5F, -1.5F, 5}));
    };
    // The red lamp is baked, so it lights only the triangle that carries no baked light. Once it
    // is no longer baked, red is added to the other two.
    EXPECT_EQ(hues(), "b g r");
    // The two sources have different scales: 128 of 255 in the image equals 0.25 in the vertex
    // colour.
    EXPECT_NEAR(at(kOnTriangle).b, at({-1.5F, 0.5F, 5}).g, 2) << "both encode a light of 1";
    play("set Lamp:Light.baked false");
    EXPECT_EQ(hues(), "rb rg r");
}

TEST_F(Models, ASkinFollowsItsOwnBonesInEachCopy) {
    write_model(kSkinnedTriangle +
                R"("nodes": [{"mesh": 0, "skin": 0}, {"name": "Bone"}], "skins": [{"joints": [1]}])");
    stage(kPlaced + "Lamp: {Light: {kind: Directional}}");
    Object& copy = copy_of(object("Thing"));
    EXPECT_EQ(copy.child_count(), 2);
    copy.find_child("Bone")->translate({-3, 0, 0}, Space::World);
    draw();
    EXPECT_EQ(hue(at(kOnTriangle)), "rgb");
    EXPECT_EQ(hue(at({-2.5F, 0.5F, 5})), "rgb");

    copy.translate({0, 0, -50}, Space::World);
    // The object is now far behind the camera, but its bone holds the triangle in view, below the
    // original. Bounds taken from the object's place would drop it.
    copy.find_child("Bone")->set_position({0, -2, 5});
    EXPECT_GT(level({0.5F, -1.5F, 5}), 150) << "culled by its object, not by its pose";
}

}  // namespace
}  // namespace nw
