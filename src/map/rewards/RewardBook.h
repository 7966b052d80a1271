#pragma once

#include "core/async/Promise.h"
#include "core/util/Range.h"
#include "engine/scene/Component.h"

namespace Ruridid {

class BookData;
class Button;
class Canvas;
class RewardAudioTracksSheet;
struct RewardData;
class RewardsOrder;
class Text;
class UIUnpackDialogPreview;
class UIUnpackDialogPreviewBase;
class UserProgressConfig;
class UserReward;

/// Brings the book in, opens it and takes it away, through the animator on its object.
class RewardBookAnimator : public Component {
public:
    /// Shows the closed book coming out of its wrapping.
    Promise<> Unpack() { return Run(_unpackTrigger, _closedIdleStateName); }
    Promise<> Show() { return Run(_showTrigger, _closedIdleStateName); }
    Promise<> Open() { return Run(_openTrigger, _openedIdleStateName); }
    Promise<> Hide() { return Run(_hideTrigger, _hiddenStateName); }

private:
    void Validate() override;
    Promise<> Run(const std::string& trigger, const std::string& stateName);

    std::string _unpackTrigger = "Unpack";
    std::string _showTrigger = "Show";
    std::string _openTrigger = "Open";
    std::string _hideTrigger = "Hide";
    std::string _closedIdleStateName = "ClosedIdle";
    std::string _openedIdleStateName = "OpenedIdle";
    std::string _hiddenStateName = "Hidden";

    BOOST_DESCRIBE_CLASS(RewardBookAnimator, (Component), (), (),
                         (_unpackTrigger, _showTrigger, _openTrigger, _hideTrigger, _closedIdleStateName,
                          _openedIdleStateName, _hiddenStateName))
};

/// Turns the open book's leaves, and chooses between its contents page and its reading page.
class BookOpenedAnimator : public Component {
public:
    void TurnLeft();
    void TurnRight();
    void SetContentsMode() { SetContentsModeImmediately(); }
    void SetContentsModeImmediately() { ShowReading(false); }
    /// Waits for a turning leaf to cover the change.
    Promise<> SetReadingMode();
    void SetReadingModeImmediately() { ShowReading(true); }

private:
    void ShowReading(bool value);

    std::string _turnLeftTrigger = "TurnLeft";
    std::string _turnRightTrigger = "TurnRight";
    float _switchDelay = 0.1f;
    Ref<Canvas> _contents, _reading;

    BOOST_DESCRIBE_CLASS(BookOpenedAnimator, (Component), (), (),
                         (_turnLeftTrigger, _turnRightTrigger, _switchDelay, _contents, _reading))
};

/// The book's cover.
class RewardClosedBookView : public Component {
public:
    void SetViewBook(const BookData& book);
    void SetViewReward(const RewardData& reward);

private:
    Ref<UIUnpackDialogPreview> _preview;
    Ref<Text> _title;

    BOOST_DESCRIBE_CLASS(RewardClosedBookView, (Component), (), (), (_preview, _title))
};

/// One chapter or track on the contents page. Until it is earned it shows its price and takes no tap.
class RewardBookContentsRowViewController : public Component {
public:
    /// A reward without a record is locked and has no price.
    void SetView(const RewardData& reward, const UserReward* userReward, int index);
    void SetActive(bool value);
    int GetIndex() const { return _index; }
    void SetIndex(int index) { _index = index; }

    Event<RewardBookContentsRowViewController&> click;

private:
    void OnCreate() override;

    Ref<Text> _title, _starsLeft;
    /// Optional: for the child who cannot read the title.
    Ref<UIUnpackDialogPreview> _preview;
    std::string _starsFormat = "{0}<sprite=0 tint=0>";
    Ref<Button> _runButton;
    Ref<Canvas> _rootCanvas, _available, _locked;
    int _index = 0;

    BOOST_DESCRIBE_CLASS(RewardBookContentsRowViewController, (Component), (), (),
                         (_title, _starsLeft, _preview, _starsFormat, _runButton, _rootCanvas, _available, _locked))
};

/// The contents page. Rewards beyond its rows are not listed.
class RewardOpenBookContentsViewController : public Component {
public:
    void SetView(const BookData& book);

    Event<RewardBookContentsRowViewController&> clickChapter;

private:
    void OnCreate() override;

    Ref<UIUnpackDialogPreviewBase> _preview;
    Ref<Text> _title;
    std::vector<Ref<RewardBookContentsRowViewController>> _contentsRow;
    Inject<RewardsOrder> _rewardsOrder;
    Inject<UserProgressConfig> _userProgress;

    BOOST_DESCRIBE_CLASS(RewardOpenBookContentsViewController, (Component), (), (),
                         (_preview, _title, _contentsRow, _rewardsOrder, _userProgress))
};

/// The reading page: a track's title, illustration and text.
class RewardOpenBookReadingViewController : public Component {
public:
    void SetView(const RewardData& reward);

private:
    Ref<UIUnpackDialogPreviewBase> _illustration;
    Ref<Text> _title, _text;
    Ref<RewardAudioTracksSheet> _tracksSheet;

    BOOST_DESCRIBE_CLASS(RewardOpenBookReadingViewController, (Component), (), (),
                         (_illustration, _title, _text, _tracksSheet))
};

/// Makes its object larger the wider the screen is.
class ScaleByAspect : public Component {
    void OnUpdate() override;

    RangeFloat _aspectRange{4.f / 3, 16.f / 9};
    RangeFloat _scaleRange{1, 1.22f};

    BOOST_DESCRIBE_CLASS(ScaleByAspect, (Component), (), (), (_aspectRange, _scaleRange))
};

} // namespace Ruridid
