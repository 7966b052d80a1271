/*
 * Checks the full-colour image operations and the distance field generator on tiny drawn pictures
 * whose results can be worked out by hand. The generator is also run on random shapes and compared
 * with a slow search over all pixels, which shares no code with it. Blank, undecodable and
 * out-of-range input is covered along the way.
 */
#include "engine/base/Random.h"
#include "imaging/Drawn.h"
#include "imaging/pixels/TovuSdfGenerator.h"

namespace Ruridid {
namespace {

TEST(RGBAImage, ResamplesByCoverage) {
    const RGBAImage half = Drawn({"rbrr", "rbrr"}).DownSample(2, kWhite);
    EXPECT_THAT(half.GetPixels(), testing::ElementsAre(Color{0.5f, 0, 0.5f, 1}, kRed));
    // Each new pixel covers 10 / 3 old ones. The first takes three red and a third of a blue one,
    // so its red is 3 / 3.333 = 0.9.
    EXPECT_NEAR(Drawn({"rrrbbbbbbb"}).Resize(3, 1, kWhite)(0, 0).r, 0.9f, 1e-5f);
    EXPECT_EQ(Drawn({"r"}).Resize(3, 3, kWhite), Drawn({"rrr", "rrr", "rrr"}));
    // The middle column would be 2.5, and goes to the even one.
    EXPECT_EQ(Drawn({"r.b#.w", "......"}).DownSampleNearestNeighbour(2), Drawn({"rbw"}));
    EXPECT_EQ(half.DownSample(1, kWhite), half);
}

TEST(RGBAImage, CropsBlursAndFilters) {
    EXPECT_EQ(Drawn({"rb", "w#"}).Crop(-1, -1, 3, 3, kClear), Drawn({"...", ".rb", ".w#"}));
    RGBAImage blurred = Drawn({"w."}).SimpleBlur(kClear);
    // A pixel counts twice and its four neighbours once, six in all, with the given colour
    // standing in beyond the border. The white pixel keeps 2 / 6 and passes on 1 / 6.
    EXPECT_FLOAT_EQ(blurred(0, 0).a, 2.f / 6);
    EXPECT_FLOAT_EQ(blurred(1, 0).a, 1.f / 6);
    blurred.SquareAlphaFilter();
    // The filter gives 1 - (1 - a) squared, so an alpha of 1 / 3 becomes 1 - 4 / 9.
    EXPECT_FLOAT_EQ(blurred(0, 0).a, 5.f / 9);
    EXPECT_THROW(blurred.At(2, 0), ArgumentOutOfRangeError);
}

TEST(RGBAImage, TrimsToItsContentAndRefusesABlankOfAnySize) {
    RGBAImage image(100, 100);
    image(10, 20) = image(12, 25) = kRed;
    ContentBounds bounds;
    const RGBAImage padded = image.SetTransparentPaddings(32, 0.9f, kClear, true, bounds);
    // The content spans 3 by 6 pixels, and 32 more on every side make 67 by 70. The reported size
    // is the difference of the outer pixels, 2 by 5, and so one less each way.
    EXPECT_EQ(Vec2i(padded.Width(), padded.Height()), Vec2i(67, 70));
    EXPECT_EQ(padded(32, 32), kRed);
    EXPECT_EQ(bounds.position, Vec2i(10, 20));
    EXPECT_EQ(bounds.size, Vec2i(2, 5));
    for (const int side : {1, 4, 100})
        EXPECT_THROW(RGBAImage(side, side).SetTransparentPaddings(32, 0.9f, kClear, true, bounds),
                     TransparentImageException);
}

TEST(RGBAImage, SurvivesPngAndThrowsForWhatDoesNotDecode) {
    const RGBAImage image = Drawn({"rb.", "w#r"});
    EXPECT_EQ(RGBAImage(image.EncodeToPNG()), image);
    EXPECT_GT(RGBAImage(Drawn({"rr"}).EncodeToJPG(90))(0, 0).r, 0.95f);
    EXPECT_THROW(RGBAImage(std::vector<uint8_t>{1, 2, 3}), ContentError);
}

/// A few discs and boxes, with `samples` squared samples to a pixel.
RGBAImage Blobs(Random& random, int samples) {
    // The ranges keep every shape at least 2 pixels inside the 48 by 42 image, so none is cut off
    // at the border.
    std::vector<Vec3> blobs;
    for (int i = 0; i < 4; ++i)
        blobs.emplace_back(random.Range(12.f, 36.f), random.Range(12.f, 30.f), random.Range(4.f, 10.f));
    const auto covers = [&](Vec2 point) {
        // The first entry is drawn as a box, which gives the shapes corners and straight edges
        // besides the discs' curves.
        const Vec2 inBox = glm::abs(point - Vec2(blobs[0]));
        return std::max(inBox.x, inBox.y) < blobs[0].z ||
               std::ranges::any_of(blobs, [&](Vec3 blob) { return glm::distance(point, Vec2(blob)) < blob.z; });
    };
    return RGBAImage(RGBAImage::From(48, 42, [&](int x, int y) {
        // Alpha is the share of sample points covered. One sample gives hard edges, more give
        // partly covered edge pixels.
        int hits = 0;
        for (int i = 0; i < samples * samples; ++i)
            hits += covers(Vec2(x, y) + (Vec2(i % samples, i / samples) + 0.5f) / float(samples));
        return kRed.WithAlpha(float(hits) / float(samples * samples));
    }));
}

/// From a pixel's centre to the nearest pixel on the other side of the edge, less half a pixel; positive inside.
float BruteForceDistance(const RGBAImage& image, int x, int y) {
    const bool isInside = image(x, y).a >= 0.5f;
    // Squared whole numbers keep the search exact until the one root at the end. The image needs
    // pixels on both sides of the edge, or this would stay at its starting value.
    int least = INT_MAX, i = 0;
    for (const Color& other : image.Cells()) {
        const int dx = i % image.Width() - x, dy = i / image.Width() - y;
        if ((other.a >= 0.5f) != isInside)
            least = std::min(least, dx * dx + dy * dy);
        ++i;
    }
    return (std::sqrt(float(least)) - 0.5f) * (isInside ? 1.f : -1.f);
}

TEST(DistanceField, AgreesWithBruteForceWithinAPixel) {
    Random random(3);
    for (const int samples : {1, 1, 3, 4}) {
        // The field has 0.5 on the edge and reaches 64 pixels either way, so taking off 0.5 and
        // multiplying by 128 turns it back into pixels.
        const RGBAImage source = Blobs(random, samples), field = TovuSdfGenerator::Generate(source, 64, 64, 32);
        for (int y = 0; y < source.Height(); ++y)
            for (int x = 0; x < source.Width(); ++x)
                ASSERT_NEAR((field(x, y).a - 0.5f) * 128, BruteForceDistance(source, x, y), 1) << x << ", " << y;
    }
}

TEST(DistanceField, SaturatesAndCopesWithSlivers) {
    const auto alphas = [](const std::vector<std::string>& rows, float reach) {
        std::vector<float> found;
        const RGBAImage field = TovuSdfGenerator::Generate(Drawn(rows), reach, reach, reach);
        for (const Color& color : field.Cells())
            found.push_back(color.a);
        return found;
    };
    using testing::ElementsAre;
    EXPECT_THAT(alphas({"rr", "rr"}, 32), testing::Each(1));
    EXPECT_THAT(alphas({"..", ".."}, 32), testing::Each(0));
    // The edge lies half a pixel from both centres, and a reach of 32 each way spreads over 64.
    EXPECT_THAT(alphas({"r.", "r."}, 32), ElementsAre(0.5f + 0.5f / 64, 0.5f - 0.5f / 64, testing::_, testing::_));
    // A reach of zero must not divide by zero and acts like 1: half a pixel is then 0.25 from the
    // middle, and a pixel and a half runs into 0 or 1.
    EXPECT_THAT(alphas({"r", "r", ".", "."}, 0), ElementsAre(1, 0.75f, 0.25f, 0));
}

TEST(DistanceField, FillSpreadsColourButNotAlpha) {
    const RGBAImage filled = WithFilledTransparency(Drawn({"..r.b"}), 0.9f);
    // Clear pixels take the colour of their nearest filled ones but stay clear; the one midway
    // between red and blue gets an even mix. With nothing filled there is no colour to spread, and
    // the picture stays as it was.
    EXPECT_THAT(filled.GetPixels(),
                testing::ElementsAre(kRed.WithAlpha(0), kRed.WithAlpha(0), kRed, Color{0.5f, 0, 0.5f, 0}, kBlue));
    EXPECT_EQ(WithFilledTransparency(Drawn({".."}), 0.9f), Drawn({".."}));
}

} // namespace
} // namespace Ruridid
