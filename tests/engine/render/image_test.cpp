#include "engine/render/file_bytes.hpp"
#include "picture_test.hpp"

namespace nw {
namespace {

using Images = PictureTest;

TEST_F(Images, BrokenCutAndOversizedFilesAreErrors) {
    write_texture("small.png", quarters());
    write_texture("wide.png", Image(Image::kMaxSide + 1, 1));
    const auto png = read_file_bytes(resources().locate("small.png"));
    const auto jpeg = read_file_bytes(resources().locate("media/red.jpg"));
    EXPECT_TRUE(Image::decode(png).pixels == quarters().pixels);
    EXPECT_EQ(hue(Image::decode(jpeg).at(3, 3)), "r");

    for (const auto& file : {png, jpeg}) {
        for (const std::size_t length : {std::size_t{0}, std::size_t{6}, file.size() / 2, file.size() - 20}) {
            EXPECT_THROW(Image::decode(std::span(file).first(length)), std::runtime_error) << length;
        }
    }
    EXPECT_THROW(Image::load(resources().locate("wide.png")), std::runtime_error);
    EXPECT_THROW(Image::load(home() / "missing.png"), std::runtime_error);
}

TEST(Mipmaps, AverageColourWithoutFringesFromInvisiblePixels) {
    Image image(2, 1, kRedPixel);
    image.at(1, 0) = kBluePixel;
    EXPECT_EQ(image.halved().at(0, 0), (Pixel{128, 0, 128, 255}));
    image.at(1, 0) = {};
    EXPECT_EQ(image.halved().at(0, 0), (Pixel{254, 0, 0, 128}));
}

}  // namespace
}  // namespace nw
