#pragma once

#include "shell/dialogs/DialogBehaviour.h"

namespace Ruridid {

class AudioBookScenario;
class BookData;
class BookOpenedAnimator;
class EventBus;
class RewardBookAnimator;
class RewardBookContentsRowViewController;
class RewardClosedBookView;
class RewardOpenBookContentsViewController;
class RewardOpenBookReadingViewController;
class RewardsOrder;
class ScenesSwitcher;
class UserProgressConfig;

/// What happens on the contents page of a book that was taken from the shelf.
class BookContentsScenario : public Component {
public:
    static constexpr int kClosed = -1;

    virtual Promise<> RunScenario(const BookData* book) = 0;
    /// The index of the first row that is tapped, or kClosed.
    Promise<int> WaitChooseChapter();

protected:
    Ref<BookOpenedAnimator> _bookOpenedAnimator;
    Inject<RewardsOrder> _rewardsOrder;
    Inject<UserProgressConfig> _userProgress;
    Inject<EventBus> _eventBus;

private:
    void OnClose();
    void OnChapter(RewardBookContentsRowViewController& row);

    Ref<RewardOpenBookContentsViewController> _contentsViewController;
    Ref<Button> _closeButton;
    std::optional<PromiseCompletionSource<int>> _completionSource;

    BOOST_DESCRIBE_CLASS(BookContentsScenario, (Component), (),
                         (_bookOpenedAnimator, _rewardsOrder, _userProgress, _eventBus),
                         (_contentsViewController, _closeButton))
};

/// Goes to the story at the chosen chapter, which counts every earned chapter as opened.
class StoryBookContentsScenario : public BookContentsScenario {
public:
    Promise<> RunScenario(const BookData* book) override;

private:
    Inject<ScenesSwitcher> _scenesSwitcher;

    BOOST_DESCRIBE_CLASS(StoryBookContentsScenario, (BookContentsScenario), (), (), (_scenesSwitcher))
};

/// Reads aloud from the chosen track on. Only that one counts as opened.
class AudioBookContentsScenario : public BookContentsScenario {
public:
    Promise<> RunScenario(const BookData* book) override;

private:
    Ref<RewardOpenBookReadingViewController> _readingViewController;
    Ref<AudioBookScenario> _audioBookScenario;

    BOOST_DESCRIBE_CLASS(AudioBookContentsScenario, (BookContentsScenario), (), (),
                         (_readingViewController, _audioBookScenario))
};

class OpenBookScenarioRunnerBase : public Component {
public:
    virtual Promise<> RunScenario(const BookData* book) = 0;
};

/// Brings a book in, opens it on its contents page for a contents scenario, and takes it away again.
class BookContentsScenarioRunner : public OpenBookScenarioRunnerBase, public IDialogVisibleEvent {
public:
    Promise<> RunScenario(const BookData* book) final;

protected:
    /// These two come just before and just after the contents scenario.
    virtual void OnOpened(const BookData&) {}
    virtual void OnClosing() {}

private:
    Ref<RewardClosedBookView> _closedBook;
    Ref<RewardBookAnimator> _bookAnimator;
    Ref<RewardOpenBookContentsViewController> _contentsViewController;
    Ref<BookOpenedAnimator> _bookOpenedAnimator;
    Ref<BookContentsScenario> _contentsScenario;
    float _idleTimeout = 1;
    uint64_t _syncLock = DialogsVisibleEventArgs::NewSyncLock();

    BOOST_DESCRIBE_CLASS(BookContentsScenarioRunner, (Component), (), (),
                         (_closedBook, _bookAnimator, _contentsViewController, _bookOpenedAnimator, _contentsScenario,
                          _idleTimeout))
};

class StoryBookContentsScenarioRunner : public BookContentsScenarioRunner {
    BOOST_DESCRIBE_CLASS(StoryBookContentsScenarioRunner, (BookContentsScenarioRunner), (), (), ())
};

/// While its book is open, the map hides its interface and plays the book's music.
class AudioBookContentsScenarioRunner : public BookContentsScenarioRunner {
    void OnOpened(const BookData& book) override;
    void OnClosing() override;

    Inject<EventBus> _eventBus;

    BOOST_DESCRIBE_CLASS(AudioBookContentsScenarioRunner, (BookContentsScenarioRunner), (), (), (_eventBus))
};

/// Opens a story book or an audio book from the shelf.
class OpenBookScenarioRunner : public Component {
public:
    void RunScenario(const BookData& book);
    /// Null for a type of book that has no contents page.
    OpenBookScenarioRunnerBase* ChooseScenarioRunner(const BookData& book) const;

private:
    Promise<> RunScenarioAsync(const BookData* book);

    Ref<AudioBookContentsScenarioRunner> _audioBooksRunner;
    Ref<StoryBookContentsScenarioRunner> _storyBooksRunner;

    BOOST_DESCRIBE_CLASS(OpenBookScenarioRunner, (Component), (), (), (_audioBooksRunner, _storyBooksRunner))
};

} // namespace Ruridid
