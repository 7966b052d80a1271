/*
 * Waits for a tap on one of several objects, with an optional hint looping meanwhile, and plays
 * the tapped object's branch. The fork builds its list of offers from its pairs at creation; each
 * choice reads that list and may shorten it. The hint runs beside the wait, so the code that
 * starts it also stops it once the tap comes.
 */
#include "story/engine/chapter/StoryFork.h"

#include "core/async/Timeline.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "story/engine/chapter/StoryScenario.h"
#include "story/engine/objects/StoryHero.h"

namespace Ruridid::Story {

void StoryScenarioHint::Run() {
    RunPromise(Object(), Bind(this, &StoryScenarioHint::RunAsync));
}

void StoryScenarioHint::Stop() {
    CancelPromise(Object(), Bind(this, &StoryScenarioHint::RunAsync));
}

Promise<> StoryScenarioHint::WaitActivate() {
    co_await Timeline::Delay(_delay);
}

Promise<> StoryScenarioHint::RunAsync() {
    // The pause counts from the end of a showing: with the default 4 seconds and a 3-second
    // showing, showings start at 4, 11 and 18. Only cancellation ends the loop.
    for (;;) {
        co_await WaitActivate();
        Promise<> showing = Play();
        showing.WithTerminate(Bind(this, &StoryScenarioHint::Cancelled));
        co_await showing;
    }
}

Promise<> StoryCharacterHint::Play() {
    co_await _helper->Phrase(_phrase);
}

// The loop is cancelled first, so that it can't start another line while the hero hides; the
// hiding is not awaited.
void StoryCharacterHint::Stop() {
    StoryScenarioHint::Stop();
    if (_helper && _helper->Visible())
        RunPromise(Object(), Bind(_helper.Get(), &StoryHero::HideAsync));
}

void StoryScenarioFork::OnCreate() {
    for (const StoryClickObjectBranchPair& pair : _pairs) {
        if (!pair.IsSet())
            throw ContentError(Format("{0} has a pair without its object or branch", Object().Path()));
        // With an object listed twice, Choose would play the first match and then could erase both
        // entries.
        for (const auto& [object, branch] : _branchesRelated)
            if (object.Get() == &pair.ClickableObject())
                throw ContentError(Format("{0} offers {1} twice", Object().Path(), object->Object().Path()));
        _branchesRelated.emplace_back(&pair.ClickableObject(), &pair.RelatedBranch());
    }
}

bool StoryScenarioFork::AllBranchesEnded() const {
    return std::ranges::all_of(_branchesRelated, [](const auto& entry) { return entry.second->IsEnded(); });
}

std::vector<Ref<StoryClickableHighlightingObject>> StoryScenarioFork::ClickableObjects() const {
    std::vector<Ref<StoryClickableHighlightingObject>> objects;
    for (const StoryClickObjectBranchPair& pair : _pairs)
        objects.emplace_back(&pair.ClickableObject());
    return objects;
}

Promise<Ref<StoryScenarioBranch>> StoryScenarioFork::ChooseBranch() {
    return Choose(nullptr);
}

Promise<Ref<StoryScenarioBranch>> StoryScenarioFork::ChooseBranchWithHint(Ref<StoryScenarioHint> hint) {
    return Choose(hint);
}

// Never completes once no offers are left, so check AllBranchesEnded before another choice.
Promise<Ref<StoryScenarioBranch>> StoryScenarioFork::Choose(Ref<StoryScenarioHint> hint) {
    std::vector<Ref<StoryClickableHighlightingObject>> objects;
    for (const auto& entry : _branchesRelated)
        objects.push_back(entry.first);
    if (hint)
        hint->Run();
    const Ref<StoryClickableHighlightingObject> activated = co_await PromiseAnyGetResult(&Object(), objects);
    if (hint)
        hint->Stop();
    const auto found =
        std::ranges::find_if(_branchesRelated, [&](const auto& entry) { return entry.first.Get() == activated.Get(); });
    const Ref<StoryScenarioBranch> branch = found->second;
    co_await branch->Play();
    // A branch that returns without having ended stays on offer: three offers become two only when
    // the played one has ended.
    if (branch->IsEnded())
        std::erase_if(_branchesRelated, [&](const auto& entry) { return entry.first.Get() == activated.Get(); });
    co_return branch;
}

// The hint must be set here, while Choose also accepts none.
Promise<> PromiseBranchClickWithHint(StoryClickObjectBranchPair pair, Ref<StoryCharacterHint> hint) {
    hint->Run();
    co_await pair.ClickableObject().WaitActivate();
    hint->Stop();
    co_await pair.RelatedBranch().Play();
}

} // namespace Ruridid::Story
