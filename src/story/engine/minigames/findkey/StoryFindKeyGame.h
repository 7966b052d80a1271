#pragma once

#include "story/engine/minigames/common/StoryMiniGame.h"

namespace Ruridid {
class Collider;
class DragDrop;
class DragDropPosition;
class ParticlesTrigger;
struct DragDropEventArgs;
} // namespace Ruridid

namespace Ruridid::Story::MiniGames::FindKeyGame {

/// How a picked key flies to the middle, turns upright and sparkles there, then flies into the bar and is gone.
class StoryFindKeyGameKeyTween : public Component {
public:
    void Initialize(Vec2 measurePosition, Vec2 centerPosition);
    Promise<> Take();
    Promise<> MoveToCenter();
    Promise<> RotateProperly();
    Promise<> MoveToMeasure();
    Promise<> DecreaseScale();

private:
    void OnDestroy() override;

    Ref<ParticlesTrigger> _effect;
    Ref<StorySoundTrigger> _winSound;
    float _onCenterStayDuration = 1;
    float _toCenterFlyDuration = 0.5f;
    float _toMeasureFlyDuration = 0.5f;
    Vec2 _measurePosition{}, _centerPosition{};

    BOOST_DESCRIBE_CLASS(StoryFindKeyGameKeyTween, (Component), (), (),
                         (_effect, _winSound, _onCenterStayDuration, _toCenterFlyDuration, _toMeasureFlyDuration))
};

/// A key among the clutter: tapped, it is picked.
class StoryFindKeyGameKey : public StoryObject {
public:
    void Initialize(Vec2 measurePosition, Vec2 centerPosition);
    Promise<> WaitActivate() override;
    /// Comes to the front and starts its flight, which goes on by itself.
    void Pick();
    Collider& Collision() const;

private:
    Promise<> Take();

    Ref<StoryFindKeyGameKeyTween> _tween;
    Ref<SortingGroup> _sorting;
    int _pickedSortOrder = 10;

    BOOST_DESCRIBE_CLASS(StoryFindKeyGameKey, (StoryObject), (), (), (_tween, _sorting, _pickedSortOrder))
};

/// A thing that can be dragged about inside the border; let go outside it, it goes back to where the drag began.
class StoryFindKeyGameDragThing : public Component {
public:
    void Initialize(const Rect& bounds);
    DragDrop& Drag() const { return *_dragDrop; }

private:
    Vec3 Position() const;
    void OnBeginDrag(const DragDropEventArgs& args);
    void OnEndDrag(const DragDropEventArgs& args);

    Ref<DragDrop> _dragDrop;
    Ref<DragDropPosition> _dragDropPosition;
    Ref<SceneObject> _thingPlace;
    Rect _bounds{};

    BOOST_DESCRIBE_CLASS(StoryFindKeyGameDragThing, (Component), (), (), (_dragDrop, _dragDropPosition, _thingPlace))
};

/// The things over the keys, and the border inside which they may be put.
class StoryFindKeyGameThingsController : public Component {
public:
    void Initialize();
    const std::vector<Ref<StoryFindKeyGameDragThing>>& Things() const { return _things; }
    /// In world units, from its lower left corner.
    const Rect& Border() const { return _border; }

private:
    std::vector<Ref<StoryFindKeyGameDragThing>> _things;
    Rect _border{};

    BOOST_DESCRIBE_CLASS(StoryFindKeyGameThingsController, (Component), (), (), (_things, _border))
};

/// Find every key under the things: each key tapped flies into the bar and scores one. There are no mistakes.
class StoryFindKeyGameGameplay : public StoryMiniGameGameplay {
public:
    int Initialize() override;
    Promise<> StartGame() override;
    Promise<int> PlayRound() override;
    Promise<> FinishGame() override;

    /// The keys not yet picked.
    const std::vector<Ref<StoryFindKeyGameKey>>& Keys() const { return _selection; }
    const StoryFindKeyGameThingsController& Things() const { return *_thingsController; }

private:
    Promise<> PlayOnSceneAction();

    std::vector<Ref<StoryFindKeyGameKey>> _keys;
    Ref<StoryFindKeyGameThingsController> _thingsController;
    Ref<StoryScenarioBranch> _onSceneAction;
    Ref<SceneObject> _pickedKeyPosition, _measurePosition;
    Ref<StoryPhrase> _introPhrase;
    std::vector<Ref<StoryFindKeyGameKey>> _selection;

    BOOST_DESCRIBE_CLASS(StoryFindKeyGameGameplay, (StoryMiniGameGameplay), (), (),
                         (_keys, _thingsController, _onSceneAction, _pickedKeyPosition, _measurePosition, _introPhrase))
};

} // namespace Ruridid::Story::MiniGames::FindKeyGame
