#pragma once

#include "data/user/ProgressRecords.h"
#include "services/debug/DebugDialog.h"
#include "shell/RunArgs.h"

namespace Ruridid {

class DateTimeService;
class Dropdown;
class GamesDataConfig;
struct MinigameData;
class RewardsOrder;
class ScenesSwitcher;
class Slider;
class TovuUserModelBase;
class UserProgressConfig;

/// Chooses a total of stars for the games of one mode.
class DebugMinigamesStarsSlider : public Component, public IRefreshUI {
public:
    void RefreshUI() override;
    /// Rewrites those games' records, filling them up in catalogue order, as if played yesterday.
    void Apply();
    void ApplyText();

private:
    void OnCreate() override;
    std::vector<const MinigameData*> GetGames() const;
    int GetLimit(const MinigameData& game) const;

    Ref<GamesDataConfig> _gamesDataConfig;
    Ref<Slider> _slider;
    std::string _textFormat = "{0}<sprite=0>";
    Ref<Text> _text;
    MinigameMode _mode = MinigameMode::Minigame;
    Inject<UserProgressConfig> _userProgressConfig;
    Inject<DateTimeService> _dateTimeService;

    BOOST_DESCRIBE_CLASS(DebugMinigamesStarsSlider, (Component), (), (),
                         (_gamesDataConfig, _slider, _textFormat, _text, _mode, _userProgressConfig, _dateTimeService))
};

/// Rewrites or wipes the child's data, and loads the map again.
class DebugUserSave : public Component, public IRefreshUI {
public:
    void RefreshUI() override;
    /// Leaves debug mode and the game clock as they are.
    void ResetSave();
    void GiveStars();
    /// Drops the bonus stars and what the map has shown, and gives the chosen status to the recorded rewards that the
    /// stars pay for. The others lose theirs.
    void ResetRewards();
    UserRewardStatus GetUserRewardStatus() const;

private:
    void OnCreate() override;
    void OnRewardsStatusChanged(int index);

    Ref<Button> _resetSave, _giveStars;
    Ref<Dropdown> _rewardsStatus;
    Ref<DebugMinigamesStarsSlider> _minigames, _trainers;
    Ref<UserDebugConfig> _userDebugConfig;
    Ref<TovuUserModelBase> _userProfile, _userSkin, _userAuthInfoConfig, _rateConfig, _dailyBonusConfig,
        _userPromoConfig;
    Inject<UserProgressConfig> _userProgressConfig;
    Inject<ScenesSwitcher> _scenesSwitcher;
    Inject<RewardsOrder> _rewardsOrder;

    BOOST_DESCRIBE_CLASS(DebugUserSave, (Component), (), (),
                         (_resetSave, _giveStars, _rewardsStatus, _minigames, _trainers, _userDebugConfig, _userProfile,
                          _userSkin, _userAuthInfoConfig, _rateConfig, _dailyBonusConfig, _userPromoConfig,
                          _userProgressConfig, _scenesSwitcher, _rewardsOrder))
};

void RegisterDebugUserSave(Registry& registry);

} // namespace Ruridid
