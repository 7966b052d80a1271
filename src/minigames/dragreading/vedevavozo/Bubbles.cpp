/*
 * Runs the bubble phase, from dealing words onto a group to the shark's bite. ChooserController
 * leads: InitWords places a group beyond the view, WaitWords lets BubbleScroller carry it in and
 * brakes the world, WaitChoose opens the choice, and WaitEatBubble sends the shark. Taps and
 * collisions arrive as events and complete the promise sources those waits have opened, so a tap
 * with no open source is ignored. Bubbles are reused, and Init makes them ready for another round.
 */
#include "minigames/dragreading/vedevavozo/Bubbles.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/util/Collections.h"
#include "data/content/ContentUnit.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "minigames/dragreading/vedevavozo/Sea.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::VedevaVozo {

namespace {

constexpr int kLanes = 3;

} // namespace

const std::string BubbleWordController::CycleOffset = "CycleOffset";

void BubbleWordController::Init(const std::string& text, bool correct) {
    _text->SetText(text);
    // The length is in characters, not bytes. With the default padding and scale, a word of 4
    // characters gets a collider 5 wide and a sprite 10 wide.
    const float width = 2 * _padX + float(Utf8::Length(text));
    _spriteRenderer->size = {width * _spriteSizeScale, _spriteRenderer->size.y};
    _capsuleCollider->size = {width, _capsuleCollider->size.y};
    // NoCollide switched the collider off if this bubble was passed over in an earlier round.
    _capsuleCollider->SetEnabled(true);
    _isDone = false;
    _isCorrect = correct;
}

const std::string& BubbleWordController::Word() const {
    return _text->GetText();
}

void BubbleWordController::ShowImmediately() {
    _animator->Play("Visible");
}

void BubbleWordController::HideImmediately() {
    _animator->Play("Hidden");
}

void BubbleWordController::Show() {
    _showTriggerAnimator->Run();
}

void BubbleWordController::Hide() {
    _hideTriggerAnimator->Run();
}

void BubbleWordController::Eat() {
    _eatTriggerAnimator->Run();
}

// The collider stays on, unlike in NoCollide, since the shark's touch of this bubble is what ends
// the wait for the bite.
void BubbleWordController::Collide() {
    _collideTriggerAnimator->Run();
    _isDone = true;
}

void BubbleWordController::NoCollide() {
    _noCollideTriggerAnimator->Run();
    _isDone = true;
    // Any bubble that touched the shark would end its bite.
    _capsuleCollider->SetEnabled(false);
}

void BubbleWordController::OnPointerClick(const PointerEvent&) {
    if (!_isDone)
        click(*this);
}

void BubbleWordController::OnEnable() {
    _animator->SetFloat(CycleOffset, _animCycleOffset);
}

void BubbleGroup::OnCreate() {
    // Bubbles on inactive objects count too, so the list doesn't depend on what is active at
    // creation.
    for (BubbleWordController* bubble : Object().FindAllInChildren<BubbleWordController>(Inactive::Include))
        _bubbles.emplace_back(bubble);
    // InitWords takes the first kLanes bubbles without checking, and would run past the end of a
    // shorter list.
    if (_bubbles.size() < kLanes)
        throw ContentError(Format("{0} has {1} bubbles for {2} lanes", Describe(), _bubbles.size(), kLanes));
}

void BubbleGroup::SetBubblesActive(bool value) {
    // BubbleScroller moves a group only while this flag is set.
    _isActive = value;
    for (const auto& bubble : _bubbles)
        value ? bubble->ShowImmediately() : bubble->HideImmediately();
}

void BubbleScroller::OnEnable() {
    _scrollController->updatePosition += Bind(this, &BubbleScroller::OnUpdatePosition);
}

void BubbleScroller::OnDisable() {
    _scrollController->updatePosition -= Bind(this, &BubbleScroller::OnUpdatePosition);
}

void BubbleScroller::OnUpdatePosition(float deltaX) {
    for (const auto& group : _bubbleWordRoots) {
        if (!group->IsActive())
            continue;
        Vec3 position = group->Object().Position();
        position.x -= deltaX;
        position.z = 0;
        group->Object().SetPosition(position);
        // With the defaults, a group dealt at 25 is hidden after 50 units of travel, and then
        // stays put until it is dealt again.
        if (position.x < _wordEndPosX)
            group->SetBubblesActive(false);
    }
}

void HelpController::OnCreate() {
    _button->click += Bind(this, &HelpController::Talk);
}

void HelpController::Talk() {
    // Tapped before the first word, it has nothing to say.
    if (!_contentUnit)
        return;
    _talkTriggerAnimator->Run();
    _tovuAudio->PlayVoice(_contentUnit->GetAudioClip());
    // Raised by every call that has a word, whether it came from the button or from code.
    click();
}

void HelpController::SetVisible(bool value) {
    _visibleBoolAnimator->SetValue(value);
}

void ChooserController::OnCreate() {
    // InitWords swaps between the first two groups, so the last round's group can still drift out
    // while the next floats in.
    if (_bubbleWordRoots.size() < 2)
        throw ContentError(Format("{0} needs two groups of bubbles", Describe()));
    for (const auto& group : _bubbleWordRoots)
        group->SetBubblesActive(false);
}

void ChooserController::OnEnable() {
    _shark->bubbleCollision += Bind(this, &ChooserController::OnBubbleCollision);
}

void ChooserController::OnDisable() {
    _shark->bubbleCollision -= Bind(this, &ChooserController::OnBubbleCollision);
}

void ChooserController::InitWords(const IChooseCorrectRound& round) {
    // Starting from 0, the first round takes group 1, the next group 0, and so on.
    rootIndex = (rootIndex + 1) % 2;
    _bubbleWordRoot = _bubbleWordRoots[size_t(rootIndex)];
    const int correct = Random::Shared().Range(0, kLanes);
    _bubbleWordRoot->Object().SetPosition(Vec3(_wordStartPosX, 0, 0));
    std::vector<std::string> words;
    for (const IContentUnit* unit : round.incorrectUnits)
        words.push_back(unit->GetValue());
    // Only the first two are dealt, so with more wrong words the shuffle also picks which ones
    // appear.
    Shuffle(words);
    _bubbleWordRoot->SetBubblesActive(true);
    _bubbleWords.assign(_bubbleWordRoot->Bubbles().begin(), _bubbleWordRoot->Bubbles().begin() + kLanes);
    auto next = words.begin();
    // With the right word on lane 1 and wrong words a and b, lane 0 gets a and lane 2 gets b.
    for (int i = 0; i < kLanes; ++i) {
        BubbleWordController& bubble = *_bubbleWords[size_t(i)];
        if (i == correct) {
            _correctTarget = bubble.Object();
            bubble.Init(At(round.correctUnits, 0, "the round's right words")->GetValue(), true);
        } else {
            if (next == words.end())
                throw ContentError("a round has fewer than two wrong words");
            bubble.Init(*next++, false);
        }
        bubble.Object().SetLocalPosition(Vec3(0, _lineController->GetLinePosY(i), 0));
        // A group dealt before without a choice still has the handler; removing it first keeps one
        // tap from calling it twice.
        bubble.click -= Bind(this, &ChooserController::VariantOnClick);
        bubble.click += Bind(this, &ChooserController::VariantOnClick);
    }
}

Promise<> ChooserController::WaitAcceleration() {
    co_await _scrollController->AccelerateAsync();
}

Promise<> ChooserController::WaitWords() {
    // Braking starts at this point, not the stop: from a speed of 6 the group drifts about 3 more
    // units while the world slows for about a second.
    while (_bubbleWordRoot->Object().Position().x > _wordDeccelPosX)
        co_await Promise<>::Yield();
    co_await _scrollController->DecelerateAsync();
}

Promise<Ref<BubbleWordController>> ChooserController::WaitChoose() {
    // Creating the source is what opens the choice; VariantOnClick ignores taps until then.
    co_return co_await _waitChooseCompletionSource.emplace().promise;
}

void ChooserController::VariantOnClick(BubbleWordController& sender) {
    // Taps before the bubbles have stopped and the word has been said choose nothing.
    if (!_waitChooseCompletionSource)
        return;
    // Taken out before anything else, so that a second tap finds no source and the result is set
    // once.
    const auto source = std::exchange(_waitChooseCompletionSource, std::nullopt);
    for (const auto& bubble : _bubbleWords) {
        if (bubble.Get() == &sender)
            bubble->Collide();
        else
            bubble->NoCollide();
        bubble->click -= Bind(this, &ChooserController::VariantOnClick);
    }
    // Sent last, when every bubble is already marked done and the colliders of the others are off.
    source->SetResult(Ref(&sender));
}

Promise<> ChooserController::WaitEatBubble(Ref<BubbleWordController> bubbleWord) {
    // Not awaited: the world brings the bubble to the shark while the shark changes lanes.
    _scrollController->Accelerate();
    co_await _lineController->MoveToLineAsync(bubbleWord->LineIndex());
    // The source has to exist before the touch is checked, or there would be nothing for that
    // check to complete.
    const Promise<> bite = _waitCollisionCompletionSource.emplace().promise;
    // A long word that stopped already touching the shark on its lane would never touch it again.
    if (_shark->IsTouching(*bubbleWord))
        SafeCompleteAndNull(_waitCollisionCompletionSource);
    co_await bite;
    bubbleWord->Eat();
    if (bubbleWord->IsCorrect())
        _shark->EatCorrect();
    else
        _shark->EatWrong();
}

void ChooserController::OnBubbleCollision(BubbleWordController&) {
    SafeCompleteAndNull(_waitCollisionCompletionSource);
}

} // namespace Ruridid::Minigames::VedevaVozo
