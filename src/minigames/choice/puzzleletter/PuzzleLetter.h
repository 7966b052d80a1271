/*
 * Declares the call that adds the letter jigsaw's types to a Registry.
 */
#pragma once

namespace Ruridid {

class Registry;

void RegisterPuzzleLetter(Registry& registry);

} // namespace Ruridid
