#pragma once

#include "shell/ContentIndex.h"

#include <boost/describe.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ruridid {

/// Where a game was started from: free play (`Minigame`) or a lesson (`Trainer`).
enum class MinigameMode { None, Minigame, Trainer };
BOOST_DESCRIBE_ENUM(MinigameMode, None, Minigame, Trainer)

/// What a game gives the child to read.
enum class MinigameContentMode { None, Letters, Syllables, Words };
BOOST_DESCRIBE_ENUM(MinigameContentMode, None, Letters, Syllables, Words)

enum class MinigameCompleteQuality { None, Low, Normal, High };
BOOST_DESCRIBE_ENUM(MinigameCompleteQuality, None, Low, Normal, High)

/// What a minigame scene is started with.
class RunMinigameArgs {
public:
    RunMinigameArgs() = default;
    RunMinigameArgs(std::string gameId, std::string gameName, std::string database, std::vector<std::string> letters,
                    ContentIndex contentIndex, MinigameMode runMode, MinigameContentMode contentMode);

    /// The game's id in the catalogue; a lesson game has one of its own.
    const std::string& GetGameId() const { return _gameId; }
    /// The name of the game's kind.
    const std::string& GetGameName() const { return _gameName; }
    /// The id of the difficulty database that the game draws from.
    const std::string& GetDatabase() const { return _database; }
    const std::vector<std::string>& GetLetters() const { return _letters; }
    /// The run's content position. Every copy of these arguments shares it, so the runner sees what a query moved.
    ContentIndex& GetContentIndex() const;
    /// Whether hints show however often the game has been completed. Only a configuration can set it.
    bool ForceHint() const { return _forceHint; }
    MinigameMode GetRunMode() const { return _runMode; }
    MinigameContentMode GetContentMode() const { return _contentMode; }

private:
    std::string _gameId;
    std::string _gameName;
    std::string _database;
    std::vector<std::string> _letters;
    ContentIndex _contentIndex;
    bool _forceHint = false;
    MinigameMode _runMode = MinigameMode::None;
    MinigameContentMode _contentMode = MinigameContentMode::None;

    // Starts from _contentIndex on first use, since a configuration fills the fields after construction.
    std::shared_ptr<std::optional<ContentIndex>> _runIndex = std::make_shared<std::optional<ContentIndex>>();

    BOOST_DESCRIBE_CLASS(RunMinigameArgs, (), (), (),
                         (_gameId, _gameName, _database, _letters, _contentIndex, _forceHint, _runMode, _contentMode))
};

/// What a finished minigame hands back to its runner.
class MinigameCompleteResult {
public:
    MinigameCompleteResult() = default;
    explicit MinigameCompleteResult(MinigameCompleteQuality quality) : _quality(quality) {}

    MinigameCompleteQuality GetQuality() const { return _quality; }

private:
    MinigameCompleteQuality _quality = MinigameCompleteQuality::None;

    BOOST_DESCRIBE_CLASS(MinigameCompleteResult, (), (), (), (_quality))
};

/// What a story scene is started with: the story's chapters and the one to open.
class RunStoryArgs {
public:
    RunStoryArgs() = default;
    RunStoryArgs(std::vector<std::string> storyIds, int index, std::string sourceStoryBookId);

    const std::vector<std::string>& GetStoryIds() const { return _storyIds; }
    int GetIndex() const { return _index; }
    /// The book that the story was opened from, or empty.
    const std::string& GetSourceStoryBookId() const { return _sourceStoryBookId; }
    /// The chapter to open. Throws when the index lies outside the chapters.
    const std::string& GetStoryId() const;

private:
    std::vector<std::string> _storyIds;
    int _index = 0;
    std::string _sourceStoryBookId;

    BOOST_DESCRIBE_CLASS(RunStoryArgs, (), (), (), (_storyIds, _index, _sourceStoryBookId))
};

/// What the audio book scene is started with.
class RunAudioTrackArgs {
public:
    RunAudioTrackArgs() = default;
    explicit RunAudioTrackArgs(std::string audioTrackId) : _audioTrackId(std::move(audioTrackId)) {}

    const std::string& GetAudioTrackId() const { return _audioTrackId; }

private:
    std::string _audioTrackId;

    BOOST_DESCRIBE_CLASS(RunAudioTrackArgs, (), (), (), (_audioTrackId))
};

/// What a sticker album is started with: the stickers already placed and those waiting to be. The map makes them from
/// the child's progress with MakeStickerBookRunArgs.
class StickerBookRunArgs {
public:
    StickerBookRunArgs() = default;
    StickerBookRunArgs(std::string forceSticker, std::string focusSticker, std::vector<std::string> ownedStickers,
                       std::vector<std::string> rewardStickers);

    /// The sticker whose reward window is open from the start, or empty.
    const std::string& GetForceSticker() const { return _forceSticker; }
    /// A placed sticker to scroll to, or empty.
    const std::string& GetFocusSticker() const { return _focusSticker; }
    const std::vector<std::string>& GetOwnedStickers() const { return _ownedStickers; }
    /// The stickers to place, in placing order.
    const std::vector<std::string>& GetRewardStickers() const { return _rewardStickers; }

    bool IsStickerOwned(std::string_view id) const;
    bool IsStickerRewarded(std::string_view id) const;

private:
    std::string _forceSticker;
    std::string _focusSticker;
    std::vector<std::string> _ownedStickers;
    std::vector<std::string> _rewardStickers;

    BOOST_DESCRIBE_CLASS(StickerBookRunArgs, (), (), (),
                         (_forceSticker, _focusSticker, _ownedStickers, _rewardStickers))
};

enum class WardrobeTutorialStep { None, SkinUnlock, SkinChoose, ArrowClick, Completed };
BOOST_DESCRIBE_ENUM(WardrobeTutorialStep, None, SkinUnlock, SkinChoose, ArrowClick, Completed)

/// What the wardrobe is started with: how far its tutorial had come, and whether this visit plays it.
class WardrobeRunArgs {
public:
    WardrobeRunArgs() = default;
    explicit WardrobeRunArgs(WardrobeTutorialStep step)
        : step(step), tutorialRun(step != WardrobeTutorialStep::None && step != WardrobeTutorialStep::Completed) {}

    WardrobeTutorialStep step = WardrobeTutorialStep::None;
    bool tutorialRun = false;

    BOOST_DESCRIBE_CLASS(WardrobeRunArgs, (), (step, tutorialRun), (), ())
};

} // namespace Ruridid
