#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Ruridid {

/// The machine that the app runs on.
class Device {
public:
    static Device& Current();

    /// A random id, made at the first start and kept with the user's data.
    const std::string& UniqueId();
    static std::string OperatingSystem();
    static std::string Name();
    static std::string Model();
    /// Milliseconds since the system started, wrapping round.
    static int32_t TickCount();
    /// Hands the pages that the app's memory allocator holds free back to the system, as after a scene is let go.
    static void ReturnFreedMemory();

    /// False when no network is connected. True does not promise that any host answers.
    bool IsInternetReachable() const;
    /// Makes IsInternetReachable give this answer; no value returns to asking the system.
    void OverrideReachability(std::optional<bool> reachable) { _reachable = reachable; }

private:
    std::string _uniqueId;
    std::optional<bool> _reachable;
};

} // namespace Ruridid
