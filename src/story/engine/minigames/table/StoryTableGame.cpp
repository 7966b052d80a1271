/*
 * Turns taps on the mess into rounds won or lost. A tapped thing raises its event, the controller
 * finds the group it belongs to and picks it, finishes the group or undoes the one in progress,
 * and then reports to the gameplay, which completes the waiting round. A tap that reaches the
 * controller therefore ends a round, mostly with 0 and with 1 when it clears a group. The things
 * are disabled on creation and wake in StartGame, once the opening line has been spoken.
 */
#include "story/engine/minigames/table/StoryTableGame.h"

#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "engine/physics/Collider.h"
#include "story/engine/objects/StoryGlow.h"
#include "story/engine/objects/StorySound.h"

namespace Ruridid::Story::MiniGames::TableGame {

void StoryTableGameMessedObject::SetActive(bool value) {
    _isActive = value;
    _highlight->SetVisible(value);
}

void StoryTableGameMessedObject::Hide() {
    _isActive = false;
    // A cleared thing takes no more taps: a tap on it must not start its group again and let it count twice.
    _isCleared = true;
    _highlight->SetVisible(false);
    _hideAnimator->Run();
    Object().Get<Collider>().SetEnabled(false);
}

void StoryTableGameMessedObject::OnPointerClick(const PointerEvent&) {
    if (!IsEnabled() || _isCleared)
        return;
    _tapSound->Play();
    RunPromise(Object(), Bind(_clickAnimator.Get(), &StoryClickAnimator::PlayAsync));
    // A thing already picked still answers with sound and movement, but is not reported again.
    // Otherwise two taps on one thing would fill a group of two.
    if (_isActive)
        return;
    clicked(*this);
}

Promise<> StoryTableGameCleanedObject::Show() {
    _animator->Run();
    // The effect is moved to this object before it plays. The wait covers the effect alone, as the
    // animator is started and left to run.
    _effect->SetPosition(Object().Position());
    co_await _effect->PlayAsync();
}

void StoryTableGameMessGroup::OnCreate() {
    _objectsList = _objects;
    // Inert until the game begins.
    for (const Ref<StoryTableGameMessedObject>& object : _objectsList)
        object->SetEnabled(false);
}

bool StoryTableGameMessGroup::Contains(const StoryTableGameMessedObject& object) const {
    return std::ranges::any_of(_objectsList, [&](const auto& each) { return each.Get() == &object; });
}

bool StoryTableGameMessGroup::PickObjectCheckFinish(StoryTableGameMessedObject&) {
    // The count is raised before it is compared: in a group of three, the first two picks give 1
    // and 2 and return false, and the third gives 3. It relies on a thing being reported once
    // until Deactivate sets the count back to 0.
    if (++_pickedObjects != int(_objectsList.size()))
        return false;
    // The clearing runs on its own, so the caller learns of the finished group before the
    // animations are over.
    RunPromise(Object(), Bind(this, &StoryTableGameMessGroup::FinishCleaning));
    return true;
}

Promise<> StoryTableGameMessGroup::FinishCleaning() {
    // The whole group goes at once, then the decoration, if there is one, and only then does the
    // tidy thing appear.
    for (const Ref<StoryTableGameMessedObject>& object : _objectsList)
        object->Hide();
    if (_hidingDecoration)
        co_await _hidingDecoration->RunAsync();
    co_await _cleaningResult->Show();
}

void StoryTableGameMessGroup::Deactivate() {
    _pickedObjects = 0;
    for (const Ref<StoryTableGameMessedObject>& object : _objectsList)
        object->SetActive(false);
}

void StoryTableGameMessGroupController::Initialize() {
    for (const Ref<StoryTableGameMessGroup>& group : _groups)
        for (const Ref<StoryTableGameMessedObject>& object : group->Objects()) {
            // On a repeated call, things already cleared stay disabled while the rest wake again.
            object->SetEnabled(!object->IsCleared());
            // Handlers are added on the first call only. A second one on the same thing would
            // count a single tap twice.
            if (!_subscribed)
                object->clicked += Bind(this, &StoryTableGameMessGroupController::MessOnClicked);
        }
    _subscribed = true;
}

void StoryTableGameMessGroupController::OnDestroy() {
    if (!_subscribed)
        return;
    for (const Ref<StoryTableGameMessGroup>& group : _groups)
        if (group)
            for (const Ref<StoryTableGameMessedObject>& object : group->Objects())
                if (object)
                    object->clicked -= Bind(this, &StoryTableGameMessGroupController::MessOnClicked);
}

void StoryTableGameMessGroupController::MessOnClicked(StoryTableGameMessedObject& object) {
    bool cleaned = false;
    for (const Ref<StoryTableGameMessGroup>& group : _groups) {
        if (!group->Contains(object))
            continue;
        if (!_activeGroup || _activeGroup == group) {
            _activeGroup = group;
            // The glow goes on before the pick is counted, because the last pick starts the
            // clearing, and Hide must have the final say on the highlight.
            object.SetActive(true);
            cleaned = group->PickObjectCheckFinish(object);
            if (cleaned)
                _activeGroup = nullptr;
        } else {
            // Another group's thing only undoes the group in progress; it must be tapped again to be picked.
            _activeGroup->Deactivate();
            _looseSound->Play();
            _activeGroup = nullptr;
        }
    }
    // Sent after the groups have been updated, so a listener finds the active group already
    // settled.
    groupCleaned(cleaned);
}

int StoryTableGameGameplay::Initialize() {
    return _controller->GroupCount();
}

Promise<> StoryTableGameGameplay::StartGame() {
    // The mess is woken only after the line has ended, so taps made during it do nothing.
    co_await CommentProvider().PlayPhraseAsync(_introPhrase);
    _controller->Initialize();
    if (!std::exchange(_subscribed, true))
        _controller->groupCleaned += Bind(this, &StoryTableGameGameplay::WinRound);
}

Promise<int> StoryTableGameGameplay::PlayRound() {
    _roundProgress.emplace();
    // WinRound empties the member when it completes the round, so the round holds on to its own
    // copy of the promise, taken before the hint starts.
    const Promise<bool> progress = _roundProgress->promise;
    CommentProvider().RunHint();
    const bool cleaned = co_await progress;
    CommentProvider().StopHint();
    co_return cleaned ? 1 : 0;
}

void StoryTableGameGameplay::WinRound(bool value) {
    SafeCompleteAndNull(_roundProgress, value);
}

Promise<> StoryTableGameGameplay::FinishGame() {
    // The last group may still be clearing itself away meanwhile.
    co_await Timeline::Delay(1);
}

void StoryTableGameGameplay::OnDestroy() {
    // The controller may already be gone when the scene is torn down, so it is tested before the
    // handler is removed.
    if (_subscribed && _controller)
        _controller->groupCleaned -= Bind(this, &StoryTableGameGameplay::WinRound);
}

Promise<> StoryTableGameKeyEffect::Show() {
    // The line waits for the key's animation to end, and Show is over when the line is.
    co_await _key->RunAsync();
    co_await _commentProvider->PlayPhraseAsync(_outroPhrase);
}

} // namespace Ruridid::Story::MiniGames::TableGame
