#pragma once

#include "shell/RunArgs.h"

namespace Ruridid {

class RewardsOrder;
class UserProgressConfig;

/// The arguments that open a book's album. Its unpacked stickers are to be placed and its completed ones are in place,
/// both in the rewards order. The target, if any, is placed first or else scrolled to.
StickerBookRunArgs MakeStickerBookRunArgs(std::string_view targetSticker, std::string_view stickerBookId,
                                          const RewardsOrder& rewardsOrder, UserProgressConfig& userProgress);

} // namespace Ruridid
