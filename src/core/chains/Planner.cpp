/*
 * Keeps the list of live chains and advances them once a frame from a component made on demand. A
 * new chain is counted in its layer at once and leaves the list only in Update, which reports
 * completion and then lowers the count. The Planner functions forward to the context held by the
 * current app.
 */
#include "core/chains/Planner.h"

#include "engine/base/Log.h"
#include "engine/scene/App.h"
#include "engine/scene/SceneObject.h"

namespace Ruridid {
namespace {

PlannerSynchronizationContext& Context() {
    return App::Current().Get<PlannerSynchronizationContext>();
}

ChainLayer& CutSceneLayer() {
    return Context().GetLayer(AsyncLayer::CutScene);
}

} // namespace

AsyncChain::Ptr PlannerSynchronizationContext::Chain() {
    PlannerComponent::Initialize(*this);
    auto chain = std::make_shared<AsyncChain>(*this);
    _chains.push_back(chain);
    GetLayer(chain->GetLayer()).Inc();
    return chain;
}

void PlannerSynchronizationContext::TerminateChains(AsyncLayer mask) {
    // Walks a copy, as terminating a chain can run actions that start new ones. With mask 6
    // (CutScene and Game), layer 1 leaves a bit over and is spared, while layers 2 and 4 match.
    for (const AsyncChain::Ptr& chain : std::vector(_chains))
        if ((int(chain->GetLayer()) & ~int(mask)) == 0)
            chain->Terminate();
}

void PlannerSynchronizationContext::Update() {
    // Goes by index because a step may append chains; those are reached in this same pass.
    for (size_t i = 0; i < _chains.size();) {
        const AsyncChain::Ptr chain = _chains[i];
        if (!GetLayer(chain->GetLayer()).paused && chain->UpdateChain() == AsyncCommandResult::Exception) {
            Log::Info("Cain '{0}' finished terminated with exception", chain->GetId());
            chain->isComplete = true;
        }
        // Pausing is checked again because the chain's own step may have paused its layer;
        // completion is then held back until it resumes.
        if (!chain->isComplete || GetLayer(chain->GetLayer()).paused) {
            ++i;
            continue;
        }
        _chains.erase(_chains.begin() + ptrdiff_t(i));
        ChainLayer& layer = GetLayer(chain->GetLayer());
        try {
            chain->ReportComplete();
        } catch (...) {
            Log::Exception();
        }
        // Comes after the handlers, so a follow-up chain they start in this layer takes the count
        // from 1 to 2 and back to 1, without touching zero.
        layer.Dec();
    }
}

void PlannerComponent::Initialize(PlannerSynchronizationContext& context) {
    if (context._component)
        return;
    SceneObject& object = SceneObject::Create(std::string(kPlannerName));
    object.KeepAcrossScenes();
    context._component = object.Add<PlannerComponent>();
    context._component->_context = context;
}

void PlannerComponent::OnUpdate() {
    if (_context)
        _context->Update();
}

AsyncChain::Ptr Planner::Chain() {
    return Context().Chain();
}

AsyncChain::Ptr Planner::Timeout(float seconds) {
    return Chain()->AddTimeout(seconds);
}

AsyncChain::Ptr Planner::Empty() {
    return Chain()->AddEmpty();
}

Event<>& Planner::OnStartCutScene() {
    return CutSceneLayer().onStart;
}

Event<>& Planner::OnFinishCutScene() {
    return CutSceneLayer().onFinish;
}

bool Planner::IsCutScenePause() {
    return CutSceneLayer().paused;
}

void Planner::PauseCutScene() {
    CutSceneLayer().paused = true;
}

void Planner::ResumeCutScene() {
    CutSceneLayer().paused = false;
}

// The chains stay listed until an update finishes them, which a paused layer puts off.
void Planner::TerminateCutScene() {
    Context().TerminateChains(AsyncLayer::CutScene);
}

void Planner::TerminateAll() {
    Context().TerminateChains(AsyncLayer(int(AsyncLayer::CutScene) | int(AsyncLayer::Game)));
}

} // namespace Ruridid
