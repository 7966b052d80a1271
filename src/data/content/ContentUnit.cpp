/*
 * Builds the records and the units that wrap them, and answers where a unit's media lies and
 * whether it should have any. Each record constructor stamps its own kind, so callers cannot
 * mismatch it. Records refer to others by value, while units hold plain pointers that they do not
 * own. A picture is either held or looked up by address on each request.
 */
#include "data/content/ContentUnit.h"

#include "data/content/ContentUnitsLoader.h"
#include "engine/render/Picture.h"

namespace Ruridid {

LetterSoundData::LetterSoundData(std::string letter, std::string file, std::string value, LetterSoundType soundType,
                                 ImportContentRequirements requirements)
    : ContentRecord{std::move(file), std::move(value), requirements, PrimitiveUnitType::LetterSound},
      letter(std::move(letter)),
      soundType(soundType) {}

LetterData::LetterData(std::string file, std::string value, std::vector<std::string> letterSounds,
                       ImportContentRequirements requirements)
    : ContentRecord{std::move(file), std::move(value), requirements, PrimitiveUnitType::Letter},
      letterSounds(std::move(letterSounds)) {}

SyllableData::SyllableData(std::string file, std::string value, std::vector<std::string> subDivision,
                           std::vector<std::string> letters, std::vector<std::string> letterSounds,
                           ImportContentRequirements requirements)
    : ContentRecord{std::move(file), std::move(value), requirements, PrimitiveUnitType::Syllable},
      subDivision(std::move(subDivision)),
      letters(std::move(letters)),
      letterSounds(std::move(letterSounds)) {}

// One shared instance, made on the first call and valid from then on, so callers may keep the
// reference. Its text and lists are empty, but its kind is still Syllable.
const SyllableData& SyllableData::Empty() {
    static const SyllableData empty;
    return empty;
}

WordData::WordData(std::string file, std::string value, std::vector<std::string> syllables,
                   std::vector<std::string> letters, std::vector<std::string> letterSounds,
                   ImportContentRequirements requirements)
    : ContentRecord{std::move(file), std::move(value), requirements, PrimitiveUnitType::Word},
      syllables(std::move(syllables)),
      letters(std::move(letters)),
      letterSounds(std::move(letterSounds)) {}

void IContentUnit::LinkSprite(const std::string& address) {
    // This default loads at once and hands over the picture itself. RecordedUnit overrides it to
    // store just the address and load later.
    SetSprite(TryLoadAsset<Picture>(address));
}

std::shared_ptr<Picture> PictureSlot::Get() const {
    // The loaded picture is not stored back, so the caller has to hold the result for as long as
    // it is shown. A slot that was never set holds a null picture, the variant's first
    // alternative, and returns null.
    if (const auto* address = std::get_if<std::string>(&_content))
        return TryLoadAsset<Picture>(*address);
    return std::get<std::shared_ptr<Picture>>(_content);
}

// _letters is filled with `this` by its member initialiser. A copy would point back at the
// original, so the deleted copy in RecordedUnit matters here.
Letter::Letter(ContentGroupsNames groupsNames, LetterData data, std::vector<LetterSound*> letterSounds)
    : RecordedUnit(std::move(groupsNames), std::move(data)), _letterSounds(std::move(letterSounds)) {}

// The subdivision stays empty until SetSubDivision, even when the record names parts, so it can
// point to syllables built after this one.
Syllable::Syllable(ContentGroupsNames groupsNames, SyllableData data, std::vector<Letter*> letters)
    : RecordedUnit(std::move(groupsNames), std::move(data)), _letters(std::move(letters)) {}

Word::Word(ContentGroupsNames groupsNames, WordData data, std::vector<Syllable*> syllables,
           std::vector<Letter*> letters)
    : RecordedUnit(std::move(groupsNames), std::move(data)),
      _syllables(std::move(syllables)),
      _letters(std::move(letters)) {}

std::string GetSpriteAddress(const IContentUnit& unit) {
    // Group "ContentDBImages" and file "dom" give "ContentDBImages/dom.png". The address is built
    // whether or not the unit has a picture.
    return unit.GetGroupsNames().imagesGroupName + "/" + unit.GetFile() + ".png";
}

std::string GetAudioAddress(const IContentUnit& unit) {
    return unit.GetGroupsNames().audioGroupName + "/" + unit.GetFile() + ".wav";
}

bool IsSpriteSupported(const IContentUnit& unit) {
    // Reads the record's flags, not the loaded state: Image and Audio (6) pass, Audio alone fails
    // because 4 & 2 is 0.
    return HasFlags(unit.GetContentRequirements(), ImportContentRequirements::Image);
}

bool IsAudioSupported(const IContentUnit& unit) {
    return HasFlags(unit.GetContentRequirements(), ImportContentRequirements::Audio);
}

} // namespace Ruridid
