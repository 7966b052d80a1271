/*
 * Opens the wardrobe scene on a click, passing on the stored tutorial step, and shows the map's
 * hero once the gender is known.
 */
#include "map/wardrobe/UIWardrobeButton.h"

#include "data/catalogue/CatalogueConfigs.h"
#include "data/hero/HeroSkins.h"
#include "engine/ui/Button.h"
#include "shell/scenes/ScenesSwitcher.h"

namespace Ruridid {

void UIWardrobeButton::OnCreate() {
    _button->click += Bind(this, &UIWardrobeButton::OnClick);
}

void UIWardrobeButton::OnClick() {
    buttonClicked();
    _scenesSwitcher->LoadWardrobe(_config->GetSceneName(), WardrobeRunArgs(_skins->GetWardrobeTutorialStep()));
}

void GameMapHero::Refresh() {
    const UserGender gender = _userProfile->GetUserData().GetGender();
    // `_gender` starts as None, so `_content` is left untouched until the profile holds something
    // else.
    if (gender == std::exchange(_gender, gender))
        return;
    const bool isKnown = gender == UserGender::Male || gender == UserGender::Female;
    _content->SetActive(isKnown);
    if (isKnown)
        _view->Initialize();
}

} // namespace Ruridid
