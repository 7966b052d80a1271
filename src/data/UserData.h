#pragma once

namespace Ruridid {

class Registry;

/// Adds the user models and the classes that store, dump, upload, mail and show them.
void RegisterUserData(Registry& registry);

} // namespace Ruridid
