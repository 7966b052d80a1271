/*
 * Draws a reward's card from its order entry and the child's record, and runs the reward on a tap.
 * The controller hands both to the view, sets the animator from the record's status, and repeats
 * this when a runner reports a change.
 */
#include "map/rewards/RewardUIController.h"

#include "core/async/PromiseExtension.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "map/rewards/RewardRunner.h"
#include "map/rewards/UIStreamingImage.h"

namespace Ruridid {

const std::string& RewardTextFormats::FindFormat(UserRewardStatus status) const {
    const auto found = std::ranges::find(_formats, status, &RewardTextFormat::GetStatus);
    return found == _formats.end() ? _defaultFormat : found->GetTextFormat();
}

void RewardUIView::SetView(const RewardOrderData& rewardOrder, const UserReward& userReward) {
    _rewardOrder = rewardOrder;
    // The order entry is copied but the record is kept by address, so a later Refresh reads its
    // current status.
    _userReward = &userReward;
    if (_preview)
        _preview->SetImage(rewardOrder.reward->preview);
    Refresh();
}

void RewardUIView::Refresh() {
    const RewardData& reward = *_rewardOrder.reward;
    if (_title)
        _title->SetText(_useBookTitle ? reward.book->title : reward.title);
    // GetIndex counts from 0 and the card from 1, so the first reward of a book shows 1.
    if (_index)
        _index->SetText(Format(_indexFormat, reward.book->GetIndex(reward.id) + 1));
    for (const Ref<Text>& text : _stars)
        text->SetText(_starsFormat->Format(_userReward->GetStatus(), _rewardOrder.stars));
}

void RewardUIController::OnCreate() {
    _button->click += Bind(this, [this] { RunPromise(Object(), Bind(this, &RewardUIController::RunRewardAsync)); });
}

void RewardUIController::Init(const RewardUIInitArgs& args) {
    _userReward = &args.userReward;
    _rewardOrder = args.rewardOrder;
    // SetView comes first because UpdateViewStatus calls the view's Refresh, which needs the entry
    // and the record that SetView stores.
    _view->SetView(_rewardOrder, *_userReward);
    UpdateViewStatus();
}

UiRect& RewardUIController::GetRect() const {
    return Object().Get<UiRect>();
}

void RewardUIController::UpdateViewStatus() {
    UpdateViewStatus(GetStatus());
    _view->Refresh();
}

Promise<> RewardUIController::RunRewardAsync() {
    // On false the card keeps its present look, even one set by the overload that takes a status.
    if (co_await _rewardRunner->Run({_rewardOrder.reward, _userReward}))
        UpdateViewStatus();
}

} // namespace Ruridid
