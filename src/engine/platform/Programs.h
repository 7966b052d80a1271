#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <list>
#include <string>
#include <vector>

namespace Ruridid {

struct ProgramResult {
    /// True when the program ended in time with status 0.
    bool succeeded = false;
    std::string output;
    /// What a failed program wrote to its standard error, or else what became of it.
    std::string error;
};

/// Runs other programs, each watched by a thread of its own. Those that still run when the App ends are killed.
class Programs : public Tracked {
public:
    static Programs& Current();

    Programs();
    ~Programs() override;

    /// Starts `arguments[0]`, found through PATH, with no shell and no input, and kills it after `timeout` seconds of
    /// real time. `done` is called once, off the main thread, unless the App ends first.
    void Run(std::vector<std::string> arguments, int timeout, std::function<void(ProgramResult)> done);

private:
    struct Running;

    void Poll();

    std::list<Running> _running;
};

} // namespace Ruridid
