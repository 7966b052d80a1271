/*
 * Holds the rows of the reward tables and the bundle in which they reach RewardsData. The three
 * kinds of reward row share the IRewardRow interface, so that one routine can add them all.
 * Stories and audio tracks name their book in the row, while stickers get it from the pack around
 * them. RewardsData copies the texts it needs, so the tables may be dropped once it is built.
 */
#pragma once

#include "data/catalogue/RewardsData.h"
#include "data/sheets/Column.h"

namespace Ruridid {

/// A slot of the rewards order: a kind of reward and its price.
struct RewardsRow {
    // Free text, searched for the entry words of RewardsTables; it need not equal one of them.
    std::string type;
    int stars = 0;

    static TypeProperties Columns();
};

/// What the catalogue reads of any reward's row.
struct IRewardRow {
    virtual ~IRewardRow() = default;
    virtual const std::string& GetId() const = 0;
    virtual const std::string& GetTitle() const = 0;
    virtual const std::string& GetPreview() const = 0;
    virtual const std::string& GetIllustration() const = 0;
    // The kind of the row itself. The catalogue does not read it when adding a reward, but takes
    // the type of the book.
    virtual RewardType GetType() const = 0;
};

/// A reward's row that names its book.
struct IRewardBookRow : IRewardRow {
    virtual const std::string& GetBookId() const = 0;
};

struct RewardStoriesRow : IRewardBookRow {
    std::string id;
    // Must be the id of a RewardBooksRow; otherwise the story belongs to no book and is not
    // offered for a slot.
    std::string storyBook;
    std::string title;
    std::string preview;

    static TypeProperties Columns();

    const std::string& GetId() const override { return id; }
    const std::string& GetTitle() const override { return title; }
    const std::string& GetPreview() const override { return preview; }
    // A story has no illustration of its own, so its preview serves as both.
    const std::string& GetIllustration() const override { return preview; }
    RewardType GetType() const override { return RewardType::Story; }
    const std::string& GetBookId() const override { return storyBook; }
};

struct RewardAudioTracksRow : IRewardBookRow {
    std::string id;
    std::string audioBookId;
    std::string title;
    std::string preview;
    std::string illustration;
    std::string text;

    static TypeProperties Columns();

    const std::string& GetId() const override { return id; }
    const std::string& GetTitle() const override { return title; }
    const std::string& GetPreview() const override { return preview; }
    const std::string& GetIllustration() const override { return illustration; }
    RewardType GetType() const override { return RewardType::AudioTrack; }
    const std::string& GetBookId() const override { return audioBookId; }
};

// The id doubles as the name of the preview and of the illustration, so changing an id changes
// both.
struct RewardStickersRow : IRewardRow {
    std::string id;
    std::string title;
    std::string image;

    static TypeProperties Columns();

    const std::string& GetId() const override { return id; }
    const std::string& GetTitle() const override { return title; }
    const std::string& GetPreview() const override { return id; }
    const std::string& GetIllustration() const override { return id; }
    RewardType GetType() const override { return RewardType::Sticker; }
};

// Has no type of its own: that comes from the Books group that holds the row.
struct RewardBooksRow {
    std::string id;
    std::string title;
    std::string preview;
    std::string sceneName;

    static TypeProperties Columns();
};

/// Everything that the rewards catalogue is built from.
struct RewardsTables {
    // One pack is one book. A repeated reward id costs only the rest of its own pack.
    struct StickerPack {
        std::string bookId;
        std::vector<RewardStickersRow> rows;
    };

    struct Books {
        RewardType rewardType = RewardType::None;
        std::vector<RewardBooksRow> rows;
    };

    /// The words by which a slot names its kind of reward.
    std::string storyRewardEntry = "story";
    std::string audioRewardEntry = "audio";
    std::string stickerRewardEntry = "sticker";
    std::vector<RewardsRow> rewards;
    std::vector<RewardStoriesRow> stories;
    std::vector<RewardAudioTracksRow> audioTracks;
    std::vector<StickerPack> stickers;
    // The order of groups and rows matters, as it becomes the order in which books of a type give
    // out their rewards.
    std::vector<Books> books;
};

} // namespace Ruridid
