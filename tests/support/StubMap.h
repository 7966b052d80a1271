#pragma once

#include "shell/RunGameMapArgs.h"
#include "shell/scenes/Scenario.h"

namespace Ruridid {

/// Stands in for the map, and keeps what it was opened with. Register it and provide a `game-map` scene holding it.
class StubMap : public Component, public IScenarioRunner<RunGameMapArgs> {
public:
    Promise<> LoadAsync(RunGameMapArgs mapArgs) override {
        args = std::move(mapArgs);
        return {};
    }
    void RunScenario() override {}

    RunGameMapArgs args;

    BOOST_DESCRIBE_CLASS(StubMap, (Component), (), (), ())
};

} // namespace Ruridid
