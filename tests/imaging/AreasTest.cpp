/*
 * Checks how a picture is split into areas, how room for a label is found inside one, and how
 * outlines are traced. Pictures are written as rows of characters, the first row being y 0, and
 * rectangles and bounds include their last pixel. Where an answer is hard to write by hand, random
 * pictures are used, from fixed seeds so that a failure repeats.
 */
#include "engine/base/Random.h"
#include "imaging/Drawn.h"
#include "imaging/pixels/LargestEmptyRect.h"
#include "imaging/pixels/PixelsIndexGraph.h"
#include "imaging/shapes/ContourTracer.h"
#include "imaging/shapes/PixelsGraph.h"
#include "imaging/shapes/TextRectInitializer.h"

namespace Ruridid {
namespace {

using testing::ElementsAre;

TEST(PixelsIndexGraph, JoinsByEdgesInRowOrderAndGrowsByOneRing) {
    const PixelsIndexGraph graph(Indexed({"100", "010", "000"}));
    std::vector<PixelsIndexArea> areas = graph.BuildAreas();
    ASSERT_EQ(areas.size(), 3u);
    // The two pixels of index 1 touch only at a corner and stay apart, while the seven zeros join
    // round the edge. Areas come in the order in which their first pixel is met, row by row.
    EXPECT_EQ(areas[1].nodes.size(), 7u);
    EXPECT_EQ(areas[1].originBounds, (PixelsAreaBounds{0, 0, 2, 2}));
    EXPECT_EQ(areas[2].originBounds, (PixelsAreaBounds{1, 1, 1, 1}));
    graph.ExpandArea(areas[0].nodes);
    graph.ExpandArea(areas[2].nodes);
    using Node = PixelIndexNode;
    // The corner pixel has just two neighbours inside the picture, so it grows to three. Growth
    // takes no notice of other areas: both grown areas now hold the pixels at 1, 0 and 0, 1.
    EXPECT_EQ(areas[0].nodes.size(), 3u);
    EXPECT_THAT(areas[2].nodes, ElementsAre(Node{1, 1, 1}, Node{0, 1}, Node{2, 1}, Node{1, 0}, Node{1, 2}));
}

TEST(PixelsGraph, SplitsAtLinesAndTransparencyButNotAtColours) {
    const auto areas = PixelsGraph(Drawn({"rb#rr", "rb#b.", "..w.."}), 0.99f, 16).BuildAreas(0, 0, kBlack);
    // The line and the clear pixels cut out three areas. The left one has two red and two blue
    // pixels, the right one two red and one blue.
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_EQ(areas[0].color, kBlue) << "of two equally frequent colours, the later";
    EXPECT_EQ(areas[1].color, kRed);
    EXPECT_EQ(areas[1].CreateTrimmedImage(), Drawn({"rr", "b."}));
    EXPECT_FALSE(PixelsGraph(Drawn({"."}), 0.99f, 255).CompareColors(kRed, kBlack));
}

TEST(PixelsGraph, AreasGrowOverEachOtherAndTheirBoundsPastThePicture) {
    const PixelsGraph graph(Drawn({".......", ".......", "..r#b..", ".......", "......."}), 0.99f, 16);
    const auto areas = graph.BuildAreas(2, 2, kBlack);
    ASSERT_EQ(areas.size(), 2u);
    // Growing by two steps along edges makes a diamond of 1 + 4 + 8 = 13 pixels, across the line
    // and into the other area. From 2, 2 it spans 0 to 4, and the margin of 2 widens that to -2 to
    // 6.
    EXPECT_EQ(areas[0].nodes.size(), 13u);
    EXPECT_EQ(areas[1].nodes.size(), 13u);
    EXPECT_EQ(areas[1].color, kBlue);
    EXPECT_EQ(areas[0].originBounds, (PixelsAreaBounds{-2, -2, 6, 6}));
}

/// The best rectangle for square labels among the pixels of index 1.
ColoringRotationRect BestSquare(const RGBAPaletteImage& image, Vec2 aspect = {1, 1}, RangeInteger angles = {}) {
    ColoringRect bounds;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image(x, y) == 1)
                bounds.Expand({x, y});
    const LargestEmptyRectAspectSquareCalc calc(aspect);
    const ILargestEmptyRectSquareCalc* const calcs[] = {&calc};
    return LargestEmptyRectBuilder(image, {1, kRed, bounds}).Build(angles, 15, calcs).at(0);
}

TEST(LabelPlacement, PrefersTheWiderOfEqualPlaces) {
    const RGBAPaletteImage corner = Indexed({"0000000", "0111111", "0111111", "0110000", "0110000", "0110000"});
    // Both arms of the shape hold a square of 2, so the 6 by 2 arm wins by its width. A label
    // twice as tall as it is wide takes the upright arm instead, with 4 of its 5 rows.
    EXPECT_EQ(BestSquare(corner).rect, ColoringRect({1, 1}, {6, 2}));
    EXPECT_EQ(BestSquare(corner, {1, 2}).rect, ColoringRect({1, 1}, {2, 4}));
    EXPECT_EQ(BestSquare(Indexed({"00", "01"})).rect, ColoringRect({1, 1}, {1, 1}));
}

TEST(LabelPlacement, FindsTheLargestSquareOfNothingButTheArea) {
    Random random(8);
    for (int round = 0; round < 40; ++round) {
        RGBAPaletteImage image(12, 9, Colors(2));
        // One larger each way than the picture, so that the first row and column have neighbours
        // to look at.
        PixelGrid<int> sides(13, 10);
        int largest = 0;
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 12; ++x) {
                image(x, y) = random.Value() < 0.85f;
                // Holds the side of the largest square that ends at this pixel: one more than the
                // least of its three neighbours, or 0 outside the area. Neighbours of 2, 1 and 3
                // give 2.
                sides(x + 1, y + 1) = image(x, y) * (1 + std::min({sides(x, y), sides(x + 1, y), sides(x, y + 1)}));
                largest = std::max(largest, sides(x + 1, y + 1));
            }
        }
        const ColoringRect rect = BestSquare(image).rect;
        EXPECT_EQ(std::min(rect.Width(), rect.Height()), largest);
        for (int y = rect.Min().y; y <= rect.Max().y; ++y)
            for (int x = rect.Min().x; x <= rect.Max().x; ++x)
                ASSERT_EQ(image.At(x, y), 1);
    }
}

TEST(LabelPlacement, TurnsToFollowARisingBand) {
    RGBAPaletteImage image(100, 100, Colors(2));
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            image(x, y) = std::abs(x - y) < 14;
    const auto [rect, angle] = BestSquare(image, {4, 1}, {-60, 60});
    EXPECT_EQ(angle, 45);
    // The band reaches 14 / √2, about 9.9 pixels, to either side of the diagonal, so just under 20
    // is the most that could fit across it.
    EXPECT_GE(rect.Height(), 18);
    EXPECT_NEAR(rect.Center().x, rect.Center().y, 3);
}

TEST(LabelPlacement, NumberSquareNeedsWhollyOpaquePixels) {
    using namespace TextRectInitializer;
    EXPECT_EQ(GetNumberRect(std::vector(100, Color32{0, 0, 0, 255}), 10, 10), (NumberRect{0.5f, 0.4f, 0.8f, 0.8f}));
    EXPECT_EQ(GetNumberRect(std::vector(100, Color32{0, 0, 0, 254}), 10, 10), NumberRect());
    // Sizes are fractions of each side: 2 pixels are 0.5 of the width of 4 but 0.2 of the height
    // of 10, so the place is square in pixels. A single step below full opacity, as above, gives
    // none.
    EXPECT_EQ(GetNumberRect(std::vector(40, Color32{0, 0, 0, 255}), 4, 10), (NumberRect{0.5f, 0.8f, 0.5f, 0.2f}));
}

TEST(AreaInfo, ANewImportKeepsOnlyTheLabelsPlacedByHand) {
    const auto label = [](int angle) { return ColoringTextRect({{0, 0}, {9, 9}}, angle, {1, 1}); };
    ColoringTextRect manual = label(1);
    manual.SetMode(ColoringTextMode::Manual);
    AreaInfo area(1, kRed), fresh(2, kBlue);
    area.SetTextBounds({manual, label(2)});
    fresh.SetTextBounds({label(3), label(4), label(5)});
    area.UpdateArea(fresh);
    const auto turned = [](int angle) { return testing::Property(&ColoringTextRect::Angle, angle); };
    // Labels are matched by position: the manual one keeps the first place against 3, and the
    // automatic 2 gives way to 4. An import without labels, as below, removes even the manual one.
    EXPECT_THAT(area.TextBounds(), ElementsAre(turned(1), turned(4), turned(5)));
    EXPECT_EQ(area.Id(), 2);
    area.UpdateArea({});
    EXPECT_TRUE(area.TextBounds().empty());
    // Pixels 0 to 9 have their centre at 5, so the result is (5 - 50) / 100 and (5 - 25) / 100.
    EXPECT_EQ(manual.GetLocalSpriteCenter(100, 50, 100), Vec2(-0.45f, -0.2f));
}

TEST(ContourTracer, ABlockIsItsFourCornersAboutThePivot) {
    const std::string none = "........", row = ".#####..";
    ContourTracer tracer;
    tracer.Trace(Drawn({none, none, row, row, row, row, none, ".......#"}), {1, 0}, 2, 3, 0.99f, 0.5f);
    ASSERT_EQ(tracer.PathCount(), 1);
    // A pivot of 1 is the last pixel, 7, so columns 5 and 1 become (5 - 7) / 2 = -1 and (1 - 7) /
    // 2 = -3. The lone pixel in the last row gives no path.
    EXPECT_THAT(tracer.GetPath(0), ElementsAre(Vec2(-1, 1), Vec2(-1, 2.5f), Vec2(-3, 2.5f), Vec2(-3, 1)));
    // The same tracer is used again, so the path from the first picture must be gone.
    tracer.Trace(Drawn({none}), {}, 1, 3, 0.99f, 0.5f);
    EXPECT_EQ(tracer.PathCount(), 0);
}

TEST(ContourTracer, ADiscKeepsFewPointsAllOnItsRim) {
    ContourTracer tracer;
    const auto paint = [](int x, int y) { return std::hypot(x - 50, y - 50) <= 40 ? kBlack : kClear; };
    tracer.Trace(RGBAImage(RGBAImage::From(101, 101, paint)), {0.5f, 0.5f}, 1, 3, 0.99f, 0.5f);
    ASSERT_EQ(tracer.PathCount(), 1);
    EXPECT_THAT(tracer.GetPath(0).size(), testing::AllOf(testing::Ge(8u), testing::Le(60u)));
    for (const Vec2& point : tracer.GetPath(0))
        EXPECT_NEAR(glm::length(point), 39.3f, 0.8f);
}

TEST(ContourTracer, SurvivesLaceThatLeavesItsStackEmpty) {
    std::vector pictures{Drawn({"..#...", ".#.#..", "#.#.#.", ".###.."})};
    Random random(2);
    for (int i = 0; i < 300; ++i)
        pictures.emplace_back(RGBAImage::From(7, 6, [&](int, int) { return random.Value() < 0.5f ? kBlack : kClear; }));
    for (const RGBAImage& picture : pictures) {
        ContourTracer tracer;
        // With no pivot offset and a scale of 1, path points are pixel coordinates and can be
        // looked up in the picture.
        tracer.Trace(picture, {}, 1, 3, 0.99f, 0.5f);
        for (int i = 0; i < tracer.PathCount(); ++i)
            for (const Vec2& point : tracer.GetPath(i))
                ASSERT_EQ(picture.At(int(point.x), int(point.y)), kBlack);
    }
}

} // namespace
} // namespace Ruridid
