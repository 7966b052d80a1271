#pragma once

#include "engine/scene/Config.h"
#include "shell/RunArgs.h"

namespace Ruridid {

/// The arguments of a minigame scene that is started on its own.
class RunMinigameArgsConfig : public Config {
public:
    const RunMinigameArgs& GetArgs() const { return _args; }

private:
    RunMinigameArgs _args;

    BOOST_DESCRIBE_CLASS(RunMinigameArgsConfig, (Config), (), (), (_args))
};

} // namespace Ruridid
