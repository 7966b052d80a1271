/*
 * Tallies what the child has earned against what could be earned, and shows the result by kind and
 * as one percentage. Refresh sums rewards and games into a map that lives for one call, with both
 * StatisticsTypeOf overloads choosing the entry, then hands each view the entry for its type. The
 * total is added up from some of the same entries, so it depends on the tally being finished
 * first. Since the map starts empty, Refresh can be repeated without counting anything twice.
 */
#include "services/settings/UISettingsStatisticsPage.h"

#include "data/catalogue/GamesData.h"
#include "data/catalogue/RewardsData.h"
#include "data/user/UserProgress.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

namespace Ruridid {
namespace {

// A value outside the enumeration leaves the switch and throws, so a new reward type needs a case
// here before Refresh meets it.
UIStatisticsType StatisticsTypeOf(RewardType type) {
    switch (type) {
        case RewardType::None: return UIStatisticsType::None;
        case RewardType::Story: return UIStatisticsType::Story;
        case RewardType::AudioTrack: return UIStatisticsType::AudioTrack;
        case RewardType::Sticker: return UIStatisticsType::Sticker;
    }
    throw ArgumentOutOfRangeError("type");
}

UIStatisticsType StatisticsTypeOf(MinigameContentMode mode) {
    switch (mode) {
        case MinigameContentMode::None: return UIStatisticsType::None;
        case MinigameContentMode::Letters: return UIStatisticsType::Letters;
        case MinigameContentMode::Syllables: return UIStatisticsType::Syllables;
        case MinigameContentMode::Words: return UIStatisticsType::Words;
    }
    throw ArgumentOutOfRangeError("mode");
}

/// Russian writes a comma in a decimal.
std::string WithDecimalComma(std::string text) {
    // The scan stays one character away from both ends, so the neighbours it reads exist even in
    // an empty or one-character text. Only a dot between two digits changes: "0.3%." becomes
    // "0,3%.", and the full stop survives.
    const auto isDigit = [](char character) { return character >= '0' && character <= '9'; };
    for (size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == '.' && isDigit(text[i - 1]) && isDigit(text[i + 1]))
            text[i] = ',';
    return text;
}

} // namespace

void UIStatisticsView::SetValue(StatisticsValue value) {
    _value = value.value;
    _valueMax = value.maxValue;
    // The share becomes the leaf's opacity: 3 of 4 gives 0.75. With a maximum of 0 the division is
    // skipped, the leaf is fully transparent and the text falls back to _emptyText.
    _leaf->color.a = _valueMax > 0 ? std::min(1.f, float(_value) / float(_valueMax)) : 0;
    if (_text)
        _text->SetText(_valueMax > 0 ? Format(_textFormat, _value, _valueMax) : _emptyText);
}

void UITotalStatisticsView::SetValue(StatisticsValue value) {
    // 1 of 300 gives 0.33, which takes the decimal format, while 45 of 60 gives 75 and is written
    // whole. A maximum of 0 counts as 0 percent and so also takes the decimal format.
    const float percent = value.maxValue > 0 ? float(value.value) * 100 / float(value.maxValue) : 0;
    _text->SetText(percent >= 1 ? Format(_formatDefault, int(std::nearbyint(percent)))
                                : WithDecimalComma(Format(_formatMin, percent)));
}

void UISettingsStatisticsPage::OnCreate() {
    // The views are collected once, so a later Refresh does not reach views added to the page
    // afterwards.
    const auto views = Object().FindAllInChildren<UIStatisticsView>();
    _statisticsViews.assign(views.begin(), views.end());
    Refresh();
}

void UISettingsStatisticsPage::Refresh() {
    const UserProgress& progress = _userProgress->GetUserData();
    std::map<UIStatisticsType, StatisticsValue> values;
    // Each reward adds 1 to its type's maximum whether earned or not, so 2 earned stickers out of
    // 10 read as 2 of 10.
    for (const RewardData* reward : _rewardData->GetRewards())
        values[StatisticsTypeOf(reward->type)].Add({progress.IsRewarded(reward->id) ? 1 : 0, 1});
    for (const MinigameData* game : _gamesData->GetAllGames()) {
        const GameProgress* record = progress.FindGame(game->id);
        // The map adds empty records for the games that it shows.
        if (!record || record->GetCompleteCount().GetValue() == 0)
            continue;
        // Lessons are recognised by the address of their category object and are rated out of
        // High, which is 3; other games bring their own star limit. A stored count of 7 against a
        // limit of 3 counts as 3, and a negative one as 0.
        const bool isLesson = game->category == &_gamesData->GetTrainerCategory();
        const int limit = isLesson ? int(MinigameCompleteQuality::High) : game->starsLimit;
        // A copy from another device may hold any count.
        const int stars = std::max(0, std::min(record->GetStarsCount().GetValue(), limit));
        values[StatisticsTypeOf(game->mode)].Add({stars, limit});
    }

    // Indexing the map creates a 0 of 0 entry for a type that had no data, which the view shows as
    // empty.
    for (const Ref<UIStatisticsView>& view : _statisticsViews)
        view->SetValue(values[view->GetStatisticsType()]);
    using enum UIStatisticsType;
    StatisticsValue total;
    // Stories, audio tracks and stickers stay out of the percentage. The None entry mixes games
    // without a content mode with rewards of type None, so both count here.
    for (const UIStatisticsType type : {None, Letters, Syllables, Words})
        total.Add(values[type]);
    _totalStatisticsView->SetValue(total);
}

void RegisterSettingsStatistics(Registry& registry) {
    registry.Add<UIStatisticsView, UITotalStatisticsView, UISettingsStatisticsPage>();
}

} // namespace Ruridid
