#pragma once

#include "core/async/Promise.h"
#include "core/util/VoidType.h"
#include "kit/dragdrop/DragDropReceivers.h"
#include "minigames/framework/MinigameEvents.h"
#include "shell/assets/Factories.h"

namespace Ruridid {
class AudioClip;
class BoolAnimator;
class DragDropCorrectReceiver;
class DragDropLerpPosition;
class DragDropPositionOnApplyReceiver;
class DragDropPositionOnCancel;
class DragDropPositionOnCancelReceiver;
class IContentLettersUnit;
class IContentUnit;
class Particles;
class Picture;
class Sprite;
class TaskSpeaker;
class TovuAudio;
} // namespace Ruridid

namespace Ruridid::Minigames::ByTheCells {

/// Says a cell's word when the cell is touched.
class ContentWordsSpeaker : public Component, public IPointerDownHandler {
public:
    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
    void OnPointerDown(const PointerEvent&) override;

private:
    std::shared_ptr<AudioClip> _clip;
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(ContentWordsSpeaker, (Component), (), (), (_tovuAudio))
};

/// A cell of the board with a word's picture. Once the hero has stepped on it, it moves to where the hero stood,
/// dimmed.
class Cell : public Component {
public:
    Cell* NextCell() const { return _nextCell.Get(); }
    SceneObject& PositionTransform() const { return *_positionTransform; }
    Sprite& ObjectSprite() const { return *_objectSprite; }

    void SetValue(IContentUnit* contentUnit, std::shared_ptr<AudioClip> clip);
    void SetVisible(bool value);
    void SetSpriteVisible(bool value);
    /// Says the word, and glides to the place given.
    void SetSnapPosition(SceneObject& positionTransform);
    void SetUsed();

private:
    Ref<Cell> _nextCell;
    Ref<SceneObject> _positionTransform;
    Ref<DragDropLerpPosition> _lerpDD;
    Ref<Sprite> cellView;
    Ref<Sprite> _objectSprite;
    Ref<ContentWordsSpeaker> _contentWordsSpeaker;
    Ref<BoolAnimator> _animator, _animatorSprite;
    std::shared_ptr<AudioClip> _clip;
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(Cell, (Component), (), (),
                         (_nextCell, _positionTransform, _lerpDD, cellView, _objectSprite, _contentWordsSpeaker,
                          _animator, _animatorSprite, _tovuAudio))
};

/// The hero, whom the child drags one cell along the path at a time.
class PlayerCell : public Component {
public:
    Cell* NextCell() const { return _nextCell.Get(); }
    Sprite& ObjectSprite() const { return *_objectSprite; }
    TaskSpeaker& ShortTaskSpeaker() const { return *_shortTaskSpeaker; }
    DragDrop& GetDragDrop() const { return Object().Get<DragDrop>(); }
    DragDropReceivers& GetDragDropReceivers() const { return Object().Get<DragDropReceivers>(); }

    void SetVisible(bool value);
    void SetSpriteVisible(bool value);
    /// Judges the hero's drops until the right step.
    Promise<> AddCheckRecievers();
    Promise<> ClearCheckRecievers();
    /// The hero can no longer be dragged, and glides onto the goal.
    Promise<> Finish(Ref<SceneObject> target);
    bool CheckReceiverCallback(const DragDropReceiverEventArgs& arg);

private:
    Inject<EventBus> eventBus{MiniGameEventBusBindings::minigameEventBus};
    Ref<SceneObject> startPos;
    Ref<Sprite> _objectSprite;
    Ref<Cell> _nextCell;
    Ref<BoolAnimator> _animator, _animatorSprite;
    Ref<TaskSpeaker> _shortTaskSpeaker;
    int _mistakesBeforeRepeat = 2;
    Ref<Particles> _finishFx;

    std::optional<PromiseCompletionSource<bool>> _dragComplete;
    int _mistakes = 0;

    BOOST_DESCRIBE_CLASS(PlayerCell, (Component), (), (),
                         (eventBus, startPos, _objectSprite, _nextCell, _animator, _animatorSprite, _shortTaskSpeaker,
                          _mistakesBeforeRepeat, _finishFx))
};

/// One board of cells: the hero, the goal, the path between them, and the other cells.
class BoardView : public Component {
public:
    const std::vector<Ref<Cell>>& Cells() const { return _cells; }
    const std::vector<Ref<Cell>>& correctCells() const { return _correctSells; }
    const std::vector<Ref<Cell>>& wrongSells() const { return _wrongSells; }
    PlayerCell& heroCell() const { return *_heroCell; }
    Cell& targetCell() const { return *_targetCell; }
    const std::shared_ptr<Picture>& heroSprite() const { return _heroSprite; }
    const std::shared_ptr<Picture>& targetSprite() const { return _targetSprite; }

    /// Deals the right words to the path and the others to the rest. Fails when they do not fill the board.
    void Initialize(const std::string& letter, std::vector<IContentLettersUnit*> correctWords,
                    std::vector<IContentLettersUnit*> incorrectWords);

private:
    void Validate() override;
    void OnCreate() override;

    int _columnCount = 3, _rowCount = 5;
    std::vector<Ref<Cell>> _cells, _correctSells, _wrongSells;
    Ref<PlayerCell> _heroCell;
    Ref<Cell> _targetCell;
    std::vector<std::shared_ptr<Picture>> _heroes, _targets;
    std::shared_ptr<Picture> _heroSprite, _targetSprite;
    std::vector<IContentUnit*> _correct, _incorrect;

    BOOST_DESCRIBE_CLASS(BoardView, (Component), (), (),
                         (_columnCount, _rowCount, _cells, _correctSells, _wrongSells, _heroCell, _targetCell, _heroes,
                          _targets))
};

/// A pointer that the scene may show or hide.
class Arrow : public Component {
public:
    void SetVisible(bool value);

private:
    Ref<BoolAnimator> _animator;

    BOOST_DESCRIBE_CLASS(Arrow, (Component), (SetVisible), (), (_animator))
};

/// The name of the board template to make.
class FactoryConfig {
public:
    explicit FactoryConfig(std::string templatePrefab) : _templatePrefab(std::move(templatePrefab)) {}
    const std::string& templatePrefab() const { return _templatePrefab; }

private:
    std::string _templatePrefab;
};

struct ByTheCellsTemplatePrefabs {
    std::string _templatePrefab;

    FactoryConfig CreateConfig() const { return FactoryConfig(_templatePrefab); }
};
BOOST_DESCRIBE_STRUCT(ByTheCellsTemplatePrefabs, (), (_templatePrefab))

/// Picks one of the board templates at random.
class FactoriesConfigurator : public Component {
public:
    FactoryConfig CreateConfig() const;

private:
    void Validate() override;

    std::vector<ByTheCellsTemplatePrefabs> _templates;

    BOOST_DESCRIBE_CLASS(FactoriesConfigurator, (Component), (), (), (_templates))
};

/// Makes boards by their templates' names.
class TemplatesFactory : public StaticPrefabByNameFactory<VoidType, BoardView> {
    BOOST_DESCRIBE_CLASS(TemplatesFactory, (StaticPrefabByNameFactory), (), (), ())
};

} // namespace Ruridid::Minigames::ByTheCells
