/*
 * Walks the rewards order and sorts the child's stickers of one book by the status of their
 * records. Stickers without a record, or with a status other than Unpacked or Completed, are left
 * out.
 */
#include "data/catalogue/StickerBookRun.h"

#include "data/catalogue/RewardsOrder.h"
#include "data/user/UserProgress.h"

namespace Ruridid {

StickerBookRunArgs MakeStickerBookRunArgs(std::string_view targetSticker, std::string_view stickerBookId,
                                          const RewardsOrder& rewardsOrder, UserProgressConfig& userProgress) {
    std::string force, focus;
    std::vector<std::string> owned, toPlace;
    for (const RewardOrderData& entry : rewardsOrder.GetRewardOrder()) {
        const std::string& id = entry.reward->id;
        const UserReward* record = userProgress.GetUserData().FindReward(id);
        if (!record || entry.reward->book->id != stickerBookId)
            continue;
        if (record->GetStatus() == UserRewardStatus::Unpacked) {
            // The target jumps the queue: with a and b already listed, target c gives c, a, b.
            toPlace.insert(id == targetSticker ? toPlace.begin() : toPlace.end(), id);
            if (id == targetSticker)
                force = id;
        } else if (record->GetStatus() == UserRewardStatus::Completed) {
            owned.push_back(id);
            if (id == targetSticker)
                focus = id;
        }
    }
    // At most one of force and focus names the target, as a record has one status. Both stay empty
    // when the target is not among the listed stickers.
    return {std::move(force), std::move(focus), std::move(owned), std::move(toPlace)};
}

} // namespace Ruridid
