/*
 * Plays the kit's strokes, jigsaws and rubbed pictures with the gestures of a Player. The
 * functions read a widget's state to choose where to touch and to see when it is done, but change
 * it just through the finger. Slips and sway come from the player, so the same code serves careful
 * and clumsy play. A widget that doesn't respond ends the run through the player's failures.
 */
#include "play/driver/KitMoves.h"

#include "kit/imageerase/ImageView.h"
#include "kit/learnwrite/SplineSlider.h"
#include "kit/puzzle/Puzzle.h"

namespace Ruridid::Play {

SplineSlider* OfferedStroke(const Player& player) {
    for (auto* slider : player.All<SplineSlider>())
        if (slider->GetAmount() < 1 && slider->GetThumb().IsActiveAndEnabled() &&
            player.CanTap(slider->GetThumb().Object()))
            return slider;
    return nullptr;
}

void TraceStroke(Player& player, SplineSlider& stroke) {
    const SceneObject& thumb = stroke.GetThumb().Object();
    if (stroke.Object().Find<SplineSliderOneClick>())
        return player.Tap(thumb);

    const auto way = stroke.Object().Get<TovuSpline>().MeasureInWorld(8);
    // Takes the thumb where it is now and moves along the path in steps of 0.3 world units until
    // the given share is reached. On a path of length 4 with until at 0.4 the goal is 1.6, so from
    // the start it makes six moves, the last at 1.8. The finger stays down, so the caller must
    // release it.
    const auto follow = [&](float until, bool steady = false) {
        const float sway = player.IsClumsy() && !steady ? 25 / kPixelsPerUnit : 0;
        player.Press(Player::ScreenPoint(thumb));
        for (float length = stroke.GetAmount() * way.Length(); length < until * way.Length();) {
            length += 0.3f;
            const Vec3 stray(player.Dice().InsideUnitCircle() * sway, 0);
            player.MoveTo(Player::ScreenPoint(way.GetPoint(length).position + stray), 0.05f);
        }
    };
    // Just a long stroke that is less than 40% done can be left halfway. The finger may also
    // wander off before it lifts; the follow below then starts again from wherever the thumb is.
    if (way.Length() > 3 && stroke.GetAmount() < 0.4f && player.Slips()) {
        follow(0.4f);
        if (player.Slips())
            player.MoveTo(Player::ScreenPoint(Vec3(7, -4, 0)), 0);
        player.Release();
        player.Wait(0.2f);
    }
    follow(1);
    player.Release();
    // A clumsy hand, or random taps before, can leave the stroke short of its end; like a child, it then goes on from
    // where the thumb stopped, more carefully.
    if (stroke.GetAmount() < 1) {
        player.Wait(0.2f);
        follow(1, true);
        player.Release();
    }
    player.WaitUntil("the stroke to fill", [&] { return stroke.GetAmount() == 1; }, 1);
}

void SolveJigsaw(Player& player, PuzzleView& jigsaw) {
    const auto& pieces = jigsaw.GetPresenter().model.PuzzleParts();
    const auto place = [](const PuzzlePartView& piece) -> SceneObject& {
        return piece.DragDropPoint().Get<DragDropCorrectReceiver>().CorrectReceiver()->Object();
    };
    for (size_t i = 0; i < pieces.size(); ++i) {
        const SceneObject& item = pieces[i]->DragDropPoint();
        if (!item.Get<DragDrop>().IsEnabled())
            continue;
        // The wrong place is that of the next piece, and the last piece takes that of the first:
        // with 4 pieces, (3 + 1) % 4 is 0.
        if (player.Slips())
            player.Drag(item, place(*pieces[(i + 1) % pieces.size()]));
        if (player.Slips())
            player.DragTo(item, Player::ScreenPoint(Vec3(8, -4, 0)));
        player.Drag(item, place(*pieces[i]));
        // An accepted piece can no longer be dragged, which is also how the loop recognises pieces
        // that are already in place.
        player.Expect(!item.Get<DragDrop>().IsEnabled(), "the piece to be accepted");
        if (i == 0)
            player.Shot("piece");
    }
}

void RubPicture(Player& player, ImageView& picture) {
    const Promise<> freed = picture.GetPresenter().completionSource.promise;
    if (freed.IsCompleted())
        return;
    player.WaitToReach(picture.Object());
    const Rect cover =
        picture.Object().FindInChildren<ImageMeshView>()->Object().Get<MeshRenderer>().WorldBounds().Flat();
    const auto turn = [&](int line) {
        const Vec2 share(line % 2 ? 0.9f : 0.1f, 0.9f - 0.1f * float(line));
        return Player::ScreenPoint(Vec3(cover.min + cover.Size() * share, 0));
    };
    player.Press(turn(0));
    for (int line = 1; line <= 8 && !freed.IsCompleted(); ++line) {
        player.MoveTo(turn(line), 0.4f);
        if (line == 2)
            player.Shot("rubbing");
        // Lifts the finger and puts it back at the same corner, so the rubbing goes on in two
        // strokes without a gap.
        if (player.Slips(0.3f)) {
            player.Release();
            player.Press(turn(line));
        }
    }
    player.Release();
    player.Expect(freed.IsCompleted(), "the picture to be free");
}

} // namespace Ruridid::Play
