#pragma once

#include "core/animation/TriggerAnimator.h"
#include "kit/dragdrop/DragDropReceivers.h"

namespace Ruridid {

class PuzzleExploder;
class PuzzleView;

/// One piece of a jigsaw. Its drag reactions decide where it goes after a drop, and have to stop it from being dragged
/// again once accepted: every accepted drop counts towards the whole.
class PuzzlePartView : public Component {
public:
    SceneObject& DragDropPoint() const { return _dragDrop->Object(); }
    DragDropPosition& GetDragDropPosition() const { return *_dragDropPosition; }

    void IdleAnimation() { _idleAnimator->Run(); }
    /// Makes the piece's present place the one that it returns to.
    void SyncOriginPoint() { _originPoint->SetPosition(_dragDropPosition->GetPosition()); }

    Event<> onComplete, onMistake;

private:
    void OnCreate() override;
    void Refuse(const DragDropReceiverEventArgs& e);
    void Lift(int by);

    Ref<SceneObject> _originPoint;
    Ref<DragDrop> _dragDrop;
    Ref<DragDropReceivers> _receivers;
    Ref<DragDropPosition> _dragDropPosition;
    Ref<TriggerAnimator> _idleAnimator, _completeAnimator;

    BOOST_DESCRIBE_CLASS(PuzzlePartView, (Component), (), (),
                         (_originPoint, _dragDrop, _receivers, _dragDropPosition, _idleAnimator, _completeAnimator))
};

/// The pieces of a jigsaw and how many of them are in place.
class PuzzleModel : public Tracked {
public:
    /// Takes the active pieces on and below the object.
    void SetPuzzleParts(SceneObject& partsParent);
    const std::vector<Ref<PuzzlePartView>>& PuzzleParts() const { return _puzzleParts; }
    /// What a PuzzleExploder scatters, in the order of the pieces.
    std::vector<Ref<DragDropPosition>> PartPositions() const;

    void AddCompletePart();
    void Mistake() { onPartMistake(); }

    /// True for the last piece.
    Event<bool> onPartComplete;
    Event<> onPartMistake, onComplete;

private:
    std::vector<Ref<PuzzlePartView>> _puzzleParts;
    size_t _completeProgress = 0;
};

/// What a game plays a jigsaw through: show it, scatter the pieces, SyncPartsOriginPoints, IdleState, then await
/// `puzzleComplete`.
class PuzzlePresenter : public Tracked {
public:
    explicit PuzzlePresenter(PuzzleView& view);

    void SetPuzzleParts(SceneObject& partsParent) { model.SetPuzzleParts(partsParent); }
    void IdleState();
    void SyncPartsOriginPoints();
    void SetVisible(bool visible);
    Promise<> DanceAsync();
    void CompletePuzzle() const { puzzleComplete.SetResult(); }

    PuzzleView& view;
    PuzzleModel model;
    PromiseCompletionSource<> puzzleComplete;
};

/// Shows and hides a jigsaw, and makes it dance.
class PuzzleAnimator : public Component {
public:
    void SetVisible(bool visible);
    Promise<> DanceAsync() { return _danceAnimator->RunAsync(); }

private:
    std::string _visible = "Visible";
    Ref<TriggerAnimator> _danceAnimator;

    BOOST_DESCRIBE_CLASS(PuzzleAnimator, (Component), (), (), (_visible, _danceAnimator))
};

/// A jigsaw. Without a PuzzleAnimator beside it, it has nothing to show, hide or dance.
class PuzzleView : public Component {
public:
    PuzzlePresenter& GetPresenter();
    void SetVisible(bool visible);
    Promise<> DanceAsync();

private:
    void OnCreate() override { GetPresenter(); }

    Ref<SceneObject> _partsParent;
    std::optional<PuzzlePresenter> _presenter;

    BOOST_DESCRIBE_CLASS(PuzzleView, (Component), (), (), (_partsParent))
};

/// Scatters one jigsaw and waits until it is solved: for trying it out on its own.
class LetterPuzzleScenario : public Component {
public:
    /// Must come before StartScenario.
    void Initialize() { _currentPuzzle = LoadPuzzle(); }
    PuzzlePresenter& LoadPuzzle() const { return _puzzleTest->GetPresenter(); }

    Promise<> StartScenario();
    Promise<> IntroScenario();
    Promise<> OutroScenario();

private:
    Ref<PuzzleView> _puzzleTest;
    Ref<PuzzleExploder> _puzzleExploder;
    Ref<PuzzlePresenter> _currentPuzzle;

    BOOST_DESCRIBE_CLASS(LetterPuzzleScenario, (Component), (), (), (_puzzleTest, _puzzleExploder))
};

} // namespace Ruridid
