/*
 * Checks the palette images and their run-length file format, mostly against exact bytes and
 * indices. Files are built by hand from header numbers and run bytes, then compared with what the
 * encoder writes or fed to the decoder, damaged ones included. The later tests cover how pictures
 * are reduced to a palette and how palettes are built, recoloured and turned into textures.
 */
#include "engine/base/Random.h"
#include "engine/render/Texture.h"
#include "imaging/Drawn.h"

namespace Ruridid {
namespace {

using Bytes = std::vector<uint8_t>;
using testing::ElementsAre;

// Writes the numbers as 32-bit integers and appends the runs as they are. For a whole image the
// numbers are format, down-sampling, width, height, palette size, the colours and the run count; a
// bare compressor's output has just the run count.
Bytes File(std::initializer_list<int> numbers, const Bytes& runs) {
    BinaryWriter writer;
    for (const int number : numbers)
        writer.WriteInt32(number);
    writer.bytes.insert(writer.bytes.end(), runs.begin(), runs.end());
    return writer.bytes;
}

TEST(RGBAColor, PremultipliesTruncatesAndKeepsEveryOpaqueByte) {
    // Premultiplying gives 0.5, 0.25, 0 and 0.5. Times 255 these are 127.5 and 63.75, cut down to
    // 7F and 3F and not rounded up.
    EXPECT_EQ(RGBAColor(Color{1, 0.5f, 0, 0.5f}).Value(), 0x7F3F007Fu);
    // Blending scales the alpha alone: 200 * 100 / 255 is 78.4, cut to 78.
    EXPECT_EQ(RGBAColor(1, 2, 3, 200).Blend(100), RGBAColor(1, 2, 3, 78));
    for (int value = 0; value < 256; ++value) {
        const RGBAColor color(uint8_t(value), 0, 0, 255);
        // Cutting off instead of rounding could lose one level on the way through floats, so every
        // byte value is tried.
        EXPECT_EQ(RGBAColor(color.ToColor()), color) << value;
    }
}

TEST(RLECodecs, WriteTheirExactBytes) {
    // Lengths are stored less one. 300 equal bytes in RLE256 become runs of 256 and 44, written
    // 255 and 43. RLE64 keeps the value in the top two bits, so 2 with length 11 is 0x8A. The
    // adaptive formats give zero a 7-bit length; other values set the top bit and are stored less
    // one. So 3 repeated 40 times in 2Bpp splits into 32 and 8, or 0xDF and 0xC7. A format number
    // of 9 is written like RLE256.
    const struct {
        RLEFormat format;
        uint8_t value;
        size_t length;
        Bytes runs;
        int count;
    } cases[] = {
        {RLEFormat::RLE256, 7, 300, {7, 255, 7, 43}, 2},
        {RLEFormat(9), 7, 1, {7, 0}, 1},
        {RLEFormat::RLE64, 2, 11, {0x8A}, 1},
        {RLEFormat::RLEAdaptive2Bpp, 0, 200, {127, 71}, 2},
        {RLEFormat::RLEAdaptive2Bpp, 3, 40, {0xDF, 0xC7}, 2},
        {RLEFormat::RLEAdaptive4Bpp, 16, 8, {0xFF}, 1},
        {RLEFormat::RLEAdaptive4Bpp, 1, 1, {0x80}, 1},
    };
    for (const auto& each : cases) {
        RLECompressor compressor(RGBAPaletteImage::GetRLELinesWriter(each.format));
        compressor.LoadBytes(Bytes(each.length, each.value));
        EXPECT_EQ(compressor.Compress(), File({each.count}, each.runs)) << int(each.format);
        EXPECT_THROW(compressor.LoadBytes({}), ArgumentError);
    }
}

TEST(PaletteImage, FileKeepsItsLayoutAndAnUnknownFormatNumber) {
    RGBAPaletteImage image(2, 2, {RGBAColor(1, 2, 3, 4), RGBAColor(5, 6, 7, 8)});
    image.SetDownSample(2);
    image(0, 1) = image(1, 1) = 1;
    const Bytes file = image.EncodeToRLE(RLEFormat(9));
    EXPECT_EQ(file, File({9, 2, 2, 2, 2, 0x01020304, 0x05060708, 2}, {0, 1, 1, 1}));
    // Five integers of four bytes precede the palette, so its first colour starts at byte 20,
    // lowest byte first.
    EXPECT_EQ(Bytes(file.begin() + 20, file.begin() + 24), (Bytes{4, 3, 2, 1}));
    EXPECT_EQ(RGBAPaletteImage(file), image);
}

TEST(PaletteImage, RandomImagesSurviveEveryCodecAndOneValueMoreIsRefused) {
    Random random(5);
    // Beside each format stands how many values it can hold. Two bits hold 4, and the adaptive
    // ones hold zero besides their 2 or 4 bits, so 5 and 17.
    for (const auto [format, values] : {std::pair{RLEFormat::None, 256},
                                        {RLEFormat::RLE256, 256},
                                        {RLEFormat::RLE64, 4},
                                        {RLEFormat::RLEAdaptive2Bpp, 5},
                                        {RLEFormat::RLEAdaptive4Bpp, 17}}) {
        for (int round = 0; round < 30; ++round) {
            RGBAPaletteImage image(random.Range(1, 60), random.Range(1, 60), Colors(values));
            image.SetDownSample(random.Range(1, 4));
            // Even rounds make long runs that must be split at a format's limit, odd rounds make
            // runs of a few pixels.
            const int longest = round % 2 ? 3 : 400;
            int value = 0, left = 0;
            for (uint8_t& pixel : image.Cells()) {
                // A draw of n gives a run of n + 1 pixels, as the pixel that draws the value is
                // written too. Starting from zero makes the first pixel draw.
                if (left-- == 0) {
                    value = random.Range(0, values);
                    left = random.Range(0, longest);
                }
                pixel = uint8_t(value);
            }
            ASSERT_EQ(RGBAPaletteImage(image.EncodeToRLE(format)), image) << int(format);
        }
        RGBAPaletteImage tooRich(1, 1, Colors(values + 1));
        // For the small formats this value is in the palette but does not fit the code. With 256
        // values it wraps to 0, so there the refusal has to come from the palette's 257 colours.
        tooRich(0, 0) = uint8_t(values);
        EXPECT_THROW(tooRich.EncodeToRLE(format), ArgumentError) << int(format);
    }
}

TEST(PaletteImage, RefusesFilesThatLieButDropsSurplusRuns) {
    // Most of these change one thing in a good file of one pixel. The huge size would overflow a
    // 32-bit product, and the large one promises 64 million pixels with a run that covers 256.
    const std::pair<const char*, Bytes> files[] = {
        {"empty", {}},
        {"negative width", File({1, 1, -1, 1, 1, 0, 1}, {0, 0})},
        {"huge", File({1, 1, INT_MAX, INT_MAX, 1, 0, 1}, {0, 255})},
        {"large, with one run", File({1, 1, 8000, 8000, 1, 0, 1}, {0, 255})},
        {"no down-sampling", File({1, 0, 1, 1, 1, 0, 1}, {0, 0})},
        {"huge palette", File({1, 1, 1, 1, INT_MAX, 0, 1}, {0, 0})},
        {"huge run count", File({1, 1, 1, 1, 1, 0, INT_MAX}, {0, 0})},
        {"negative run count", File({1, 1, 1, 1, 1, 0, -1}, {0, 0})},
        {"half a run", File({1, 1, 1, 1, 1, 0, 1}, {0})},
        {"too few pixels", File({1, 1, 2, 2, 1, 0, 1}, {0, 2})},
        {"outside the palette", File({1, 1, 1, 1, 1, 0, 1}, {1, 0})},
    };
    for (const auto& [name, file] : files)
        EXPECT_THROW(RGBAPaletteImage{file}, ContentError) << name;
    // The first run covers three pixels where the image has two and is cut short. The second,
    // whose value is not even in the palette, is never needed.
    EXPECT_THAT(RGBAPaletteImage(File({1, 1, 2, 1, 1, 0, 2}, {0, 2, 9, 9})).GetBytes(), ElementsAre(0, 0));
}

TEST(PaletteImage, RecoloursFillsAndBecomesTextures) {
    const RGBAColor half(10, 20, 30, 128), solid(1, 1, 1, 255);
    RGBAPaletteImage image(2, 1, {half, solid, solid});
    image.Fill(RGBAColor(9));
    // Filling with a colour that is not in the palette leaves the pixels at index 0.
    EXPECT_THAT(image.GetBytes(), ElementsAre(0, 0));
    image.Fill(solid);
    image(0, 0) = 0;
    // The solid colour stands at both 1 and 2, and the first match is used.
    EXPECT_THAT(image.ToIndexedTexture()->Pixels().Bytes(), ElementsAre(0, 1));
    image.ReplacePalette({255, 0, 255, 128});
    // The new colour takes over, but the old alpha still scales it: 128 * 128 / 255 gives 64 for
    // the half-transparent entry, and the opaque one gets the full 128.
    EXPECT_THAT(Bitmap::Decode(image.EncodeToPNG(), "").Bytes(), ElementsAre(255, 0, 255, 64, 255, 0, 255, 128));
    image(0, 0) = 3;
    EXPECT_THROW(image.ToTexture(), ArgumentError);
    EXPECT_THROW(image.EncodeToRLE(RLEFormat::RLE256), ArgumentError);
}

TEST(PaletteImage, AWhitePaletteBecomesATextureOfAlphaAloneThatDrawsTheSame) {
    // The last two are not white, but are once premultiplied, as the texture cache finds them.
    RGBAPaletteImage image(3, 2, {RGBAColor(255, 255, 255, 160), RGBAColor(5, 6, 7, 0), RGBAColor(254, 255, 255, 1)});
    image(1, 0) = 1;
    image(2, 1) = 2;
    const std::shared_ptr<Texture> alpha = image.ToTexture();
    EXPECT_EQ(alpha->Pixels().GetFormat(), PixelFormat::Alpha);
    Bitmap full = image.ToBitmap();
    full.PremultiplyAlpha();
    EXPECT_TRUE(std::ranges::equal(alpha->Pixels().Bytes(), full.AlphaOfWhite().value().Bytes()));
    // Row by row the indices are 0, 1, 0 and 0, 0, 2, and each pixel becomes the alpha of its
    // palette entry.
    EXPECT_THAT(alpha->Pixels().Bytes(), ElementsAre(160, 0, 160, 160, 160, 1));

    // The pixel itself is white here; one other entry in the palette is enough to keep all four
    // channels. The second entry stays off-white even when premultiplied, as 250 * 128 / 255 is
    // less than 128.
    for (const RGBAColor other : {RGBAColor(254, 255, 255, 255), RGBAColor(255, 255, 250, 128)}) {
        RGBAPaletteImage coloured(1, 1, {RGBAColor(255, 255, 255, 255), other});
        EXPECT_EQ(coloured.ToTexture()->Pixels().GetFormat(), PixelFormat::Rgba);
    }
    image(0, 0) = 3;
    EXPECT_THROW(image.ToTexture(), ArgumentError);
}

TEST(PaletteReduction, StrayPixelsTakeTheNearestColourOrTheDefaultAtTheEdge) {
    RGBAPalette palette;
    for (const Color& color : {kRed, kBlue, kClear})
        palette.AddColor(RGBAColor(color));
    const RGBAImage drawing = Drawn({"rrrw", "rwbw", "rrrw"});
    // White is not in the palette. The last argument is the index for strays on the border, so the
    // right column becomes 2, while the white inside is matched to a colour. With -1 there is no
    // such index, and the border is matched too.
    EXPECT_EQ(RGBAPaletteImage(drawing, palette, 0, 2).GetBytes(), Indexed({"0002", "0112", "0002"}).GetBytes());
    EXPECT_EQ(RGBAPaletteImage(drawing, palette, 0, -1).GetBytes(), Indexed({"0001", "0110", "0000"}).GetBytes());
    // White is as far from red as from blue, and the later wins.
    EXPECT_THAT(RGBAPaletteImage(Drawn({"w"}), palette, 361, -1).GetBytes(), ElementsAre(1));
    EXPECT_THAT(RGBAPaletteImage(Drawn({"w"}), palette, 360, -1).GetBytes(), ElementsAre(0));
}

TEST(PaletteReduction, EatenPixelsSeeThePictureAsItWasRightNeighbourFirst) {
    RGBAPaletteImage image = Indexed({"11111", "15521", "33335"});
    image.EatColor(image.GetColor(5), image.GetColor(7));
    // Pixel (1, 1) has another 5 to its right, which does not count although it becomes 2 itself,
    // so it takes the 3 from the next row. The 5 in the corner lies on the border and takes the
    // second colour, 7.
    EXPECT_EQ(image, Indexed({"11111", "13221", "33337"}));
}

TEST(Palette, RanksColoursRampsAlphaAndDrawsSwatchesFromTheTop) {
    const RGBAPalette major = RGBAPaletteImage::CreateMajorPalette(Drawn({"wrrbbb"}), 2);
    // Blue covers three pixels, red two and white one, so with room for two colours blue comes
    // first and white is left out.
    EXPECT_EQ(major.GetColorIndex(RGBAColor(kBlue)), 0);
    EXPECT_EQ(major.GetColorIndex(RGBAColor(kWhite)), -1);
    EXPECT_THROW(major.GetColor(2), ArgumentOutOfRangeError);
    EXPECT_EQ(major.GetImage(2, 2, 1, 2, {}), Drawn({"rr", "rr", "br", "br"}));
    EXPECT_THROW(major.GetImage(1, 1, 1, 1, std::array{RGBAColor(kRed), RGBAColor(kBlue)}), InvalidOperationError);

    std::vector<RGBAColor> ramp;
    RGBAPaletteImage::CreateAlphaPalette(5).FillColors(ramp, 9);
    RGBAPaletteImage::CreateAlphaPalette(1).FillColors(ramp, 9);
    // Five steps are i * 255 / 4 cut down. A ramp of one has no step to divide by and gives 0. The
    // second call appends to the first, and a limit of 9 adds no more than there are.
    EXPECT_THAT(ramp,
                ElementsAre(RGBAColor(0), RGBAColor(63), RGBAColor(127), RGBAColor(191), RGBAColor(255), RGBAColor(0)));
}

} // namespace
} // namespace Ruridid
