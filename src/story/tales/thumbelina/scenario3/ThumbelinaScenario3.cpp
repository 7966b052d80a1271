/*
 * Drives the road and castle chapter from one awaited sequence, in which branches play, games run
 * and a controller waits for the holes. The castle's branch switches off the castle's collider
 * before the sequence starts waiting for taps on the holes.
 */
#include "story/tales/thumbelina/scenario3/ThumbelinaScenario3.h"

#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "engine/physics/Collider.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"

namespace Ruridid::Story::Thumbelina::Scenario3 {

void StoryClickableObjectColliderControl::EnableCollider(bool value) {
    Object().Get<Collider>().SetEnabled(value);
}

void ThumbelinaStoryCaterpillars::DisableCollision() {
    Object().Get<Collider>().SetEnabled(false);
}

Promise<> ThumbelinaStoryHoleController::WaitForAllHolesRepaired() {
    // Refilled from the full set on each call, since the loop empties this list while _holes stays
    // whole and gives the number of rounds.
    _holesList = _holes;
    for (size_t repaired = 0; repaired < _holes.size(); ++repaired) {
        const Ref<StoryStaticObject> hole = co_await PromiseAnyGetResult(&Object(), _holesList);
        _effect->SetPosition(hole->Object().Position());
        // Neither the effect nor the animation is awaited, so the next hole can be waited for
        // while they play. The holes share one effect, hence the move before it starts.
        RunPromise(Object(), Bind(_effect.Get(), &MiniGames::StoryMiniGameRightAnswerEffect::PlayAsync));
        RunPromise(Object(), Bind(hole.Get(), &StoryStaticObject::RunAnimation));
        // A mended hole leaves the list and cannot win a later round: with three holes, the rounds
        // wait on three, two and one.
        std::erase(_holesList, hole);
    }
    co_await _speaker->Phrase(_speakerRepairedPhrase);
}

void ThumbelinaStoryScenarioInstaller::InstallBindings(Container& container) {
    BindByType(container, _mirror, _caterpillars);
    namespace Ids = ThumbelinaStoryScenarioBindings;
    // Road and castle share a type, as do prince and thumbelina, so only an id tells them apart.
    BindByName(container, *this, {Ids::road, Ids::castle, Ids::prince, Ids::thumbelina});
}

Promise<> ThumbelinaStoryRoadBranch::Play() {
    co_await _wizardEyeFx->SetVisibleAsync(false);
    RunPromise(Object(), Bind(this, &ThumbelinaStoryRoadBranch::HideCaterpillars));
    EndBranch();
}

Promise<> ThumbelinaStoryRoadBranch::HideCaterpillars() {
    co_await Timeline::Delay(3);
    RunPromise(Object(), Bind(_caterpillars.Get(), &StoryStaticObject::RunAnimation));
}

Promise<> ThumbelinaStoryCastleSecondBranch::Play() {
    co_await SayInTurn({{_hero, _heroHolePhrase}, {_speaker, _speakerRepairPhrase}});
    _castle->EnableCollider(false);
    EndBranch();
}

Promise<> ThumbelinaStory3ExitBranch::Play() {
    // Both appear at the same time, and the closing phrase waits for the slower of them.
    co_await PromiseAll(Object(), {Bind(this, &ThumbelinaStory3ExitBranch::ShowPrince),
                                   Bind(this, &ThumbelinaStory3ExitBranch::ShowThumbelina)});
    co_await _speaker->Phrase(_speakerOutroPhrase);
    EndBranch();
}

} // namespace Ruridid::Story::Thumbelina::Scenario3

namespace Ruridid::Story::Thumbelina {

Promise<> ThumbelinaStoryScenario3::PlaySequence() {
    // A choice that leaves the caterpillars' branch unended brings the fork back, so the road
    // cannot be reached before that branch has ended.
    while (!_caterpillarsBranch->IsEnded())
        co_await _caterpillarsFork->ChooseBranch();
    co_await _road.WaitForClickAndPlay();
    co_await _caterpillarsGame->Play();
    co_await _afterGameBranch->Play();
    co_await _castle.WaitForClickAndPlay();
    co_await _holeController->WaitForAllHolesRepaired();
    CloseViewMenu().SetModel(*_shardMenu);
    co_await CloseViewMenu().Play();
    co_await _shardGame->Play();
}

} // namespace Ruridid::Story::Thumbelina
