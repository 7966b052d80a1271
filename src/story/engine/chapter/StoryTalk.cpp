/*
 * Plays a branch as a chain of awaited steps, so that no line or act begins before the one ahead
 * of it is over. Lines refer to fields of their branch and are good only while it lives.
 */
#include "story/engine/chapter/StoryTalk.h"

#include "core/async/Timeline.h"
#include "story/engine/objects/StoryHero.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"

namespace Ruridid::Story {

StoryLine OpenEye(const Inject<WizardEyeFx>& eye) {
    return StoryLine([&eye] { return eye->SetVisibleAsync(true); });
}

StoryLine CloseEye(const Inject<WizardEyeFx>& eye) {
    return StoryLine([&eye] { return eye->SetVisibleAsync(false); });
}

StoryLine Pause(float seconds) {
    return StoryLine([seconds] { return Timeline::Delay(seconds); });
}

// The vector is taken by value, so the coroutine owns it and `line` stays valid across each wait.
Promise<> SayInTurn(std::vector<StoryLine> lines) {
    for (const StoryLine& line : lines)
        co_await line.Say();
}

Promise<> StoryTalkBranch::Play() {
    co_await SayInTurn(Lines());
    if (_ends == Ends::AfterLines)
        EndBranch();
}

Promise<> StoryShardBranch::Play() {
    if (_order == Order::SpeakThenTake)
        co_await _hero->Phrase(_heroShardPhrase);
    co_await _mirror->Take(_hero->Object().Position());
    if (_order == Order::TakeThenSpeak)
        co_await _hero->Phrase(_heroShardPhrase);
    EndBranch();
}

Promise<> StoryStartBranch::Play() {
    co_await _hero->ShowAsync();
    if (_order == Order::HeroFirst)
        co_await SayInTurn({{_hero, _heroIntroPhrase}, {_speaker, _speakerIntroPhrase}});
    else
        co_await SayInTurn({{_speaker, _speakerIntroPhrase}, {_hero, _heroIntroPhrase}});
    // The eye is a required injection only when the class asked for `Opens`; otherwise it may be
    // unbound, so it must not be touched outside this check.
    if (_eye == Eye::Opens)
        co_await _wizardEyeFx->SetVisibleAsync(true);
    EndBranch();
}

} // namespace Ruridid::Story
