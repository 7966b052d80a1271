#pragma once

#include <map>
#include <string>

namespace Ruridid::Play {

class Player;

using Script = void (*)(Player&);

/// Every script by name.
std::map<std::string, Script>& Scripts();

/// Lists a script: `const Listed kRailway("railway", PlayRailway);`.
struct Listed {
    Listed(const std::string& name, Script script) { Scripts().emplace(name, script); }
};

} // namespace Ruridid::Play
