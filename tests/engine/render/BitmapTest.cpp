#include "engine/base/Errors.h"
#include "engine/render/ShrunkDecoding.h"
#include "engine/render/Texture.h"
#include "support/TestScreen.h"

#include <png.h>

namespace Ruridid {
namespace {

TEST(BitmapTest, SurvivesEncodingTheRightWayUp) {
    Bitmap original(17, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 17; ++x)
            original.Set(x, y, y < 16 ? Color32{200, 30, 30, 100} : Color32{30, 30, 200, 255});

    EXPECT_TRUE(std::ranges::equal(Bitmap::Decode(original.EncodePng(), "png").Bytes(), original.Bytes()));
    const Bitmap jpeg = Bitmap::Decode(original.EncodeJpeg(95), "jpeg");
    EXPECT_EQ(jpeg.Size(), original.Size());
    EXPECT_TRUE(IsNear(jpeg.Get(8, 2), {200, 30, 30, 255}, 6));
}

/// A PNG of two rows, the first at the top, in the kind of pixels that `format` names.
std::vector<uint8_t> Png(uint32_t format, std::vector<uint8_t> pixels, std::vector<uint8_t> colormap = {}) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.format = format;
    image.height = 2;
    image.width = png_uint_32(pixels.size()) / 2 / PNG_IMAGE_PIXEL_SIZE(format);
    image.colormap_entries = png_uint_32(colormap.size() / 4);
    png_alloc_size_t size = 0;
    EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, pixels.data(), 0, colormap.data()));
    std::vector<uint8_t> bytes(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, colormap.data()));
    return bytes;
}

TEST(BitmapTest, ReadsEveryKindOfPngAsColourAndAlpha) {
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, faintBlue{0, 0, 255, 40}, clear{0, 0, 0, 0};
    const struct {
        const char* kind;
        std::vector<uint8_t> png;
        std::array<Color32, 4> topLeftToBottomRight;
    } cases[] = {
        {"grey",
         Png(PNG_FORMAT_GRAY, {0, 90, 200, 255}),
         {{{0, 0, 0, 255}, {90, 90, 90, 255}, {200, 200, 200, 255}, {255, 255, 255, 255}}}},
        {"grey and alpha",
         Png(PNG_FORMAT_GA, {90, 255, 90, 0, 200, 128, 255, 255}),
         {{{90, 90, 90, 255}, {90, 90, 90, 0}, {200, 200, 200, 128}, {255, 255, 255, 255}}}},
        {"colour",
         Png(PNG_FORMAT_RGB, {255, 0, 0, 0, 255, 0, 0, 0, 255, 1, 2, 3}),
         {{red, green, {0, 0, 255, 255}, {1, 2, 3, 255}}}},
        {"palette",
         Png(PNG_FORMAT_RGBA_COLORMAP, {0, 1, 2, 3}, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 40, 0, 0, 0, 0}),
         {{red, green, faintBlue, clear}}},
    };
    for (const auto& [kind, png, expected] : cases) {
        const Bitmap bitmap = Bitmap::Decode(png, kind);
        ASSERT_EQ(bitmap.Size(), Vec2i(2, 2)) << kind;
        EXPECT_THAT((std::array{bitmap.Get(0, 1), bitmap.Get(1, 1), bitmap.Get(0, 0), bitmap.Get(1, 0)}),
                    testing::ElementsAreArray(expected))
            << kind;
    }
}

TEST(BitmapTest, RefusesWhatIsNoPicture) {
    const std::vector<uint8_t> png = Bitmap(8, 8).EncodePng(), jpeg = Bitmap(8, 8).EncodeJpeg();
    const std::vector<uint8_t> cases[] = {
        {}, {1, 2, 3}, {png.begin(), png.begin() + 40}, {jpeg.begin(), jpeg.begin() + 40}};
    for (const std::vector<uint8_t>& bytes : cases)
        EXPECT_THAT([&] { Bitmap::Decode(bytes, "cat.png"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("cat.png")));
}

TEST(BitmapTest, TellsItsSizeFromTheHeaderAlone) {
    const std::vector<uint8_t> png = Bitmap(300, 7).EncodePng(), jpeg = Bitmap(5, 260).EncodeJpeg();
    EXPECT_EQ(Bitmap::SizeOf(png), Vec2i(300, 7));
    EXPECT_EQ(Bitmap::SizeOf(jpeg), Vec2i(5, 260));
    // Enough of the file to hold the frame header is enough.
    EXPECT_EQ(Bitmap::SizeOf({jpeg.begin(), jpeg.begin() + ptrdiff_t(jpeg.size() / 2)}), Vec2i(5, 260));

    std::vector<uint8_t> noSize = png;
    std::fill(noSize.begin() + 16, noSize.begin() + 20, 0);
    const std::vector<uint8_t> cases[] = {
        {}, {1, 2, 3}, {png.begin(), png.begin() + 20}, {jpeg.begin(), jpeg.begin() + 12}, noSize};
    for (const std::vector<uint8_t>& bytes : cases)
        EXPECT_EQ(Bitmap::SizeOf(bytes), std::nullopt);
}

// Decoding leaves a bitmap's bytes as they come before it writes them; one made for drawing into starts clear, though
// the memory that it takes held another picture just before.
TEST(BitmapTest, StartsClearWhereAnotherPictureLay) {
    for (const PixelFormat format : {PixelFormat::Rgba, PixelFormat::Alpha})
        for (int round = 0; round < 3; ++round) {
            {
                Bitmap used(90, 70, format);
                std::ranges::fill(used.Bytes(), 0xab);
            }
            const Bitmap fresh(90, 70, format);
            ASSERT_EQ(fresh.Bytes().size(), 90u * 70u * size_t(format));
            EXPECT_EQ(std::ranges::count(fresh.Bytes(), 0), ptrdiff_t(fresh.Bytes().size()));
        }
}

TEST(BitmapTest, KeepsAWhitePictureAsItsAlphaAlone) {
    Bitmap picture(3, 1);
    picture.Set(0, 0, {255, 255, 255, 255});
    picture.Set(1, 0, {255, 255, 255, 128});
    picture.PremultiplyAlpha();
    const std::optional<Bitmap> alpha = picture.AlphaOfWhite();
    ASSERT_TRUE(alpha);
    EXPECT_EQ(alpha->GetFormat(), PixelFormat::Alpha);
    EXPECT_THAT(alpha->Bytes(), testing::ElementsAre(255, 128, 0));

    // One pixel with the faintest colour keeps the whole picture in colour, wherever it lies.
    for (const Color32 tinted : {Color32{255, 254, 255, 255}, Color32{0, 0, 0, 255}, Color32{255, 255, 250, 255}}) {
        Bitmap coloured = picture;
        coloured.Set(2, 0, tinted);
        EXPECT_FALSE(coloured.AlphaOfWhite());
    }
    EXPECT_FALSE(alpha->AlphaOfWhite());
}

TEST(BitmapTest, ShrinkingAveragesAreas) {
    Bitmap row(3, 1, PixelFormat::Alpha);
    std::ranges::copy(std::array<uint8_t, 3>{255, 255, 0}, row.Bytes().begin());
    const Bitmap shrunk = row.Shrunk({2, 1});
    EXPECT_THAT(shrunk.Bytes(), testing::ElementsAre(255, 85));

    // Halving, as for each mipmap level, gives the rounded mean of each square of four.
    Bitmap picture(6, 4);
    for (size_t i = 0; i < picture.Bytes().size(); ++i)
        picture.Bytes()[i] = uint8_t(i * 37 % 256);
    const Bitmap half = picture.Shrunk({3, 2});
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            for (int channel = 0; channel < 4; ++channel) {
                const auto at = [&](int dx, int dy) { return picture.Row(2 * y + dy)[(2 * x + dx) * 4 + channel]; };
                EXPECT_EQ(half.Row(y)[x * 4 + channel], (at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4);
            }
}

/// A PNG of `size`, top row first, of noisy pixels in any kind that the simple writer knows.
std::vector<uint8_t> NoisyPng(Vec2i size, uint32_t format) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.format = format;
    image.width = png_uint_32(size.x);
    image.height = png_uint_32(size.y);
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = uint8_t(i * 2654435761u >> 13);
    png_alloc_size_t length = 0;
    EXPECT_TRUE(png_image_write_get_memory_size(image, length, 0, pixels.data(), 0, nullptr));
    std::vector<uint8_t> bytes(length);
    EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &length, 0, pixels.data(), 0, nullptr));
    bytes.resize(length);
    return bytes;
}

/// The PNG with only its header, pixels and end, as the content build writes them.
std::vector<uint8_t> Plain(const std::vector<uint8_t>& png) {
    std::vector<uint8_t> plain(png.begin(), png.begin() + 8);
    for (size_t at = 8; at + 8 <= png.size();) {
        const size_t length =
            size_t(png[at]) << 24 | size_t(png[at + 1]) << 16 | size_t(png[at + 2]) << 8 | png[at + 3];
        const std::string kind(png.begin() + ptrdiff_t(at) + 4, png.begin() + ptrdiff_t(at) + 8);
        if (kind == "IHDR" || kind == "IDAT" || kind == "IEND")
            plain.insert(plain.end(), png.begin() + ptrdiff_t(at), png.begin() + ptrdiff_t(at + 12 + length));
        at += 12 + length;
    }
    return plain;
}

// A picture read straight into its smaller size comes out the same to the bit as one decoded whole, premultiplied and
// shrunk, whether it is halved, shrunk by a little or on one side only; a kind that it does not read so, such as one
// that names its colour space, is left to Decode, and a file cut short is named.
TEST(BitmapTest, ReadsAPngStraightIntoItsShrunkSize) {
    const struct {
        Vec2i from, to;
        uint32_t format;
    } cases[] = {
        {{64, 40}, {32, 20}, PNG_FORMAT_RGBA}, {{120, 72}, {100, 60}, PNG_FORMAT_RGBA},
        {{37, 23}, {20, 11}, PNG_FORMAT_RGB},  {{90, 30}, {40, 30}, PNG_FORMAT_RGBA},
        {{50, 50}, {80, 90}, PNG_FORMAT_RGB},
    };
    for (const auto& [from, to, format] : cases) {
        const std::vector<uint8_t> png = Plain(NoisyPng(from, format));
        Bitmap expected = Bitmap::Decode(png, "noise");
        expected.PremultiplyAlpha();
        expected = expected.Shrunk(to);
        const std::optional<Bitmap> shrunk = DecodeShrunkPremultiplied(png, "noise", to);
        ASSERT_TRUE(shrunk) << from.x << "x" << from.y;
        EXPECT_EQ(shrunk->Size(), expected.Size());
        EXPECT_TRUE(std::ranges::equal(shrunk->Bytes(), expected.Bytes())) << from.x << "x" << from.y;
    }
    EXPECT_FALSE(DecodeShrunkPremultiplied(Plain(NoisyPng({20, 20}, PNG_FORMAT_GA)), "grey", {10, 10}));
    EXPECT_FALSE(DecodeShrunkPremultiplied(NoisyPng({20, 20}, PNG_FORMAT_RGBA), "named", {10, 10}));
    std::vector<uint8_t> cut = Plain(NoisyPng({64, 64}, PNG_FORMAT_RGBA));
    cut.resize(cut.size() / 2);
    EXPECT_THAT([&] { DecodeShrunkPremultiplied(cut, "cut.png", {32, 32}); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("cut.png")));
}

/// A JPEG of noisy opaque pixels, as the content build writes a book's pages.
std::vector<uint8_t> NoisyJpeg(Vec2i size) {
    Bitmap pixels(size.x, size.y);
    for (size_t i = 0; i < pixels.Bytes().size(); ++i)
        pixels.Bytes()[i] = i % 4 == 3 ? 255 : uint8_t(i * 2654435761u >> 13);
    return pixels.EncodeJpeg(90);
}

// So is a JPEG, as the picture library decodes it, even one cut short; one whose header is damaged is left to Decode,
// which names it.
TEST(BitmapTest, ReadsAJpegStraightIntoItsShrunkSize) {
    std::vector<uint8_t> cut = NoisyJpeg({120, 72});
    cut.resize(cut.size() * 2 / 3);
    const struct {
        std::vector<uint8_t> jpeg;
        Vec2i to;
    } cases[] = {{NoisyJpeg({64, 40}), {32, 20}},
                 {NoisyJpeg({800, 896}), {500, 560}},
                 {NoisyJpeg({37, 23}), {20, 11}},
                 {NoisyJpeg({90, 30}), {40, 30}},
                 {cut, {100, 60}}};
    for (const auto& [jpeg, to] : cases) {
        const Bitmap expected = Bitmap::Decode(jpeg, "noise").Shrunk(to);
        const std::optional<Bitmap> shrunk = DecodeShrunkPremultiplied(jpeg, "noise", to);
        ASSERT_TRUE(shrunk) << to.x << "x" << to.y;
        EXPECT_EQ(shrunk->Size(), expected.Size());
        EXPECT_TRUE(std::ranges::equal(shrunk->Bytes(), expected.Bytes())) << to.x << "x" << to.y;
    }
    std::vector<uint8_t> damaged = NoisyJpeg({64, 64});
    // The first table of quantisation steps names a table that cannot be.
    const auto table = std::ranges::search(damaged, std::array<uint8_t, 2>{0xFF, 0xDB});
    ASSERT_FALSE(table.empty());
    table.begin()[4] = 0x7F;
    EXPECT_FALSE(DecodeShrunkPremultiplied(damaged, "damaged.jpg", {32, 32}));
    EXPECT_THAT([&] { Bitmap::Decode(damaged, "damaged.jpg"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("damaged.jpg")));
}

TEST(TextureTest, TellsWhichRowsChangedSinceAVersion) {
    Texture texture(Bitmap(8, 100, PixelFormat::Alpha));
    const uint32_t made = texture.Version();
    texture.EditRows(10, 5);
    const uint32_t first = texture.Version();
    texture.EditRows(40, 2);
    EXPECT_EQ(texture.RowsChangedSince(made), std::pair(10, 42));
    EXPECT_EQ(texture.RowsChangedSince(first), std::pair(40, 42));
    EXPECT_EQ(texture.RowsChangedSince(texture.Version()), std::pair(0, 0));

    // A change of the whole, or more changes than are remembered, leaves only what came after them known.
    texture.Edit();
    const uint32_t whole = texture.Version();
    texture.EditRows(3, 1);
    EXPECT_FALSE(texture.RowsChangedSince(first));
    EXPECT_EQ(texture.RowsChangedSince(whole), std::pair(3, 4));
    for (int row = 0; row < 50; ++row)
        texture.EditRows(row, 1);
    EXPECT_FALSE(texture.RowsChangedSince(whole));
    EXPECT_EQ(texture.RowsChangedSince(texture.Version() - 2), std::pair(48, 50));
}

} // namespace
} // namespace Ruridid
