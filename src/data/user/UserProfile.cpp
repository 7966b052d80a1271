/*
 * Writes the questionnaire's answers into the stored profile, picks the hero's pictures by gender
 * and turns the sound switches into mixer volumes.
 */
#include "data/user/UserProfile.h"

#include "engine/audio/AudioMixer.h"
#include "engine/base/Errors.h"

namespace Ruridid {

void UserProfileConfig::UpdateUserProfile(UserGender gender, RangeInteger ageRange, UserSkills skills) {
    // The skills go in first because the overload called next does the saving, so all three
    // answers are stored by one save.
    GetUserData().SetSkills(skills);
    UpdateUserProfile(gender, ageRange);
}

void UserProfileConfig::UpdateUserProfile(UserGender gender, RangeInteger ageRange) {
    GetUserData().SetGender(gender);
    GetUserData().SetAgeRange(ageRange);
    Save();
}

const HeroGenderConfig& UserProfileConfig::GetGenderConfig() const {
    switch (GetUserData().GetGender()) {
        case UserGender::Male: return *_boyConfig;
        case UserGender::Female: return *_girlConfig;
        default: throw InvalidOperationError("Gender is not set");
    }
}

// Volumes are in decibels: 0 leaves the level as it is, and -80 stands for off.
void UserProfileConfig::OnApply() {
    constexpr float kSilentDecibels = -80;
    AudioMixer& mixer = AudioMixer::Current();
    mixer.SetParameter(_musicVolumeName, GetUserData().GetMusic() ? 0 : kSilentDecibels);
    mixer.SetParameter(_soundVolumeName, GetUserData().GetSound() ? 0 : kSilentDecibels);
}

} // namespace Ruridid
