#pragma once

#include "data/catalogue/RewardsData.h"
#include "data/user/ProgressRecords.h"
#include "engine/scene/Config.h"
#include "shell/assets/Factories.h"

namespace Ruridid {

class BoolAnimator;
class Button;
class EventBus;
class OpenBookScenarioRunner;
class RewardsOrder;
class ScenesSwitcher;
class Text;
class UserProgressConfig;

struct BookViewInfo {
    const BookData* bookData = nullptr;
};

/// How many of a book's rewards have reached a status.
struct RewardsCountStatus {
    int rewardedCount = 0;
    int totalCount = 0;

    static RewardsCountStatus BuildStatus(const BookViewInfo& book, const RewardsOrder& order,
                                          UserProgressConfig& progress, UserRewardStatus status);
};

/// The reward of a book that the fewest further stars would earn.
struct NextRewardsStatus {
    /// Its place in the book, from 1; 0 when there is none.
    int rewardIndex = 0;
    int starsLeft = std::numeric_limits<int>::max();

    static NextRewardsStatus BuildStatus(const BookViewInfo& book, const RewardsOrder& order,
                                         UserProgressConfig& progress);
};

class BookStatusTextFormat {
public:
    int GetIndex() const { return _index; }
    const std::string& GetFormat() const { return _format; }

private:
    int _index = 0;
    std::string _format = "До первой главы {0}<sprite=0 tint=0>";

    BOOST_DESCRIBE_CLASS(BookStatusTextFormat, (), (), (), (_index, _format))
};

/// The wording of the stars that are missing, by the next reward's place in its book.
class BookStatusTextFormatConfig : public Config {
public:
    const std::string& GetFormat(int index) const;

private:
    std::vector<BookStatusTextFormat> _formats;
    std::string _defaultFormat = "До новой главы {0}<sprite=0 tint=0>";

    BOOST_DESCRIBE_CLASS(BookStatusTextFormatConfig, (Config), (), (), (_formats, _defaultFormat))
};

class IUIBookViewController {
public:
    virtual ~IUIBookViewController() = default;
    virtual void SetBook(const BookViewInfo& value) = 0;
};

/// A part of a book's card, which writes into the text or the image of its own object.
class UIBookViewController : public Component, public IUIBookViewController {
public:
    void SetBook(const BookViewInfo& value) override;
    virtual void Refresh() = 0;

protected:
    void SetText(std::string text) const;

    BookViewInfo book;
    Inject<UserProgressConfig> _userProgress;
    Inject<RewardsOrder> _rewardsOrder;

    BOOST_DESCRIBE_CLASS(UIBookViewController, (Component), (), (_userProgress, _rewardsOrder), ())
};

class UIBookImageViewController : public UIBookViewController {
    void Refresh() override;

    BOOST_DESCRIBE_CLASS(UIBookImageViewController, (UIBookViewController), (), (), ())
};

class UIBookTitleViewController : public UIBookViewController {
    void Refresh() override { SetText(book.bookData->title); }

    BOOST_DESCRIBE_CLASS(UIBookTitleViewController, (UIBookViewController), (), (), ())
};

/// The rewards earned, of all in the book.
class UIBookProgressViewController : public UIBookViewController {
    void Refresh() override;

    std::string _textFormat = "{0}/{1}";

    BOOST_DESCRIBE_CLASS(UIBookProgressViewController, (UIBookViewController), (), (), (_textFormat))
};

/// A count of an album's stickers, counted again whenever rewards change on the map, so that a sticker unpacked on the
/// strip is counted on the albums page at once.
class UIStickerBookCountView : public UIBookViewController {
protected:
    void OnCreate() override;

private:
    void Recount();

    Inject<EventBus> _eventBus{Need::Optional};

    BOOST_DESCRIBE_CLASS(UIStickerBookCountView, (UIBookViewController), (), (), (_eventBus))
};

/// The stickers unpacked, of all in the album.
class UIStickerBookStatusView : public UIStickerBookCountView {
    void Refresh() override;

    std::string _statusFormat = "Заполнено {0}/{1}";

    BOOST_DESCRIBE_CLASS(UIStickerBookStatusView, (UIStickerBookCountView), (), (), (_statusFormat))
};

/// A badge on an album that counts its stickers waiting to be placed, the same count as the album's own badge; hidden
/// while none waits.
class UIStickerBookWaitingView : public UIStickerBookCountView {
    void Refresh() override;

    Ref<Text> _text;
    Ref<BoolAnimator> _animator;
    std::string _textFormat = "+{0}";

    BOOST_DESCRIBE_CLASS(UIStickerBookWaitingView, (UIStickerBookCountView), (), (), (_text, _animator, _textFormat))
};

/// The stars missing for the book's next reward; nothing when none is left to earn.
class UIBookStatusViewController : public UIBookViewController {
    void Refresh() override;

    Ref<BookStatusTextFormatConfig> _textFormat;

    BOOST_DESCRIBE_CLASS(UIBookStatusViewController, (UIBookViewController), (), (), (_textFormat))
};

struct UIBookInitArgs {
    const BookData& book;
};

/// A book's card on a shelf. A tap opens its contents, or its album.
class UIBookController : public Component {
public:
    void Init(const UIBookInitArgs& args);
    const BookData& GetBook() const { return *_bookData; }

private:
    void OnCreate() override;
    void OnClick();

    Ref<Button> _button;
    Inject<ScenesSwitcher> _scenesSwitcher;
    Inject<RewardsOrder> _rewardsOrder;
    Inject<UserProgressConfig> _userProgress;
    Inject<OpenBookScenarioRunner> _openBookScenarioRunner;
    const BookData* _bookData = &BookData::Empty();

    BOOST_DESCRIBE_CLASS(UIBookController, (Component), (), (),
                         (_button, _scenesSwitcher, _rewardsOrder, _userProgress, _openBookScenarioRunner))
};

using UIBookControllerFactory = PrefabFactoryBehaviour<UIBookInitArgs, UIBookController>;

/// A shelf with a card for every book of one type.
class UIBooksController : public Component {
    void OnCreate() override;

    Ref<UIBookControllerFactory> _bookControllerFactory;
    RewardType _rewardType = RewardType::None;
    Inject<RewardsData> _rewardsData;

    BOOST_DESCRIBE_CLASS(UIBooksController, (Component), (), (), (_bookControllerFactory, _rewardType, _rewardsData))
};

} // namespace Ruridid
