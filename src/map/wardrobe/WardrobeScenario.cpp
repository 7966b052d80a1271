/*
 * Runs a visit to the wardrobe, from dressing the hero to the wait for the exit event. The menu
 * reports a costume taken or chosen, and the scenario passes it to HeroSkins and, for a chosen
 * one, redresses the hero. The leave button knows nothing of the scenario: it sends a bus event,
 * which completes the promise that RunScenario awaits.
 */
#include "map/wardrobe/WardrobeScenario.h"

#include "core/animation/TriggerAnimator.h"
#include "data/hero/HeroSkins.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "map/wardrobe/WardrobeFirstRunScenario.h"
#include "map/wardrobe/WardrobeMenu.h"
#include "shell/audio/TovuAudioSource.h"
#include "shell/events/EventBus.h"
#include "shell/scenes/ScenesSwitcher.h"

namespace Ruridid {

void LeaveWardrobeButton::OnCreate() {
    _button->click += Bind(this, [this] { _eventBus->Send(WardrobeExitBusEvent()); });
}

void WardrobeCharacter::Initialize() {
    // Has to be read before RefreshSkin, which picks the view of the costume by it.
    _gender = _userProfile->GetUserData().GetGender();
    // The view dressed itself when it was created, but the tutorial may have changed the costume since.
    RefreshSkin(true);
}

void WardrobeCharacter::RefreshSkin(bool silent) {
    if (!silent)
        _changeDressAnimator->Run();
    _view->SetSkin(_skins->GetCurrentSkinConfig().GetViewByGender(_gender).GetInGameView());
}

void WardrobeCharacterRug::OnCreate() {
    switch (_userProfile->GetUserData().GetGender()) {
        case UserGender::Male: _renderer->image = _maleSprite; break;
        case UserGender::Female: _renderer->image = _femaleSprite; break;
        default: throw ArgumentError("Gender is not set");
    }
}

void WardrobeScenario::OnCreate() {
    _menu->skinApplied += Bind(this, &WardrobeScenario::OnSkinApplied);
    _menu->skinChosen += Bind(this, &WardrobeScenario::OnSkinChosen);
    _eventBus->Subscribe(this, &WardrobeScenario::OnExitButtonPressed);
}

void WardrobeScenario::OnInit() {
    // The tutorial's changes come first: the hero and the menu's slots both take the current
    // costume as it is when they are initialized.
    if (Args().tutorialRun) {
        _skins->SetDefaultSkin();
        _firstRunScenario->Initialize(Args().step);
    }
    _character->Initialize();
    _menu->Initialize();
}

Promise<> WardrobeScenario::RunScenario() {
    try {
        _introPhrase->Play();
        if (Args().tutorialRun)
            _firstRunScenario->Run(Args().step);
    } catch (const std::exception&) {
        // The error is logged and goes no further, so the wait below is still reached and the
        // child can leave.
        Log::Exception("Wardrobe");
    }
    co_await _exitSource.promise;
}

// The hero is not redrawn here, since a costume that was taken is not yet worn.
void WardrobeScenario::OnSkinApplied(const std::string& id) {
    _skins->ApplySkin(id);
}

void WardrobeScenario::OnSkinChosen(const std::string& id) {
    // The new costume has to be set first, because RefreshSkin asks HeroSkins for the current one.
    _skins->SetSkin(id);
    _character->RefreshSkin(false);
}

void WardrobeScenario::OnExitButtonPressed(const WardrobeExitBusEvent&) {
    // The promise can be completed once, so a second press of the button is ignored.
    if (!_exitSource.promise.IsCompleted())
        _exitSource.SetResult();
}

void WardrobeScenarioRunner::Exit() {
    _scenesLoader->LoadGameMap(GetMapArgs());
}

} // namespace Ruridid
