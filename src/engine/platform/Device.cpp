/*
 * Answers questions about the machine from system calls and system files. Only the id and the
 * reachability override are held as state in the shared Device; the other answers are read afresh
 * on each call.
 */
#include "engine/platform/Device.h"

#include "engine/base/Format.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/App.h"

#include <chrono>
#include <fstream>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <sys/utsname.h>

namespace Ruridid {
namespace {

utsname SystemNames() {
    // Zeroed, so that the names are empty texts if uname fails.
    utsname names{};
    uname(&names);
    return names;
}

bool HasConnectedNetwork() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return true;
    bool connected = false;
    // Packet entries describe the link and exist even without an IP address, so they do not count.
    // The loopback interface is running too, but its extra flag makes the masked value differ from
    // IFF_RUNNING.
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next)
        if (entry->ifa_addr && entry->ifa_addr->sa_family != AF_PACKET)
            connected |= (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    freeifaddrs(interfaces);
    return connected;
}

} // namespace

Device& Device::Current() {
    return App::Current().Get<Device>();
}

const std::string& Device::UniqueId() {
    if (_uniqueId.empty())
        _uniqueId = StoredSettings::Current().GetOrAdd("device/uniqueId", RandomHex(32));
    return _uniqueId;
}

std::string Device::OperatingSystem() {
    const utsname names = SystemNames();
    return Format("{0} {1} {2}", names.sysname, names.release, names.machine);
}

std::string Device::Name() {
    return SystemNames().nodename;
}

std::string Device::Model() {
    std::ifstream file("/sys/class/dmi/id/product_name");
    std::string model;
    return std::getline(file, model) && !model.empty() ? model : "PC";
}

void Device::ReturnFreedMemory() {
#if defined(__GLIBC__)
    // Freed blocks below the top of the heap are otherwise kept by the allocator for good.
    malloc_trim(0);
#endif
}

int32_t Device::TickCount() {
    using namespace std::chrono;
    // The cast keeps the low 32 bits, so the count turns negative after about 24.9 days.
    return int32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

bool Device::IsInternetReachable() const {
    // Tests whether an override is present, not its value, so an override of false holds.
    return _reachable ? *_reachable : HasConnectedNetwork();
}

} // namespace Ruridid
