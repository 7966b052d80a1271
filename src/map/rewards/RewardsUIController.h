#pragma once

#include "core/async/Promise.h"
#include "data/catalogue/RewardsData.h"
#include "data/user/UserProgress.h"
#include "engine/scene/Component.h"
#include "map/scenario/MapSteps.h"

namespace Ruridid {

class AudioConfig;
class EventBus;
class RewardRaysController;
class RewardsUIProgressView;
class RewardUIController;
class RewardUIControllerFactory;
class TovuAudio;
class UiRect;

/// Staggers the cards above and below the bar, and stretches the strip's background to hold them.
class RewardsUILayout : public Component {
public:
    /// Gives the length of the strip.
    float PlaceRewards(const std::vector<UiRect*>& items);

private:
    float _border = 60;
    float _paddingX = 20;
    float _paddingY = 60;
    Ref<UiRect> _background;

    BOOST_DESCRIBE_CLASS(RewardsUILayout, (Component), (), (), (_border, _paddingX, _paddingY, _background))
};

struct RewardsProgressChangedEventArgs {
    /// Along the bar.
    float position = 0;
};

/// The rewards panel: a card for every reward of the order, along a bar that fills with the child's stars.
class RewardsUIController : public Component, public IRewardsPage {
public:
    void ShowProgress() override;
    /// Scrolls to what matters now, moves the bar on to the stars earned, and stores them and their rewards as seen.
    Promise<> ShowProgressAsync();
    void RefreshRewardsStatus();

    /// Both give null when there is no such card.
    RewardUIController* FindRewardController(std::string_view id) const;
    RewardUIController* GetFirstReward() const;

    /// The position of the next reward to open, or else that of the stars earned.
    float GetDefaultPosition() const;
    /// The two ends and, where they lie further than `optimizeRange` from the others, the next reward and the stars.
    void GetShortcuts(std::vector<float>& shortcuts, float optimizeRange) const;
    void ScrollTo(float position) { rewardsProgressChanged(*this, {position}); }

    float GetStarsProgress() const;
    void SetStarsProgress(float value);
    /// Shows as earned the cards whose price that many stars reach.
    void UpdateRewardsStatus(float starsCount);

    /// Asks for the strip to be scrolled.
    Event<RewardsUIController&, RewardsProgressChangedEventArgs> rewardsProgressChanged;

private:
    void OnCreate() override;
    void Init();
    void CreateCards(int startStars);
    int GetStars(StarsType type) const { return _userProgress->GetUserData().GetStars(type); }

    std::vector<Ref<RewardUIControllerFactory>> _rewardControllerFactories;
    Ref<RewardsUILayout> _rewardsLayout;
    Ref<RewardsUIProgressView> _rewardsProgressView;
    Ref<RewardRaysController> _raysController;
    StarsType _startProgress = StarsType::Owned;
    StarsType _showProgress = StarsType::Rewarded;
    Ref<AudioConfig> _starsProgressSound;
    float _showProgressDelay = 0.3f;
    Inject<RewardsOrder> _rewardsOrder;
    Inject<UserProgressConfig> _userProgress;
    Inject<TovuAudio> _tovuAudio;
    Inject<EventBus> _eventBus;
    std::map<RewardType, Ref<RewardUIControllerFactory>> _typeToFactory;
    std::vector<Ref<RewardUIController>> _rewards;

    BOOST_DESCRIBE_CLASS(RewardsUIController, (Component), (), (),
                         (_rewardControllerFactories, _rewardsLayout, _rewardsProgressView, _raysController,
                          _startProgress, _showProgress, _starsProgressSound, _showProgressDelay, _rewardsOrder,
                          _userProgress, _tovuAudio, _eventBus))
};

} // namespace Ruridid
