#pragma once

#include "core/async/Promise.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Ruridid {
class TaskView;
class TriggerAnimator;
} // namespace Ruridid

namespace Ruridid::Minigames::Transportation {

/// How a tree looks at one age.
class TreeStage : public Component {
public:
    /// Where the letter stands while this stage shows.
    SceneObject& GetTaskPosition() const { return *_taskPosition; }
    Promise<> Show();
    /// Ends with the object inactive.
    Promise<> Hide();

private:
    Ref<SceneObject> _taskPosition;

    BOOST_DESCRIBE_CLASS(TreeStage, (Component), (), (), (_taskPosition))
};

/// A tree that grows by one stage at each watering.
class TreeView : public Component {
public:
    void Initialize();
    TreeStage& GetCurrentStage() const { return *_currentStage; }
    void SetStage(TreeStage& stage);
    /// A full-grown tree stays as it is.
    Promise<> ShowNextStage();

private:
    std::vector<Ref<TreeStage>> _stages;
    Ref<TriggerAnimator> _animator;
    /// The first stage whose arrival fires the animator.
    int _animateIndex = 2;
    Ref<TreeStage> _currentStage;

    BOOST_DESCRIBE_CLASS(TreeView, (Component), (), (), (_stages, _animator, _animateIndex))
};

/// Picks the tree of this run.
class TreeController : public Component {
public:
    void Initialize();
    TreeView& GetCurrentTree() const { return *_currentTree; }
    Promise<> NextStageAnimation() { return _currentTree->ShowNextStage(); }

private:
    /// All start inactive.
    std::vector<Ref<TreeView>> _trees;
    Ref<TreeView> _currentTree;

    BOOST_DESCRIBE_CLASS(TreeController, (Component), (), (), (_trees))
};

/// Says the round's letter again when the tree is tapped.
class TransportationTreeClick : public Component, public IPointerClickHandler {
    void OnPointerClick(const PointerEvent& event) override;

    Inject<TaskView> _taskView;

    BOOST_DESCRIBE_CLASS(TransportationTreeClick, (Component), (), (), (_taskView))
};

} // namespace Ruridid::Minigames::Transportation
