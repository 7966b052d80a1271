/*
 * Checks which pixels of a frame are drawn again when it differs from the one before. The earlier
 * tests fill a DrawList by hand, pass it to ChangedAreas::Compare once for each frame, and ask for
 * the boxes or hidden batches of the latest comparison. The last three change a real scene
 * instead, step it, and compare what a screen that knows the frame before draws with what a new
 * screen draws. ChangedAreas carries its memory from one comparison to the next, so the order of
 * the Compare calls matters.
 */
#include "engine/render/ChangedAreas.h"
#include "engine/Engine.h"
#include "engine/render/Coverage.h"
#include "engine/render/Material.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/Texture.h"
#include "support/TestApp.h"
#include "support/TestScreen.h"

#include <numbers>
#include <optional>

namespace Ruridid {
namespace {

using testing::IsEmpty;

/// A unit is 36 pixels, and the world's origin is the screen's middle, (320, 180).
const View kView({0, 0, -10}, Quat(1, 0, 0, 0), {}, {640, 360});
// When a frame has to be drawn whole, Boxes() holds exactly this one box.
const PixelBox kScreen{{0, 0}, {640, 360}};

// The cases fill this by position: place, colour, texture, side. Lengths are in units, so a side
// of 3 is 108 pixels, and an empty pair of braces for the texture means none.
struct Square {
    Vec2 at;
    Color color{1, 1, 1, 0.5f};
    // Not owned: the test that makes the texture keeps it alive while the list is in use.
    const Texture* texture = nullptr;
    float side = 1;
};

/// What the screen draws of the frame, kept from the frames before, is what a new screen draws of it whole.
void ExpectDrawnAsIfWhole(std::optional<TestScreen>& screen, std::string_view label = {}) {
    // The screen that knows the frame before must draw first, since it is thrown away next. The
    // new one has nothing to keep and draws everything; it stays in `screen`, so the next call
    // starts from a frame that was drawn whole.
    const Bitmap inParts = screen->Draw(label);
    screen.reset();
    screen.emplace();
    const Bitmap whole = screen->Draw();
    ASSERT_EQ(inParts.Size(), whole.Size());
    EXPECT_EQ(DifferingPixels(inParts, whole), 0);
}

/// Each square is a renderer's share, translucent unless given an opaque colour.
void Fill(DrawList& list, const std::vector<Square>& squares) {
    // The list is emptied but stays the same object, so a test can pass frame after frame through
    // it. Each Begin starts a new share, which lets the comparison tell one square from another
    // even when they look alike.
    list.Reset(kView);
    for (const Square& square : squares) {
        list.Begin(Mat4(1), nullptr, square.color);
        list.SetTexture(square.texture);
        const Rect rect = Rect::FromCenter(square.at, Vec2(square.side));
        list.AddQuad({Vertex{{rect.min, 0}, {0, 0}}, Vertex{{rect.max.x, rect.min.y, 0}, {1, 0}},
                      Vertex{{rect.max, 0}, {1, 1}}, Vertex{{rect.min.x, rect.max.y, 0}, {0, 1}}});
    }
}

// One box must hold the whole of `box`; several that cover it only together do not count. This is
// the stricter question, asked of places that must be drawn again.
bool Covers(const std::vector<PixelBox>& boxes, const PixelBox& box) {
    return std::ranges::any_of(boxes, [&](const PixelBox& each) { return each.Overlap(box) == box; });
}

// Touching even a part of `box` counts, so a false answer means that no pixel of it is drawn
// again.
bool Meets(const std::vector<PixelBox>& boxes, const PixelBox& box) {
    return std::ranges::any_of(boxes, [&](const PixelBox& each) { return each.Overlaps(box); });
}

/// The pixels of the unit square about a point.
PixelBox PixelsOf(Vec2 at) {
    // The box is 32 pixels wide rather than 36, two fewer on each side, so that rounding at a
    // square's edge does not decide a test. For (-4, 0) the middle is (176, 180) and the box runs
    // from (160, 164) to (192, 196).
    const Vec2i middle = Vec2i(320, 180) + Vec2i(at * 36.f);
    return {middle - 18 + 2, middle + 18 - 2};
}

// Each case draws `before` and then `after` through one ChangedAreas, and looks only at the boxes
// of the second comparison.
TEST(ChangedAreasTest, FindsWhatMovedAppearedOrWentAndLeavesTheRest) {
    const Color kOpaque{1, 1, 1, 1};
    const auto texture = std::make_shared<Texture>(Bitmap(1, 1));
    struct Case {
        const char* name;
        std::vector<Square> before, after;
        /// The places that must be drawn again, and those that must not.
        std::vector<Vec2> changed, kept;
        // Set where the boxes must be the whole screen and nothing else; the lists of places are
        // then left empty.
        bool whole = false;
    };
    // For the squares of side 8 and 5 about the middle, the upper one hides 90 pixels each way and
    // the lower one reaches 144. A place at 3.4 lies 106 to 138 pixels out, within the ring that
    // still shows, and one at 1.5 lies 38 to 70 out, under cover. Where a square moves beneath one
    // of side 3, both its old and its new place are covered, so nothing there is drawn again.
    const Case cases[] = {
        {"nothing changed", {{{-4, 0}}, {{4, 0}}}, {{{-4, 0}}, {{4, 0}}}, {}, {{-4, 0}, {4, 0}}},
        {"one moved", {{{-4, 0}}, {{4, 0}}}, {{{-4, 0}}, {{5, 2}}}, {{4, 0}, {5, 2}}, {{-4, 0}}},
        {"one appeared", {{{-4, 0}}}, {{{-4, 0}}, {{4, 0}}}, {{4, 0}}, {{-4, 0}}},
        {"one went", {{{-4, 0}}, {{4, 0}}}, {{{4, 0}}}, {{-4, 0}}, {{4, 0}}},
        {"a colour changed", {{{-4, 0}}, {{4, 0}}}, {{{-4, 0}, {1, 0, 0, 0.5f}}, {{4, 0}}}, {{-4, 0}}, {{4, 0}}},
        {"a texture changed",
         {{{-4, 0}}, {{4, 0}}},
         {{{-4, 0}, {1, 1, 1, 0.5f}, texture.get()}, {{4, 0}}},
         {{-4, 0}},
         {{4, 0}}},
        {"two swapped places in the order",
         {{{0, 0}}, {{0.5f, 0}, {1, 0, 0, 0.5f}}},
         {{{0.5f, 0}, {1, 0, 0, 0.5f}}, {{0, 0}}},
         {},
         {},
         true},
        {"one moved under an opaque square",
         {{{-4, 0}}, {{0, 0}}, {{0, 0.1f}, kOpaque, {}, 3}},
         {{{-4, 0}}, {{0, -0.1f}}, {{0, 0.1f}, kOpaque, {}, 3}},
         {},
         {{-4, 0}, {0, 0}}},
        {"one moved over an opaque square",
         {{{0, 0.1f}, kOpaque, {}, 3}, {{0, 0}}},
         {{{0, 0.1f}, kOpaque, {}, 3}, {{0, -0.1f}}},
         {{0, 0}},
         {}},
        {"what lies under an opaque square changed",
         {{{0, 0}, {1, 1, 1, 0.5f}, {}, 8}, {{0, 0}, kOpaque, {}, 5}},
         {{{0, 0}, {1, 0, 0, 0.5f}, {}, 8}, {{0, 0}, kOpaque, {}, 5}},
         {{-3.4f, 3.4f}, {3.4f, -3.4f}, {0, 3.4f}, {-3.4f, 0}},
         {{0, 0}, {1.5f, 1.5f}, {-1.5f, -1.5f}}},
        {"what lies under an opaque square changed, and the square too",
         {{{0, 0}, {1, 1, 1, 0.5f}, {}, 8}, {{0, 0}, kOpaque, {}, 5}},
         {{{0, 0}, {1, 0, 0, 0.5f}, {}, 8}, {{0, 0}, {0, 1, 0, 1}, {}, 5}},
         {{-3.4f, 3.4f}, {0, 0}, {1.5f, 1.5f}},
         {}},
        {"one was uncovered",
         {{{0, 0}}, {{0, 0.1f}, kOpaque, {}, 3}},
         {{{0, 0}}, {{5, 0}, kOpaque, {}, 3}},
         {{0, 0}, {5, 0}},
         {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        DrawList list(kView);
        ChangedAreas changes;
        Fill(list, test.before);
        // The first comparison has no earlier frame to go by. It also gives the second one its
        // starting point, so it cannot be left out.
        changes.Compare(list, 1, {});
        EXPECT_EQ(changes.Boxes(), std::vector{kScreen}) << "the first frame is drawn whole";
        // Filling resets the list, so what the earlier frame held must come from what ChangedAreas
        // kept of it.
        Fill(list, test.after);
        changes.Compare(list, 1, {});
        if (test.whole)
            EXPECT_EQ(changes.Boxes(), std::vector{kScreen});
        for (const Vec2& place : test.changed)
            EXPECT_TRUE(Covers(changes.Boxes(), PixelsOf(place))) << place.x << ", " << place.y;
        // Boxes may be joined and grow beyond what changed, but not so far that they reach a place
        // listed here.
        for (const Vec2& place : test.kept)
            EXPECT_FALSE(Meets(changes.Boxes(), PixelsOf(place))) << place.x << ", " << place.y;
        EXPECT_LE(changes.Boxes().size(), ChangedAreas::kMostBoxes);
    }
}

// The list is filled once and never altered, so whatever changes below comes from the other
// arguments of Compare or from Forget.
TEST(ChangedAreasTest, TheViewTheLooksOfTexturesAndForgettingChangeEverything) {
    DrawList list(kView);
    ChangedAreas changes;
    Fill(list, {{{-4, 0}}, {{4, 0}}});
    changes.Compare(list, 1, {});
    // The same list with the same number changes nothing, which also shows that the boxes of the
    // first comparison do not linger.
    changes.Compare(list, 1, {});
    EXPECT_THAT(changes.Boxes(), IsEmpty());
    changes.Compare(list, 2, {});
    EXPECT_EQ(changes.Boxes(), std::vector{kScreen}) << "another view or background";

    // Without this the next comparison would find nothing changed, as the list and the number are
    // the same as before.
    changes.Forget();
    changes.Compare(list, 2, {});
    EXPECT_EQ(changes.Boxes(), std::vector{kScreen});

    // The look of what a batch samples, as the texture cache tells it.
    const auto look = [](uint64_t value) { return [value](const DrawList::Batch&) { return value; }; };
    // The comparisons before this one gave no look at all, so a look of 7 counts as a change
    // though the list is the same; giving 7 once more does not.
    changes.Compare(list, 2, look(7));
    EXPECT_FALSE(changes.Boxes().empty());
    changes.Compare(list, 2, look(7));
    EXPECT_THAT(changes.Boxes(), IsEmpty());
}

// Forty squares stand two units apart in eight columns and five rows. With a side of 1 they leave
// gaps and cover 40 of the screen's 178 square units; with a side of 2 they touch and cover 160,
// which is enough for the whole screen to be drawn.
TEST(ChangedAreasTest, ManyChangesAreJoinedIntoFewBoxesOrTheWholeScreen) {
    for (const float side : {1.f, 2.f}) {
        SCOPED_TRACE(side);
        DrawList list(kView);
        ChangedAreas changes;
        std::vector<Square> squares;
        for (int i = 0; i < 40; ++i)
            squares.push_back({{float(i % 8) * 2 - 7, float(i / 8) * 2 - 4}, {1, 1, 1, 0.5f}, nullptr, side});
        Fill(list, squares);
        changes.Compare(list, 1, {});
        // All of them move up by 0.05 units, or 1.8 pixels, so there are far more separate changes
        // than a few boxes can follow one by one.
        std::vector<Square> moved = squares;
        for (Square& square : moved)
            square.at.y += 0.05f;
        Fill(list, moved);
        changes.Compare(list, 1, {});
        EXPECT_LE(changes.Boxes().size(), ChangedAreas::kMostBoxes);
        if (side == 2)
            EXPECT_EQ(changes.Boxes(), std::vector{kScreen}) << "most of the screen changed";
        // Joining boxes may add pixels but must lose none: the old and the new place of every
        // square still have to lie within one of them.
        for (size_t i = 0; i < squares.size(); ++i) {
            EXPECT_TRUE(Covers(changes.Boxes(), PixelsOf(squares[i].at))) << i;
            EXPECT_TRUE(Covers(changes.Boxes(), PixelsOf(moved[i].at))) << i;
        }
    }
}

// The parts of one renderer that change apart, as its particles do, draw again their own boxes, not the box of all.
TEST(ChangedAreasTest, APartOfARendererThatMovesAloneDrawsOnlyItsOwnPlacesAgain) {
    // A single Begin makes both quads one renderer's share, and the Split before each marks it as
    // a part to be compared by itself. The first part stays at (-6, 0) in both frames.
    const auto fill = [](DrawList& list, Vec2 moving) {
        list.Reset(kView);
        list.Begin(Mat4(1), nullptr, {1, 1, 1, 0.5f});
        for (const Vec2& at : {Vec2(-6, 0), moving}) {
            list.Split();
            const Rect rect = Rect::FromCenter(at, Vec2(1));
            list.AddQuad({Vertex{{rect.min, 0}, {0, 0}}, Vertex{{rect.max.x, rect.min.y, 0}, {1, 0}},
                          Vertex{{rect.max, 0}, {1, 1}}, Vertex{{rect.min.x, rect.max.y, 0}, {0, 1}}});
        }
    };
    DrawList list(kView);
    ChangedAreas changes;
    fill(list, {6, 0});
    changes.Compare(list, 1, {});
    fill(list, {6, 1});
    changes.Compare(list, 1, {});
    EXPECT_TRUE(Covers(changes.Boxes(), PixelsOf({6, 0})));
    EXPECT_TRUE(Covers(changes.Boxes(), PixelsOf({6, 1})));
    EXPECT_FALSE(Meets(changes.Boxes(), PixelsOf({-6, 0})));
    // A box about the whole share would run from -6.5 to 6.5 across and take in this place, as
    // well as the part that did not move.
    EXPECT_FALSE(Meets(changes.Boxes(), PixelsOf({0, 0}))) << "between the two";
    ASSERT_EQ(list.Batches().size(), 1u) << "the parts are still drawn in one call";
    // IsHidden takes the batch's index in the list and a box of pixels. It too must go by the
    // boxes of the parts, since the box of the whole batch includes the middle.
    EXPECT_TRUE(changes.IsHidden(0, PixelsOf({0, 0}))) << "the call draws nothing between them";
    EXPECT_FALSE(changes.IsHidden(0, PixelsOf({-6, 0})));
    EXPECT_FALSE(changes.IsHidden(0, PixelsOf({6, 1})));
}

// IsHidden answers for the latest comparison, and its index follows the order of drawing: batch 0
// is the translucent square below, and batch 1 holds whatever is opaque above it.
TEST(ChangedAreasTest, ABatchIsLeftOutWhereAnOpaqueSquareDrawnAfterItCoversIt) {
    DrawList list(kView);
    ChangedAreas changes;
    Fill(list, {{{0, 0}, {1, 0, 0, 0.5f}, nullptr, 4}, {{0, 0}, {1, 1, 1, 1}, nullptr, 3}});
    changes.Compare(list, 1, {});
    ASSERT_EQ(list.Batches().size(), 2u);
    // The box reaches 16 pixels from the middle and the opaque square 54, so nothing of the lower
    // square shows in it.
    EXPECT_TRUE(changes.IsHidden(0, PixelsOf({0, 0})));
    EXPECT_FALSE(changes.IsHidden(0, kScreen)) << "its edge shows round the square";
    // An opaque batch must not count as covered by itself, or it would vanish from the screen.
    EXPECT_FALSE(changes.IsHidden(1, PixelsOf({0, 0})));
    EXPECT_TRUE(changes.IsHidden(1, PixelsOf({6, 0}))) << "it draws nothing there";

    // Two opaque squares side by side, as the solid cells of a picture are, hide what lies under both.
    Fill(list, {{{0, 0}, {1, 0, 0, 0.5f}, nullptr, 1.8f},
                {{-1, 0}, {1, 1, 1, 1}, nullptr, 2},
                {{1, 0}, {1, 1, 1, 1}, nullptr, 2}});
    changes.Compare(list, 1, {});
    // The two opaque squares share one batch, so there are two batches for three squares, and
    // index 0 is still the translucent one.
    ASSERT_EQ(list.Batches().size(), 2u);
    // The lower square spans -0.9 to 0.9 and the upper ones -2 to 0 and 0 to 2, so neither covers
    // it alone. Asking about the whole screen is fair here, as the lower square draws nothing
    // outside that span.
    EXPECT_TRUE(changes.IsHidden(0, kScreen));
    Fill(list, {{{0, 0}, {1, 0, 0, 0.5f}, nullptr, 1.8f},
                {{-1.1f, 0}, {1, 1, 1, 1}, nullptr, 2},
                {{1, 0}, {1, 1, 1, 1}, nullptr, 2}});
    // The left square now ends at -0.1, which opens a gap 3.6 pixels wide through which the lower
    // one shows.
    changes.Compare(list, 1, {});
    EXPECT_FALSE(changes.IsHidden(0, kScreen)) << "it shows between them";
}

TEST(ChangedAreasTest, WhatChangesUnderTheSmallestOfManyOpaquePicturesIsNotDrawnAgain) {
    // The solid cells of the hills and the ground of a landscape, and a sunset behind one of them that fades in.
    DrawList list(kView);
    ChangedAreas changes;
    // Only the alpha of the lowest square differs between the two frames. It spans -1 to 1 and is
    // covered by the square of side 2.2 alone, since the rows of side 3 begin 2 units above and
    // below the middle. That cover is the smallest of 21 opaque squares, so keeping just the
    // largest ones would miss it.
    for (const float alpha : {0.2f, 0.3f}) {
        std::vector<Square> squares{{{0, 0}, {1, 0.5f, 0, alpha}, nullptr, 2}, {{0, 0}, {1, 1, 1, 1}, nullptr, 2.2f}};
        for (const float y : {-3.5f, 3.5f})
            for (int column = 0; column < 10; ++column)
                squares.push_back({{-7 + 1.5f * float(column), y}, {0, 0.5f, 0, 1}, nullptr, 3});
        Fill(list, squares);
        changes.Compare(list, 1, {});
    }
    EXPECT_THAT(changes.Boxes(), IsEmpty());
}

TEST(ChangedAreasTest, ABigNineSliceWithASolidMiddleHidesWhatChangesBeneathIt) {
    // A card with rounded corners, solid within.
    Bitmap card(300, 300);
    // Only the four corners, six texels square, are clear; the edges between them are as solid as
    // the middle.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x) {
            const bool corner = (x < 6 || x >= 294) && (y < 6 || y >= 294);
            card.Set(x, y, corner ? Color32{0, 0, 0, 0} : Color32{200, 180, 150, 255});
        }
    Bitmap holed = card;
    // A single texel that is not opaque, in the middle slice, must be enough to stop the card from
    // hiding anything. Its colour is halved along with its alpha.
    holed.Set(150, 150, {100, 90, 75, 128});
    struct Case {
        const char* name;
        const Bitmap& pixels;
        /// In units, of 36 pixels.
        Vec2 size;
        Color color;
        // Whether the card keeps the change of wallpaper beneath it from being drawn again.
        bool hides;
    };
    // On the screen of 640x360 the big card takes 576x324 pixels and the small one 288x180. The
    // small card is just as solid, but is expected to be drawn without an opaque part.
    const Case cases[] = {
        {"a big solid card", card, {16, 9}, {1, 1, 1, 1}, true},
        {"a translucent texel in the middle", holed, {16, 9}, {1, 1, 1, 1}, false},
        {"a small card", card, {8, 5}, {1, 1, 1, 1}, false},
        {"a translucent colour", card, {16, 9}, {1, 1, 1, 0.9f}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Coverage coverage = Coverage::Of(test.pixels);
        const auto texture = std::make_shared<Texture>(test.pixels);
        const Picture picture(texture, {}, Vec2(0.5f), kPixelsPerUnit, Vec4(100));
        // The list asks this function what is solid in a texture. It hands out a pointer to the
        // local `coverage`, which therefore has to outlive the list.
        DrawList list(kView, [&](const Texture&) { return &coverage; });
        ChangedAreas changes;
        // The wallpaper is 20 units wide and fills the screen, so its change of colour touches
        // every pixel, and only the card can keep some from being drawn again. The checks below
        // see the second round, as the first is drawn whole.
        for (const Color wallpaper : {Color{1, 1, 1, 0.5f}, Color{1, 0, 0, 0.5f}}) {
            Fill(list, {{{0, 0}, wallpaper, nullptr, 20}});
            list.Begin(Mat4(1), nullptr, test.color);
            list.AddSliced(picture, Rect::FromCenter({}, test.size), 1.f / kPixelsPerUnit);
            changes.Compare(list, 1, {});
        }
        // The solid part of a card that hides is drawn in an opaque batch of its own; the other
        // cards make none.
        EXPECT_EQ(std::ranges::count_if(list.Batches(), [](auto& batch) { return batch.style.opaque; }),
                  test.hides ? 1 : 0);
        // The card's corner lies at pixel (32, 342) and this box runs from (16, 326) to (48, 358),
        // so part of it is outside the card in every case.
        EXPECT_TRUE(Meets(changes.Boxes(), PixelsOf({-8, 4.5f}))) << "about the card's corner";
        EXPECT_EQ(Meets(changes.Boxes(), PixelsOf({0, 0})), !test.hides);
        // This place is under the big card but beside the small one, whose left edge is at pixel
        // 176 while the box ends at 156.
        EXPECT_EQ(Meets(changes.Boxes(), PixelsOf({-5, 2})), !test.hides);
        EXPECT_EQ(Meets(changes.Boxes(), PixelsOf({-7.4f, 0})), !test.hides) << "the side beside the middle";
    }
}

/// A disc of white, with nothing about it, in a square picture.
Bitmap Disc(int side, float radius) {
    // Each texel is judged by its centre, hence the half added to x and y. A radius beyond half
    // the diagonal fills the whole square: for a side of 320 that is about 226.
    Bitmap pixels(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (glm::length(Vec2(x, y) + 0.5f - float(side) / 2) <= radius)
                pixels.Set(x, y, {255, 255, 255, 255});
    return pixels;
}

TEST(ChangedAreasTest, ATurnedRoundPictureChangesTheBoxOfItsCircleRatherThanOfItsCorners) {
    // The second is a full square, as 1000 is more than its corners need. Its reach is the
    // distance to a corner, 160 * 1.414 or about 226, while the disc's stays at its radius.
    const Bitmap round = Disc(320, 150), square = Disc(320, 1000);
    EXPECT_NEAR(Coverage::Of(round).reach, 150, 1);
    EXPECT_NEAR(Coverage::Of(square).reach, 160 * std::numbers::sqrt2_v<float>, 1);
    struct Case {
        const char* name;
        const Bitmap& pixels;
        float turn;
        // Whether the box must come out smaller than that of the turned corners. Upright there is
        // nothing to gain, and a full square reaches into its corners at any angle.
        bool narrowed;
    };
    const Case cases[] = {
        {"a disc turned by 45 degrees", round, std::numbers::pi_v<float> / 4, true},
        {"a disc turned a little", round, 0.2f, true},
        {"an upright disc", round, 0, false},
        {"a square turned by 45 degrees", square, std::numbers::pi_v<float> / 4, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Coverage coverage = Coverage::Of(test.pixels);
        const Picture picture(std::make_shared<Texture>(test.pixels));
        // The coverage is given as the third argument here, not the second as for the card above:
        // it serves to narrow the box of a turned picture, not to find its solid part.
        DrawList list(kView, {}, [&](const Texture&) { return &coverage; });
        list.Begin(glm::rotate(Mat4(1), test.turn, Vec3(0, 0, 1)), nullptr, {});
        // 216 pixels a side, about the screen's middle: the disc's radius is 101 pixels.
        list.AddPicture(picture, Rect::FromCenter({}, Vec2(6)));
        ChangedAreas changes;
        changes.Compare(list, 1, {});
        ASSERT_EQ(changes.BatchBoxes().size(), 1u);
        const PixelBox box = changes.BatchBoxes()[0];
        // The disc's radius on the screen is 150 / 320 * 216 = 101.25 pixels, rounded up. A
        // narrower box would cut off its rim.
        const PixelBox disc{{320 - 102, 180 - 102}, {320 + 102, 180 + 102}};
        EXPECT_EQ(box.Overlap(disc), disc) << "where the disc lies";
        // Half the width of the box about the turned corners: 108 upright, about 127 at 0.2
        // radians and 153 at 45 degrees. A narrowed box must beat that by more than 8 pixels,
        // which still leaves room for the disc's 102.
        const float corners = 108 * (std::abs(std::cos(test.turn)) + std::abs(std::sin(test.turn)));
        const float half = float(box.max.x - box.min.x) / 2;
        if (test.narrowed)
            EXPECT_LT(half, corners - 8);
        else
            EXPECT_GE(half, corners);
    }
}

/// Whatever a frame changes, what it leaves on the screen is what drawing it whole would give.
TEST(ChangedAreasTest, AFrameDrawnInPartsLooksAsIfDrawnWhole) {
    TestApp app{RegisterEngine, {.screenSize = {640, 360}}};
    const auto filled = [](int side, Color32 color) {
        Bitmap pixels(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                pixels.Set(x, y, color);
        return pixels;
    };
    ProvidePicture("square", filled(4, {255, 255, 255, 255}), {{"size", "144,144"}});
    // Solid where it is, so that it is drawn without blending, and covers what lies beneath.
    ProvidePicture("wall", filled(400, {0, 160, 0, 255}), {{"size", "400,400"}});
    // Held in an optional so that ExpectDrawnAsIfWhole can replace it with a new screen after each
    // comparison.
    std::optional<TestScreen> screen(std::in_place);
    app.Load(R"(
Camera: {background: '#000'}
children:
  Sky: {Backdrop: {colors: ['#36c', '#fff']}}
  Cloud: {at: [-5, 2], Sprite: {image: square, color: ['#fff', 0.6]}}
  Under: {at: [3, 0], Sprite: {image: square, color: '#f80'}}
  Wall: {at: [3, 0], Sprite: {image: wall, size: [6, 6]}}
  Ball: {at: [0, -2], Sprite: {image: square, color: ['#f0f', 0.7], size: [1.5, 1.5]}}
  Tinted: {at: [-3, -2], Sprite: {image: square, material: {_Color: '#ff0'}}}
  Cake:
    at: [-6, -2]
    SortingGroup: {}
    Sprite: {image: square, size: [3, 2], color: '#0ff', masking: outside}
    children:
      Bite: {at: [-1, 0], SpriteMask: {image: square, size: [1, 1]}}
      Other: {at: [1.2, 0.5], SpriteMask: {image: square, size: [0.6, 0.6]}}
      Crumb: {at: [0, -0.5], Sprite: {image: square, size: [0.4, 0.4], color: '#a50', masking: inside, order: 1}}
  Crumbs: {at: [-6, -2.4], Sprite: {image: square, size: [0.3, 0.3], color: '#fff', order: 2}}
  Seed: {at: [-6, -1.6], Sprite: {image: square, size: [0.3, 0.3], color: '#f00', order: -1}}
  Window:
    at: [5, 3]
    SortingGroup: {}
    SpriteMask: {image: square, size: [2, 2], clipsChildren: true}
    children: {Bird: {Sprite: {image: square, size: [5, 0.5], color: '#ff0'}}}
  Bee: {at: [7, 3], Sprite: {image: square, size: [0.4, 0.4], color: '#000', order: 3}}
  Sparks:
    at: [0, 2.5]
    Particles: {autoplay: true, rate: 8, prewarm: true, area: [12, 3], speed: [0.2, 2], size: [0.2, 0.5], colors: '#ff0'}
  Veil: {Sprite: {image: square, size: [30, 20], color: ['#000', 0.2], layer: overlay}})");

    // The changes build on one another and their order matters: the wall uncovers what is under it
    // only after that has moved unseen, and the ball is already faded and turned when it goes
    // under the cloud.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"the cloud drifts", [&] { app.Object("Cloud").SetPosition({-4.9f, 2.05f, 0}); }},
        {"what is under the wall moves", [&] { app.Object("Under").SetPosition({3.3f, 0.2f, 0}); }},
        {"the wall moves off it", [&] { app.Object("Wall").SetPosition({6, 0, 0}); }},
        {"the ball fades and turns",
         [&] {
             app.Get<Sprite>("Ball").color.a = 0.3f;
             app.Object("Ball").SetLocalRotation(glm::angleAxis(0.3f, Vec3(0, 0, 1)));
         }},
        {"a material's colour changes", [&] { app.Get<Sprite>("Tinted").OwnMaterial().SetColor("_Color", {0, 1, 1}); }},
        {"the bite moves", [&] { app.Object("Bite").SetPosition({-5.6f, -1.8f, 0}); }},
        // Between the bites of the cake, and beside the window where the bird is wider than it, a box draws what
        // reads the masks without them.
        {"a crumb falls on the cake between its bites", [&] { app.Object("Crumbs").SetPosition({-6, -2.6f, 0}); }},
        {"a seed moves under the cake between its bites", [&] { app.Object("Seed").SetPosition({-6.1f, -1.7f, 0}); }},
        {"a bee passes the bird outside the window", [&] { app.Object("Bee").SetPosition({7.1f, 2.9f, 0}); }},
        {"the bird flies in the window", [&] { app.Object("Bird").SetPosition({5.3f, 3, 0}); }},
        {"the ball goes under the cloud",
         [&] {
             // The ball needs both the place and the lower order, as it would otherwise be drawn
             // over the cloud, which comes earlier in the scene.
             app.Object("Ball").SetPosition({-5, 2, 0});
             app.Get<Sprite>("Ball").order = -1;
         }},
        {"the cloud is switched off", [&] { app.Object("Cloud").SetActive(false); }},
        {"the veil thickens", [&] { app.Get<Sprite>("Veil").color.a = 0.5f; }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        // The scene advances just once for each change, and both drawings follow that one step, so
        // the particles stand in the same places in each of them.
        app.Step();
        ExpectDrawnAsIfWhole(screen);
    }
}

/// A turned round picture is drawn again only within the box of its circle, which holds all that it shows, also drawn
/// small from its smaller copies.
TEST(ChangedAreasTest, ATurningRoundPictureLooksAsIfDrawnWhole) {
    TestApp app{RegisterEngine, {.screenSize = {640, 360}}};
    // A sharp rim, where a box too small would leave the last frame's pixels.
    Bitmap sun = Disc(320, 156);
    // The outer six texels of the disc and a strip at its left take another colour. The strip
    // makes a turn visible inside the disc, which would otherwise look the same at any angle.
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 320; ++x)
            if (const float far = glm::length(Vec2(x, y) + 0.5f - 160.f); far <= 156 && (far > 150 || x < 40))
                sun.Set(x, y, {200, 40, 0, 255});
    ProvidePicture("sun", sun, {{"size", "320,320"}});
    std::optional<TestScreen> screen(std::in_place);
    app.Load(R"(
Camera: {background: '#000'}
children:
  Sky: {Backdrop: {colors: ['#36c', '#fff']}}
  Sun: {at: [-3, 0], Sprite: {image: sun, size: [7, 7], color: ['#fff', 0.8]}}
  Small: {at: [5, 1], Sprite: {image: sun, size: [1.2, 1.2]}})");

    struct Turn {
        const char* name;
        const char* object;
        // In radians, and the object's whole rotation rather than an addition to the last one.
        float angle;
    };
    // About 45 degrees the box holds the circle most tightly, in the frame before and after alike.
    const Turn turns[] = {
        {"the sun turns", "Sun", 0.76f},         // just short of 45 degrees
        {"it turns on", "Sun", 0.8f},            // just past
        {"it turns back upright", "Sun", 0},     // the box of the quad
        {"the small sun turns", "Small", 0.76f}, // drawn from its smaller copies
        {"and turns on", "Small", 0.8f},
    };
    // The first turn meets a screen that has drawn nothing yet and so is drawn whole both times;
    // the narrowed boxes come into play from the second turn on, at 0.8 after 0.76.
    for (const auto& [name, object, angle] : turns) {
        SCOPED_TRACE(name);
        app.Object(object).SetLocalRotation(glm::angleAxis(angle, Vec3(0, 0, 1)));
        app.Step();
        ExpectDrawnAsIfWhole(screen, name);
    }
}

/// A wallpaper that drifts under a panel is drawn again only round the panel, and what that leaves is what drawing
/// the frame whole would give, also while the panel itself moves, changes or lets the wallpaper through.
TEST(ChangedAreasTest, AWallpaperDriftingUnderAPanelLooksAsIfDrawnWhole) {
    TestApp app{RegisterEngine, {.screenSize = {640, 360}}};
    Bitmap pattern(16, 16);
    // Checks of four texels a side, so that even a small shift of the pattern changes pixels along
    // their edges.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            pattern.Set(x, y, (x / 4 + y / 4) % 2 ? Color32{255, 255, 255, 255} : Color32{40, 60, 200, 255});
    // Drawn at two texels to a pixel, as a border is, so that its smaller copies are sampled too.
    Bitmap card(300, 300);
    // Solid only inside a rim of four texels and away from the corners of 16, so the panel may
    // hide the wallpaper in its inner part but not at its outline.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x) {
            const int fromEdge = std::min({x, y, 299 - x, 299 - y});
            const bool corner = (x < 16 || x >= 284) && (y < 16 || y >= 284);
            card.Set(x, y,
                     corner || fromEdge < 4 ? Color32{0, 0, 0, uint8_t(fromEdge * 30)} : Color32{230, 210, 170, 255});
        }
    ProvidePicture("pattern", pattern, {{"size", "16,16"}});
    ProvidePicture("card", card, {{"size", "150,150"}, {"border", "50,50,50,50"}});
    std::optional<TestScreen> screen(std::in_place);
    app.Load(R"(
Camera: {background: '#000'}
children:
  Sky: {Backdrop: {colors: ['#36c', '#fff']}}
  Wallpaper:
    Sprite: {image: pattern, size: [20, 12], color: ['#fff', 0.3], material: {shader: scroll, repeat: true}}
  Panel: {Sprite: {image: card, size: [14, 8]}}
  Ball: {at: [2, 1], Sprite: {image: pattern, size: [1, 1], color: '#f80'}})");

    float drift = 0;
    // The wallpaper's quad stays where it is and only its material's offset grows, so the change
    // has to be noticed from the material. The offset adds up over the steps, so no frame repeats
    // an earlier one.
    const auto drifts = [&] {
        drift += 0.013f;
        app.Get<Sprite>("Wallpaper").OwnMaterial().SetVector("_UVOffset", {drift, drift / 2, 0, 0});
    };
    // The panel takes 504x288 of the 640x360 pixels, leaving a border of wallpaper round it. Most
    // steps shift the wallpaper in the same frame as the panel, so pixels that were hidden before
    // and show now must be drawn with the new offset.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the wallpaper drifts under the panel", drifts},
        {"and again", drifts},
        {"the ball on the panel moves", [&] { app.Object("Ball").SetPosition({2.4f, 0.7f, 0}); }},
        {"the panel moves", [&] { drifts(), app.Object("Panel").SetPosition({0.6f, -0.3f, 0}); }},
        {"the panel changes colour", [&] { drifts(), app.Get<Sprite>("Panel").color = {1, 0.8f, 0.8f, 1}; }},
        {"the panel lets the wallpaper through", [&] { drifts(), app.Get<Sprite>("Panel").color = {1, 1, 1, 0.6f}; }},
        {"the panel is solid again", [&] { drifts(), app.Get<Sprite>("Panel").color = {1, 1, 1, 1}; }},
        {"the panel goes under the wallpaper", [&] { drifts(), app.Get<Sprite>("Panel").order = -1; }},
        {"the panel is switched off", [&] { drifts(), app.Object("Panel").SetActive(false); }},
    };
    // The first step only sets the starting frame, as the screen is new; "and again" is the first
    // drift that can be drawn in parts.
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        app.Step();
        ExpectDrawnAsIfWhole(screen, name);
    }
}

} // namespace
} // namespace Ruridid
