#pragma once

#include "play/driver/Player.h"
#include "play/steps/Voices.h"

#include <functional>
#include <map>

// Plays story scenes as a child does: taps what glows, answers the close views, plays the story games, and pages.

namespace Ruridid::Story::MiniGames {
class StoryMiniGameBranch;
}

namespace Ruridid::Play {

/// One move in a story game; called again until the game is over. Keyed by the game's class name.
using StoryGameMove = std::function<void(Player&, Story::MiniGames::StoryMiniGameBranch&)>;
using StoryGameMoves = std::map<std::string, StoryGameMove, std::less<>>;

/// Which chapter the book shows now, or -1.
int ShownChapter(const Player& player);
/// Whether the book has a chapter playing.
bool IsChapterPlaying(const Player& player);

/// Waits for `condition` as a child who plays on would: a leave question that stray taps have left open is answered
/// with "stay" first, since it holds the book back until it is answered.
void WaitInStory(Player& player, std::string_view what, const std::function<bool()>& condition);
/// Plays the chapter that is shown to its end, until the book turns the page or leaves, catching the sea castle's
/// octopus where it comes up. The clumsy also tap what is not armed and skip phrases. Returns the index of the chapter
/// that was played. With `stopWhen`, it returns as soon as that holds. Of the objects armed together, it taps the first
/// one named in `prefer`, if any.
int PlayChapter(Player& player, const StoryGameMoves& moves, const std::function<bool()>& stopWhen = {},
                const std::vector<std::string>& prefer = {});
/// Presses the book's next or previous button once the chapter is shown, or once it is in the middle of a phrase.
void PageMidway(Player& player, bool forward, bool midPhrase = true);
/// Waits for the next chapter to begin, and checks that nothing of the one left still shows: no darkness, no eye, no
/// raised hero, no bubble.
void ExpectCleanPage(Player& player);
bool IsLeaveDialogShowing(const Player& player);
/// Closes the leave dialog that random taps have left open, as a child who plays on does. Returns whether there was
/// one.
bool CloseLeaveDialog(Player& player);
/// Opens the leave dialog and closes it again.
void CancelLeaving(Player& player);
/// Plays chapters until the scene has left, and the map has loaded.
void PlayStoryToMap(Player& player, const StoryGameMoves& moves);

/// Starts a story scene on its own, for a child whose profile has a gender: the scene shows the child's own hero.
void LaunchStory(Player& player, const std::string& scene);
/// Taps a chapter's earned reward on the map's strip, and waits for its scene.
void OpenChapterFromReward(Player& player, std::string_view chapterId);
/// Opens the book on the stories shelf and starts its chapter from the contents page.
void OpenChapterFromBook(Player& player, std::string_view bookId, int chapter);

/// The moves of the story games that there are.
const StoryGameMoves& AllStoryGameMoves();

} // namespace Ruridid::Play
