/*
 * Builds the reward catalogue from its tables, once, in the RewardsData constructor. Books are
 * stored first, because each reward looks up its book by id and takes its type from it. The deques
 * own the objects, while indexes, books and categories hold plain pointers to them, so stored
 * objects must stay where they are. A failed lookup of a reward, book or category yields a shared
 * empty object instead of null.
 */
#include "data/catalogue/RewardsData.h"

#include "data/catalogue/RewardsRows.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

namespace Ruridid {

// Building this also builds the empty book and, through it, the empty category, so the links can
// be followed without null checks. There is one instance, so its address identifies it, as
// RewardsOrder relies on.
const RewardData& RewardData::Empty() {
    static const RewardData empty{.book = &BookData::Empty()};
    return empty;
}

BookData::BookData(std::string id, std::string title, std::string preview, RewardType type,
                   const BookCategoryData& category, std::string sceneName)
    : id(std::move(id)),
      title(std::move(title)),
      preview(std::move(preview)),
      type(type),
      category(&category),
      sceneName(std::move(sceneName)) {}

const BookData& BookData::Empty() {
    static const BookData empty("", "", "", RewardType::None, BookCategoryData::Empty(), "");
    return empty;
}

void BookData::AddReward(const RewardData& reward) {
    _rewards.Add(reward.id, reward, "reward");
}

int BookData::GetIndex(std::string_view rewardId) const {
    const auto found = std::ranges::find(GetRewards(), rewardId, &RewardData::id);
    return found == GetRewards().end() ? -1 : int(found - GetRewards().begin());
}

const BookCategoryData& BookCategoryData::Empty() {
    static const BookCategoryData empty("", RewardType::None);
    return empty;
}

void BookCategoryData::AddBook(const BookData& book) {
    _books.Add(book.id, book, "book");
}

std::vector<BookCategoryData> BookCategoriesBuilder::BuildBookCategories() {
    return {{"Story", RewardType::Story}, {"AudioTrack", RewardType::AudioTrack}, {"Sticker", RewardType::Sticker}};
}

RewardsData::RewardsData(const RewardsTables& tables) {
    AddBooks(tables);
    for (const RewardStoriesRow& row : tables.stories)
        AddReward(row, row.GetBookId());
    for (const RewardAudioTracksRow& row : tables.audioTracks)
        AddReward(row, row.GetBookId());
    for (const RewardsTables::StickerPack& pack : tables.stickers) {
        // The try block spans one pack: rewards added before the repeated id stay, and the next
        // pack is read as usual.
        try {
            for (const RewardStickersRow& row : pack.rows)
                AddReward(row, pack.bookId);
        } catch (const ArgumentError&) {
            Log::Error(pack.bookId);
        }
    }
    // A row with 0 stars makes no slot. A row whose type holds none of the known words still makes
    // one, of type None.
    for (const RewardsRow& row : tables.rewards)
        if (row.stars != 0)
            _rewardOrder.push_back({row.type, GetRewardType(row.type, tables), row.stars});
}

// The first matching word wins, so "Audio story" gives Story. Only the text is lowered, so the
// words in the tables must be in lower case.
RewardType RewardsData::GetRewardType(std::string_view text, const RewardsTables& tables) {
    const std::string lower = Utf8::ToLower(text);
    if (lower.find(tables.storyRewardEntry) != lower.npos)
        return RewardType::Story;
    if (lower.find(tables.audioRewardEntry) != lower.npos)
        return RewardType::AudioTrack;
    if (lower.find(tables.stickerRewardEntry) != lower.npos)
        return RewardType::Sticker;
    return RewardType::None;
}

const RewardData& RewardsData::GetRewardById(std::string_view rewardId) const {
    const RewardData* reward = _rewards.Find(rewardId);
    return reward ? *reward : RewardData::Empty();
}

void RewardsData::AddBooks(const RewardsTables& tables) {
    for (const RewardsTables::Books& books : tables.books) {
        // Books keep pointers to the elements of _categories, so that vector must not grow once
        // books are added.
        const auto category = std::ranges::find(_categories, books.rewardType, &BookCategoryData::type);
        const bool hasCategory = category != _categories.end();
        for (const RewardBooksRow& row : books.rows) {
            BookData& book =
                _bookStore.emplace_back(row.id, row.title, row.preview, books.rewardType,
                                        hasCategory ? *category : BookCategoryData::Empty(), row.sceneName);
            _books.Add(book.id, book, "book");
            if (hasCategory)
                category->AddBook(book);
        }
    }
}

// A reward whose book is unknown gets the empty book and type None. It can still be found by id,
// but it is in no book and so reaches no RewardsPool.
void RewardsData::AddReward(const IRewardRow& row, std::string_view bookId) {
    BookData* known = _books.Find(bookId);
    const BookData& book = known ? *known : BookData::Empty();
    _rewardStore.push_back({row.GetId(), book.type, row.GetTitle(), row.GetPreview(), row.GetIllustration(), &book});
    _rewards.Add(row.GetId(), _rewardStore.back(), "reward");
    if (known)
        known->AddReward(_rewardStore.back());
}

} // namespace Ruridid
