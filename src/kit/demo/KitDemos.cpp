/*
 * Plays the kit's features one scene at a time. OnStart launches Run, which awaits the demo's own
 * Play and only then activates the object that marks the end. Each Play therefore has to complete
 * for its demo to count as finished; some await promises from the kit, while others poll positions
 * at intervals.
 */
#include "kit/demo/KitDemos.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "engine/physics/Body.h"
#include "kit/demo/Labyrinth.h"

namespace Ruridid {

void KitDemo::OnStart() {
    RunPromise(Object(), Bind(this, &KitDemo::Run));
}

Promise<> KitDemo::Run() {
    co_await Play();
    _finished->SetActive(true);
}

Promise<> DraggingDemo::Play() {
    std::vector<PromiseCompletionSource<>> accepted;
    // Each handler holds its own copy of the source, because a reference into the vector would
    // dangle once the vector grows.
    for (auto* item : Object().FindAllInChildren<DragDropReceivers>())
        item->applyReceiver += Bind(this, [source = accepted.emplace_back()] { source.SetResult(); });
    // Items may be accepted in any order, as the loop ends only when the last is done; with no
    // items it ends at once.
    for (const auto& source : accepted)
        co_await source.promise;
}

Promise<> PointerJointsDemo::Play() {
    const auto isHome = [this](const Body* body) { return _goal->Contains(body->Position()); };
    // The bodies are looked up anew at each check, and having none counts as all being home.
    while (!std::ranges::all_of(Object().FindAllInChildren<Body>(), isHome))
        co_await Timeline::Delay(0.25f);
}

Promise<> TracingDemo::Play() {
    for (const auto& prototype : _letters) {
        SceneObject& letter = prototype->Object().Instantiate(Object());
        WriteTargetPresenter& presenter = letter.Get<WriteTargetView>().GetPresenter();
        co_await presenter.Show();
        co_await presenter.RunScenarioByParts();
        co_await presenter.Finish();
        // The copy goes before the next letter is made, so one is present at a time and the
        // template stays unused.
        letter.Destroy();
    }
}

Promise<> PuzzleDemo::Play() {
    _scenario->Initialize();
    PuzzlePresenter& puzzle = _scenario->LoadPuzzle();
    puzzle.SetVisible(true);
    co_await _scenario->IntroScenario();
    // The pieces are freed only after the intro, which scatters them.
    puzzle.SyncPartsOriginPoints();
    puzzle.IdleState();
    co_await puzzle.puzzleComplete.promise;
    co_await _scenario->OutroScenario();
    co_await puzzle.DanceAsync();
}

Promise<> ErasingDemo::Play() {
    ImagePresenter& picture = _image->GetPresenter();
    picture.SetImage(_picture);
    picture.SetContentUnits({_word, _wordVoice}, {_letter, _letterVoice});
    co_await picture.animator->Show();
    co_await picture.completionSource.promise;
    co_await picture.animator->Finish();
    co_await picture.Present();
}

Promise<> LabyrinthDemo::Play() {
    // A walker already within reach skips the wait.
    while (glm::distance(_walker->Position(), _goal->Object().Position()) > _reach)
        co_await Timeline::Delay(0.1f);
    co_await _goal->SetValueAsync(false);
}

void RegisterKitDemos(Registry& registry) {
    using namespace Labyrinth;
    // KitDemo is absent because it is abstract.
    registry.Add<DraggingDemo, PointerJointsDemo, TracingDemo, PuzzleDemo, ErasingDemo, LabyrinthDemo>();
    registry.Add<LabyrinthInputController, LabyrinthClickIndicator, LabyrinthCharacterMove, LabyrinthInstaller>();
}

} // namespace Ruridid
