#pragma once

#include "core/async/Promise.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Container.h"
#include "minigames/framework/MinigameEvents.h"

namespace Ruridid {
class BoolAnimator;
class Button;
class PhysicsRaycaster;
class ScrollRect2D;
class Text;
class TovuSpline;
class UiRect;
} // namespace Ruridid

namespace Ruridid::Minigames::Archaeologist {

class TextPanel;

/// Scales, moves and colours single laid-out characters of one text, through their effects. Its tweens end when it is
/// disposed, or with the text.
class TextCharacterAnimator {
public:
    explicit TextCharacterAnimator(Text& text) : _text(&text) {}
    TextCharacterAnimator(const TextCharacterAnimator&) = delete;
    ~TextCharacterAnimator() { Dispose(); }

    /// About the character's middle.
    Tween Scale(int index, float to, float seconds) const;
    /// In ems of the text, upwards.
    Tween Offset(int index, Vec2 to, float seconds) const;
    Tween Colour(int index, Color to, float seconds) const;
    void Dispose();

private:
    Ref<Text> _text;
    /// The id of its tweens.
    Tracked _id;
};

/// The characters of one laid-out line of a stretch, and the lower left corner of the first of them.
struct TextLineInfo {
    std::vector<int> indexes;
    Vec3 firstCharLocalPosition;
};

/// Reads a stretch of text aloud for the eye: the panel brings each of its lines into view, and the line's letters jump
/// one after another, each keeping the highlight colour. The pause before each letter grows along the line.
class TextReadAnimator : public Component {
public:
    void Initialize(Text& text);
    /// Completes at once for an empty stretch.
    Promise<> AnimateText(std::vector<int> indexes);
    std::unique_ptr<TextCharacterAnimator> CreateTextTween(Text& text) const;
    /// Grouped by line, in the order of their first positions.
    std::vector<TextLineInfo> SplitTextByLines(const std::vector<int>& indexes) const;
    /// Letter k starts `_highlightCharDelay` * k * (k + 1) / 2 after the line.
    Tween TweenTextFragment(const TextCharacterAnimator& animator, const std::vector<int>& charIndexes) const;
    Tween TweenChar(const TextCharacterAnimator& animator, int index, float duration) const;
    Vec3 GetScrollPosition(Vec3 localCharPosition) const;
    /// The lower left corner of the character's quad, in the text's space.
    Vec3 GetCharPosition(int index) const;
    void Clear();

private:
    void OnDestroy() override { Clear(); }

    Color _highlightColor{1, 0, 0, 1};
    float _highlightScale = 1.2f;
    /// In ems of the text.
    float _highlightJump = 0.5f;
    float _highlightCharDelay = 0.1f;
    float _highlightAllDuration = 0.2f;
    Ref<ScrollRect2D> _scrollRect;
    Ref<UiRect> _panelView;
    Ref<Text> _textMesh;
    std::unique_ptr<TextCharacterAnimator> _tween;

    BOOST_DESCRIBE_CLASS(TextReadAnimator, (Component), (Clear), (),
                         (_highlightColor, _highlightScale, _highlightJump, _highlightCharDelay, _highlightAllDuration,
                          _scrollRect, _panelView))
};

/// Waits for a press of the button on its object, one waiter at a time. A press while nobody waits does nothing.
class WaitClickButton : public Component {
public:
    virtual Promise<> WaitComplete();
    void Complete();

private:
    void OnCreate() override;

    Ref<Button> _button;
    std::optional<PromiseCompletionSource<>> _completionSource;

    BOOST_DESCRIBE_CLASS(WaitClickButton, (Component), (Complete), (), ())
};

/// The screen of the finished text, which the child scrolls and reads until pressing the finish button.
class TextReadScenario : public Component {
public:
    Promise<> WaitReadText();
    Promise<> TransitionAnimation();
    void SwitchToFinalText();
    void RunHint();
    void StopHint();

private:
    Ref<TextPanel> _textPanel;
    Ref<ScrollRect2D> _scrollRect;
    Ref<BoolAnimator> _transitionAnimator;
    Ref<WaitClickButton> _finishReadButton;
    Ref<TovuSpline> _hintPath;
    Ref<PhysicsRaycaster> _raycaster;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};

    BOOST_DESCRIBE_CLASS(TextReadScenario, (Component), (), (),
                         (_textPanel, _scrollRect, _transitionAnimator, _finishReadButton, _hintPath, _raycaster,
                          _eventBus))
};

} // namespace Ruridid::Minigames::Archaeologist
