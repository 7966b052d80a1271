/*
 * Runs the game from loading to the last dance. OnLoad draws a location, vehicles and a house,
 * creates them, and fills _syllables according to the house's storeys. OnRunScenario then plays
 * one joining round for each storey and a fixed number of choosing questions made from the same
 * syllables. The vehicles, house, history row and choosing stage do their own showing, while this
 * code decides the order and awaits them. Dragging is switched on after a round's intro and off as
 * soon as the vehicles meet.
 */
#include "minigames/building/addingsyllables/AddingSyllablesScenario.h"

#include "core/async/Timeline.h"
#include "core/util/Collections.h"
#include "engine/base/Format.h"
#include "engine/physics/Body.h"
#include "kit/motions/MotionEvents.h"
#include "kit/motions/MotionResolver.h"
#include "minigames/building/addingsyllables/AddingSyllablesViews.h"
#include "minigames/building/addingsyllables/ChooseSyllable.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "shell/assets/AssetBundleConfig.h"

namespace Ruridid::Minigames::AddingSyllables {

namespace {

constexpr int kStage2Questions = 3;

} // namespace

AddingSyllablesFactoryConfig AddingSyllablesLocationPrefabs::CreateConfig() const {
    return {_locationPrefab, _vehiclePrefab, GetRandom(_housePrefabs)};
}

// Two draws are made: first a place, then a house from that place's own list, so a house is never
// paired with a location that does not name it.
AddingSyllablesFactoryConfig AddingSyllablesFactoriesConfigurator::CreateConfig() const {
    return GetRandom(_locations).CreateConfig();
}

// Empty entries are skipped and the first prototype of that name wins. The copy goes under _root,
// or under this component's own object when no root is set.
SceneObject& LocationsFactory::Instantiate(const std::string& assetName) {
    const auto prototype = std::ranges::find_if(
        _prototypes, [&](const Ref<SceneObject>& entry) { return entry && entry->Name() == assetName; });
    if (prototype == _prototypes.end())
        throw ContentError(Format("{0} has no location '{1}'", Describe(), assetName));
    return (*prototype)->Instantiate(_root ? *_root : Object());
}

void AddingSyllablesScenario::OnCreate() {
    _tovuResolver->jointCreate += Bind(this, &AddingSyllablesScenario::TovuResolverOnJointCreate);
}

void AddingSyllablesScenario::OnDestroy() {
    if (_assetBundleConfig)
        _assetBundleConfig->UnloadBundle();
}

// Passes the resolver's grab on as a game event, so AddingSyllablesAudio can sound it without
// knowing the resolver.
void AddingSyllablesScenario::TovuResolverOnJointCreate(MotionResolver&, const MotionResolverJointEventArgs&) {
    eventBus->Send(AddingSyllablesStartDragArgs());
}

// The house has to exist before the syllables are requested, because its storey count says how
// many to ask for. The checks come before _syllables is filled, so a run does not start on content
// it cannot play.
Promise<> AddingSyllablesScenario::OnLoad() {
    const AddingSyllablesFactoryConfig config = _factoriesConfigurator->CreateConfig();
    _locationFactory->Instantiate(config.locationPrefab);
    _houseController = co_await _houseControllerFactory->Instantiate(config.housesPrefab, VoidType());
    _vehiclesController = co_await _vehiclesFactory->Instantiate(config.vehiclePrefab, VoidType());
    SetDragging(false);

    ContentList<Syllable>& contentList = gameContent->GetContentList<Syllable>();
    contentList.filter = std::make_shared<SyllablesSubDivisionFilter>();
    std::vector<Syllable*> syllables = co_await contentList.GetContentAsync(_houseController->partsCount());
    // The list falls back on its whole database past the filter; the vehicles need both halves.
    std::erase_if(syllables, [](const Syllable* syllable) { return syllable->GetSubDivision().size() < 2; });
    // Used just for the check below. _syllables itself may keep repeats and may be shorter than
    // the house is high, as the rounds take from it with AtWrapped. Two different syllables are
    // the least a choosing question can work with: one to be heard and one to be wrong.
    std::vector<Syllable*> distinct;
    for (Syllable* syllable : syllables)
        if (std::ranges::find(distinct, syllable) == distinct.end())
            distinct.push_back(syllable);
    if (distinct.size() < 2)
        throw ContentError(
            Format("{0} has fewer than two syllables that are joined from two parts", args.GetDatabase()));
    // Storey i writes to history button i, so the row must be at least as long as the house is
    // high.
    if (_historyController->Count() < _houseController->partsCount())
        throw ContentError(Format("{0} has fewer history buttons than the house has storeys", Describe()));
    _syllables = std::move(syllables);
}

// Repeats are dropped by pointer, then the order is shuffled. With syllables A, B, A, C and three
// choicers, unique holds A, B, C; shuffled to B, A, C, the questions ask for B, then A, then C,
// each with the other two as wrong answers. With just A and B the third question asks for the
// first one again, and its single wrong answer fills both remaining places.
std::vector<std::vector<Syllable*>> AddingSyllablesScenario::BuildStage2(std::vector<Syllable*> syllables,
                                                                         int choicersCount) {
    std::vector<Syllable*> unique;
    for (Syllable* syllable : syllables)
        if (std::ranges::find(unique, syllable) == unique.end())
            unique.push_back(syllable);
    Shuffle(unique);
    std::vector<std::vector<Syllable*>> questions;
    for (int a = 0; a < kStage2Questions; ++a) {
        Syllable* needed = AtWrapped(unique, a, "the built syllables");
        std::vector<Syllable*> wrong;
        for (Syllable* syllable : unique)
            if (syllable != needed)
                wrong.push_back(syllable);
        Shuffle(wrong);
        // The needed syllable stays in front: OnRunScenario reads answers.front() as the one to be
        // heard. The places on screen are mixed later, by ChooseSyllableScenario.
        std::vector<Syllable*> answers{needed};
        for (int k = 0; k < choicersCount - 1; ++k)
            answers.push_back(AtWrapped(wrong, k, "the wrong answers"));
        questions.push_back(std::move(answers));
    }
    return questions;
}

void AddingSyllablesScenario::SetDragging(bool value) {
    // Off, the resolver also lets go of whatever a finger still holds.
    _tovuResolver->Object().Get<MotionEvents>().SetEnabled(value);
}

Promise<> AddingSyllablesScenario::OnRunScenario() {
    const int parts = _houseController->partsCount();
    // Both stages share one numbering. A house of four storeys gives 7 rounds: 0 to 3 join
    // syllables, 4 to 6 are the questions.
    const int rounds = parts + kStage2Questions;
    eventBus->Send(StartMinigameArgs{args, rounds, rounds});
    _taskSpeaker->RunTask();

    for (int i = 0; i < parts; ++i) {
        eventBus->Send(StartRoundArgs{i, rounds});
        Syllable& syllable = *AtWrapped(_syllables, i, "the syllables");
        _taskSpeaker->SetContentUnits({&syllable});
        // The texts are set before the intro starts, so the vehicles come in already carrying this
        // round's halves.
        _vehiclesController->SetSyllable(syllable);
        co_await _vehiclesController->SetIntroAsync();
        eventBus->Send(RunDragHintArgs{&_vehiclesController->startHint(), &_vehiclesController->finishHint()});
        SetDragging(true);
        co_await _vehiclesController->WaitTriggerAsync();
        // Dragging ends before the result animation, so a finger cannot go on pulling a vehicle
        // while the whole syllable is shown.
        SetDragging(false);
        eventBus->Send(StopHintArgs());
        _taskSpeaker->RunTask(_finishAudio, true);
        co_await _vehiclesController->SetResultAsync();
        // Also sets off the house's jump. The rounds do not wait for it; the jump of the last
        // round is awaited after the loop.
        _houseController->SetLevel(i);
        _historyController->SetSyllable(i, syllable);
        _historyController->SetVisible(i, true);
        eventBus->Send(SuccessArgs());
        eventBus->Send(CompleteRoundArgs{i, rounds});
    }

    co_await _houseController->WaitJumpExit();
    // The last syllable may still be named after the finish phrase: the dance's line comes after it.
    co_await _taskSpeaker->WaitUntilSilent();
    _taskSpeaker->RunTask(_danceAudio, false);
    _houseController->Dance();
    for (int i = 0; i < parts; ++i)
        _historyController->SetVisible(i, false);
    co_await Timeline::Delay(_waitForStage2);
    _houseController->Idle();
    co_await _taskSpeaker->WaitUntilSilent();

    const std::vector<std::vector<Syllable*>> questions =
        BuildStage2(_syllables, _chooseSyllableScenario->ChoicersCount());
    for (int a = 0; a < kStage2Questions; ++a) {
        eventBus->Send(StartRoundArgs{parts + a, rounds});
        // A reference into questions, which outlives the awaits below. RunScenario takes its own
        // copy of the list, so mixing the places there leaves this one as it was.
        const std::vector<Syllable*>& answers = questions[size_t(a)];
        co_await _chooseSyllableScenario->RunScenario(answers, answers.front());
        eventBus->Send(CompleteRoundArgs{parts + a, rounds});
    }
    // RunScenario puts the plate up on every pass and leaves it up, so it stays between the
    // questions and is taken away here.
    _chooseSyllableScenario->GetDarkPlate().SetVisible(false);
    _houseController->Dance();
}

} // namespace Ruridid::Minigames::AddingSyllables
