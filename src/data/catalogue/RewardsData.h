#pragma once

#include "data/content/OrderedIndex.h"
#include "engine/base/Ref.h"

#include <boost/describe.hpp>

#include <deque>

namespace Ruridid {

class BookCategoryData;
class BookData;
struct IRewardRow;
struct RewardsTables;

enum class RewardType { None, Story, AudioTrack, Sticker };
BOOST_DESCRIBE_ENUM(RewardType, None, Story, AudioTrack, Sticker)

/// A story's chapter, an audio track or a sticker.
struct RewardData {
    static const RewardData& Empty();

    std::string id;
    /// The type of its book.
    RewardType type = RewardType::None;
    std::string title;
    std::string preview;
    std::string illustration;
    /// Never null in a catalogue.
    const BookData* book = nullptr;
};

/// A story book, an audio book or a pack of stickers.
class BookData {
public:
    BookData(std::string id, std::string title, std::string preview, RewardType type, const BookCategoryData& category,
             std::string sceneName);

    static const BookData& Empty();

    void AddReward(const RewardData& reward);
    const std::vector<const RewardData*>& GetRewards() const { return _rewards.Items(); }
    /// The reward's place in the book, from 0; -1 when it is not there.
    int GetIndex(std::string_view rewardId) const;

    std::string id;
    std::string title;
    std::string preview;
    RewardType type;
    /// Never null.
    const BookCategoryData* category;
    std::string sceneName;

private:
    OrderedIndex<const RewardData> _rewards;
};

/// All the books of one reward type. Its id is the type's name.
class BookCategoryData {
public:
    BookCategoryData(std::string id, RewardType type) : id(std::move(id)), type(type) {}

    static const BookCategoryData& Empty();

    void AddBook(const BookData& book);
    const std::vector<const BookData*>& GetBooks() const { return _books.Items(); }

    std::string id;
    RewardType type;

private:
    OrderedIndex<const BookData> _books;
};

namespace BookCategoriesBuilder {

/// The categories of stories, audio tracks and stickers, in that order and as yet without books.
std::vector<BookCategoryData> BuildBookCategories();

} // namespace BookCategoriesBuilder

/// One slot of the rewards order: a reward of this type unlocks at this many stars.
struct RewardOrderInfo {
    /// The type as the table words it.
    std::string originTypeName;
    RewardType type = RewardType::None;
    int stars = 0;
};

/// The catalogue of rewards, their books and their prices. It never changes, and what it hands out lives as long as it
/// does. RewardsOrder decides which reward fills which slot.
class RewardsData : public Tracked {
public:
    /// Throws ArgumentError for a repeated id, except in a sticker pack: that is logged and the rest of it skipped.
    explicit RewardsData(const RewardsTables& tables);
    RewardsData(const RewardsData&) = delete;
    RewardsData& operator=(const RewardsData&) = delete;

    /// The type that a cell of the rewards table names, by the word that it contains.
    static RewardType GetRewardType(std::string_view text, const RewardsTables& tables);

    const std::vector<const RewardData*>& GetRewards() const { return _rewards.Items(); }
    std::vector<const BookData*> GetBooks() const { return {_books.Items().begin(), _books.Items().end()}; }
    const std::vector<BookCategoryData>& GetCategories() const { return _categories; }
    /// The slots in table order.
    const std::vector<RewardOrderInfo>& GetRewardOrder() const { return _rewardOrder; }

    /// RewardData::Empty() for an unknown id.
    const RewardData& GetRewardById(std::string_view rewardId) const;

private:
    void AddBooks(const RewardsTables& tables);
    void AddReward(const IRewardRow& row, std::string_view bookId);

    std::vector<BookCategoryData> _categories = BookCategoriesBuilder::BuildBookCategories();
    std::deque<BookData> _bookStore;
    std::deque<RewardData> _rewardStore;
    OrderedIndex<BookData> _books;
    OrderedIndex<const RewardData> _rewards;
    std::vector<RewardOrderInfo> _rewardOrder;
};

} // namespace Ruridid
