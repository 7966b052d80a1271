#pragma once

#include "core/util/Range.h"
#include "data/queries/LetterChooseCorrect.h"
#include "engine/animation/Tween.h"
#include "minigames/framework/rounds/MinigameContentScenario.h"

namespace Ruridid {
class Picture;
class Sprite;
class TaskView;
} // namespace Ruridid

namespace Ruridid::Minigames::ChestLetters {
class DragWordController;
}

namespace Ruridid::Minigames::Island {

/// An animal of the earlier island, named by its word.
struct AnimalData {
    std::shared_ptr<Picture> iconSprite;
    std::string word;
};
BOOST_DESCRIBE_STRUCT(AnimalData, (), (iconSprite, word))

/// The picture of the earlier island's animal.
class IslandView : public Component {
public:
    void SetAnimalSprite(std::shared_ptr<Picture> sprite);

private:
    Ref<Sprite> _spriteRenderer;

    BOOST_DESCRIBE_CLASS(IslandView, (Component), (), (), (_spriteRenderer))
};

/// Moves and grows the earlier island at once, one stage for each right word.
class IslandAnimation : public Component {
public:
    void Initialize(int roundCount) { _roundCount = roundCount; }
    Tween NextStage(int roundStage);

private:
    Ref<SceneObject> _islandRoot;
    float _moveDuration = 0.5f;
    Vec3 _startPosition, _finishPosition;
    RangeFloat _scaleRange{0.4f, 1};
    int _roundCount = 1;

    BOOST_DESCRIBE_CLASS(IslandAnimation, (Component), (), (),
                         (_islandRoot, _moveDuration, _startPosition, _finishPosition, _scaleRange, _roundCount))
};

/// The earlier island: word cards that the child carries one at a time, the letter on a label, and a stage of the
/// island for each right word. It sends no round events, so it has no score.
class IslandScenarioLegacy : public MinigameContentScenario<GameContentLetterChooseCorrect> {
private:
    Promise<> OnLoad() override;
    Promise<> OnRunScenario() override;
    /// Looks no picture up: the island's animal stays without one.
    Promise<std::shared_ptr<Picture>> GetAnimalSpriteFromDB(std::string word);

    int _roundCount = 5;
    int _incorrectCount = 6;
    std::vector<AnimalData> _animalList;
    Ref<TaskView> _taskView;
    Ref<IslandView> _islandView;
    Ref<ChestLetters::DragWordController> _dragWordController;
    Ref<IslandAnimation> _islandAnimation;
    std::optional<AnimalData> _currentAnimal;

    BOOST_DESCRIBE_CLASS(IslandScenarioLegacy, (MinigameContentScenario), (), (),
                         (_roundCount, _incorrectCount, _animalList, _taskView, _islandView, _dragWordController,
                          _islandAnimation))
};

} // namespace Ruridid::Minigames::Island
