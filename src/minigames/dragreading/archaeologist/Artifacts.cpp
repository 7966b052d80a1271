/*
 * Hides the pieces of an artifact behind randomly chosen gaps of the text, shows a found piece
 * flying to the progress bar, and finally has the pieces dragged together.
 * ArtifactReceiverController puts a rock and a find layer on the chosen receivers, and the find
 * layers share one animator. ArtifactPuzzleScenario must be initialized first, since that picks
 * the artifact used by the other steps. Its end is signalled by a promise that OnApplyReceiver
 * completes with the last piece.
 */
#include "minigames/dragreading/archaeologist/Artifacts.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/Timeline.h"
#include "core/async/TweenAwaiter.h"
#include "core/components/ParticlesTrigger.h"
#include "core/util/Collections.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/input/Raycaster.h"
#include "engine/render/Sprite.h"
#include "kit/dragdrop/DragDropPosition.h"
#include "minigames/framework/hints/TapAndDragHints.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"

#include <numeric>

namespace Ruridid::Minigames::Archaeologist {

// Moves both the stored origin and the drag position to the given object, and applies the position
// at once so that the piece does not start from its old place.
void ArtifactPart::SetOriginPoint(const SceneObject& origin) {
    _originPoint->SetPosition(origin.Position());
    _dragDropPosition->SetPosition(origin.Position());
    _dragDropPosition->ApplyPositionImmediately();
}

void ArtifactPart::ApplyAnimation() {
    _applyAnimator->Run();
}

std::shared_ptr<Picture> ArtifactPart::Sprite() const {
    return _mainSprite->image;
}

// Compares addresses, so a drag object that belongs to none of the pieces gives null.
// OnApplyReceiver relies on this to ignore it.
ArtifactPart* ArtifactView::GetPart(const DragDrop& dragDrop) const {
    for (const Ref<ArtifactPart>& part : _parts)
        if (&part->GetDragDrop() == &dragDrop)
            return part.Get();
    return nullptr;
}

// Reverses the parenting done in SetupPuzzle: the piece leaves its slot and belongs to the
// artifact's root again.
void ArtifactView::ReturnPartParent(ArtifactPart& part) {
    part.Object().SetParent(_partsRoot.Get());
}

Promise<> ArtifactView::ShowAnimation() {
    _showAnimator->Run();
    co_await Timeline::Delay(0.5f);
}

Promise<> ArtifactView::FinishAnimation() {
    // Switched off before the animator starts, so these components no longer act on the pieces
    // during the finish.
    for (const Ref<ArtifactPart>& part : _parts)
        part->GetDragDropPosition().SetEnabled(false);
    _finishAnimator->Run();
    co_await Timeline::Delay(0.5f);
}

Promise<> ElementsAnimator::ShowAsync(std::vector<Ref<BoolAnimator>> slots) {
    // Shuffles the by-value copy. The caller's list keeps its order, which SetupPuzzle needs to
    // match slot i with piece i. The delay also follows the last slot, so four slots take four
    // delays.
    Shuffle(slots);
    for (const Ref<BoolAnimator>& slot : slots) {
        _tovuAudio->Play(_appearSound);
        slot->SetValue(true);
        co_await Timeline::Delay(_slotShowDelay);
    }
}

Promise<> ElementsAnimator::HideAsync(std::vector<Ref<BoolAnimator>> slots) {
    Shuffle(slots);
    for (const Ref<BoolAnimator>& slot : slots) {
        _tovuAudio->Play(_disappearSound);
        slot->SetValue(false);
        co_await Timeline::Delay(_slotHideDelay);
    }
}

void ProgressSlot::CompleteAnimation() {
    _triggerAnimator->Run();
}

void ProgressView::AddProgress() {
    // Slots fill in list order, one for each found piece. SetupArtifactsLayers has already refused
    // an artifact with more pieces than the bar has slots.
    At(_slots, _slotIndex, "progress slots")->CompleteAnimation();
    ++_slotIndex;
}

// Needed before each run of Animate, which leaves the root at the progress bar with scale 0.
// Without this reset the next piece would start there, too small to see.
void ArtifactPartFindAnimator::Setup(const ArtifactPart& part, const TextReceiver& textReceiver) {
    _spriteRenderer->image = part.Sprite();
    _animationRoot->SetPosition(textReceiver.Object().Position());
    _animationRoot->SetLocalScale(_originScale);
}

// Join runs the scaling alongside the move before it, so the length is show, two stays and hide:
// with 0.5, 1 and 0.5 seconds that makes 3. The sparkle stops after the first stay and the
// blackout lifts after the second. Progress is added once the piece has reached the bar, not when
// it is found.
Tween ArtifactPartFindAnimator::Animate() {
    SceneObject& root = *_animationRoot;
    return Tween::Sequence()
        .AppendCallback(Bind(this,
                             [this] {
                                 _blackoutAnimator->SetValue(true);
                                 _sparkleEffect->SetEnabled(true);
                                 _tovuAudio->Play(_showSound);
                             }))
        .Append(Tween::Move(root, _centerPosition->Position(), _showDuration))
        .Join(Tween::Scale(root, _showScale, _showDuration))
        .AppendInterval(_stayDuration)
        .AppendCallback(Bind(this, [this] { _sparkleEffect->SetEnabled(false); }))
        .AppendInterval(_stayDuration)
        .AppendCallback(Bind(this, [this] { _blackoutAnimator->SetValue(false); }))
        .Append(Tween::Move(root, _progressView->Object().Position(), _hideDuration))
        .Join(Tween::Scale(root, 0, _hideDuration))
        .AppendCallback(Bind(this, [this] { _progressView->AddProgress(); }))
        .SetTarget(*this);
}

// Has to be called before WaitComplete, which dereferences all three pointers.
// AddFindAnimationLayer does so right after it creates the layer.
void ArtifactPartFindLayer::Construct(ArtifactPart& part, TextReceiver& textReceiver,
                                      ArtifactPartFindAnimator& animator) {
    _part = &part;
    _textReceiver = &textReceiver;
    _animator = &animator;
}

Promise<> ArtifactPartFindLayer::WaitComplete() {
    // The animator is shared between the layers, so it is given this layer's piece and gap just
    // before it plays.
    _animator->Setup(*_part, *_textReceiver);
    co_await ToPromise(_animator->Animate());
    co_await Timeline::Delay(_finishDelay);
}

void ArtifactReceiverController::SetupArtifactsLayers(const ArtifactView& artifact,
                                                      const std::vector<Ref<TextReceiver>>& receivers) {
    const int partsCount = int(artifact.Parts().size());
    // Each piece needs a gap of its own. More gaps than pieces is fine: with 5 gaps and 3 pieces,
    // 2 gaps get no layers here.
    if (partsCount > int(receivers.size()))
        throw ContentError(Format("the text has {0} gaps, too few to hide the {1} pieces of \"{2}\"", receivers.size(),
                                  partsCount, artifact.Object().Name()));
    // Checked while loading, because AddProgress would otherwise run out of slots in the middle of
    // the game.
    if (partsCount > _artifactPartFindAnimator->GetProgressView().SlotsCount())
        throw ContentError(Format("the progress bar has too few slots for the {0} pieces of \"{1}\"", partsCount,
                                  artifact.Object().Name()));
    const std::vector<int> indexes = GetElementIndexesForArtifacts(int(receivers.size()), partsCount);
    for (int k = 0; k < partsCount; ++k) {
        TextReceiver& receiver = *receivers[indexes[k]];
        auto& rock = _rockLayerPrefab->Object().Instantiate(receiver.Object()).Get<RockTapLayer>();
        receiver.AddLockLayer(rock);
        AddFindAnimationLayer(*artifact.Parts()[k], receiver);
    }
}

// Draws distinct positions by shuffling 0 to totalCount - 1 and keeping the front. For 5 and 3, a
// shuffle to 3, 0, 4, 1, 2 gives 3, 0, 4. Negative counts are taken as 0, and a partsCount above
// totalCount is cut down to it, so the result can be shorter than asked.
std::vector<int> ArtifactReceiverController::GetElementIndexesForArtifacts(int totalCount, int partsCount) {
    std::vector<int> indexes(std::max(totalCount, 0));
    std::iota(indexes.begin(), indexes.end(), 0);
    Shuffle(indexes);
    indexes.resize(std::min(std::max(partsCount, 0), int(indexes.size())));
    return indexes;
}

void ArtifactReceiverController::AddFindAnimationLayer(ArtifactPart& part, TextReceiver& textReceiver) {
    auto& layer = textReceiver.Object().AddChild("ArtifactPartFindLayer").Add<ArtifactPartFindLayer>();
    layer.Construct(part, textReceiver, *_artifactPartFindAnimator);
    textReceiver.AddLockLayer(layer);
}

void ArtifactPuzzleScenario::Validate() {
    if (_artifacts.empty())
        throw ContentError("there is no artifact to find");
    // Every artifact is checked, not just the one in use, because Initialize picks at random and
    // SetupPuzzle indexes the slots without a check of its own.
    for (const Ref<ArtifactView>& artifact : _artifacts)
        if (artifact->Parts().size() > _slots.size())
            throw ContentError(Format("the puzzle has {0} slots, too few for the {1} pieces of \"{2}\"", _slots.size(),
                                      artifact->Parts().size(), artifact->Object().Name()));
}

void ArtifactPuzzleScenario::Initialize() {
    _current = GetRandom(_artifacts);
}

Promise<> ArtifactPuzzleScenario::RunPuzzle() {
    // Input stays off until the slots and the artifact have appeared, so no piece can be dragged
    // during the transition.
    _raycaster->SetEnabled(false);
    co_await TransitionAnimation();
    co_await _elementsAnimator->ShowAsync(_slots);
    co_await _current->ShowAnimation();
    // Nothing is awaited between this line and the creation of the completion source in
    // WaitComplete, so the last drop finds it in place.
    _raycaster->SetEnabled(true);
    RunHint();
    co_await WaitComplete();
    co_await Timeline::Delay(1);
    co_await _current->FinishAnimation();
    co_await Timeline::Delay(1);
}

Promise<> ArtifactPuzzleScenario::TransitionAnimation() {
    co_await _transitionAnimator->SetValueAsync(true);
    // The two screens are exchanged and the puzzle is laid out between the two awaited
    // transitions, when the first has finished and the second has not begun.
    for (const Ref<SceneObject>& element : _textScreenElements)
        element->SetActive(false);
    for (const Ref<SceneObject>& element : _artifactScreenElements)
        element->SetActive(true);
    SetupPuzzle();
    co_await _transitionAnimator->SetValueAsync(false);
}

void ArtifactPuzzleScenario::SetupPuzzle() {
    _current->Object().SetActive(true);
    const std::vector<Ref<ArtifactPart>>& parts = _current->Parts();
    // Piece i goes to slot i, which requires at least as many slots as pieces; Validate checks
    // that.
    for (size_t i = 0; i < parts.size(); ++i) {
        SceneObject& slot = _slots[i]->Object();
        parts[i]->SetOriginPoint(slot);
        parts[i]->GetDragDropReceivers().applyReceiver += Bind(this, &ArtifactPuzzleScenario::OnApplyReceiver);
        parts[i]->Object().SetParent(&slot);
    }
}

Promise<> ArtifactPuzzleScenario::WaitComplete() {
    // Created afresh for the wait. OnApplyReceiver completes it and clears it once the count of
    // placed pieces is full.
    _completionSource.emplace();
    co_await _completionSource->promise;
}

void ArtifactPuzzleScenario::OnApplyReceiver(const DragDropReceiverEventArgs& e) {
    // The event can come without a drag object, and that case is handled like a foreign piece:
    // nothing is counted and no sound plays.
    ArtifactPart* part = e.dragDrop ? _current->GetPart(*e.dragDrop) : nullptr;
    // A placed piece stays still, but should it come again it must not count twice and end the puzzle early.
    if (!part || !_appliedParts.insert(part).second)
        return;
    _tovuAudio->Play(_successAudio);
    StopHint();
    // Raised before IsComplete is asked, so that the current piece is included: with three pieces,
    // the third drop brings the count to 3 and ends the wait.
    ++_applyPartsCount;
    _current->ReturnPartParent(*part);
    part->ApplyAnimation();
    if (IsComplete())
        SafeCompleteAndNull(_completionSource);
}

bool ArtifactPuzzleScenario::IsComplete() const {
    return _applyPartsCount == int(_current->Parts().size());
}

void ArtifactPuzzleScenario::RunHint() {
    // Called once, before a drop can have been handled, so any piece is still free and the random
    // pick needs no check against the placed ones.
    const ArtifactPart& part = *GetRandom(_current->Parts());
    _eventBus->Send(RunDragHintArgs{&part.DragDropRoot(), &part.Receiver()});
}

void ArtifactPuzzleScenario::StopHint() {
    _eventBus->Send(StopDragHintArgs{});
}

} // namespace Ruridid::Minigames::Archaeologist
