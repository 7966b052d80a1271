#pragma once

#include "map/lessons/TrainerViews.h"
#include "map/menu/MenuStates.h"
#include "map/menu/UIMenuScroll.h"
#include "shell/assets/Factories.h"

namespace Ruridid {

class CurrentTrainerSwitcher;
class CurrentTrainerTimerController;
class UISelectedTrainerController;

/// The two faces of the lessons screen: one lesson's panel, and the list of all.
enum class UITrainersAnimatorState { None, Selected, All };
BOOST_DESCRIBE_ENUM(UITrainersAnimatorState, None, Selected, All)

using UITrainersStateAnimator = StateAnimator<UITrainersAnimatorState>;

struct UITrainerControllerInitArgs {
    RuntimeTrainer& trainer;
};

/// One lesson's button in the list.
class UITrainerController : public Component {
public:
    void Init(const UITrainerControllerInitArgs& args);
    void Refresh();

    UiRect& GetRect() const { return Object().Get<UiRect>(); }
    Button& GetButton() const { return *_button; }
    RuntimeTrainer& GetTrainer() const { return *_runtimeTrainer; }

    Event<UITrainerController&> click;

private:
    void OnCreate() override;

    Ref<Button> _button;
    Ref<UITrainerView> _view;
    Ref<UITrainerHero> _preview;
    Ref<UITrainerStateAnimator> _stateAnimator;
    RuntimeTrainer* _runtimeTrainer = nullptr;

    BOOST_DESCRIBE_CLASS(UITrainerController, (Component), (), (), (_button, _view, _preview, _stateAnimator))
};

using UITrainerControllerFactory = PrefabFactoryBehaviour<UITrainerControllerInitArgs, UITrainerController>;

/// The lessons screen: makes the list, and turns between it and the selected lesson's panel.
class UITrainersController : public Component {
public:
    /// Once, after the course has been refreshed.
    void CreateTrainers();
    /// Puts the lesson with that id, or with such a game, in the panel. The screen keeps its face.
    void SelectTrainer(std::string_view trainerId);
    void SwitchCurrentTrainerImmediately();
    CurrentTrainerSwitcher& Switcher() const { return *_switcher; }

    /// The two ends of the list and, unless it is near one, the current lesson.
    void GetShortcuts(std::vector<float>& shortcuts, float optimizeRange) const;
    void ScrollTo(float position) { _menuScroll->ScrollToContentAnchor(position); }

private:
    void OnCreate() override;

    void ShowSelected();
    void OpenSelected();
    void OpenList();
    void RefreshButtons();
    const UITrainerController* CurrentButton() const;

    Ref<UISelectedTrainerController> _selectedTrainer;
    Ref<CurrentTrainerSwitcher> _switcher;
    Ref<UITrainerControllerFactory> _controllerFactory;
    Ref<UITrainersStateAnimator> _animator;
    Ref<Button> _switchAllTrainers, _switchCurrentTrainer;
    std::vector<Ref<UITrainersTotalProgressView>> _trainersTotalProgressViews;
    Ref<UIMenuScroll> _menuScroll;
    Inject<RuntimeTrainers> _trainers;
    Inject<CurrentTrainerTimerController> _timerController;
    Inject<EventBus> _eventBus;
    std::vector<Ref<UITrainerController>> _trainerControllers;

    BOOST_DESCRIBE_CLASS(UITrainersController, (Component), (), (),
                         (_selectedTrainer, _switcher, _controllerFactory, _animator, _switchAllTrainers,
                          _switchCurrentTrainer, _trainersTotalProgressViews, _menuScroll, _trainers, _timerController,
                          _eventBus))
};

/// The arrows of the list.
class TrainersUINavigation : public ScrollUINavigation {
    void GetShortcuts(std::vector<float>& shortcuts) override {
        _trainersUIController->GetShortcuts(shortcuts, OptimizeRange());
    }
    void ScrollTo(float position) override { _trainersUIController->ScrollTo(position); }

    Inject<UITrainersController> _trainersUIController;

    BOOST_DESCRIBE_CLASS(TrainersUINavigation, (ScrollUINavigation), (), (), (_trainersUIController))
};

/// The last level of a path into the lessons: the id of a lesson or of one of its games. It is never reported.
class UITrainerSwitch : public IUIMenuStatesSwitch {
public:
    explicit UITrainerSwitch(UITrainersController& controller) : _controller(controller) {}

    IUIMenuStatesSwitch* Switch(const std::string& trainerId, bool immediately) override;
    UIMenuCurrentState FindCurrentState() override { return {}; }

private:
    Ref<UITrainersController> _controller;
};

/// The menu level of the lessons screen on its object.
class UITrainersAnimatorSwitch : public UIMenuStatesSwitch {
public:
    IUIMenuStatesSwitch* Switch(const std::string& stateName, bool immediately) override;
    UIMenuCurrentState FindCurrentState() override;

private:
    void OnCreate() override;

    Ref<UITrainersStateAnimator> _animator;
    std::optional<UITrainerSwitch> _trainerSwitch;

    BOOST_DESCRIBE_CLASS(UITrainersAnimatorSwitch, (Component), (), (), ())
};

/// Registers the lessons screen and everything else in this folder.
void RegisterLessons(Registry& registry);

} // namespace Ruridid
