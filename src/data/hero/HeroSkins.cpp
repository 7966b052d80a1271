/*
 * Combines the costume database with the states in the user config to tell which costume is worn
 * and which are locked or unlocked. The user config is loaded before the skins are bound, so that
 * later queries see the stored states. The in-game view then draws the current costume for the
 * user's gender, and a guest without a profile is lent a gender because that lookup throws without
 * one.
 */
#include "data/hero/HeroSkins.h"

namespace Ruridid {

// Not a pure getter: when the id is empty, its state is not Applied or the database does not know
// it, the default costume is set before it is returned.
const HeroSkinConfig& HeroSkins::GetCurrentSkinConfig() {
    const std::string& id = _userConfig->GetCurrentSkinId();
    if (!id.empty() && _userConfig->GetSkinState(id) == UserSkinState::Applied)
        if (const HeroSkinConfig* skin = _database->GetSkinById(id))
            return *skin;
    SetDefaultSkin();
    return _database->GetDefaultSkin();
}

UserSkinState HeroSkins::StateOf(const HeroSkinConfig& skin) {
    const UserSkinState state = _userConfig->GetSkinState(skin.GetId());
    // Any other state is reported as Locked, so callers need to handle just three cases.
    return state == UserSkinState::Unlocked || state == UserSkinState::Applied ? state : UserSkinState::Locked;
}

void HeroSkins::CheckStarsAndUnlockSkins(int starsCount) {
    // Having exactly the price is enough. Testing for Locked keeps a costume that is already
    // unlocked or worn from being unlocked again.
    for (const auto& skin : _database->GetStarsSkins())
        if (starsCount >= skin->GetPrice() && StateOf(*skin) == UserSkinState::Locked)
            UnlockSkin(skin->GetId());
}

void HeroSkins::UnlockExtraSkins() {
    // The loop runs over a list of states taken beforehand, so unlocking does not disturb it.
    for (const auto& [skin, state] : GetExtraSkinsData())
        if (state == UserSkinState::Locked)
            UnlockSkin(skin->GetId());
}

bool HeroSkins::CheckAnyStarsSkinsUnlocked(int starsCount) const {
    // Compares prices alone and ignores the stored states: with 25 stars, a costume for 20 gives
    // true even before it has been unlocked.
    return std::ranges::any_of(_database->GetStarsSkins(),
                               [&](const auto& skin) { return skin->GetPrice() <= starsCount; });
}

bool HeroSkins::HasAnySkinsUnlocked() {
    // A costume that is being worn is Applied and does not count.
    const auto isNew = [this](const auto& skin) { return StateOf(*skin) == UserSkinState::Unlocked; };
    return std::ranges::any_of(_database->GetStarsSkins(), isNew) ||
           std::ranges::any_of(_database->GetExtraSkins(), isNew);
}

std::vector<HeroStarsSkinData> HeroSkins::GetStarsSkinsData() {
    // The default costume leads the list, and its state is fixed here, not read from the user
    // config.
    std::vector<HeroStarsSkinData> skins = {{_database->GetDefaultSkin(), UserSkinState::Applied}};
    for (const auto& skin : _database->GetStarsSkins())
        skins.push_back({skin, StateOf(*skin)});
    return skins;
}

std::vector<HeroExtraSkinData> HeroSkins::GetExtraSkinsData() {
    std::vector<HeroExtraSkinData> skins;
    for (const auto& skin : _database->GetExtraSkins())
        skins.push_back({skin, StateOf(*skin)});
    return skins;
}

void HeroSkinsInstaller::InstallBindings(Container& container) {
    _userConfig->Load();
    container.BindInstance(*_skins);
}

void HeroInGameView::Initialize() {
    const HeroGenderConfig& genderConfig = _userProfile->GetGenderConfig();
    // Throws if no gender is set, before any picture has been changed.
    const HeroSkinView& view = _skins->GetCurrentSkinConfig().GetViewByGender(genderConfig.GetGender());
    SetGender(genderConfig);
    SetSkin(view.GetInGameView());
}

void HeroInGameView::SetSkin(const HeroSkinInGameView& view) {
    _skinRenderer->image = view.GetSkinSprite();
    // Each renderer of a part gets the same picture. A costume without that part passes null,
    // which clears what the previous one left.
    for (const auto& hat : _hatRenderers)
        hat->image = view.GetHatSprite();
    for (const auto& sleeve : _sleeveRenderers)
        sleeve->image = view.GetSleeveSprite();
    for (const auto& back : _backRenderers)
        back->image = view.GetBackSprite();
}

void HeroInGameView::SetGender(const HeroGenderConfig& genderConfig) {
    _openMouth1->image = genderConfig.GetOpenMouth1Sprite();
    _openMouth2->image = genderConfig.GetOpenMouth2Sprite();
    _body->image = genderConfig.GetBodySprite();
}

void GuestGenderInstaller::InstallBindings(Container&) {
    // Remembered because OnDestroy must take back only a gender that was lent here; otherwise it
    // would erase the user's own.
    _isLent = _userProfile->NeedUserProfileDialog();
    if (_isLent)
        _userProfile->GetUserData().SetGender(_gender);
}

void GuestGenderInstaller::OnDestroy() {
    if (_isLent && _userProfile)
        _userProfile->GetUserData().SetGender(UserGender::None);
}

} // namespace Ruridid
