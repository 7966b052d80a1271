/*
 * Fills and moves the reward book: its cover, its contents page with a row for each chapter, and
 * its reading page. Movement is asked for through animator triggers, while the contents and
 * reading pages are two canvases that are switched in turn. A tap on a row travels from its button
 * through the row's click event to the page's clickChapter. The views look up records and texts
 * anew on each SetView, so a changed record shows only after another call.
 */
#include "map/rewards/RewardBook.h"

#include "core/animation/AnimatorExtension.h"
#include "core/async/Timeline.h"
#include "data/catalogue/CatalogueConfigs.h"
#include "data/user/UserProgress.h"
#include "engine/animation/Animator.h"
#include "engine/scene/App.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "map/rewards/RewardPreviews.h"

namespace Ruridid {

void RewardBookAnimator::Validate() {
    // These are the three states that Run can be asked to wait for. The trigger names are not
    // checked here.
    for (const std::string& state : {_closedIdleStateName, _openedIdleStateName, _hiddenStateName})
        Object().Get<Animator>().RequireState(state);
}

// Not a coroutine itself: the trigger is set during the call, and the promise returned is the wait
// for the state.
Promise<> RewardBookAnimator::Run(const std::string& trigger, const std::string& stateName) {
    auto& animator = Object().Get<Animator>();
    animator.SetTrigger(trigger);
    return WaitStateEnterAsync(animator, stateName, 0);
}

void BookOpenedAnimator::TurnLeft() {
    Object().Get<Animator>().SetTrigger(_turnLeftTrigger);
}

void BookOpenedAnimator::TurnRight() {
    Object().Get<Animator>().SetTrigger(_turnRightTrigger);
}

// The turn is not started here. The caller triggers it separately, and the pages change after
// _switchDelay, 0.1 by default.
Promise<> BookOpenedAnimator::SetReadingMode() {
    co_await Timeline::Delay(_switchDelay);
    SetReadingModeImmediately();
}

// Both canvases are set from one value, so contents and reading are never left enabled together.
void BookOpenedAnimator::ShowReading(bool value) {
    _contents->SetEnabled(!value);
    _reading->SetEnabled(value);
}

void RewardClosedBookView::SetViewBook(const BookData& book) {
    _title->SetText(book.title);
    _preview->SetImage(book.preview);
}

void RewardClosedBookView::SetViewReward(const RewardData& reward) {
    _title->SetText(reward.title);
    _preview->SetImage(reward.preview);
}

void RewardBookContentsRowViewController::OnCreate() {
    _runButton->click += Bind(this, [this] { click(*this); });
}

void RewardBookContentsRowViewController::SetView(const RewardData& reward, const UserReward* userReward, int index) {
    const bool isEarned = userReward && userReward->IsRewarded();
    _index = index;
    _title->SetText(reward.title);
    if (_preview)
        _preview->SetImage(reward.preview);
    _available->SetEnabled(isEarned);
    _locked->SetEnabled(!isEarned);
    _runButton->SetInteractable(isEarned);
    // The price is written for earned rows too. Without a record the text is emptied, so that a
    // reused row does not keep an old price.
    _starsLeft->SetText(userReward ? Format(_starsFormat, userReward->GetStarsCount()) : "");
}

void RewardBookContentsRowViewController::SetActive(bool value) {
    _rootCanvas->SetEnabled(value);
}

void RewardOpenBookContentsViewController::OnCreate() {
    // The row itself is passed on, so a listener can ask it for GetIndex, the chapter's place in
    // the book.
    for (const auto& row : _contentsRow)
        row->click += Bind(this, [this](RewardBookContentsRowViewController& sender) { clickChapter(sender); });
}

void RewardOpenBookContentsViewController::SetView(const BookData& book) {
    const std::vector<const RewardData*>& rewards = book.GetRewards();
    _title->SetText(book.title);
    // An empty book has no first reward to take an illustration from, and front() must not be
    // called on an empty list.
    if (rewards.empty())
        _preview->Clear();
    else
        _preview->SetImage(rewards.front()->illustration);

    for (size_t i = 0; i < _contentsRow.size(); ++i) {
        _contentsRow[i]->SetActive(i < rewards.size());
        // The loop runs over the rows, not the rewards. With 5 rows and 3 rewards, rows 0 to 2 are
        // filled, and rows 3 and 4 are switched off and skipped because rewards[i] would be out of
        // range.
        if (i >= rewards.size())
            continue;
        const UserReward* record =
            UserRewardBuilder::Build(rewards[i]->id, *_rewardsOrder, _userProgress->GetUserData());
        _contentsRow[i]->SetView(*rewards[i], record, int(i));
    }
}

void RewardOpenBookReadingViewController::SetView(const RewardData& reward) {
    _title->SetText(reward.title);
    _illustration->SetImage(reward.illustration);
    const std::vector<RewardAudioTracksRow>& rows = _tracksSheet->GetData();
    const auto row = std::ranges::find(rows, reward.id, &RewardAudioTracksRow::id);
    // A reward without a row in the sheet gets an empty text, which also clears the text of the
    // track shown before.
    _text->SetText(row == rows.end() ? "" : row->text);
}

void ScaleByAspect::OnUpdate() {
    const Vec2 screen = Vec2(App::Current().ScreenSize());
    // By default a 4:3 screen gives t = 0 and scale 1, 14:9 gives 0.5 and 1.11, and 16:9 gives 1
    // and 1.22. It is worked out on each update, so a changed screen size is followed.
    const float t = InverseLerp(_aspectRange.min, _aspectRange.max, screen.x / screen.y);
    Object().SetLocalScale(Lerp(_scaleRange.min, _scaleRange.max, t));
}

} // namespace Ruridid
