/*
 * Describes the child's profile, the hero's pictures for each gender and the stored model that
 * joins them. UserProfile only holds values; UserProfileConfig changes them, saves them and passes
 * the two switches on to the audio mixer. The gender decides both whether the questionnaire is
 * still due and which HeroGenderConfig is in use.
 */
#pragma once

#include "core/util/Range.h"
#include "data/storage/TovuUserModel.h"
#include "engine/render/Picture.h"

namespace Ruridid {

// None is the state before an answer: NeedUserProfileDialog() tests for it, and GetGenderConfig()
// has no pictures for it.
enum class UserGender { None, Male, Female };
BOOST_DESCRIBE_ENUM(UserGender, None, Male, Female)

/// What the child can already read. The values combine with `|`.
enum class UserSkills { None = 0, Letters = 2, Syllables = 4, Words = 8 };
// Only the single values are listed, so a combination such as Letters | Words has no name of its
// own here.
BOOST_DESCRIBE_ENUM(UserSkills, None, Letters, Syllables, Words)

constexpr UserSkills operator|(UserSkills a, UserSkills b) {
    // The result need not be a named value: Letters | Syllables is 2 | 4 = 6.
    return UserSkills(int(a) | int(b));
}

// True if the two share at least one bit. A combined `skill` therefore matches when any part of it
// is present, and None as `skill` gives false.
constexpr bool HasSkill(UserSkills skills, UserSkills skill) {
    return (int(skills) & int(skill)) != 0;
}

/// The parent's answers about the child, and the two switches for sound.
class UserProfile {
public:
    UserGender GetGender() const { return _gender; }
    void SetGender(UserGender gender) { _gender = gender; }
    RangeInteger GetAgeRange() const { return _ageRange; }
    void SetAgeRange(RangeInteger ageRange) { _ageRange = ageRange; }
    UserSkills GetSkills() const { return _skills; }
    void SetSkills(UserSkills skills) { _skills = skills; }
    const std::string& GetSkin() const { return _skin; }
    void SetSkin(std::string skin) { _skin = std::move(skin); }
    const std::string& GetEmail() const { return _email; }
    void SetEmail(std::string email) { _email = std::move(email); }
    bool GetSound() const { return _sound; }
    void SetSound(bool on) { _sound = on; }
    bool GetMusic() const { return _music; }
    void SetMusic(bool on) { _music = on; }

private:
    // Stays None until UpdateUserProfile or SetGender is called, which keeps the questionnaire
    // due.
    UserGender _gender = UserGender::None;
    RangeInteger _ageRange;
    UserSkills _skills = UserSkills::None;
    std::string _skin;
    std::string _email;
    bool _sound = true;
    bool _music = true;

    // Boost.Describe exposes just the members named here, so code that walks the described fields
    // does not see a new field until it is added.
    BOOST_DESCRIBE_CLASS(UserProfile, (), (), (), (_gender, _ageRange, _skills, _skin, _email, _sound, _music))
};

/// The pictures of the hero as a boy or as a girl.
class HeroGenderConfig : public Config {
public:
    UserGender GetGender() const { return _gender; }
    const std::shared_ptr<Picture>& GetIcon() const { return _icon; }
    const std::shared_ptr<Picture>& GetBodySprite() const { return _bodySprite; }
    const std::shared_ptr<Picture>& GetOpenMouth1Sprite() const { return _openMouth1Sprite; }
    const std::shared_ptr<Picture>& GetOpenMouth2Sprite() const { return _openMouth2Sprite; }

private:
    UserGender _gender = UserGender::None;
    std::shared_ptr<Picture> _icon;
    std::shared_ptr<Picture> _bodySprite;
    std::shared_ptr<Picture> _openMouth1Sprite;
    std::shared_ptr<Picture> _openMouth2Sprite;

    BOOST_DESCRIBE_CLASS(HeroGenderConfig, (Config), (), (),
                         (_gender, _icon, _bodySprite, _openMouth1Sprite, _openMouth2Sprite))
};

/// The stored profile. Applying it sets the mixer's volumes from its switches.
class UserProfileConfig : public TovuUserModel<UserProfile> {
public:
    /// True until the first-run questionnaire has been answered.
    bool NeedUserProfileDialog() const { return GetUserData().GetGender() == UserGender::None; }
    void UpdateUserProfile(UserGender gender, RangeInteger ageRange, UserSkills skills);
    // Leaves the skills as they were.
    void UpdateUserProfile(UserGender gender, RangeInteger ageRange);
    /// Throws InvalidOperationError while the profile has no gender.
    const HeroGenderConfig& GetGenderConfig() const;

private:
    void OnApply() override;

    // These names must match the parameters of the mixer, since OnApply passes them to
    // SetParameter.
    std::string _soundVolumeName = "SoundRootVolume";
    std::string _musicVolumeName = "MusicRootVolume";
    // Male selects the first of these and Female the second; the _gender inside each config is not
    // consulted for that.
    Ref<HeroGenderConfig> _boyConfig;
    Ref<HeroGenderConfig> _girlConfig;

    BOOST_DESCRIBE_CLASS(UserProfileConfig, (TovuUserModelBase), (), (),
                         (_soundVolumeName, _musicVolumeName, _boyConfig, _girlConfig))
};

} // namespace Ruridid
