/*
 * Loads small YAML scenes into a running test app, lets it step, and then checks the imaging
 * components from outside: by the colour of single pixels drawn to a test screen, or by the state
 * left in sprites, materials and object positions. Errors that components log are collected by the
 * app, and the tests take them out to count or match them. Changes made from a test mostly need a
 * step, and for pixels also a draw, before they can be seen, so the order of change, step, draw
 * and check matters. Expected positions and offsets are worked out by hand from the numbers in the
 * scene text.
 */
#include "engine/render/Picture.h"
#include "engine/ui/Canvas.h"
#include "imaging/Drawn.h"
#include "imaging/ImagingFixture.h"
#include "imaging/sprites/Alignment.h"
#include "imaging/sprites/JpgImages.h"
#include "imaging/sprites/MaterialHelpers.h"
#include "imaging/sprites/PictureEdge.h"
#include "imaging/sprites/SpriteScroll.h"
#include "support/TestScreen.h"

namespace Ruridid {
namespace {

struct JpgImages : ImagingFixture {
    // The base class has built the app by the time this body runs, so the bytes are in place
    // before a test loads a scene that names them. JPEG is lossy even at quality 95, which is why
    // colours from these pictures are compared with a tolerance.
    JpgImages() {
        Provide("red.bytes", Drawn({"rrrr", "rrrr"}).EncodeToJPG(95));
        Provide("blue.bytes", Drawn({"bb"}).EncodeToJPG(95));
        // Sixteen black pixels and then sixteen white ones put the edge on a border between JPEG's
        // blocks of 8 pixels, so compression does not blur one half into the other.
        Provide("halves.bytes", Drawn({"################wwwwwwwwwwwwwwww"}).EncodeToJPG(95));
        Provide("broken.bytes", {1, 2, 3});
    }
};

TEST_F(JpgImages, AnImageSwapsPicturesOnOneMaterialAndShowsNothingWithoutOne) {
    app.Load(R"(
children:
  Camera: {at: [0, 0, -10], Camera: {background: black}}
  Canvas:
    Canvas: {}
    children: {Page: {TovuUIJpgImage: {size: [200, 200]}, TovuUIJpgImageOptions: red}}
)");
    TestScreen screen;
    auto& image = app.Get<TovuUIJpgImage>("Page");
    const Material* material = &image.RenderingMaterial();
    // Goes through a whole swap: new bytes in the options, a reload, a step and a draw. It leaves
    // the drawing on the screen, so further pixels can be read after the call.
    const auto shown = [&](std::string_view address) {
        image.Options().SetJpgTexture(Assets::Current().TryLoad<BytesAsset>(address));
        image.ReloadTexture();
        app.Step();
        screen.Draw();
        return screen.At(0, 0);
    };
    // Held weakly, so that the test itself does not keep the first texture alive. Once another
    // picture is shown it must have expired, which proves that the image lets go of what it
    // replaces.
    const std::weak_ptr first = image.GetTexture();
    EXPECT_PRED3(IsNear, shown("blue"), (Color32{0, 0, 255, 255}), 5);
    EXPECT_TRUE(first.expired());
    // The fixture provides nothing under this name, so the black background has to show through
    // and not the blue picture from the call before.
    EXPECT_EQ(shown("none"), (Color32{0, 0, 0, 255}));
    EXPECT_PRED3(IsNear, shown("red"), (Color32{255, 0, 0, 255}), 5);
    shown("halves");
    // The right side must be white and the left black, more than 240 of 255 levels apart, so a
    // mirrored or flat picture fails here.
    EXPECT_GT(screen.At(1, 0).r - screen.At(-1, 0).r, 240);
    EXPECT_EQ(shown("broken"), (Color32{0, 0, 0, 255}));
    // One error for the whole sequence: the bytes that do not decode are reported, while the
    // missing picture two swaps earlier is not.
    EXPECT_EQ(app.TakeErrors().size(), 1u);
    // Compares addresses: after five swaps, two of them to nothing, it is still the same material
    // object.
    EXPECT_EQ(&image.RenderingMaterial(), material);
}

TEST_F(JpgImages, APageDecodesAheadOnlyWhileItIsShown) {
    // The closed contents of a book behind its cover are given their pictures too, and must not hold them decoded.
    app.Load(R"(
children:
  Camera: {at: [0, 0, -10], Camera: {background: black}}
  Open:
    Canvas: {}
    children: {Shown: {TovuUIJpgImage: {size: [200, 200]}, TovuUIJpgImageOptions: red}}
  Closed:
    Canvas: {enabled: false}
    children: {Unseen: {TovuUIJpgImage: {size: [200, 200]}, TovuUIJpgImageOptions: red}}
)");
    TestScreen screen;
    screen.Draw();
    std::vector<const Texture*> announced;
    // Subscribed after the first draw, so that loading the red pictures from the scene does not
    // get into the list.
    App::Current().Get<PictureLoads>().loaded += [&](const Texture& texture) { announced.push_back(&texture); };
    // Swaps the picture without a step or a draw, so whatever is announced by the time this
    // returns was announced during the reload. The raw pointer serves to tell textures apart and
    // is not followed.
    const auto give = [&](const char* name, const char* address) {
        auto& image = app.Get<TovuUIJpgImage>(name);
        image.Options().SetJpgTexture(Assets::Current().TryLoad<BytesAsset>(address));
        image.ReloadTexture();
        return image.GetTexture().get();
    };
    const Texture* shown = give("Shown", "blue");
    const Texture* unseen = give("Unseen", "blue");
    // Both images were given the same bytes, yet just the one on the enabled canvas has been
    // announced.
    EXPECT_THAT(announced, testing::ElementsAre(shown));

    // Enabling the canvas, with one step and one draw, is enough for the waiting picture to be
    // loaded, and it is added behind the first.
    app.Get<Canvas>("Closed").SetEnabled(true);
    app.Step();
    screen.Draw();
    EXPECT_THAT(announced, testing::ElementsAre(shown, unseen));
    EXPECT_PRED3(IsNear, screen.At(0, 0), (Color32{0, 0, 255, 255}), 5);
    // A further draw must not load either picture again, so the count stays at two.
    screen.Draw();
    EXPECT_EQ(announced.size(), 2u);
}

TEST_F(JpgImages, SpritesGetTheirPictureOrLogAndStayEmpty) {
    app.Load(R"(
children:
  Whole: {Sprite: {}, TovuSpriteJpg: [red, 2]}
  Extra: {Sprite: ui/star, TovuSpriteAdditionalJpgTexture: [blue, _Skin]}
  BrokenWhole: {Sprite: ui/star, TovuSpriteJpg: broken}
  BrokenExtra: {Sprite: ui/star, TovuSpriteAdditionalJpgTexture: broken}
)");
    app.Step();
    // The red picture is 4 by 2 pixels and the scene gives 2 beside it, so it is 4 / 2 = 2 units
    // wide and 2 / 2 = 1 high, centred on the object.
    EXPECT_EQ(app.Get<Sprite>("Whole").LocalRect(), (Rect{{-1, -0.5f}, {1, 0.5f}}));
    EXPECT_EQ(app.Get<Sprite>("Extra").material->GetTexture("_Skin")->Size(), Vec2i(2, 1));
    // A picture that fails to decode takes away the star that the sprite had, and a failing
    // additional texture switches its sprite off. The two errors counted below belong to these
    // two.
    EXPECT_FALSE(app.Get<Sprite>("BrokenWhole").image);
    EXPECT_FALSE(app.Get<Sprite>("BrokenExtra").IsEnabled());
    EXPECT_EQ(app.TakeErrors().size(), 2u);
}

using Scrolling = ImagingFixture;

TEST_F(Scrolling, TextureOffsetsWrapWithTheirSignWhateverTheScale) {
    ProvidePicture("strip", Bitmap(288, 72), {{"size", "288,72"}});
    app.Load(R"(
children:
  Driven: {scale: 3, Sprite: strip, SpriteUVOffset: {}}
  Sideways: {Sprite: strip, SpriteUVScrollX: {_worldVelocity: 5}}
  Slanting: {Sprite: strip, SpriteUVScroll: {_worldVelocity: [1, -0.5]}}
)");
    // Reads what reached the shader: the offset as a share of the picture's size, where the
    // component's own offset is in world units.
    const auto written = [&](const char* name) { return app.Get<Sprite>(name).material->GetVector("_UVOffset"); };
    auto& driven = app.Get<SpriteUVOffset>("Driven");
    // The expected values treat the strip as 4 units by 1. The remainder of -9 / 4 is -1 and that
    // of 2.5 / 1 is 0.5, each with the sign it came with, and -1 / 4 gives the -0.25 in the
    // material. The object's scale of 3 must not count: a width of 12 would leave -9 as it is.
    driven.SetWorldOffset({-9, 2.5f});
    driven.UpdateScroll();
    app.Step(60);
    EXPECT_EQ(driven.WorldOffset(), Vec2(-1, 0.5f));
    EXPECT_EQ(written("Driven"), Vec4(-0.25f, 0.5f, 0, 0));
    // Sixty steps at velocity 5 are expected to come to 5 units, which wraps to 1, a quarter of
    // the strip's 4. The tolerance of 0.03 leaves room for about one step more or less, since 5 /
    // 60 / 4 is 0.021.
    EXPECT_NEAR(written("Sideways").x, 0.25f, 0.03f);
    EXPECT_NEAR(written("Slanting").y, -0.5f, 0.01f);
}

/// A box 10 wide and of no height, with one item.
std::string Box(const std::string& scroll, const std::string& x) {
    // The caller's text becomes the component's name, so one scene serves several kinds of scroll.
    // The item lies at y 1 while the box lies at y 0, so a scroll that pulled it into the box on
    // that axis would be noticed.
    return scroll + R"(: {_startPosition: Start, _finishPosition: Finish, _itemsRoot: Item}
children:
  Start: {at: [0, 0]}
  Finish: {at: [10, 0]}
  Item: {Sprite: ui/star, Food: {}, at: [)" +
           x + ", 1]}";
}

TEST_F(Scrolling, ItemsComeRoundAgainAndAFlatBoxLeavesThatAxisAlone) {
    for (const char* scroll : {"BackgroundHorizontalScroll", "BackgroundScroll"}) {
        app.Load(Box(scroll, "9.5"));
        app.Step(60);
        // One unit on from 9.5 is 10.5, and less the box's width of 10 that is 0.5. The y must be
        // exactly 1, since wrapping by a height of zero has no meaningful result.
        EXPECT_NEAR(app.Object("Item").Position().x, 0.5f, 0.03f) << scroll;
        EXPECT_EQ(app.Object("Item").Position().y, 1) << scroll;
    }
}

TEST_F(Scrolling, AnOffsetIsBroughtIntoTheBoxHoweverLargeAndWhateverTheBox) {
    app.Load(Box("FoodScroll", "5"));
    auto& scroll = app.Get<BackgroundScrollOffset<Food>>();
    // Each row holds the offset given, the offset kept and the item's x. The item starts at 5, so
    // -3 is kept as 7, and 5 + 7 = 12 wraps to 2. An offset of exactly 10 stays 10 while -10
    // becomes 0, and both leave the item at 5. Infinity must end as 0 and not as NaN.
    for (const auto [given, kept, x] :
         {std::array{-3.f, 7.f, 2.f}, {23, 3, 8}, {10, 10, 5}, {-10, 0, 5}, {1e10f, 10, 5}, {INFINITY, 0, 5}}) {
        scroll.SetWorldOffset({given, -1});
        scroll.UpdateScroll();
        // The rows run on one scroll without a reload, so each offset counts from the item's start
        // and not from where the last row left it: after the row that ends at 2, 23 gives 5 + 3 =
        // 8. The y of -1 is dropped because the box has no height.
        EXPECT_EQ(scroll.WorldOffset(), Vec2(kept, 0)) << given;
        EXPECT_NEAR(app.Object("Item").Position().x, x, 1e-4f) << given;
    }
}

using Alignment = ImagingFixture;

TEST_F(Alignment, HoldsItsDistanceFromAnEdgeInAnyWindowAndThroughEitherLens) {
    for (const char* perspective : {"false", "true"}) {
        app.Load(std::string("children:\n  Camera: {at: [2, 0, -10], tag: MainCamera, Camera: {perspective: ") +
                 perspective + R"(}}
  Corner: {at: [0, 0, 3], AlignToCamera: {_alignX: right, _alignValueX: -1, _alignY: top, _alignValueY: -2}}
  Placed: {at: [1, -4], AlignToCamera: {_alignY: bottom, _lockByEditor: true}}
  Lost: {at: [1, 1], AlignToCamera: {_cameraTag: Other, _alignX: left}}
)");
        // The scene stays loaded while the window changes from a wide shape to 4:3, so the objects
        // have to be aligned again and not just once at the start.
        for (const Vec2i& size : {Vec2i(2400, 1080), Vec2i(1024, 768)}) {
            app->SetScreenSize(size);
            app.Step();
            const View view = View::Current();
            // The edge is measured at the object's own depth of 3. Through a perspective lens the
            // visible rectangle grows with depth, so the one at depth 0 would give another corner.
            EXPECT_LT(glm::distance(app.Object("Corner").Position(), Vec3(view.VisibleRect(3).max - Vec2(1, 2), 3)),
                      1e-3f);
            // No distance is given for this one; it has to stay one unit above the bottom edge, as
            // it was placed. Its x stays 1, because it names no alignment on that axis.
            EXPECT_LT(glm::distance(app.Object("Placed").Position(), Vec3(1, view.VisibleRect().min.y + 1, 0)), 1e-3f);
            // No camera in the scene carries the tag it asks for, so it must stay where it was
            // put.
            EXPECT_EQ(app.Object("Lost").Position(), Vec3(1, 1, 0));
        }
    }
}

TEST_F(Alignment, DistributesAlongTheChosenAxesAndNoiseVariesWhatItIsGiven) {
    app.Load(R"(
NoiseScaleModule: {_scale: [1, [2, 2]]}
NoiseOffsetModule: {_offsetX: [1, [1, 1]], _offsetY: [1, [0, 0]]}
NoiseFlipXModule: {}
children:
  Start: {at: [0, 5]}
  Finish: {at: [10, 7]}
  Row: {DistributeChilds: {_start: Start, _finish: Finish, _axisFilter: axis-x}, repeat: {count: 3, step: [0, 1]}}
  Single: {DistributeChilds: {_start: Start, _finish: Finish}, children: {Only: {at: [3, 3]}}}
)");
    app.Step();
    SceneObject& middle = app.Object("Item2");
    // Three children share the way from x 0 to x 10, which gives 0, 5 and 10. The filter leaves y
    // alone, so the repeat's steps of 0, 1 and 2 remain and not the 5 to 7 of the end points.
    EXPECT_EQ(middle.Position(), Vec3(5, 1, 0));
    EXPECT_EQ(app.Object("Item3").Position(), Vec3(10, 2, 0));
    // A single child has no spacing to share out, as dividing by one less than the count would
    // divide by zero, so it keeps its place.
    EXPECT_EQ(app.Object("Only").Position(), Vec3(3, 3, 0));

    float u = 0;
    // Looks for an input whose noise value is 1 and not 0, in place of a fixed number that would
    // depend on the noise formula.
    while (NoiseIndex::GetNoiseValue(u, 1, 2) != 1)
        u += 0.37f;
    for (const SpawnModule* module : app.Object(".").FindAll<SpawnModule>())
        module->Apply(u, middle);
    // The scale and offset ranges have equal ends, so they yield 2, 1 and 0 for any u. The minus
    // on x comes from the flip, and the offset moves x from 5 to 6.
    EXPECT_EQ(middle.LocalScale(), Vec3(-2, 2, 2));
    EXPECT_EQ(middle.Position(), Vec3(6, 1, 0));
}

using PictureEdges = ImagingFixture;

TEST_F(PictureEdges, AnEdgeDrawsItsPictureAsItIsShownNowAndWithoutOneIsNamedOnce) {
    // One copy, half a unit to the right of a red picture two units wide, on white.
    app.Load(R"(
children:
  Camera: {at: [0, 0, -10], Camera: {background: white}}
  Picture:
    SortingGroup: {}
    Sprite: {image: ui/pixel, size: [2, 2], color: '#f00'}
    children:
      Edge: {at: [0.5, 0], Sprite: {order: -1, color: black, material: {shader: silhouette}}, PictureEdge: {}}
)");
    TestScreen screen;
    Sprite& picture = app.Get<Sprite>("Picture");
    // Steps before drawing, so that the edge can follow what was just changed on its picture. The
    // checks that read the screen directly rely on the drawing left by the last call.
    const auto edge = [&] {
        app.Step();
        screen.Draw();
        return screen.At(1.25f, 0);
    };
    // The picture spans x -1 to 1 and its copy -0.5 to 1.5, so 1.25 is covered by the copy alone,
    // 0.75 by both, and -1.25 by neither.
    EXPECT_EQ(edge(), (Color32{0, 0, 0, 255}));
    EXPECT_PRED3(IsNear, screen.At(0.75f, 0), (Color32{255, 0, 0, 255}), 3) << "under the picture";
    EXPECT_EQ(screen.At(-1.25f, 0), (Color32{255, 255, 255, 255}));

    // Black at half strength over white gives 128, although the edge's own colour was not touched.
    picture.color.a = 0.5f;
    EXPECT_PRED3(IsNear, edge(), (Color32{128, 128, 128, 255}), 3) << "it fades with its picture";
    picture.color.a = 1;
    // With a picture one unit wide the copy spans 0 to 1, so 1.25 falls outside it and shows the
    // background.
    picture.size = {1, 2};
    EXPECT_EQ(edge(), (Color32{255, 255, 255, 255})) << "it takes its picture's box";
    picture.size = {2, 2};
    picture.SetEnabled(false);
    EXPECT_EQ(edge(), (Color32{255, 255, 255, 255})) << "it goes with its picture";
    picture.SetEnabled(true);
    EXPECT_EQ(edge(), (Color32{0, 0, 0, 255}));

    // Without a picture above it, it is named once and then stays empty.
    app.Load("children: {Edge: {Sprite: ui/pixel, PictureEdge: {}}}");
    EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Edge has no picture above it")));
    app.Step(3);
    // The check before has already emptied the error list, so this one sees just what the three
    // steps might have added.
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
    EXPECT_FALSE(app.Get<Sprite>("Edge").image);
}

using MaterialHelpers = ImagingFixture;

TEST_F(MaterialHelpers, FeedTheirShaders) {
    ProvidePicture("halves", Drawn({"rrbb"}).ToBitmap(), {{"size", "4,1"}});
    app.Load(R"(
children:
  Camera: {at: [0, 0, -10], Camera: {background: black}}
  Turned:
    at: [-4, 0]
    rotation: 90
    Sprite: {image: ui/pixel, size: [4, 4], material: {shader: pattern, repeat: true, _Pattern: halves, _Tiling: 0.25}}
    TovuSpriteMaterialTextureTransform: {}
  Lit:
    at: [4, 0]
    Sprite: {image: ui/pixel, size: [4, 4], material: {shader: spotlight, _Radius: 1}}
    TovuSpriteMaterialCenter: {}
)");
    app.Step();
    TestScreen screen;
    screen.Draw();
    // The picture's halves differ along x, so red above and blue below at one x mean that the
    // pattern has turned with its sprite.
    EXPECT_PRED3(IsNear, screen.At(-4, 1), (Color32{255, 0, 0, 255}), 5);
    EXPECT_PRED3(IsNear, screen.At(-4, -1), (Color32{0, 0, 255, 255}), 5);
    EXPECT_EQ(screen.At(4, 0), (Color32{255, 255, 255, 255}));
    // This point is still on the sprite, which spans x 2 to 6, but it is 1.5 from the centre and
    // so beyond the radius of 1. A light centred on the world's origin would miss the sprite and
    // fail the check before.
    EXPECT_EQ(screen.At(5.5f, 0), (Color32{0, 0, 0, 255}));
}

TEST_F(MaterialHelpers, GroupsAndPackersReachTheirSprites) {
    Assets::Current().Provide("shared.yaml", "{_HeightMin: 1, _HeightMax: 5}");
    app.Load(R"(
TovuMaterialsColor: {_color: red, _materials: [shared]}
GrassSpritesPackH: {}
SpritesBlendGroup: {_alpha: 0.5}
RenderersGroup: {}
children:
  Camera: {Camera: {}}
  Blade: {at: [0, 2], Sprite: {material: shared}}
  Veil: {Sprite: {}, VignetingSprite: Camera}
  Word: {Text: {}}
)");
    app.Step();
    // Two components meet in one colour. Blue carries the height within the material's range, (2 -
    // 1) / (5 - 1) = 0.25, and alpha comes from the blend group.
    EXPECT_EQ(app.Get<Sprite>("Blade").color, (Color{1, 1, 0.25f, 0.5f}));
    EXPECT_EQ(app.Get<Sprite>("Blade").material->GetColor("_Color"), Color::Parse("red"));
    EXPECT_EQ(app.Get<Sprite>("Veil").color, (Color{1, 1, 1, 0.5f}));
    EXPECT_NEAR(app.Get<Sprite>("Veil").size.x, 17.878f, 0.001f);
    // The blend group changes sprites and leaves texts opaque, while the renderers group below
    // switches texts off as well.
    EXPECT_EQ(app.Get<Text>("Word").color.a, 1);
    app.Get<RenderersGroup>().SetEnabled(false);
    EXPECT_FALSE(app.Get<Text>("Word").IsEnabled());
}

TEST_F(MaterialHelpers, FurFeelsAMoveForTenSteps) {
    SceneObject& bone = app.Load("{MeshRenderer: {}, TovuFur: {listenBone: ., scale: 2}}");
    // Lets the fur run with its bone at rest first, so that the jump below is the one movement it
    // feels.
    app.Run(1);
    bone.SetPosition(Vec2(1, 0));
    std::vector<float> forces;
    app->On(FramePhase::PhysicsStep) +=
        [&] { forces.push_back(bone.Get<MeshRenderer>().material->GetVector("_ForceGlobal").x); };
    ASSERT_TRUE(app.RunUntil([&] { return forces.size() == 11; }));
    // The force points against the move. It holds at -10 for six steps, then shrinks by 2 a step
    // and reaches 0 on the eleventh, which is why eleven values are awaited.
    EXPECT_THAT(forces, testing::ElementsAre(-10, -10, -10, -10, -10, -10, -8, -6, -4, -2, 0));
}

} // namespace
} // namespace Ruridid
