#pragma once

#include "core/chains/AsyncChain.h"
#include "engine/scene/Component.h"

#include <array>

namespace Ruridid {

class PlannerComponent;

/// Owns the running app's live chains and their layers.
class PlannerSynchronizationContext : public Tracked {
public:
    ChainLayer& GetLayer(AsyncLayer layer) { return _chainsLayers.at(size_t(layer)); }
    /// A new chain in the game layer, first advanced by the running or the next update.
    AsyncChain::Ptr Chain();
    /// Terminates the chains whose layer has no bit outside the mask.
    void TerminateChains(AsyncLayer mask);
    /// Advances every chain that is not paused, and finishes those that complete or fail.
    void Update();

private:
    friend class PlannerComponent;

    std::vector<AsyncChain::Ptr> _chains;
    std::array<ChainLayer, 5> _chainsLayers;
    Ref<PlannerComponent> _component;
};

/// Runs the planner's update every frame, from an object that survives scene changes.
class PlannerComponent : public Component {
public:
    static constexpr std::string_view kPlannerName = "AsyncPlanner";

    /// Makes the object, unless a live one drives the context already.
    static void Initialize(PlannerSynchronizationContext& context);

    void OnUpdate() override;

private:
    Ref<PlannerSynchronizationContext> _context;

    BOOST_DESCRIBE_CLASS(PlannerComponent, (Component), (), (), ())
};

/// The entry point of the chain model.
namespace Planner {

AsyncChain::Ptr Chain();
AsyncChain::Ptr Timeout(float seconds);
AsyncChain::Ptr Empty();

/// Raised when the first cut-scene chain appears, and when the last one is gone.
Event<>& OnStartCutScene();
Event<>& OnFinishCutScene();
bool IsCutScenePause();
void PauseCutScene();
void ResumeCutScene();
void TerminateCutScene();
/// Spares the loading layer.
void TerminateAll();

} // namespace Planner

} // namespace Ruridid
