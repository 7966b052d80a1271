#pragma once

#include "kit/puzzle/Puzzle.h"
#include "kit/puzzle/PuzzleExploder.h"
#include "minigames/framework/MinigameEvents.h"
#include "shell/assets/Factories.h"

namespace Ruridid::Minigames::PuzzleLetter {

struct PuzzleLetterInitArgs {
    Ref<PuzzleExploder> exploder;
    Ref<TriggerAnimator> windEffect;
};

/// Plays the letter jigsaw on its object: shown whole, blown apart, put together, dancing, gone.
class PuzzleLetterController : public Component, public IFactoryInit<PuzzleLetterInitArgs> {
public:
    void Init(const PuzzleLetterInitArgs& args) override;
    PuzzlePresenter& GetPresenter() const { return Object().Get<PuzzleView>().GetPresenter(); }

    /// Completes when the last piece is in place.
    Promise<> RunPuzzleGame();
    /// Starts the dance, after which the letter hides.
    void FinishPuzzleGame();

private:
    Promise<> FinishPuzzleGameAsync();
    void ModelOnPartComplete(bool) { _eventBus->Send(StopHintArgs()); }

    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};
    Ref<PuzzleExploder> _puzzleExploder;
    Ref<TriggerAnimator> _windEffect;
    Ref<PuzzlePresenter> _presenter;

    BOOST_DESCRIBE_CLASS(PuzzleLetterController, (Component), (), (), (_eventBus))
};

/// Makes letter jigsaws by their templates' names.
class PuzzleLetterFactory : public StaticPrefabByNameFactory<PuzzleLetterInitArgs, PuzzleLetterController> {
    BOOST_DESCRIBE_CLASS(PuzzleLetterFactory, (StaticPrefabByNameFactory), (), (), ())
};

} // namespace Ruridid::Minigames::PuzzleLetter
