/*
 * Rubs out covers made of a vertex grid and checks the colours left in the mesh, the completion
 * and the rubbing sound. The first two tests call the cover's presenter directly, with rays and
 * time steps of their own; the last drives a whole picture by finger, and there the picture must
 * be shown before rubbing has an effect.
 */
#include "kit/KitFixture.h"
#include "kit/imageerase/ImageView.h"

#include "engine/audio/AudioMixer.h"
#include "engine/physics/Collider.h"

namespace Ruridid {
namespace {

using Erasing = KitFixture;

// Starts in front of the cover and looks along z, so it meets the plane z = 0 exactly at (x, y).
Ray Through(float x, float y) {
    return {{x, y, -10}, {0, 0, 1}};
}

TEST_F(Erasing, TheCoverFadesSteeplyNearTheFingerAndNeverReturns) {
    Stage("  Cover: {MeshRenderer: {}, ImageMeshView: {}}");
    const ImageMeshPresenter& cover = app.Get<ImageMeshView>("Cover").GetPresenter();
    EXPECT_EQ(cover.Erase(1, 0), 0);
    EXPECT_NEAR(cover.Erase(1, 1.2f), 0.107f, 0.001f);
    EXPECT_EQ(cover.Erase(1, 2), 1);
    // The formula alone gives about 0.107 at this distance; the lower alpha of 0.05 is kept, so a
    // later, more distant stroke can't bring the cover back.
    EXPECT_EQ(cover.Erase(0.05f, 1.2f), 0.05f);
}

TEST_F(Erasing, MoreThanHalfOfTheVerticesCompleteItOnce) {
    Stage(R"(
  Cover:
    MeshRenderer: {}
    ImageMeshView: {_gridCells: 9, _gridSize: 9, _distance: 0.5}
    ImageMeshAutoComplete: .)");
    ImageMeshPresenter& cover = app.Get<ImageMeshView>("Cover").GetPresenter();
    cover.FillMeshByColor({});
    int completions = 0;
    app.Get<ImageMeshAutoComplete>("Cover").onComplete += [&] { ++completions; };
    // Nine cells give 10 vertices a side, one unit apart from -4.5 to 4.5; vertex 50 is column 0,
    // row 5, at (-4.5, 0.5). The erasing distance of 0.5 is below that spacing, so a wipe clears
    // one vertex.
    const auto wipe = [&](int vertex) {
        const int column = vertex % 10, row = vertex / 10;
        cover.UpdateColorsByRay(Through(float(column) - 4.5f, float(row) - 4.5f));
        cover.Update(1);
    };
    // These are 51 of 100 vertices, just over half, but the completion is reported only during the
    // wipes that follow.
    for (int vertex = 0; vertex <= 50; ++vertex)
        wipe(vertex);
    EXPECT_EQ(completions, 0);
    wipe(0);
    wipe(0);
    EXPECT_EQ(completions, 1);
    // The 49 vertices that no ray touched are cleared too.
    EXPECT_THAT(app.Get<MeshRenderer>("Cover").mesh.colors, testing::Each(Color{1, 1, 1, 0}));
}

TEST_F(Erasing, RubbingSoundsWhileTheFingerMovesAndEndsWithTheCover) {
    Stage("  Picture: {use: templates/kit/erase-picture}");
    ImagePresenter& picture = app.Get<ImageView>("Picture").GetPresenter();
    const auto isRubbing = [] { return !AudioMixer::Current().Playing().empty(); };
    Drag({-2, 0}, {2, 0});
    EXPECT_THAT(app.Get<MeshRenderer>("Cover").mesh.colors, testing::Each(Color())) << "it is still hidden";

    const Promise<> shown = picture.animator->Show();
    ASSERT_TRUE(app.RunUntil([&] { return shown.IsCompleted(); }, 1));
    Press({-2.5f, 2.5f});
    MoveTo({2.5f, 2.5f});
    EXPECT_TRUE(isRubbing());
    // A move of 0.002 units in a frame counts as resting, so the sound stops with the finger still
    // down.
    MoveTo({2.502f, 2.5f}, 1);
    EXPECT_FALSE(isRubbing());

    // Zigzags down from y = 2.5 to -2.5, ending at the left on odd lines and at the right on even
    // ones. The finger isn't lifted afterwards, so it is the completion that stops the sound.
    for (int line = 1; line <= 5; ++line)
        MoveTo({line % 2 ? -2.5f : 2.5f, 2.5f - float(line)}, 12);
    EXPECT_TRUE(picture.completionSource.promise.IsCompleted());
    EXPECT_FALSE(app.Get<ImageView>("Picture").DragCollider().IsEnabled());
    EXPECT_FALSE(isRubbing());
}

} // namespace
} // namespace Ruridid
