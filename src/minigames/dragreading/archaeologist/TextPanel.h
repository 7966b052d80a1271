#pragma once

#include "core/async/Promise.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Container.h"
#include "minigames/framework/MinigameEvents.h"
#include "minigames/framework/texts/Text2DBContentQuery.h"

#include <deque>

namespace Ruridid {
class AudioConfig;
class Collider;
class Picture;
class Sprite;
class StateIndexAnimator;
class BoolAnimator;
class Text;
class TovuAudio;
class TriggerAnimator;
} // namespace Ruridid

namespace Ruridid::Minigames::Archaeologist {

/// The characters of one stretch of text between gaps, by their positions in the text.
struct TextPart {
    std::vector<int> charIndexes;
};

/// Shows a text whose gaps are runs of marker characters, and knows where the gaps lie and what is read between them.
/// Positions are those of characters, not bytes, and address the text's layout one to one: the text is shown plain.
class TextPanel : public Component {
public:
    /// Fails when the text and its answers disagree (see CheckContent); completes once the layout has settled.
    Promise<> SetContent(Text2DBContent content);
    /// The format with every gap filled by GapStringValue.
    std::string GetTextStringWithGaps(const Text2DBContent& content) const;
    void CreateTextParts(std::string_view text);
    /// The positions of every character equal to `character`; a symbol of more than one character matches nothing.
    static std::vector<int> GetCharIndexes(std::string_view text, std::string_view character);
    void SetCharactersInvisible(const std::vector<int>& characterIndexes);
    /// Makes every marker transparent again.
    void UpdateTransparentChars();
    /// The middle of each character's bottom edge, in the text's space.
    std::vector<Vec3> GetCharacterLocalPositions(const std::vector<int>& characterIndexes) const;
    /// Removes every gap receiver and writes the answers in place of the gaps.
    void SwitchToFinalText();
    /// Throws ContentError unless the format names each of the answers once and in order, and neither marker symbol
    /// appears in the text itself.
    void CheckContent(const Text2DBContent& content) const;

    std::string GapStringValue() const;
    Text& TextMesh() const { return *_textMesh; }
    const std::vector<Vec3>& GapPositions() const { return _gapPositions; }
    std::deque<TextPart>& TextPartQueue() { return _textPartQueue; }
    /// The markers of every gap, the centres last.
    const std::vector<int>& GapCharIndexes() const { return _gapCharIndexes; }

private:
    void Validate() override;

    std::string _gapSymbol = "_";
    std::string _centerSymbol = "*";
    int _gapsCount = 4;
    Ref<Text> _textMesh;

    Text2DBContent _content;
    std::vector<int> _gapCharIndexes;
    std::vector<Vec3> _gapPositions;
    std::deque<TextPart> _textPartQueue;

    BOOST_DESCRIBE_CLASS(TextPanel, (Component), (), (), (_gapSymbol, _centerSymbol, _gapsCount, _textMesh))
};

/// Something a gap asks of the child, or shows, before it opens. A layer finishes once.
class TextLockLayer : public Component {
public:
    /// Does nothing; a scene may call it.
    virtual void Initialize() {}
    virtual Promise<> WaitComplete();
    /// Ends a pending wait; nothing when none is pending.
    void Complete();
    bool IsWaiting() const { return _completionSource.has_value(); }

    BOOST_DESCRIBE_CLASS(TextLockLayer, (Component), (Initialize, Complete), (), ())

protected:
    std::optional<PromiseCompletionSource<>> _completionSource;
};

/// One gap of the text: its picture, the collider that takes the answers, and the layers to finish before it opens.
class TextReceiver : public Component {
public:
    /// Completes half a second after the show has begun.
    Promise<> ShowAnimation();
    void ApplySprite(std::shared_ptr<Picture> sprite);
    /// Whether it takes drops.
    void SetInteractive(bool value);
    void AddLockLayer(TextLockLayer& lockLayer);
    /// Each layer in turn, in list order.
    Promise<> WaitLockLayers();

    const std::vector<Ref<TextLockLayer>>& LockLayers() const { return _lockLayers; }
    const Sprite& Picture() const { return *_spriteRenderer; }
    const Collider& DropCollider() const { return *_collider; }

private:
    Ref<Sprite> _spriteRenderer;
    Ref<Collider> _collider;
    Ref<TriggerAnimator> _showAnimator, _applySpriteAnimator;
    Ref<SceneObject> _lockLayerRoot;
    std::vector<Ref<TextLockLayer>> _lockLayers;

    BOOST_DESCRIBE_CLASS(TextReceiver, (Component), (SetInteractive), (),
                         (_spriteRenderer, _collider, _showAnimator, _applySpriteAnimator, _lockLayerRoot, _lockLayers))
};

/// Makes a receiver for each gap and hands them out in text order, one a round.
class TextReceiverController : public Component {
public:
    /// Each is made with its collider off.
    void CreateReceivers(const std::vector<Vec3>& positions, SceneObject& parent);
    /// Throws when every receiver has been taken.
    TextReceiver& GetNextReceiver();

    const std::vector<Ref<TextReceiver>>& Receivers() const { return _receivers; }
    /// The one taken last; empty before the first.
    TextReceiver* CurrentReceiver() const { return _currentReceiver.Get(); }

private:
    Ref<TextReceiver> _receiverPrefab;
    Vec3 _positionOffset;
    std::vector<Ref<TextReceiver>> _receivers;
    std::deque<Ref<TextReceiver>> _receiverQueue;
    Ref<TextReceiver> _currentReceiver;

    BOOST_DESCRIBE_CLASS(TextReceiverController, (Component), (), (), (_receiverPrefab, _positionOffset))
};

/// A rock over a gap, broken by a number of taps. It takes taps only while its own wait is pending, so a rock of a
/// later gap tapped early neither cracks nor counts.
class RockTapLayer : public TextLockLayer, public IPointerDownHandler {
public:
    Promise<> WaitComplete() override;
    void OnPointerDown(const PointerEvent& eventData) override;
    void SetBreakLevel(int level);
    /// Ends the wait if the rock has had all its taps.
    void CheckComplete();
    void RunHint();
    void StopHint();

    int TapCount() const { return _tapCount; }

private:
    int _totalTapCount = 3;
    Ref<TriggerAnimator> _showAnimator;
    Ref<StateIndexAnimator> _stateIndexAnimator;
    Ref<BoolAnimator> _pingAnimator;
    std::vector<Ref<AudioConfig>> _breakSounds;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};
    Inject<TovuAudio> _tovuAudio;
    int _tapCount = 0;

    BOOST_DESCRIBE_CLASS(RockTapLayer, (TextLockLayer), (SetBreakLevel, CheckComplete, RunHint, StopHint), (),
                         (_totalTapCount, _showAnimator, _stateIndexAnimator, _pingAnimator, _breakSounds, _eventBus,
                          _tovuAudio))
};

/// Plays one animation, and then waits a while.
class TextTriggerAnimationLayer : public TextLockLayer {
public:
    Promise<> WaitComplete() override;

private:
    Ref<TriggerAnimator> _triggerAnimator;
    float _waitDelay = 0;

    BOOST_DESCRIBE_CLASS(TextTriggerAnimationLayer, (TextLockLayer), (), (), (_triggerAnimator, _waitDelay))
};

} // namespace Ruridid::Minigames::Archaeologist
