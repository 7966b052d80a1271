/*
 * Fills shelves with book cards and works out the figures shown on them. UIBooksController makes a
 * card for each book of its category, and the card's Init hands the book to the views beneath it,
 * which compute their own text or image in Refresh. Counts are derived from the rewards order and
 * the user's progress at each refresh. Sticker counts also refresh on a bus event, while the other
 * views here do so when they are given a book.
 */
#include "map/rewards/BookShelf.h"

#include "core/animation/BoolAnimator.h"
#include "data/catalogue/RewardsOrder.h"
#include "data/catalogue/StickerBookRun.h"
#include "data/user/UserProgress.h"
#include "engine/text/Text.h"
#include "map/MapEvents.h"
#include "map/rewards/BookContentsScenarios.h"
#include "map/rewards/UIStreamingImage.h"
#include "shell/events/EventBus.h"
#include "shell/scenes/ScenesSwitcher.h"

namespace Ruridid {

// The total counts the book's entries in the rewards order, not the book's own list, so a reward
// without an entry is left out. Five entries of which two pass the status give 2 of 5.
RewardsCountStatus RewardsCountStatus::BuildStatus(const BookViewInfo& book, const RewardsOrder& order,
                                                   UserProgressConfig& progress, UserRewardStatus status) {
    RewardsCountStatus result;
    for (const RewardOrderData& entry : order.GetRewardOrder()) {
        if (entry.reward->book->id != book.bookData->id)
            continue;
        ++result.totalCount;
        result.rewardedCount += progress.GetUserData().GetOrAddReward(entry).PassStatus(status);
    }
    return result;
}

NextRewardsStatus NextRewardsStatus::BuildStatus(const BookViewInfo& book, const RewardsOrder& order,
                                                 UserProgressConfig& progress) {
    const int64_t rewarded = progress.GetUserData().GetRewardedStars();
    NextRewardsStatus result;
    int position = 0;
    for (const RewardData* reward : book.bookData->GetRewards()) {
        ++position;
        const RewardOrderData* entry = order.FindReward(reward->id);
        const int64_t left = entry ? entry->stars - rewarded : 0;
        // With 10 stars earned and rewards at 8, 15 and 12, left is -2, 5 and 2, so the result is
        // place 3 with 2 stars to go. The strict comparison keeps the earlier reward on a tie, and
        // keeps left within int for the cast. A reward without an entry has 0 left and is passed
        // over.
        if (left > 0 && left < result.starsLeft)
            result = {position, int(left)};
    }
    return result;
}

const std::string& BookStatusTextFormatConfig::GetFormat(int index) const {
    const auto found = std::ranges::find(_formats, index, &BookStatusTextFormat::GetIndex);
    return found == _formats.end() ? _defaultFormat : found->GetFormat();
}

void UIBookViewController::SetBook(const BookViewInfo& value) {
    book = value;
    Refresh();
}

void UIBookViewController::SetText(std::string text) const {
    Object().Get<Text>().SetText(std::move(text));
}

void UIBookImageViewController::Refresh() {
    Object().Get<UIStreamingImage>().SetImage(book.bookData->preview);
}

void UIBookProgressViewController::Refresh() {
    const auto count =
        RewardsCountStatus::BuildStatus(book, *_rewardsOrder, *_userProgress, UserRewardStatus::Rewarded);
    SetText(Format(_textFormat, count.rewardedCount, count.totalCount));
}

void UIStickerBookCountView::OnCreate() {
    if (_eventBus)
        _eventBus->Subscribe<RefreshUIRewardBusEvent>(Bind(this, &UIStickerBookCountView::Recount));
}

void UIStickerBookCountView::Recount() {
    // The event can arrive before SetBook, while bookData is still null and Refresh would
    // dereference it.
    if (book.bookData)
        Refresh();
}

void UIStickerBookStatusView::Refresh() {
    const auto count =
        RewardsCountStatus::BuildStatus(book, *_rewardsOrder, *_userProgress, UserRewardStatus::Unpacked);
    SetText(Format(_statusFormat, count.rewardedCount, count.totalCount));
}

void UIStickerBookWaitingView::Refresh() {
    const size_t waiting =
        MakeStickerBookRunArgs("", book.bookData->id, *_rewardsOrder, *_userProgress).GetRewardStickers().size();
    _text->SetText(Format(_textFormat, waiting));
    _animator->SetValue(waiting > 0);
}

void UIBookStatusViewController::Refresh() {
    const auto next = NextRewardsStatus::BuildStatus(book, *_rewardsOrder, *_userProgress);
    // At index 0, starsLeft still holds the int maximum it started from, which must not reach the
    // text.
    SetText(next.rewardIndex == 0 ? "" : Format(_textFormat->GetFormat(next.rewardIndex), next.starsLeft));
}

void UIBookController::OnCreate() {
    _button->click += Bind(this, &UIBookController::OnClick);
}

void UIBookController::Init(const UIBookInitArgs& args) {
    _bookData = &args.book;
    // Inactive views are included, so that one shown later already has its book.
    for (IUIBookViewController* view : Object().FindAllInChildren<IUIBookViewController>(Inactive::Include))
        view->SetBook({_bookData});
}

void UIBookController::OnClick() {
    if (_bookData->type == RewardType::Story || _bookData->type == RewardType::AudioTrack)
        _openBookScenarioRunner->RunScenario(*_bookData);
    else if (_bookData->type == RewardType::Sticker)
        _scenesSwitcher->LoadStickers(_bookData->sceneName,
                                      MakeStickerBookRunArgs("", _bookData->id, *_rewardsOrder, *_userProgress));
}

void UIBooksController::OnCreate() {
    const std::vector<BookCategoryData>& categories = _rewardsData->GetCategories();
    const auto category = std::ranges::find(categories, _rewardType, &BookCategoryData::type);
    // Without a category of this type the shelf stays empty.
    if (category == categories.end())
        return;
    for (const BookData* book : category->GetBooks())
        _bookControllerFactory->Instantiate({*book});
}

} // namespace Ruridid
