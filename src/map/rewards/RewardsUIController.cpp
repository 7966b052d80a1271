/*
 * Builds the rewards strip and moves its progress. Init creates the cards, places them and derives
 * the bar's ruler from where they ended up, so the order of its steps matters. ShowProgress later
 * runs the bar from the start count to the shown one, stores the rewards and stars as owned, and
 * sends the refresh event that makes the cards take up their stored status.
 */
#include "map/rewards/RewardsUIController.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "engine/animation/Tween.h"
#include "engine/base/Log.h"
#include "engine/ui/UiRect.h"
#include "map/MapEvents.h"
#include "map/rewards/GameMapNextRewardLookup.h"
#include "map/rewards/RewardUIController.h"
#include "map/rewards/RewardsRuler.h"
#include "shell/audio/TovuAudio.h"
#include "shell/events/EventBus.h"

namespace Ruridid {

namespace {

constexpr float kProgressSeconds = 1;

const char* TypeName(RewardType type) {
    return boost::describe::enum_to_string(type, "?");
}

} // namespace

// Cards alternate above and below the bar. With a border of 10, a padding of 20 and cards 100
// wide, the centres fall at 60, 120 and 180, and the returned length is 240.
float RewardsUILayout::PlaceRewards(const std::vector<UiRect*>& items) {
    if (items.empty())
        return 0;
    float x = _border + items.front()->Size().x / 2;
    float top = _border, bottom = _border;
    for (size_t i = 0; i < items.size(); ++i) {
        const bool isAbove = i % 2 == 0;
        float& rowEnd = isAbove ? top : bottom;
        const Vec2 half = items[i]->Size() / 2.f;
        // Neighbours in opposite rows may overlap in x, but those in one row may not. For widths
        // 100, 20 and 100 with the same border and padding, the third card moves from 140 to 180
        // to clear the first.
        x = std::max(x, rowEnd + half.x);
        items[i]->SetAnchoredPosition({x, (half.y + _paddingY) * (isAbove ? 1 : -1)});
        rowEnd = x + half.x + _paddingX;
        x += half.x + _paddingX / 2;
    }
    _background->SetSize({x + _border, _background->Size().y});
    return x;
}

void RewardsUIController::OnCreate() {
    _eventBus->Subscribe<RefreshUIRewardBusEvent>(Bind(this, &RewardsUIController::RefreshRewardsStatus));
    Init();
}

void RewardsUIController::Init() {
    // On a duplicate type, emplace keeps the factory that came first, and the later one is only
    // logged.
    for (const Ref<RewardUIControllerFactory>& factory : _rewardControllerFactories)
        if (!_typeToFactory.emplace(factory->GetRewardType(), factory).second)
            Log::Error(Format("Duplicate factory type {0}", TypeName(factory->GetRewardType())));

    const int start = GetStars(_startProgress);
    CreateCards(start);

    std::vector<UiRect*> rects;
    std::vector<RewardRayInfo> rays;
    for (const Ref<RewardUIController>& card : _rewards) {
        rects.push_back(&card->GetRect());
        rays.push_back({card->GetPrice(), card->GetRect()});
    }
    // Must come before the rays and the ruler, since both depend on the anchored positions that it
    // sets.
    const float length = _rewardsLayout->PlaceRewards(rects);
    _raysController->Init(rays);

    // Taking the larger of the two keeps the start count from exceeding the maximum.
    const float max = float(std::max(_rewardsOrder->GetMaxStars(), start));
    std::vector<UIProgressUnit> ruler;
    // With a maximum of 50 and a length of 240, a card priced 20 at x = 180 becomes the mark {0.4,
    // 0.75}. CalcValue walks the marks in order, so the reward order has to ascend in price.
    for (const RewardRayInfo& ray : rays)
        ruler.push_back({max > 0 ? float(ray.starts) / max : 0, ray.target->AnchoredPosition().x / length});
    _rewardsProgressView->SetRuler(std::move(ruler));
    _rewardsProgressView->SetMaxProgress(max);
    _rewardsProgressView->SetProgress(float(start));
    _raysController->SetStarsCount(start);
}

void RewardsUIController::CreateCards(int startStars) {
    for (const RewardOrderData& entry : _rewardsOrder->GetRewardOrder()) {
        const auto factory = _typeToFactory.find(entry.reward->type);
        if (factory == _typeToFactory.end()) {
            Log::Error(Format("no factory for type {0}", TypeName(entry.reward->type)));
            // Such a reward gets no card, and therefore no ray and no mark on the ruler either.
            continue;
        }
        RewardUIController& card =
            factory->second->Instantiate({entry, _userProgress->GetUserData().GetOrAddReward(entry)});
        // Shown as not reached, whatever its stored status, until UpdateRewardsStatus raises it as
        // the bar gets there.
        if (startStars < entry.stars)
            card.UpdateViewStatus(UserRewardStatus::None);
        _rewards.emplace_back(card);
    }
}

void RewardsUIController::ShowProgress() {
    RunPromise(Object(), Bind(this, &RewardsUIController::ShowProgressAsync));
}

Promise<> RewardsUIController::ShowProgressAsync() {
    const int start = GetStars(_startProgress), show = GetStars(_showProgress);
    // Scrolls even when there is no progress to play.
    ScrollTo(GetDefaultPosition());
    if (start == show)
        co_return;

    co_await Timeline::Delay(_showProgressDelay);
    _tovuAudio->Play(_starsProgressSound);
    co_await Tween::Value(
        *this, [this] { return GetStarsProgress(); }, [this](float value) { SetStarsProgress(value); }, float(show),
        kProgressSeconds);

    // Stored only after the bar has arrived, and before the event, whose handler has the cards
    // refresh from the stored status.
    _userProgress->GetUserData().OwnRewards();
    _userProgress->GetUserData().OwnStars();
    _userProgress->Save();
    _eventBus->Send(RefreshUIRewardBusEvent());
}

void RewardsUIController::RefreshRewardsStatus() {
    for (const Ref<RewardUIController>& card : _rewards)
        card->UpdateViewStatus();
}

RewardUIController* RewardsUIController::FindRewardController(std::string_view id) const {
    for (const Ref<RewardUIController>& card : _rewards)
        if (card->GetRewardId() == id)
            return card.Get();
    return nullptr;
}

RewardUIController* RewardsUIController::GetFirstReward() const {
    return _rewards.empty() ? nullptr : _rewards.front().Get();
}

float RewardsUIController::GetDefaultPosition() const {
    const RewardOrderData* next = GameMapNextRewardLookup(*_rewardsOrder, *_userProgress).GetReward();
    return _rewardsProgressView->GetProgressUIPosition(next ? next->stars : GetStars(_showProgress));
}

// The first and last positions are always listed; the others only if they lie further than
// optimizeRange from their rivals. With a range of 50 and first 0, shown 300 and last 1000, a next
// reward at 330 is dropped, while one at 400 gives 0, 400, 300, 1000, so the list need not ascend.
void RewardsUIController::GetShortcuts(std::vector<float>& shortcuts, float optimizeRange) const {
    const float first = _rewardsProgressView->GetProgressUIPosition(0);
    const float shown = _rewardsProgressView->GetProgressUIPosition(GetStars(_showProgress));
    const float last = _rewardsProgressView->GetProgressUIPosition(_rewardsOrder->GetMaxStars());
    const auto addIfApart = [&](float position, std::initializer_list<float> others) {
        if (std::ranges::all_of(others, [&](float other) { return std::abs(position - other) > optimizeRange; }))
            shortcuts.push_back(position);
    };

    shortcuts = {first};
    if (const RewardOrderData* next = GameMapNextRewardLookup(*_rewardsOrder, *_userProgress).GetReward())
        addIfApart(_rewardsProgressView->GetProgressUIPosition(next->stars), {first, shown, last});
    // Needs no check against the next reward, which was already left out if it lay too near.
    addIfApart(shown, {first, last});
    shortcuts.push_back(last);
}

float RewardsUIController::GetStarsProgress() const {
    return _rewardsProgressView->GetProgress();
}

void RewardsUIController::SetStarsProgress(float value) {
    _raysController->SetStarsCount(WholeStars(value));
    _rewardsProgressView->SetProgress(value);
    UpdateRewardsStatus(value);
}

void RewardsUIController::UpdateRewardsStatus(float starsCount) {
    for (const Ref<RewardUIController>& card : _rewards) {
        // Cards above the count are left as they are, so a falling count does not take a status
        // back.
        if (card->GetPrice() > WholeStars(starsCount))
            continue;
        // Relies on the order of the UserRewardStatus values. A card below Owned is only shown as
        // Owned here; its stored status follows when ShowProgressAsync calls OwnRewards.
        if (card->GetStatus() >= UserRewardStatus::Owned)
            card->UpdateViewStatus();
        else
            card->UpdateViewStatus(UserRewardStatus::Owned);
    }
}

} // namespace Ruridid
