/*
 * Runs a game of ordered steps: the child picks a tool and taps the pumpkin, and the round
 * compares the tool with the entry of _toolOrder at _expectedToolIndex. A match moves the index
 * and the pumpkin's state on and scores 1; anything else scores 0 and leaves the step as it was.
 * Initialize resets the index and keeps the tools off until StartGame has played the intro phrase.
 */
#include "story/engine/minigames/pumpkin/StoryPumpkinGame.h"

#include "core/async/PromiseExtension.h"

namespace Ruridid::Story::MiniGames::PumpkinGame {

using namespace ToolGame;

int StoryPumpkinGameGameplay::Initialize() {
    _comments->Initialize(CommentProvider());
    _controller->Initialize();
    _expectedToolIndex = 0;
    _controller->toolPicked += Bind(_pumpkin.Get(), &StoryToolGameTarget::Highlight);
    _controller->SetToolsEnabled(false);
    return int(_toolOrder.size());
}

std::string StoryPumpkinGameGameplay::ExpectedTool() const {
    return _expectedToolIndex < int(_toolOrder.size()) ? _toolOrder[size_t(_expectedToolIndex)] : std::string();
}

Promise<> StoryPumpkinGameGameplay::StartGame() {
    co_await CommentProvider().PlayPhraseAsync(_introPhrase);
    // Started without being awaited, so the tools come on while the branch may still be playing.
    RunPromise(Object(), Bind(this, &StoryPumpkinGameGameplay::PlayOnSceneAction));
    _controller->SetToolsEnabled(true);
}

Promise<> StoryPumpkinGameGameplay::PlayOnSceneAction() {
    if (_onSceneAction)
        co_await _onSceneAction->Play();
}

// Takes the strings by value, as the comment can run on after the round that started it has
// returned.
Promise<> StoryPumpkinGameGameplay::GiveComment(std::string expectedTool, std::string usedTool) {
    return _comments->GiveComment(std::move(expectedTool), std::move(usedTool));
}

Promise<> StoryPumpkinGameGameplay::PlayRightAnswerEffect() {
    return _rightAnswerEffect->PlayAsync();
}

Promise<int> StoryPumpkinGameGameplay::PlayRound() {
    CommentProvider().RunHint();
    co_await _pumpkin->WaitClick();
    CommentProvider().StopHint();
    // Read after the tap, so the child may still change tools while the round waits.
    StoryToolGameTool* tool = _controller->ActiveTool();
    // Every step done ends the game, so a round always has a step to judge; an order left empty has none.
    if (!tool || _expectedToolIndex >= int(_toolOrder.size()))
        co_return 0;
    const std::string& expected = _toolOrder[size_t(_expectedToolIndex)];
    if (tool->Id() != expected) {
        // The tool stays picked: each further tap repeats the comment, the new one cutting off the old.
        RunPromise(Object(), Bind(this, &StoryPumpkinGameGameplay::GiveComment), expected, tool->Id());
        co_return 0;
    }
    ++_expectedToolIndex;
    // The index has already moved on, so the first right tool sets state 1, not 0.
    _pumpkin->SetState(_expectedToolIndex);
    RunPromise(Object(), Bind(this, &StoryPumpkinGameGameplay::PlayRightAnswerEffect));
    _controller->ClearToolSlot();
    tool->ChangeState();
    co_return 1;
}

Promise<> StoryPumpkinGameGameplay::FinishGame() {
    _controller->SetToolsEnabled(false);
    co_await CommentProvider().PlayPhraseAsync(_outroPhrase);
}

} // namespace Ruridid::Story::MiniGames::PumpkinGame
