#pragma once

namespace Ruridid {

class Registry;

/// The story scene: the book, its chapters' pieces, and the games played inside stories.
void RegisterStory(Registry& registry);

} // namespace Ruridid
