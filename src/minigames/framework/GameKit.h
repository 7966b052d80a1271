#pragma once

namespace Ruridid {

class Registry;

/// The pieces that games are put together from: unit views, answer boards, content queues and falling units.
void RegisterGameKit(Registry& registry);

} // namespace Ruridid
