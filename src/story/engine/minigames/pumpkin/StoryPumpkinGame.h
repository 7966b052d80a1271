#pragma once

#include "story/engine/minigames/tool/StoryToolGame.h"

namespace Ruridid::Story::MiniGames::PumpkinGame {

/// Change the pumpkin step by step: pick a tool, tap the pumpkin. The right tool of the order moves it one look on and
/// is unpicked (it stays in play, and may be wanted again); a wrong one stays picked and the speaker comments on it.
class StoryPumpkinGameGameplay : public StoryMiniGameGameplay {
public:
    int Initialize() override;
    Promise<> StartGame() override;
    Promise<int> PlayRound() override;
    Promise<> FinishGame() override;

    ToolGame::StoryToolGameToolController& Controller() const { return *_controller; }
    ToolGame::StoryToolGameTarget& Pumpkin() const { return *_pumpkin; }
    /// The steps done.
    int ExpectedToolIndex() const { return _expectedToolIndex; }
    /// The tool that the next step wants, or an empty id once all are done.
    std::string ExpectedTool() const;
    const std::vector<std::string>& ToolOrder() const { return _toolOrder; }

private:
    Promise<> GiveComment(std::string expectedTool, std::string usedTool);
    Promise<> PlayOnSceneAction();
    Promise<> PlayRightAnswerEffect();

    Ref<ToolGame::StoryToolGameToolController> _controller;
    Ref<ToolGame::StoryToolGameComments> _comments;
    Ref<ToolGame::StoryToolGameTarget> _pumpkin;
    std::vector<std::string> _toolOrder;
    Ref<StoryScenarioBranch> _onSceneAction;
    Ref<StoryPhrase> _introPhrase, _outroPhrase;
    Ref<StoryMiniGameRightAnswerEffect> _rightAnswerEffect;
    int _expectedToolIndex = 0;

    BOOST_DESCRIBE_CLASS(StoryPumpkinGameGameplay, (StoryMiniGameGameplay), (), (),
                         (_controller, _comments, _pumpkin, _toolOrder, _onSceneAction, _introPhrase, _outroPhrase,
                          _rightAnswerEffect))
};

} // namespace Ruridid::Story::MiniGames::PumpkinGame
