/*
 * Plays the chapter in granny's room, from tidying to the troll's last visit. PlaySequence awaits
 * each stage, while the mess branch inside it starts tidying branches that run side by side. The
 * animator classes turn a trigger into something awaitable by setting it and then waiting for a
 * named state, and the branches string those motions together with phrases and effects. What the
 * branches share, such as the broom and the set of plates, comes from the installer's bindings.
 */
#include "story/tales/redhead/scenario3/RedHeadStoryScenario3.h"

#include "core/animation/AnimatorExtension.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "core/components/ParticlesTrigger.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StorySound.h"

namespace Ruridid::Story::RedHeadStory::Scenario3 {

// Covers every trigger the sweeps use and the state they wait for; a new motion needs its trigger
// listed here as well.
void RedHeadStoryBroomAnimator::Validate() {
    for (const std::string* trigger : {&_web1Trigger, &_web2Trigger, &_web4Trigger, &_dustTrigger, &_startTrigger})
        GetAnimator().RequireParameter(*trigger);
    GetAnimator().RequireState(_hiddenState);
}

Promise<> RedHeadStoryBroomAnimator::Sweep(std::string trigger) {
    _cleaningSound->Play();
    GetAnimator().SetTrigger(trigger);
    // A sweep counts as over when the animator enters the hidden state, so each trigger has to
    // lead back there or the await never completes.
    co_await WaitStateEnterAsync(GetAnimator(), _hiddenState, 0);
}

Promise<> RedHeadStoryClearSparkles::ShowAsync() {
    _sound->Play();
    SetSparkling(true);
    co_await Timeline::Delay(_showTime);
    SetSparkling(false);
}

void RedHeadStoryClearSparkles::SetSparkling(bool value) {
    for (const Ref<ParticlesTrigger>& sparkles : _sparkleSystems)
        sparkles->SetEnabled(value);
}

// _state holds how many plates were counted before this call: 0 fires the first trigger, 1 the
// second, and 2 the third together with the win sound. Three plates therefore take it from 0 to 3.
void RedHeadStoryPlatesAnimator::ChangeState() {
    const std::string* trigger = &_firstStateTrigger;
    if (_state == 1) {
        trigger = &_secondStateTrigger;
    } else if (_state == 2) {
        _winSound->Play();
        trigger = &_thirdStateTrigger;
    }
    GetAnimator().SetTrigger(*trigger);
    ++_state;
}

void RedHeadStoryTrollAnimator::Validate() {
    GetAnimator().RequireParameter(_appearanceTrigger);
    GetAnimator().RequireParameter(_hideTrigger);
    GetAnimator().RequireState(_appearanceState);
    GetAnimator().RequireState(_hidingState);
}

Promise<> RedHeadStoryTrollAnimator::Appear() {
    GetAnimator().SetTrigger(_appearanceTrigger);
    // Waits for the state to finish, not just to be entered as the broom does, so the troll speaks
    // only after its entrance has played out.
    co_await WaitStateFinishAsync(GetAnimator(), _appearanceState, 0);
}

Promise<> RedHeadStoryTrollAnimator::Disappear() {
    GetAnimator().SetTrigger(_hideTrigger);
    co_await WaitStateFinishAsync(GetAnimator(), _hidingState, 0);
}

Promise<> RedHeadStoryTrollHero::Appear() {
    _lightningSound->Play();
    co_await _animator->Appear();
}

Promise<> RedHeadStoryTrollHero::Phrase(Ref<StoryPhrase> phrase) {
    co_await _hero->Phrase(phrase);
}

Promise<> RedHeadStoryTrollHero::Disappear() {
    co_await _animator->Disappear();
}

void RedHeadStoryScenarioInstaller::InstallBindings(Container& container) {
    // These ids must match the ones the branches' Inject fields ask for.
    BindByName(container, *this,
               {"dust", "web1", "web2", "plate1", "plate2", "plate3", "cup", "table1", "table2", "table3", "blanket",
                "redHood", "wolf", "granny", "portrait", "mirror"});
    // The field of the fourth web is bound under the third's id.
    container.BindInstance(*_web4, "web3");
    BindByType(container, _troll, _broom, _clearSparkles, _plates);
}

// Runs one broom motion, passed as a member pointer, beside the animation of the mess it removes,
// and returns when both are done.
Promise<> RedHeadStoryBroomBranch::SweepWith(Promise<> (RedHeadStoryBroomAnimator::*motion)(), TriggerAnimator& mess) {
    co_await PromiseAll(Object(), {Bind(_broom.Get(), motion), Bind(&mess, &TriggerAnimator::RunAsync)});
}

Promise<> RedHeadStoryBroomBranch::Play() {
    co_await _broom->StartSweep();
    // All sweeps drive the same animator, so they are awaited one by one; started together, they
    // would set several triggers on it at once.
    co_await SweepWith(&RedHeadStoryBroomAnimator::ClearWeb1, *_web1);
    co_await SweepWith(&RedHeadStoryBroomAnimator::ClearDust, *_dust);
    co_await SweepWith(&RedHeadStoryBroomAnimator::ClearWeb2, *_web2);
    co_await SweepWith(&RedHeadStoryBroomAnimator::ClearWeb4, *_web4);
    co_await _clearSparkles->ShowAsync();
    co_await _hero->Phrase(_heroWizardEyePhrase);
    co_await _wizardEyeFx->SetVisibleAsync(true);
    EndBranch();
}

Promise<> RedHeadStoryPlateBranch::Play() {
    co_await Plate().ChangeStateAsync();
    // Comes after the plate's own change. Plate branches can overlap, so the shared set advances
    // in the order the changes finish, which may differ from the order of the taps.
    _plates->ChangeState();
    EndBranch();
}

Promise<> RedHeadStoryTidyBranch::Play() {
    co_await Thing().ChangeStateAsync();
    EndBranch();
}

// The part both portrait branches share. It leaves EndBranch to the callers, because one of them
// still has a phrase to play afterwards.
Promise<> RedHeadStoryPortraitBranch::ShowPortrait() {
    co_await _blackoutFx->SetVisible(true);
    _portrait->Show();
    co_await _hero->Phrase(_heroPortraitPhrase);
    // Portrait and blackout leave together, and the owl speaks only when both are gone.
    co_await PromiseAll(Object(), {Bind(this, &RedHeadStoryPortraitBranch::HidePortrait),
                                   Bind(this, &RedHeadStoryPortraitBranch::HideBlackout)});
    co_await _speaker->Phrase(_speakerGameIntroPhrase);
}

Promise<> RedHeadStoryPortraitBranch::HidePortrait() {
    co_await _portrait->Hide();
}

Promise<> RedHeadStoryPortraitBranch::HideBlackout() {
    co_await _blackoutFx->SetVisible(false);
}

Promise<> RedHeadStoryPortraitBranch::Play() {
    co_await ShowPortrait();
    co_await _hero->Phrase(_heroFindShardsPhrase);
    EndBranch();
}

Promise<> RedHeadStoryPortraitWithShardBranch::Play() {
    co_await ShowPortrait();
    EndBranch();
}

Promise<> RedHeadStoryMirrorUnitedBranch::Play() {
    _heroEmotions->SetEmotion(StoryHeroEmotion::Happy);
    co_await PromiseAll(Object(), {Bind(this, &RedHeadStoryMirrorUnitedBranch::ShowWolf),
                                   Bind(this, &RedHeadStoryMirrorUnitedBranch::ShowRedHood),
                                   Bind(this, &RedHeadStoryMirrorUnitedBranch::ShowGranny)});
    co_await _hero->Phrase(_heroOutroPhrase);
    EndBranch();
}

Promise<> RedHeadStoryTrollBranch::Play() {
    co_await _troll->Appear();
    co_await _troll->Phrase(_trollPhrase);
    co_await _troll->Disappear();
}

} // namespace Ruridid::Story::RedHeadStory::Scenario3

namespace Ruridid::Story::RedHeadStory {

Promise<> RedHeadStoryMessBranch::Play() {
    std::vector<std::pair<Ref<StoryClickableHighlightingObject>, Ref<StoryScenarioBranch>>> mess;
    for (const StoryClickObjectBranchPair& pair : _mess) {
        // Objects are told apart by address below, so one listed twice would stay in the list
        // after its first tap and need another. The check runs before any tap is awaited.
        if (std::ranges::any_of(mess, [&](const auto& each) { return each.first.Get() == &pair.ClickableObject(); }))
            throw ContentError(Format("{0} holds {1} twice", Object().Path(), pair.ClickableObject().Object().Path()));
        mess.emplace_back(&pair.ClickableObject(), &pair.RelatedBranch());
    }
    while (!mess.empty()) {
        _hint->Run();
        // Rebuilt each round from what is left, so a thing already tapped is no longer waited for:
        // three things give rounds of 3, 2 and 1. An empty list skips the loop altogether.
        std::vector<Ref<StoryClickableHighlightingObject>> objects;
        for (const auto& each : mess)
            objects.push_back(each.first);
        const Ref<StoryClickableHighlightingObject> tapped = co_await PromiseAnyGetResult(&Object(), objects);
        _hint->Stop();
        const auto found =
            std::ranges::find_if(mess, [&](const auto& each) { return each.first.Get() == tapped.Get(); });
        // Each runs on its own beside the others, and ends with this branch's object.
        RunPromise(static_cast<Component&>(*this), Bind(found->second.Get(), &StoryScenarioBranch::Play));
        // Must follow the use of found, since erasing from the vector invalidates it.
        mess.erase(found);
    }
    // Branches started above may still be playing at this point, as none of them was awaited.
    EndBranch();
}

Promise<> RedHeadStoryScenario3::PlaySequence() {
    co_await _messBranch->Play();
    co_await _sweepBranch->Play();
    co_await PromiseBranchClickWithHint(_broom, _sweepHint);
    CloseViewMenu().SetModel(*_mirrorMenu);
    currentBranch = co_await _cleanFork->ChooseBranch();
    // One choice is made at the fork, and the click after it depends on that choice: the close
    // view leads to the portrait, anything else to the shard stone.
    if (currentBranch.Get() == &CloseViewMenu())
        co_await _portraitWithShard.WaitForClickAndPlay();
    else
        co_await _shardStone.WaitForClickAndPlay();
    // Stays visible through both the choice and the click that follows, and goes just before the
    // game.
    _wizardEyeFx->SetVisible(false);
    co_await _shardGame->Play();
    co_await _mirrorUnitedBranch->Play();
    // Tested before each choice, so the fork is offered again until all its branches have ended,
    // in whatever order; only then does the wolf's click count.
    while (!_endFork->AllBranchesEnded())
        co_await _endFork->ChooseBranch();
    co_await _wolf.WaitForClickAndPlay();
    co_await _trollBranch->Play();
}

} // namespace Ruridid::Story::RedHeadStory
