/*
 * Feeds the picture decoder good, cut, oversized and costly files, and checks shrinking and
 * cropping against colours worked out by hand. Bad files have to throw std::runtime_error, a
 * raised stop flag DecodingStopped, and a lack of memory std::bad_alloc, so that a caller can tell
 * them apart. The made pictures use plain colours, so a single pixel shows which part of the
 * source was kept.
 */
#include <fstream>
#include <new>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/render/file_bytes.hpp"
#include "engine/render/jpeg.hpp"
#include "picture_test.hpp"
#include "support/hostile_pictures.hpp"

namespace nw {
namespace {

using Images = PictureTest;

TEST_F(Images, BrokenCutAndOversizedFilesAreErrors) {
    write_texture("small.png", quarters());
    // A single row needs little memory, so it is the length of the side alone that gets this file
    // refused.
    write_texture("wide.png", Image(Image::kMaxSide + 1, 1));
    const auto png = read_file_bytes(resources().locate("small.png"));
    const auto jpeg = read_file_bytes(resources().locate("media/red.jpg"));
    EXPECT_TRUE(Image::decode(png).pixels == quarters().pixels);
    EXPECT_EQ(hue(Image::decode(jpeg).at(3, 3)), "r");

    for (const auto& file : {png, jpeg}) {
        // Six bytes end inside the 8-byte PNG signature. Dropping the last 20 removes the 12-byte
        // IEND chunk and the end of the chunk before it.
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
    // Colours are weighted by alpha: the invisible pixel halves the alpha to 128 but leaves red at
    // 254. A plain mean would halve the red as well and show as a dark fringe.
    EXPECT_EQ(image.halved().at(0, 0), (Pixel{254, 0, 0, 128}));
}

TEST(FittedPictures, KeepTheMiddleInTheWantedShapeAndShrinkToTheMeanOfWhatTheyCover) {
    // Columns of red, green and blue, each a third of the width.
    const auto thirds = [](int width, int height) {
        Image image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                image.at(x, y) = x < width / 3 ? kRedPixel : x < 2 * width / 3 ? kGreenPixel : kBluePixel;
            }
        }
        return image;
    };
    const struct {
        int width, height, to_width, to_height;
        int fitted_width, fitted_height;
        Pixel left;
    } cases[] = {
        {1920, 1080, 960, 540, 960, 540, kRedPixel},  // halved only
        {900, 300, 100, 100, 100, 100, kGreenPixel},  // the middle third is the square
        {300, 900, 300, 100, 300, 100, kRedPixel},    // a band across the middle
        {480, 270, 960, 540, 480, 270, kRedPixel},    // never made larger
        {3, 1, 1, 1, 1, 1, kGreenPixel},              // the middle pixel
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{}x{} to {}x{}", c.width, c.height, c.to_width, c.to_height));
        // For a square, 900x300 is cut to columns 300 to 599, all of them green, before it is
        // shrunk by three. The left pixel would be red if the whole width had been squeezed in.
        const Image fitted = thirds(c.width, c.height).fitted_to(c.to_width, c.to_height);
        ASSERT_EQ(fitted.width, c.fitted_width);
        ASSERT_EQ(fitted.height, c.fitted_height);
        EXPECT_EQ(fitted.at(0, 0), c.left);
    }

    Image stripes(4, 1, kRedPixel);
    stripes.at(1, 0) = stripes.at(3, 0) = kBluePixel;
    // A target column is 4/3 source pixels wide, and the last one starts at 2.67. Pixel 2 still
    // counts in full, so red and blue weigh the same.
    EXPECT_EQ(stripes.shrunk_to(3, 1).at(2, 0), (Pixel{128, 0, 128, 255})) << "the mean of the last two";
}

// The span only refers to the string's bytes, so the string has to outlive it.
std::span<const std::uint8_t> bytes_of(const std::string& file) {
    return {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()};
}

constexpr Pixel kGrey{128, 128, 128, 255};

/// Each is valid, or begins as a valid one does, and would keep a decoder for long or fill the memory.
TEST(ImageDecoding, PicturesMadeToCostTooMuchAreRefusedAndAnyStopsWhenAsked) {
    const std::string small = Image(64, 64, kRedPixel).png();
    const struct {
        const char* what;
        std::string file;
        const char* refusal;  ///< None when it is decoded.
        Pixel middle{};
    } cases[] = {
        {"as many scans as a picture may have", jpeg_of_repeated_scans(1024, kMostJpegScans), nullptr, kGrey},
        {"one scan more", jpeg_of_repeated_scans(1024, kMostJpegScans + 1), "over 100 scans"},
        {"data that inflates to 64 MiB for 256 KiB of pixels", png_inflating_to(256, 64 << 20), "image data"},
        {"a private chunk of 4 MiB", padded_png(small, 4 << 20), nullptr, kRedPixel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.refusal) {
            EXPECT_THAT([&] { Image::decode(bytes_of(c.file)); },
                        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(c.refusal)));
        } else {
            const Image image = Image::decode(bytes_of(c.file));
            EXPECT_EQ(image.at(image.width / 2, image.height / 2), c.middle);
        }
        // The flag is up before decoding starts. Files that were refused above must now answer
        // with DecodingStopped too, so the flag has to be looked at before the refusal is reached.
        const std::atomic<bool> stop = true;
        EXPECT_THROW(Image::decode(bytes_of(c.file), stop), DecodingStopped);
    }
}

TEST(ImageDecoding, APictureTooLargeForTheMemoryLeftIsNoBrokenPicture) {
#if defined(__SANITIZE_ADDRESS__)
    // The address checker's own allocator ends the process when memory runs out, before the decoder can answer.
    GTEST_SKIP() << "the address checker does not let an allocation fail";
#endif
    // In this style the child process starts the test program anew and runs this test from its
    // top, so it writes and reads the file again before it gets to the decoding.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto file = std::filesystem::temp_directory_path() / "nightward-large-picture.png";
    constexpr int kSide = 2600;  // 27 MB of pixels
    Image(kSide, kSide, kRedPixel).save_png(file);
    const std::vector<std::uint8_t> png = read_file_bytes(file);
    std::filesystem::remove(file);

    const auto decode_in_little_memory = [&] {
        // What is mapped now, and room for the file's rows but not for its pixels.
        std::ifstream status("/proc/self/statm");
        std::size_t pages = 0;
        status >> pages;
        // The first number in statm is the mapped size in pages, taken as 4096 bytes each. The 24
        // MiB on top are about 25.2 MB, less than the 2600 * 2600 * 4 bytes of pixels, so their
        // allocation has to fail.
        const rlimit little{pages * 4096 + (24 << 20), RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &little);
        try {
            Image::decode(png);
        } catch (const std::bad_alloc&) {
            // Exit code 0 stands for the wanted exception, 1 for any other error, such as calling
            // the picture broken, and 2 for a decode that succeeded.
            std::fputs("out of memory", stderr);
            std::exit(0);
        } catch (const std::exception& failure) {
            std::fputs(failure.what(), stderr);
            std::exit(1);
        }
        std::exit(2);
    };
    // The memory limit holds for a whole process, so it is set in a child that ends with the
    // check.
    EXPECT_EXIT(decode_in_little_memory(), testing::ExitedWithCode(0), "out of memory");
}

}  // namespace
}  // namespace nw
