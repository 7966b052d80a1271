/*
 * Rewrites saved progress from the debug dialog. Two sliders each spread a chosen number of stars
 * over the games of their mode, after which the rewards are brought in line with the new total and
 * the map is loaded again. A reset instead clears a fixed list of user models. The order matters
 * when stars are given, as the rewards are judged by the records the sliders have just saved.
 */
#include "services/debug/DebugUserSave.h"

#include "data/catalogue/CatalogueConfigs.h"
#include "data/catalogue/RewardsOrder.h"
#include "data/user/UserDateTime.h"
#include "data/user/UserDebug.h"
#include "data/user/UserProgress.h"
#include "engine/base/Format.h"
#include "engine/text/Text.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "shell/scenes/ScenesSwitcher.h"

namespace Ruridid {

void DebugMinigamesStarsSlider::OnCreate() {
    _slider->min = _slider->max = 0;
    // The top of the slider is the sum of the games' limits, so Apply can place whatever is
    // chosen. Limits of 3, 3 and 5 give a top of 11.
    for (const MinigameData* game : GetGames())
        _slider->max += float(GetLimit(*game));
    _slider->valueChanged += Bind(this, [this](float) { ApplyText(); });
    ApplyText();
}

std::vector<const MinigameData*> DebugMinigamesStarsSlider::GetGames() const {
    std::vector<const MinigameData*> games = _gamesDataConfig->GetGamesData().GetAllGames();
    std::erase_if(games, [this](const MinigameData* game) { return game->category->mode != _mode; });
    return games;
}

int DebugMinigamesStarsSlider::GetLimit(const MinigameData& game) const {
    // Only the Minigame mode takes its limit from the catalogue. In other modes a game can hold as
    // many stars as the number of its best quality.
    return _mode == MinigameMode::Minigame ? game.starsLimit : int(MinigameCompleteQuality::High);
}

void DebugMinigamesStarsSlider::ApplyText() {
    _text->SetText(Format(_textFormat, int(_slider->GetValue())));
}

void DebugMinigamesStarsSlider::RefreshUI() {
    int64_t stars = 0;
    for (const MinigameData* game : GetGames())
        if (const GameProgress* record = _userProgressConfig->GetUserData().FindGame(game->id))
            stars += record->GetStarsCount().GetValue();
    _slider->SetValue(float(stars));
    ApplyText();
}

void DebugMinigamesStarsSlider::Apply() {
    const DateTime time = _dateTimeService->GetTime().AddDays(-1);
    int left = int(_slider->GetValue());
    for (const MinigameData* game : GetGames()) {
        // Each game takes as much as it can hold. With 7 stars and limits of 3, 3 and 5 the games
        // get 3, 3 and 1, and those after them get 0.
        const int stars = std::max(0, std::min(left, GetLimit(*game)));
        GameProgress& record = _userProgressConfig->GetUserData().GetOrAddGame(game->id);
        // Games with a share of 0 are written too, so their former stars do not add to the chosen
        // total.
        record.DebugSetStarsCount(stars, time);
        record.DebugSetComplete(stars > 0, time);
        left -= stars;
    }
    _userProgressConfig->Save();
}

void DebugUserSave::OnCreate() {
    _resetSave->click += Bind(this, &DebugUserSave::ResetSave);
    _giveStars->click += Bind(this, &DebugUserSave::GiveStars);
    _rewardsStatus->valueChanged += Bind(this, &DebugUserSave::OnRewardsStatusChanged);
}

void DebugUserSave::RefreshUI() {
    _userDebugConfig->Load();
    // Set silently, so that showing the stored choice is not taken for a new one and saved again.
    _rewardsStatus->SetValueSilently(_userDebugConfig->GetUserData().GetRewardsStatus());
}

void DebugUserSave::OnRewardsStatusChanged(int index) {
    _userDebugConfig->GetUserData().SetRewardsStatus(index);
    _userDebugConfig->Save();
}

void DebugUserSave::ResetSave() {
    for (TovuUserModelBase* model : std::initializer_list<TovuUserModelBase*>{
             &*_userProgressConfig, &*_userProfile, &*_userSkin, &*_dailyBonusConfig, &*_rateConfig,
             &*_userAuthInfoConfig, &*_userPromoConfig}) {
        model->ResetData();
        model->Save();
    }
    _userProfile->Apply();
    _scenesSwitcher->LoadGameMap({});
}

void DebugUserSave::GiveStars() {
    // Both sliders must write their records before ResetRewards, which counts the stars.
    _minigames->Apply();
    _trainers->Apply();
    ResetRewards();
    _scenesSwitcher->LoadGameMap({});
}

void DebugUserSave::ResetRewards() {
    UserProgress& progress = _userProgressConfig->GetUserData();
    progress.DebugResetStars();
    // Counted after DebugResetStars, so that stars dropped there do not pay for a reward.
    const int rewarded = progress.GetStars(StarsType::Rewarded);
    for (const RewardOrderData& entry : _rewardsOrder->GetRewardOrder())
        if (UserReward* record = progress.FindReward(entry.reward->id))
            record->SetStatus(rewarded < entry.stars ? UserRewardStatus::None : GetUserRewardStatus());
    _userProgressConfig->Save();
}

UserRewardStatus DebugUserSave::GetUserRewardStatus() const {
    switch (_rewardsStatus->GetValue()) {
        case 1: return UserRewardStatus::Unpacked;
        case 2: return UserRewardStatus::Completed;
        // Index 0, and an index with no case of its own, count as Rewarded.
        default: return UserRewardStatus::Rewarded;
    }
}

void RegisterDebugUserSave(Registry& registry) {
    registry.Add<DebugMinigamesStarsSlider, DebugUserSave>();
}

} // namespace Ruridid
