#pragma once

#include "engine/animation/Tween.h"
#include "kit/dragdrop/DragDropReceivers.h"
#include "minigames/dragreading/archaeologist/TextPanel.h"

#include <set>

namespace Ruridid {
class DragDropPosition;
class ParticlesTrigger;
class PhysicsRaycaster;
} // namespace Ruridid

namespace Ruridid::Minigames::Archaeologist {

class RockTapLayer;

/// One piece of an artifact: found under a rock in the text, then dragged from its slot onto its place.
class ArtifactPart : public Component {
public:
    /// Sends the piece to wait at, and return to, the point's place.
    void SetOriginPoint(const SceneObject& origin);
    void ApplyAnimation();

    std::shared_ptr<Picture> Sprite() const;
    DragDrop& GetDragDrop() const { return *_dragDrop; }
    DragDropPosition& GetDragDropPosition() const { return *_dragDropPosition; }
    SceneObject& DragDropRoot() const { return _dragDrop->Object(); }
    DragDropReceivers& GetDragDropReceivers() const { return *_dragDropReceivers; }
    SceneObject& Receiver() const { return *_receiver; }

private:
    Ref<Ruridid::Sprite> _mainSprite;
    Ref<DragDrop> _dragDrop;
    Ref<DragDropPosition> _dragDropPosition;
    Ref<DragDropReceivers> _dragDropReceivers;
    Ref<SceneObject> _originPoint, _receiver;
    Ref<TriggerAnimator> _applyAnimator;

    BOOST_DESCRIBE_CLASS(ArtifactPart, (Component), (ApplyAnimation), (),
                         (_mainSprite, _dragDrop, _dragDropPosition, _dragDropReceivers, _originPoint, _receiver,
                          _applyAnimator))
};

/// An artifact and its pieces.
class ArtifactView : public Component {
public:
    const std::vector<Ref<ArtifactPart>>& Parts() const { return _parts; }
    /// The first piece dragged by that drag; null when none is.
    ArtifactPart* GetPart(const DragDrop& dragDrop) const;
    void ReturnPartParent(ArtifactPart& part);
    /// Each completes half a second after its animation has begun.
    Promise<> ShowAnimation();
    /// Also keeps every piece where it is.
    Promise<> FinishAnimation();

private:
    std::vector<Ref<ArtifactPart>> _parts;
    Ref<SceneObject> _partsRoot;
    Ref<TriggerAnimator> _showAnimator, _finishAnimator;

    BOOST_DESCRIBE_CLASS(ArtifactView, (Component), (), (), (_parts, _partsRoot, _showAnimator, _finishAnimator))
};

/// Shows or hides places one after another, in a random order.
class ElementsAnimator : public Component {
public:
    Promise<> ShowAsync(std::vector<Ref<BoolAnimator>> slots);
    Promise<> HideAsync(std::vector<Ref<BoolAnimator>> slots);

private:
    float _slotShowDelay = 0.2f, _slotHideDelay = 0.2f;
    Ref<AudioConfig> _appearSound, _disappearSound;
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(ElementsAnimator, (Component), (), (),
                         (_slotShowDelay, _slotHideDelay, _appearSound, _disappearSound, _tovuAudio))
};

/// One light of the progress bar.
class ProgressSlot : public Component {
public:
    void CompleteAnimation();

private:
    Ref<TriggerAnimator> _triggerAnimator;

    BOOST_DESCRIBE_CLASS(ProgressSlot, (Component), (CompleteAnimation), (), (_triggerAnimator))
};

/// The bar that lights one more slot for each piece found.
class ProgressView : public Component {
public:
    /// Throws when every slot is lit.
    void AddProgress();
    int SlotsCount() const { return int(_slots.size()); }
    int SlotIndex() const { return _slotIndex; }

private:
    std::vector<Ref<ProgressSlot>> _slots;
    int _slotIndex = 0;

    BOOST_DESCRIBE_CLASS(ProgressView, (Component), (), (), (_slots))
};

/// Flies a found piece from its gap to the middle of the scene, over a darkened background, and on into the progress
/// bar.
class ArtifactPartFindAnimator : public Component {
public:
    void Setup(const ArtifactPart& part, const TextReceiver& textReceiver);
    /// Two and a half seconds with the default timings.
    Tween Animate();
    const ProgressView& GetProgressView() const { return *_progressView; }

private:
    Ref<Ruridid::Sprite> _spriteRenderer;
    Ref<ParticlesTrigger> _sparkleEffect;
    Ref<SceneObject> _animationRoot, _centerPosition;
    Ref<ProgressView> _progressView;
    Ref<BoolAnimator> _blackoutAnimator;
    float _originScale = 0.2f, _showScale = 1, _showDuration = 1, _stayDuration = 0.5f, _hideDuration = 0.5f;
    Ref<AudioConfig> _showSound;
    Inject<TovuAudio> _tovuAudio;
    int _tapCount = 0;

    BOOST_DESCRIBE_CLASS(ArtifactPartFindAnimator, (Component), (), (),
                         (_spriteRenderer, _sparkleEffect, _animationRoot, _centerPosition, _progressView,
                          _blackoutAnimator, _originScale, _showScale, _showDuration, _stayDuration, _hideDuration,
                          _showSound, _tovuAudio))
};

/// The last layer of a gap that hides a piece: the piece's flight, which needs no input.
class ArtifactPartFindLayer : public TextLockLayer {
public:
    void Construct(ArtifactPart& part, TextReceiver& textReceiver, ArtifactPartFindAnimator& animator);
    Promise<> WaitComplete() override;

private:
    /// A breath after the piece has reached the bar, before the gap opens.
    float _finishDelay = 0.2f;
    Ref<ArtifactPart> _part;
    Ref<TextReceiver> _textReceiver;
    Ref<ArtifactPartFindAnimator> _animator;

    BOOST_DESCRIBE_CLASS(ArtifactPartFindLayer, (TextLockLayer), (), (), (_finishDelay))
};

/// Hides each piece of the artifact under a rock of its own, on gaps chosen at random.
class ArtifactReceiverController : public Component {
public:
    /// Fails when the text has fewer gaps, or the progress bar fewer slots, than the artifact has pieces.
    void SetupArtifactsLayers(const ArtifactView& artifact, const std::vector<Ref<TextReceiver>>& receivers);
    /// The first `partsCount` of the numbers below `totalCount`, shuffled.
    static std::vector<int> GetElementIndexesForArtifacts(int totalCount, int partsCount);
    void AddFindAnimationLayer(ArtifactPart& part, TextReceiver& textReceiver);

private:
    Ref<RockTapLayer> _rockLayerPrefab;
    Ref<ArtifactPartFindAnimator> _artifactPartFindAnimator;

    BOOST_DESCRIBE_CLASS(ArtifactReceiverController, (Component), (), (), (_rockLayerPrefab, _artifactPartFindAnimator))
};

/// The artifact screen: the found pieces wait in slots, and the game ends when the child has put each on its place.
class ArtifactPuzzleScenario : public Component {
public:
    /// Chooses this game's artifact.
    void Initialize();
    Promise<> RunPuzzle();
    Promise<> WaitComplete();
    Promise<> TransitionAnimation();
    void SetupPuzzle();
    void OnApplyReceiver(const DragDropReceiverEventArgs& e);
    bool IsComplete() const;
    void RunHint();
    void StopHint();

    ArtifactView* Current() const { return _current.Get(); }
    const std::vector<Ref<BoolAnimator>>& Slots() const { return _slots; }

private:
    /// Every artifact must have a slot for each of its pieces.
    void Validate() override;

    std::vector<Ref<ArtifactView>> _artifacts;
    std::vector<Ref<BoolAnimator>> _slots;
    Ref<PhysicsRaycaster> _raycaster;
    Ref<BoolAnimator> _transitionAnimator;
    std::vector<Ref<SceneObject>> _textScreenElements, _artifactScreenElements;
    Ref<ElementsAnimator> _elementsAnimator;
    Ref<AudioConfig> _successAudio;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};
    Inject<TovuAudio> _tovuAudio;

    Ref<ArtifactView> _current;
    int _applyPartsCount = 0;
    /// Each piece counts once, however often it is dropped.
    std::set<const ArtifactPart*> _appliedParts;
    std::optional<PromiseCompletionSource<>> _completionSource;

    BOOST_DESCRIBE_CLASS(ArtifactPuzzleScenario, (Component), (), (),
                         (_artifacts, _slots, _raycaster, _transitionAnimator, _textScreenElements,
                          _artifactScreenElements, _elementsAnimator, _successAudio, _eventBus, _tovuAudio))
};

} // namespace Ruridid::Minigames::Archaeologist
