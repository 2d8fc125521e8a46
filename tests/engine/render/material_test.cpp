/*
 * Checks how materials and sprites look by drawing a square and naming the bright channels of its
 * quarters. The fixture writes the four-coloured texture before a scene refers to it. Changes go
 * through own_material(), which gives a renderer a material apart from the shared one, and show
 * only in the next picture.
 */
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/scene_lighting.hpp"
#include "picture_test.hpp"

namespace nw {
namespace {

class Materials : public PictureTest {
protected:
    Materials() { write_texture("quarters.png", quarters()); }

    /// The hues of the four quarters of a square of two units at z = 5, row by row.
    std::string square() {
        draw();
        return hue(at({-0.5F, 0.5F, 5})) + " " + hue(at({0.5F, 0.5F, 5})) + " " + hue(at({-0.5F, -0.5F, 5})) + " " +
               hue(at({0.5F, -0.5F, 5}));
    }
};

TEST_F(Materials, TexturesStandUprightAndEachBlendTreatsAlphaInItsWay) {
    stage(R"(
Front: {position: [0, 0, 5], scale: 2, MeshRenderer: {shape: Quad, material: {unlit: true, texture: quarters.png}}}
Back: {position: [0, 0, 6], scale: 9, MeshRenderer: {shape: Quad, material: {unlit: true, color: [1, 0, 0]}}}
)");
    using enum Material::Blend;
    // The last quarter is white with an alpha of 0. Opaque ignores the alpha and shows white,
    // while Cutout and Alpha let the red behind through. Additive adds to that red: green becomes
    // "rg", blue becomes "rb", and the clear quarter adds nothing.
    for (const auto& [blend, expected] :
         {std::pair{Opaque, "r g b rgb"}, {Cutout, "r g b r"}, {Alpha, "r g b r"}, {Additive, "r rg rb r"}}) {
        on<MeshRenderer>("Front").own_material().blend = blend;
        EXPECT_EQ(square(), expected);
    }
}

TEST_F(Materials, BackFacesShowOnlyWhenDoubleSidedAndMirroringKeepsTheFront) {
    // A negative scale on one axis reverses the winding of the triangles, so without a correction
    // the front would be culled as a back face.
    stage("Sheet: {position: [0, 0, 5], scale: [-2, 2, 2], MeshRenderer: {shape: Quad, material: {unlit: true}}}");
    EXPECT_GT(level({0, 0, 5}), 150);
    object("Sheet").rotate({0, 180, 0});
    EXPECT_EQ(level({0, 0, 5}), 0);
    on<MeshRenderer>("Sheet").own_material().double_sided = true;
    EXPECT_GT(level({0, 0, 5}), 150);
}

TEST_F(Materials, SpritesFlipAndTheirOrderCountsBeforeDistance) {
    stage(R"(
Sprite: {position: [0, 0, 5], SpriteRenderer: {sprite: quarters.png, pixels_per_unit: 8, flip_x: true}}
Cover: {position: [0, 0, 4], SpriteRenderer: {size: 4, color: [1, 1, 0]}}
)");
    // The cover is nearer and hides the sprite while their orders are equal. With order 1 the
    // sprite is drawn over it: flipped, its top row reads green then red, and the yellow cover
    // shows through the clear quarter, now at the left.
    EXPECT_EQ(square(), "rg rg rg rg");
    on<Renderer>("Sprite").order = 1;
    EXPECT_EQ(square(), "g r rg b");
}

TEST_F(Materials, EveryNamedPropertyChangesThePicture) {
    stage(R"(
Ball: {position: [0, 0, 3], scale: 2, MeshRenderer: {shape: Sphere, material: {texture: quarters.png, color: [0.5, 0.5, 0.5]}}}
Lamp: {position: [1, 1, 0], Light: }
)");
    const std::map<std::string, std::function<void(Material&)>> changes{
        {"_Metallic", [](Material& m) { m.set_float("_Metallic", 1); }},
        {"_Glossiness", [](Material& m) { m.set_float("_Glossiness", 0.8F); }},
        {"_Evolution", [](Material& m) { m.set_float("_Evolution", 0.25F); }},
        {"_DistortionPow", [](Material& m) { m.set_float("_DistortionPow", 0.05F); }},
        {"_TintColor",
         [](Material& m) {
             m.set_color("_TintColor", {0.2F, 0.2F, 0.2F, 0.5F});
         }},
        {"_MainTex",
         [](Material& m) {
             m.set_texture_offset("_MainTex", {0.25F, 0});
         }},
        {"_EMISSION", [](Material& m) { m.set_keyword("_EMISSION", true); }}};
    draw();
    // A copy is needed, since each draw() replaces picture_.
    const Image before = picture_;
    auto& ball = on<MeshRenderer>("Ball");
    for (const auto& [name, change] : changes) {
        ball.set_material({});
        change(ball.own_material());
        draw();
        int changed = 0;
        for (std::size_t i = 0; i < before.pixels.size(); ++i) {
            const Pixel a = before.pixels[i], b = picture_.pixels[i];
            // The comparison adds 0 or 1, so this counts pixels, not differences: 7 in each
            // channel makes 21 and counts, 20 in one channel does not.
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 20;
        }
        EXPECT_GT(changed, 50) << name;
    }
    EXPECT_THROW(ball.own_material().set_float("_Shine", 1), Fault);
}

TEST_F(Materials, AreSharedUntilARendererAsksForItsOwn) {
    write_asset("red.yaml", "color: [1, 0, 0]");
    stage("A: {MeshRenderer: {material: red.yaml}}\nB: {MeshRenderer: {material: red.yaml}}");
    auto &a = on<MeshRenderer>("A"), &b = on<MeshRenderer>("B");
    EXPECT_EQ(a.shared_material(), b.shared_material());

    a.own_material().color = kWhite;
    // The copy is taken while A is white, and A turns black afterwards. The copy stays white and B
    // stays red, so neither shares A's own material.
    auto& copy = *copy_of(a.object()).get<MeshRenderer>();
    a.own_material().color = kBlack;
    EXPECT_EQ(a.shared_material()->color, kBlack);
    EXPECT_EQ(copy.shared_material()->color, kWhite);
    EXPECT_EQ(b.shared_material()->color, (Color{1, 0, 0, 1}));
    EXPECT_THROW(a.own_material(1), Fault);
}

TEST_F(Materials, TheTextureLimitBlursFineDetail) {
    Image stripes(8, 8, kGreenPixel);
    // An even width makes the alternating pixels line up as columns. At scale 8 a column is one
    // unit wide, and x = 0.5 is the middle of a red one. With the limit, red and green neighbours
    // blend and both count as bright.
    for (std::size_t i = 0; i < stripes.pixels.size(); i += 2) stripes.pixels[i] = kRedPixel;
    write_texture("stripes.png", stripes);
    stage(
        "Wall: {position: [0, 0, 5], scale: 8, MeshRenderer: {shape: Quad, material: {unlit: true, texture: "
        "stripes.png}}}");
    for (const auto& [limit, expected] : {std::pair{0, "r"}, {1, "rg"}, {0, "r"}}) {
        quality().texture_limit = limit;
        draw();
        EXPECT_EQ(hue(at({0.5F, 0, 5})), expected);
    }
}

}  // namespace
}  // namespace nw
