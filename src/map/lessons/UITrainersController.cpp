/*
 * Runs the lessons screen: makes a button for each lesson, shows the selected lesson in the panel,
 * and turns between panel and list. Taps and menu paths change the selection held by `_trainers`;
 * ShowSelected then hands it to the panel, so the selection has to change first. The list's
 * buttons exist only after CreateTrainers. The two switch classes near the end fit the screen into
 * the menu tree: one turns its face, and the one below it picks a lesson by id.
 */
#include "map/lessons/UITrainersController.h"

#include "data/user/UserDateTime.h"
#include "engine/ui/Button.h"
#include "map/MapEvents.h"
#include "map/lessons/CurrentTrainer.h"
#include "map/lessons/CurrentTrainerSwitcher.h"
#include "map/lessons/UISelectedTrainerController.h"
#include "map/lessons/UITrainerAnimator.h"
#include "map/lessons/UITrainerGameController.h"
#include "map/ui/Decoration.h"
#include "map/ui/MapUiHelpers.h"
#include "shell/events/EventBus.h"

namespace Ruridid {

void UITrainerController::OnCreate() {
    _button->click += Bind(this, [this] { click(*this); });
}

// Keeps a pointer to the lesson, not a copy, so the lesson must outlive the button. The pointer
// has to be set before Refresh, which reads it without a check.
void UITrainerController::Init(const UITrainerControllerInitArgs& args) {
    _runtimeTrainer = &args.trainer;
    ThemedDecoration::Dress(Object(), args.trainer.trainerData.id, args.trainer.trainerData.index);
    Refresh();
}

void UITrainerController::Refresh() {
    const RuntimeTrainer& trainer = *_runtimeTrainer;
    _stateAnimator->SetState(trainer.status);
    _view->SetTitle(trainer.trainerData.title);
    _view->SetStars(trainer.GetStarsCount(), trainer.GetMaxStarsCount());
    _preview->SetSprite(trainer.trainerData.preview);
}

void UITrainersController::OnCreate() {
    _timerController->unlock += Bind(this, [this](TrainerUnlockEventArgs) {
        ShowSelected();
        RefreshButtons();
    });
    _eventBus->Subscribe<UIRefreshCurrentTrainer>(
        Bind(this, [this](const UIRefreshCurrentTrainer&) { RefreshButtons(); }));
    _switchAllTrainers->click += Bind(this, &UITrainersController::OpenList);
    _switchCurrentTrainer->click += Bind(this, [this] {
        _trainers->SelectCurrent();
        OpenSelected();
    });
}

// Appends without clearing, so a second call would double the list. The buttons stand in the order
// of Trainers(), and CurrentButton relies on that when it uses a lesson's index to find its
// button.
void UITrainersController::CreateTrainers() {
    for (RuntimeTrainer& trainer : _trainers->Trainers()) {
        UITrainerController& button = _controllerFactory->Instantiate({trainer});
        button.click += Bind(this, [this](UITrainerController& sender) {
            _trainers->SelectTrainer(sender.GetTrainer());
            OpenSelected();
        });
        _trainerControllers.emplace_back(button);
    }
    ShowSelected();
    for (const Ref<UITrainersTotalProgressView>& view : _trainersTotalProgressViews)
        view->SetProgress(_trainers->CalcTotalProgress(), _trainers->IsComplete());
}

void UITrainersController::SelectTrainer(std::string_view trainerId) {
    _trainers->SelectTrainer(trainerId);
    ShowSelected();
}

void UITrainersController::SwitchCurrentTrainerImmediately() {
    _trainers->SelectCurrent();
    ShowSelected();
    _animator->SetStateImmediately(UITrainersAnimatorState::Selected);
}

// With nothing selected, the panel keeps the lesson it had.
void UITrainersController::ShowSelected() {
    if (RuntimeTrainer* trainer = _trainers->SelectedTrainer())
        _selectedTrainer->SetTrainer(*trainer);
}

void UITrainersController::OpenSelected() {
    ShowSelected();
    _animator->SetState(UITrainersAnimatorState::Selected);
}

void UITrainersController::OpenList() {
    // The anchor 0.5 aims the current lesson's button at the middle of the view, as far as the
    // ends of the list allow. Without such a button the list opens where it was left.
    if (const UITrainerController* current = CurrentButton())
        _menuScroll->ScrollToCategory(current->GetRect(), 0.5f);
    _animator->SetState(UITrainersAnimatorState::All);
}

void UITrainersController::RefreshButtons() {
    for (const Ref<UITrainerController>& button : _trainerControllers)
        button->Refresh();
}

const UITrainerController* UITrainersController::CurrentButton() const {
    // As size_t, a negative index becomes a huge number, so the one comparison below turns away
    // both -1 and an index past the end. Before CreateTrainers the list is empty and the result is
    // null.
    const auto index = size_t(_trainers->CurrentTrainerIndex());
    return index < _trainerControllers.size() ? _trainerControllers[index].Get() : nullptr;
}

void UITrainersController::GetShortcuts(std::vector<float>& shortcuts, float optimizeRange) const {
    const float first = _menuScroll->GetMinContentCursor(), last = _menuScroll->GetMaxContentCursor();
    // Replaces what the caller's buffer held. The current lesson goes between the two ends because
    // ScrollUINavigation::Jump searches the stops in order.
    shortcuts = {first};
    if (const UITrainerController* current = CurrentButton()) {
        const float cursor = _menuScroll->GetCursorForItem(current->GetRect());
        // Drops a stop that would hardly differ from an end. With ends 0 and 3000 and a range of
        // 200, a cursor of 150 is left out, while 1200 gives 0, 1200, 3000.
        if (std::abs(cursor - first) > optimizeRange && std::abs(cursor - last) > optimizeRange)
            shortcuts.push_back(cursor);
    }
    shortcuts.push_back(last);
}

// The immediate way changes only the panel's lesson, since the level above has already turned the
// screen's face; the other way leaves the move to the switcher. Null ends the walk of a path here.
IUIMenuStatesSwitch* UITrainerSwitch::Switch(const std::string& trainerId, bool immediately) {
    if (immediately)
        _controller->SelectTrainer(trainerId);
    else
        _controller->Switcher().Switch(trainerId);
    return nullptr;
}

void UITrainersAnimatorSwitch::OnCreate() {
    _animator = Object().Get<UITrainersStateAnimator>();
    // Made here and not with the object, because UITrainerSwitch needs the controller at its
    // construction.
    _trainerSwitch.emplace(Object().Get<UITrainersController>());
}

IUIMenuStatesSwitch* UITrainersAnimatorSwitch::Switch(const std::string& stateName, bool immediately) {
    const auto* info = _animator->FindStateInfo(stateName);
    // An unknown name leaves the animator as it is, and null stops the rest of the path from being
    // applied.
    if (!info)
        return nullptr;
    if (immediately)
        _animator->SetStateImmediately(info->State());
    else
        _animator->SetState(info->State());
    // Both faces lead to the same lower level, so a lesson id may follow either name.
    return &*_trainerSwitch;
}

// None is reported as Selected, so a path can be given before the animator has a state. The name
// is a view into the animator's state info, not a copy. The lower switch comes along, but its own
// state is empty, so a reported path ends with this level's name.
UIMenuCurrentState UITrainersAnimatorSwitch::FindCurrentState() {
    const UITrainersAnimatorState state = _animator->GetState();
    const auto* info =
        _animator->GetStateInfo(state == UITrainersAnimatorState::None ? UITrainersAnimatorState::Selected : state);
    return {info ? std::string_view(info->StateName()) : std::string_view(), &*_trainerSwitch};
}

void RegisterLessons(Registry& registry) {
    RegisterTrainerViews(registry);
    RegisterTrainerGameSlot(registry);
    RegisterSelectedTrainer(registry);
    registry.Add<UITrainerController, UITrainersController, TrainersUINavigation, UITrainersAnimatorSwitch>();
    registry.Add<CurrentTrainerTimerController, UITrainerButtonController, UICurrentTrainerController,
                 UITrainerTimerController>();
    registry.Add<UITrainerAnimator, UITrainerCollapseSensor>();
    // These two are aliases of template instances, so the names they are registered under are
    // spelled out.
    registry.AddAs<UITrainersStateAnimator>("UITrainersStateAnimator");
    registry.AddAs<UITrainerControllerFactory>("UITrainerControllerFactory");
}

} // namespace Ruridid
