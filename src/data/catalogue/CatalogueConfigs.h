#pragma once

#include "data/catalogue/GamesData.h"
#include "data/catalogue/GamesRows.h"
#include "data/catalogue/RewardsRows.h"
#include "data/sheets/Sheet.h"
#include "engine/scene/Container.h"

namespace Ruridid {

class ContentData;

class MetagameCategoriesSheet : public SheetReadonly<CategoriesRow> {
    BOOST_DESCRIBE_CLASS(MetagameCategoriesSheet, (SheetReadonly), (), (), ())
};

class MetagameGamesSheet : public SheetReadonly<MinigameRow> {
    BOOST_DESCRIBE_CLASS(MetagameGamesSheet, (SheetReadonly), (), (), ())
};

class MetagameTrainersSheet : public SheetReadonly<TrainersRow> {
    BOOST_DESCRIBE_CLASS(MetagameTrainersSheet, (SheetReadonly), (), (), ())
};

class MetagameTrainersGamesSheet : public SheetReadonly<TrainersGameRow> {
    BOOST_DESCRIBE_CLASS(MetagameTrainersGamesSheet, (SheetReadonly), (), (), ())
};

/// Names the four tables of the games catalogue, and keeps the catalogue once it is built.
class GamesDataConfig : public Config {
public:
    GamesData& GetGamesData();
    GamesTables GetTables() const;

private:
    std::string _trainerCategory = "Trainer";
    Ref<ContentData> _contentData;
    Ref<MetagameCategoriesSheet> _categoriesSheet;
    Ref<MetagameGamesSheet> _gamesSheet;
    Ref<MetagameTrainersSheet> _trainersSheet;
    Ref<MetagameTrainersGamesSheet> _trainersGamesSheet;
    std::unique_ptr<GamesData> _gamesData;

    BOOST_DESCRIBE_CLASS(GamesDataConfig, (Config), (), (),
                         (_trainerCategory, _contentData, _categoriesSheet, _gamesSheet, _trainersSheet,
                          _trainersGamesSheet))
};

class RewardsSheet : public SheetReadonly<RewardsRow> {
    BOOST_DESCRIBE_CLASS(RewardsSheet, (SheetReadonly), (), (), ())
};

class RewardStoriesSheet : public SheetReadonly<RewardStoriesRow> {
    BOOST_DESCRIBE_CLASS(RewardStoriesSheet, (SheetReadonly), (), (), ())
};

class RewardAudioTracksSheet : public SheetReadonly<RewardAudioTracksRow> {
    BOOST_DESCRIBE_CLASS(RewardAudioTracksSheet, (SheetReadonly), (), (), ())
};

/// The stickers of one pack. The sheet's name is the id of the pack's book.
class RewardStickersSheet : public SheetReadonly<RewardStickersRow> {
    BOOST_DESCRIBE_CLASS(RewardStickersSheet, (SheetReadonly), (), (), ())
};

/// Books that are all of one reward type.
class RewardBooksSheet : public SheetReadonly<RewardBooksRow> {
public:
    RewardType GetRewardType() const { return _rewardType; }

private:
    RewardType _rewardType = RewardType::None;

    BOOST_DESCRIBE_CLASS(RewardBooksSheet, (SheetReadonly), (), (), (_rewardType))
};

/// Names the tables of the rewards catalogue, and keeps the catalogue once it is built.
class RewardsDataConfig : public Config {
public:
    RewardsData& GetRewardsData();
    RewardsTables GetTables() const;

private:
    std::string _storyRewardEntry = "story";
    std::string _audioRewardEntry = "audio";
    std::string _stickerRewardEntry = "sticker";
    Ref<RewardsSheet> _rewardsSheet;
    Ref<RewardStoriesSheet> _storiesSheet;
    Ref<RewardAudioTracksSheet> _audioTracksSheet;
    std::vector<Ref<RewardStickersSheet>> _stickersSheets;
    std::vector<Ref<RewardBooksSheet>> _booksSheets;
    std::unique_ptr<RewardsData> _rewardsData;

    BOOST_DESCRIBE_CLASS(RewardsDataConfig, (Config), (), (),
                         (_storyRewardEntry, _audioRewardEntry, _stickerRewardEntry, _rewardsSheet, _storiesSheet,
                          _audioTracksSheet, _stickersSheets, _booksSheets))
};

/// Binds the sheet of the pack that a sticker album scene shows.
class RewardStickersSheetInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<RewardStickersSheet> _stickersSheet;

    BOOST_DESCRIBE_CLASS(RewardStickersSheetInstaller, (Installer), (), (), (_stickersSheet))
};

/// Where the wardrobe is, and what its first-run tutorial completes and unlocks.
class WardrobeConfig : public Config {
public:
    const std::string& GetSceneName() const { return _sceneName; }
    const std::string& GetTutorialId() const { return _tutorialId; }
    const std::string& GetTutorialSkinId() const { return _tutorialSkinId; }

private:
    std::string _sceneName = "Wardrobe";
    std::string _tutorialId = "FirstSkin";
    std::string _tutorialSkinId = "Basic";

    BOOST_DESCRIBE_CLASS(WardrobeConfig, (Config), (), (), (_sceneName, _tutorialId, _tutorialSkinId))
};

} // namespace Ruridid
