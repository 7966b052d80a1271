/*
 * Runs a game in which right words, carried one at a time, move the island on. OnLoad fetches the
 * letter and its words, fills the scene with cards, picks an animal and tells IslandAnimation how
 * many stages there are. OnRunScenario then waits for that many right words and plays a stage
 * after each, so it relies on OnLoad having checked the word count.
 */
#include "minigames/dragreading/island/IslandScenarioLegacy.h"

#include "core/async/Timeline.h"
#include "core/async/TweenAwaiter.h"
#include "core/util/Collections.h"
#include "data/content/ContentUnit.h"
#include "engine/base/Errors.h"
#include "engine/render/Sprite.h"
#include "minigames/framework/dragwords/ContentWordQueue.h"
#include "minigames/framework/dragwords/DragWordController.h"
#include "minigames/framework/dragwords/DragWordView.h"
#include "minigames/framework/speaker/TaskView.h"

namespace Ruridid::Minigames::Island {

void IslandView::SetAnimalSprite(std::shared_ptr<Picture> sprite) {
    _spriteRenderer->image = std::move(sprite);
}

Tween IslandAnimation::NextStage(int roundStage) {
    // Stage 2 of 5 gives t = 0.4, so the island stands at 0.4 of the way; a stage past the last is
    // held at 1, and max avoids a division by zero.
    const float t = std::clamp(float(roundStage) / float(std::max(_roundCount, 1)), 0.f, 1.f);
    return Tween::Sequence()
        .Join(Tween::MoveLocal(*_islandRoot, _startPosition + (_finishPosition - _startPosition) * t, _moveDuration))
        .Join(Tween::Scale(*_islandRoot, _scaleRange.Lerp(t), _moveDuration));
}

Promise<> IslandScenarioLegacy::OnLoad() {
    const ChooseCorrectLetterContent content = co_await gameContent->DequeueContentAsync(_roundCount, _incorrectCount);
    // Every stage waits for a right word: fewer of them than stages would leave the child with nothing to find.
    if (!content.letter || std::ssize(content.correctUnits) < _roundCount)
        ThrowNoUnits(args.GetDatabase());
    _taskView->SetTask(*content.letter);
    _dragWordController->Initialize(content.letter->GetValue(), content.correctUnits,
                                    ChestLetters::AtMost(content.incorrectUnits, _incorrectCount));
    _dragWordController->FillScene();
    if (_animalList.empty())
        throw ContentError("the island has no animals to choose from");
    _currentAnimal = GetRandom(_animalList);
    _islandView->SetAnimalSprite(co_await GetAnimalSpriteFromDB(_currentAnimal->word));
    _islandAnimation->Initialize(_roundCount);
}

Promise<std::shared_ptr<Picture>> IslandScenarioLegacy::GetAnimalSpriteFromDB(std::string) {
    co_return nullptr;
}

Promise<> IslandScenarioLegacy::OnRunScenario() {
    std::vector<Ref<ChestLetters::DragWordView>> done;
    for (int i = 0; i < _roundCount; ++i) {
        const Ref<ChestLetters::DragWordView> view = co_await _dragWordController->WaitCompleteDrag();
        done.push_back(view);
        co_await _dragWordController->CompleteDrag(view);
        // done already holds this word, so the first stage is 1 and the last equals _roundCount,
        // which brings the island to its end point.
        co_await ToPromise(_islandAnimation->NextStage(int(done.size())));
        // After the last word no further card is brought up.
        if (i + 1 != _roundCount)
            co_await ToPromise(_dragWordController->GetNextDragView().ShowAnimation());
    }
    co_await Timeline::Delay(1);
}

} // namespace Ruridid::Minigames::Island
