/*
 * Declares the function that adds the robot game's components to a registry.
 */
#pragma once

namespace Ruridid {

class Registry;

void RegisterRobotCharges(Registry& registry);

} // namespace Ruridid
