/*
 * Plays text reading in two parts. TextReadAnimator takes the character indexes of a stretch,
 * groups them by laid-out line, and for each line waits for the scroll to reach it and then for
 * its letters to jump. The tweens come from TextCharacterAnimator, which tags them with one id so
 * that they can be ended together. TextReadScenario runs the reading screen: it swaps in the final
 * text in the middle of a transition, shows a drag hint, and waits on WaitClickButton for the
 * finish press.
 */
#include "minigames/dragreading/archaeologist/TextRead.h"

#include "core/animation/BoolAnimator.h"
#include "core/async/Timeline.h"
#include "core/async/TweenAwaiter.h"
#include "engine/base/Errors.h"
#include "engine/input/Raycaster.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "minigames/dragreading/archaeologist/TextPanel.h"
#include "minigames/framework/hints/TapAndDragHints.h"
#include "shell/ui/ScrollRect2D.h"

#include <map>

namespace Ruridid::Minigames::Archaeologist {

Tween TextCharacterAnimator::Scale(int index, float to, float seconds) const {
    Text& text = *_text;
    return Tween::Value(
               text, [&text, index] { return text.Effect(index).scale; },
               [&text, index](Vec2 value) { text.Effect(index).scale = value; }, Vec2(to), seconds)
        .SetId(_id);
}

// The tween runs in ems, so the getter divides by the text size and the setter multiplies by it.
// At size 40, a target of 0.5 moves the character by 20 units.
Tween TextCharacterAnimator::Offset(int index, Vec2 to, float seconds) const {
    Text& text = *_text;
    return Tween::Value(
               text, [&text, index] { return text.Effect(index).offset / text.size; },
               [&text, index](Vec2 value) { text.Effect(index).offset = value * text.size; }, to, seconds)
        .SetId(_id);
}

// The start is read from CharacterColor, while the steps are written to the character's effect.
Tween TextCharacterAnimator::Colour(int index, Color to, float seconds) const {
    Text& text = *_text;
    return Tween::Value(
               text, [&text, index] { return text.CharacterColor(index); },
               [&text, index](Color value) { text.Effect(index).color = value; }, to, seconds)
        .SetId(_id);
}

// Reaches only tweens that carry _id, so a new kind of tween made here needs SetId too, or it
// would run on after its animator is disposed.
void TextCharacterAnimator::Dispose() {
    Tween::KillAll(_id);
}

// Clearing first ends the tweens on the previous text before its animator is replaced. AnimateText
// takes a non-null _tween as the sign that a text was given.
void TextReadAnimator::Initialize(Text& text) {
    Clear();
    _textMesh = &text;
    _tween = CreateTextTween(text);
}

void TextReadAnimator::Clear() {
    if (_tween)
        _tween->Dispose();
    _tween.reset();
}

std::unique_ptr<TextCharacterAnimator> TextReadAnimator::CreateTextTween(Text& text) const {
    return std::make_unique<TextCharacterAnimator>(text);
}

Promise<> TextReadAnimator::AnimateText(std::vector<int> indexes) {
    if (indexes.empty())
        co_return;
    if (!_tween)
        throw InvalidOperationError("the text to read has not been given");
    // Both awaits run in turn, so a line's letters start only once it has been scrolled to, and
    // the next scroll waits for the last letter to settle.
    for (const TextLineInfo& line : SplitTextByLines(indexes)) {
        const Vec3 target = GetScrollPosition(line.firstCharLocalPosition);
        co_await ToPromise(_scrollRect->MoveToTarget(Vec2(target), _highlightAllDuration, Ease::Linear));
        co_await ToPromise(TweenTextFragment(*_tween, line.indexes));
    }
}

std::vector<TextLineInfo> TextReadAnimator::SplitTextByLines(const std::vector<int>& indexes) const {
    std::vector<TextLineInfo> lines;
    std::map<int, size_t> lineOf;
    for (const int index : indexes) {
        const int line = _textMesh->Character(index).line;
        const auto [at, isNew] = lineOf.emplace(line, lines.size());
        if (isNew)
            lines.push_back({{}, GetCharPosition(index)});
        lines[at->second].indexes.push_back(index);
    }
    return lines;
}

Tween TextReadAnimator::TweenTextFragment(const TextCharacterAnimator& animator,
                                          const std::vector<int>& charIndexes) const {
    // Each letter waits k steps longer than the one before it, so the starts add up.
    Tween sequence = Tween::Sequence();
    float start = 0;
    for (int k = 0; k < int(charIndexes.size()); ++k) {
        // With a delay of 0.1 the letters start at 0, 0.1, 0.3 and 0.6. Each takes two phases of
        // 0.2, so a line of four letters lasts 1 second.
        start += _highlightCharDelay * float(k);
        sequence.Insert(start, TweenChar(animator, charIndexes[k], _highlightAllDuration));
    }
    return sequence;
}

// The duration is that of one phase, so the whole jump takes twice as long: grow, rise and colour
// together, then shrink and fall together. The second phase has no colour tween, which is why the
// highlight stays.
Tween TextReadAnimator::TweenChar(const TextCharacterAnimator& animator, int index, float duration) const {
    return Tween::Sequence()
        .Append(animator.Scale(index, _highlightScale, duration))
        .Join(animator.Offset(index, {0, _highlightJump}, duration))
        .Join(animator.Colour(index, _highlightColor, duration))
        .Append(animator.Scale(index, 1, duration).SetEase(Ease::OutCubic))
        .Join(animator.Offset(index, {0, 0}, duration).SetEase(Ease::OutCubic));
}

// Goes from the text's space through world space to the scroll content's, then takes half the
// view's height off y: for a view 600 high, the target lies 300 below the character's position.
Vec3 TextReadAnimator::GetScrollPosition(Vec3 localCharPosition) const {
    const Vec3 world = _textMesh->Object().TransformPoint(localCharPosition);
    const Vec3 position = _scrollRect->GetContentPosition(world);
    return {position.x, position.y - 0.5f * _panelView->Size().y, position.z};
}

Vec3 TextReadAnimator::GetCharPosition(int index) const {
    const Rect& quad = _textMesh->Character(index).quad;
    return {quad.min.x, quad.min.y, 0};
}

void WaitClickButton::OnCreate() {
    _button = &Object().Get<Button>();
}

// The handler is kept in a local so that the same one is removed after the press. Complete empties
// _completionSource, so a further press finds nothing to complete.
Promise<> WaitClickButton::WaitComplete() {
    const Action complete = Bind(this, &WaitClickButton::Complete);
    _button->click += complete;
    _completionSource.emplace();
    co_await _completionSource->promise;
    _button->click -= complete;
}

void WaitClickButton::Complete() {
    SafeCompleteAndNull(_completionSource);
}

Promise<> TextReadScenario::WaitReadText() {
    co_await TransitionAnimation();
    co_await Timeline::Delay(0.5f);
    RunHint();
    _raycaster->SetEnabled(true);
    co_await _finishReadButton->WaitComplete();
    StopHint();
    _finishReadButton->Object().SetActive(false);
    _raycaster->SetEnabled(false);
}

// The text is swapped between the two animations, once the animator has reached true and before it
// goes back to false.
Promise<> TextReadScenario::TransitionAnimation() {
    co_await _transitionAnimator->SetValueAsync(true);
    SwitchToFinalText();
    co_await _transitionAnimator->SetValueAsync(false);
}

void TextReadScenario::SwitchToFinalText() {
    _textPanel->SwitchToFinalText();
    _scrollRect->SetInteractive(true);
    _scrollRect->SetPosition(Vec2(0, 0));
    _finishReadButton->Object().SetActive(true);
}

void TextReadScenario::RunHint() {
    _scrollRect->onStartScroll += Bind(this, &TextReadScenario::StopHint);
    _eventBus->Send(RunDragPathHintArgs{_hintPath});
}

// Runs at the first scroll or at the finish press, whichever comes first. After a scroll it runs
// again at the finish, so the stop event may be sent twice for one hint.
void TextReadScenario::StopHint() {
    _scrollRect->onStartScroll -= Bind(this, &TextReadScenario::StopHint);
    _eventBus->Send(StopDragHintArgs{});
}

} // namespace Ruridid::Minigames::Archaeologist
