#pragma once

#include "data/hero/HeroSkinConfig.h"
#include "data/user/UserSkins.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Container.h"

namespace Ruridid {

struct HeroStarsSkinData {
    Ref<HeroStarsSkinConfig> config;
    UserSkinState state = UserSkinState::None;
};

struct HeroExtraSkinData {
    Ref<HeroExtraSkinConfig> config;
    UserSkinState state = UserSkinState::None;
};

/// Joins the costumes with the child's record of them. Every change is saved at once.
class HeroSkins : public Component {
public:
    /// The costume being worn. When none is, or it no longer exists, the default one is put on.
    const HeroSkinConfig& GetCurrentSkinConfig();
    void SetDefaultSkin() { SetSkin(_database->GetDefaultSkin().GetId()); }
    void SetSkin(const std::string& id) { _userConfig->SetCurrentSkin(id); }
    void ApplySkin(const std::string& id) { _userConfig->ApplySkin(id); }
    void UnlockSkin(const std::string& id) { _userConfig->UnlockSkin(id); }

    /// Unlocks the locked costumes whose price the stars have reached.
    void CheckStarsAndUnlockSkins(int starsCount);
    void UnlockExtraSkins();
    /// Whether the stars reach any price, whatever has become of that costume.
    bool CheckAnyStarsSkinsUnlocked(int starsCount) const;
    /// Whether some costume is available and has never been put on.
    bool HasAnySkinsUnlocked();

    /// The default costume, always as applied, then those for stars.
    std::vector<HeroStarsSkinData> GetStarsSkinsData();
    std::vector<HeroExtraSkinData> GetExtraSkinsData();

    const HeroSkinsDatabase& GetDatabase() const { return *_database; }

    WardrobeTutorialStep GetWardrobeTutorialStep() const { return _userConfig->GetWardrobeTutorialStep(); }
    void SetWardrobeTutorialStep(WardrobeTutorialStep step) { _userConfig->SetWardrobeTutorialStep(step); }

private:
    /// A stored state that this version does not know counts as locked.
    UserSkinState StateOf(const HeroSkinConfig& skin);

    Ref<HeroSkinsDatabase> _database;
    Ref<UserSkinConfig> _userConfig;

    BOOST_DESCRIBE_CLASS(HeroSkins, (Component), (), (), (_database, _userConfig))
};

/// Loads the stored costumes and binds the scene's HeroSkins.
class HeroSkinsInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<HeroSkins> _skins;
    Ref<UserSkinConfig> _userConfig;

    BOOST_DESCRIBE_CLASS(HeroSkinsInstaller, (Installer), (), (), (_skins, _userConfig))
};

/// Draws the hero inside a game, with the child's gender and costume. The profile must already hold a gender, or the
/// scene a GuestGenderInstaller.
class HeroInGameView : public Component {
public:
    void Initialize();
    void SetGender(const HeroGenderConfig& genderConfig);
    void SetSkin(const HeroSkinInGameView& view);

private:
    void OnCreate() override { Initialize(); }

    Ref<Sprite> _skinRenderer;
    Ref<Sprite> _openMouth1;
    Ref<Sprite> _openMouth2;
    Ref<Sprite> _body;
    std::vector<Ref<Sprite>> _hatRenderers, _sleeveRenderers, _backRenderers;
    Inject<HeroSkins> _skins;
    Inject<UserProfileConfig> _userProfile;

    BOOST_DESCRIBE_CLASS(HeroInGameView, (Component), (), (),
                         (_skinRenderer, _openMouth1, _openMouth2, _body, _hatRenderers, _sleeveRenderers,
                          _backRenderers, _skins, _userProfile))
};

/// Lends a gender, for the scene's life and without storing it, to a profile that has none, so that the hero can be
/// drawn. Only a scene that is started on its own, before the questionnaire has been answered, meets such a profile.
class GuestGenderInstaller : public Installer {
    void InstallBindings(Container& container) override;
    void OnDestroy() override;

    UserGender _gender = UserGender::Female;
    Inject<UserProfileConfig> _userProfile;
    bool _isLent = false;

    BOOST_DESCRIBE_CLASS(GuestGenderInstaller, (Installer), (), (), (_gender, _userProfile))
};

} // namespace Ruridid
