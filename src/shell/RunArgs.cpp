/*
 * Holds the parts of the scene arguments that need more than a plain getter: the constructors, the
 * lazily started content position, and the checked or searched lookups.
 */
#include "shell/RunArgs.h"

#include "engine/base/Errors.h"

#include <algorithm>

namespace Ruridid {

RunMinigameArgs::RunMinigameArgs(std::string gameId, std::string gameName, std::string database,
                                 std::vector<std::string> letters, ContentIndex contentIndex, MinigameMode runMode,
                                 MinigameContentMode contentMode)
    : _gameId(std::move(gameId)),
      _gameName(std::move(gameName)),
      _database(std::move(database)),
      _letters(std::move(letters)),
      _contentIndex(std::move(contentIndex)),
      _runMode(runMode),
      _contentMode(contentMode) {}

// Copies hold the same pointer, so whichever copy asks first fills the position for all of them,
// and later calls return that same object. The method can be const because it writes through the
// pointer and leaves _contentIndex, the starting value, untouched.
ContentIndex& RunMinigameArgs::GetContentIndex() const {
    if (!*_runIndex)
        *_runIndex = _contentIndex;
    return **_runIndex;
}

RunStoryArgs::RunStoryArgs(std::vector<std::string> storyIds, int index, std::string sourceStoryBookId)
    : _storyIds(std::move(storyIds)), _index(index), _sourceStoryBookId(std::move(sourceStoryBookId)) {}

// The constructor stores the index unchecked, so a wrong one surfaces only here: with two
// chapters, 0 and 1 work and 2 throws.
const std::string& RunStoryArgs::GetStoryId() const {
    return At(_storyIds, _index, "the story's chapters");
}

StickerBookRunArgs::StickerBookRunArgs(std::string forceSticker, std::string focusSticker,
                                       std::vector<std::string> ownedStickers, std::vector<std::string> rewardStickers)
    : _forceSticker(std::move(forceSticker)),
      _focusSticker(std::move(focusSticker)),
      _ownedStickers(std::move(ownedStickers)),
      _rewardStickers(std::move(rewardStickers)) {}

// Matches the whole id exactly, scanning the list from the front.
bool StickerBookRunArgs::IsStickerOwned(std::string_view id) const {
    return std::ranges::find(_ownedStickers, id) != _ownedStickers.end();
}

bool StickerBookRunArgs::IsStickerRewarded(std::string_view id) const {
    return std::ranges::find(_rewardStickers, id) != _rewardStickers.end();
}

} // namespace Ruridid
