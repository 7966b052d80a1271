#pragma once

#include "engine/scene/Component.h"

namespace Ruridid {

class GamesData;
class Image;
class RewardsData;
class Text;
class UserProgressConfig;

enum class UIStatisticsType { None, Story, AudioTrack, Sticker, Letters, Syllables, Words };
BOOST_DESCRIBE_ENUM(UIStatisticsType, None, Story, AudioTrack, Sticker, Letters, Syllables, Words)

/// What has been achieved, out of what can be.
struct StatisticsValue {
    void Add(StatisticsValue other) {
        value += other.value;
        maxValue += other.maxValue;
    }

    int value = 0, maxValue = 0;
};

/// A leaf that is as green as its share is large. With nothing to achieve, the share is 0.
class UIStatisticsView : public Component {
public:
    UIStatisticsType GetStatisticsType() const { return _statisticsType; }
    void SetValue(StatisticsValue value);

private:
    Ref<Image> _leaf;
    UIStatisticsType _statisticsType = UIStatisticsType::None;
    /// Optional: the two numbers in writing.
    Ref<Text> _text;
    std::string _textFormat = "{0} из {1}", _emptyText = "-";
    int _value = 0, _valueMax = 0;

    BOOST_DESCRIBE_CLASS(UIStatisticsView, (Component), (), (),
                         (_leaf, _statisticsType, _text, _textFormat, _emptyText))
};

/// The share as a percentage: whole from 1 up, and below that with a decimal.
class UITotalStatisticsView : public Component {
public:
    void SetValue(StatisticsValue value);

private:
    Ref<Text> _text;
    std::string _formatDefault = "освоено {0}% контента";
    std::string _formatMin = "освоено {0:0.0}% контента";

    BOOST_DESCRIBE_CLASS(UITotalStatisticsView, (Component), (), (), (_text, _formatDefault, _formatMin))
};

/// Shows the parent the rewards earned, and the stars won in the games that the child has completed.
class UISettingsStatisticsPage : public Component {
public:
    void Refresh();

private:
    void OnCreate() override;

    Ref<UITotalStatisticsView> _totalStatisticsView;
    std::vector<Ref<UIStatisticsView>> _statisticsViews;
    Inject<UserProgressConfig> _userProgress;
    Inject<GamesData> _gamesData;
    Inject<RewardsData> _rewardData;

    BOOST_DESCRIBE_CLASS(UISettingsStatisticsPage, (Component), (), (),
                         (_totalStatisticsView, _userProgress, _gamesData, _rewardData))
};

void RegisterSettingsStatistics(Registry& registry);

} // namespace Ruridid
