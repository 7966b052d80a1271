/*
 * Moves the house door by setting an animator trigger and then waiting for the state that ends the
 * move. The door class adds the sounds and leaves the states to its animator class.
 */
#include "core/animation/AnimatorExtension.h"
#include "core/async/PromiseExtension.h"
#include "story/engine/objects/StorySound.h"
#include "story/tales/redhead/RedHeadStory.h"

namespace Ruridid::Story::RedHeadStory {

// Checks all four names that Knock and SetOpenedStateAsync use, since they are plain strings tied
// to the animator's own.
void RedHeadStoryDoorAnimator::Validate() {
    GetAnimator().RequireParameter(_openTrigger);
    GetAnimator().RequireParameter(_knockTrigger);
    GetAnimator().RequireState(_openedState);
    GetAnimator().RequireState(_idleState);
}

Promise<> RedHeadStoryDoorAnimator::Knock() {
    GetAnimator().SetTrigger(_knockTrigger);
    co_await WaitStateEnterAsync(GetAnimator(), _idleState, 0);
}

Promise<> RedHeadStoryDoorAnimator::SetOpenedStateAsync() {
    GetAnimator().SetTrigger(_openTrigger);
    co_await WaitStateEnterAsync(GetAnimator(), _openedState, 0);
}

Promise<> RedHeadStoryDoor::PlayKnockSound() {
    co_await _knockSound->PlayAsync();
    co_await _knockSound->PlayAsync();
}

Promise<> RedHeadStoryDoor::Knock() {
    co_await PromiseAll(Object(), {Bind(_animator.Get(), &RedHeadStoryDoorAnimator::Knock),
                                   Bind(this, &RedHeadStoryDoor::PlayKnockSound)});
}

Promise<> RedHeadStoryDoor::SetOpenedStateAsync() {
    // Not awaited: only the opened state decides when this method finishes.
    _openingSound->Play();
    co_await _animator->SetOpenedStateAsync();
}

} // namespace Ruridid::Story::RedHeadStory
