#pragma once

#include "core/async/Promise.h"
#include "data/queries/ChooseCorrect.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Ruridid {
class Animator;
class BoolAnimator;
class Button;
class CapsuleCollider;
class IContentUnit;
class Sprite;
class Text;
class TovuAudio;
class TriggerAnimator;
} // namespace Ruridid

namespace Ruridid::Minigames::VedevaVozo {

class LineController;
class ScrollController;
class SharkController;

/// A word in a bubble, as wide as the word. Once the child has chosen, every bubble of its group is judged.
class BubbleWordController : public Component, public IPointerClickHandler {
public:
    static const std::string CycleOffset;

    /// Opens the bubble for a choice, widened to the word's characters.
    void Init(const std::string& text, bool correct);
    void ShowImmediately();
    void HideImmediately();
    void Show();
    void Hide();
    void Eat();
    /// Chosen: it goes to meet the shark.
    void Collide();
    /// Not chosen: it bursts out of the shark's way.
    void NoCollide();
    int LineIndex() const { return _lineIndex; }
    bool IsCorrect() const { return _isCorrect; }
    bool IsDone() const { return _isDone; }
    const std::string& Word() const;
    void OnPointerClick(const PointerEvent&) override;

    Event<BubbleWordController&> click;

private:
    void OnEnable() override;

    Ref<Animator> _animator;
    Ref<Text> _text;
    Ref<Sprite> _spriteRenderer;
    Ref<CapsuleCollider> _capsuleCollider;
    Ref<TriggerAnimator> _collideTriggerAnimator, _noCollideTriggerAnimator, _eatTriggerAnimator, _hideTriggerAnimator,
        _showTriggerAnimator;
    int _lineIndex = 0;
    float _spriteSizeScale = 2;
    /// On each side of the word, in the collider's units.
    float _padX = 0.5f;
    float _animCycleOffset = 0;
    bool _isCorrect = false, _isDone = false;

    BOOST_DESCRIBE_CLASS(BubbleWordController, (Component), (), (),
                         (_animator, _text, _spriteRenderer, _capsuleCollider, _collideTriggerAnimator,
                          _noCollideTriggerAnimator, _eatTriggerAnimator, _hideTriggerAnimator, _showTriggerAnimator,
                          _lineIndex, _spriteSizeScale, _padX, _animCycleOffset))
};

/// Three bubbles, one on each lane, that float in together.
class BubbleGroup : public Component {
public:
    /// Shows or hides every bubble at once.
    void SetBubblesActive(bool value);
    bool IsActive() const { return _isActive; }
    const std::vector<Ref<BubbleWordController>>& Bubbles() const { return _bubbles; }

private:
    void OnCreate() override;

    std::vector<Ref<BubbleWordController>> _bubbles;
    bool _isActive = false;

    BOOST_DESCRIBE_CLASS(BubbleGroup, (Component), (), (), ())
};

/// Carries the shown groups with the world, and hides one once it has gone by.
class BubbleScroller : public Component {
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdatePosition(float deltaX);

    Ref<ScrollController> _scrollController;
    std::vector<Ref<BubbleGroup>> _bubbleWordRoots;
    float _wordEndPosX = -25;

    BOOST_DESCRIBE_CLASS(BubbleScroller, (Component), (), (), (_scrollController, _bubbleWordRoots, _wordEndPosX))
};

/// The character who says the round's word, and says it again when tapped.
class HelpController : public Component {
public:
    /// Says nothing until it has a word.
    void Talk();
    void SetTask(IContentUnit* contentUnit) { _contentUnit = contentUnit; }
    void SetVisible(bool value);

    Event<> click;

private:
    void OnCreate() override;

    Ref<BoolAnimator> _visibleBoolAnimator;
    Ref<TriggerAnimator> _talkTriggerAnimator;
    Ref<Button> _button;
    Inject<TovuAudio> _tovuAudio;
    IContentUnit* _contentUnit = nullptr;

    BOOST_DESCRIBE_CLASS(HelpController, (Component), (), (),
                         (_visibleBoolAnimator, _talkTriggerAnimator, _button, _tovuAudio))
};

/// The bubble phase: a group floats in and stops, the child taps a bubble, and the shark swims to it and bites.
class ChooserController : public Component {
public:
    /// Deals the round's right word and two wrong ones onto the next group, the right one on a random lane.
    void InitWords(const IChooseCorrectRound& round);
    Promise<> WaitAcceleration();
    /// Until the group has floated in and stopped.
    Promise<> WaitWords();
    Promise<Ref<BubbleWordController>> WaitChoose();
    /// The shark swims to the bubble and bites it.
    Promise<> WaitEatBubble(Ref<BubbleWordController> bubbleWord);
    void VariantOnClick(BubbleWordController& sender);
    void OnBubbleCollision(BubbleWordController& sender);
    SceneObject* correctTarget() const { return _correctTarget.Get(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<ScrollController> _scrollController;
    Ref<LineController> _lineController;
    std::vector<Ref<BubbleGroup>> _bubbleWordRoots;
    Ref<SharkController> _shark;
    float _wordStartPosX = 25;
    float _wordDeccelPosX = 10;
    std::optional<PromiseCompletionSource<Ref<BubbleWordController>>> _waitChooseCompletionSource;
    std::optional<PromiseCompletionSource<>> _waitCollisionCompletionSource;
    std::vector<Ref<BubbleWordController>> _bubbleWords;
    int rootIndex = 0;
    Ref<BubbleGroup> _bubbleWordRoot;
    Ref<SceneObject> _correctTarget;

    BOOST_DESCRIBE_CLASS(ChooserController, (Component), (), (),
                         (_scrollController, _lineController, _bubbleWordRoots, _shark, _wordStartPosX,
                          _wordDeccelPosX))
};

} // namespace Ruridid::Minigames::VedevaVozo
