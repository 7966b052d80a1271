#pragma once

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Ruridid {

/// Which media a unit has, or a caller wants. The values are flags.
enum class ImportContentRequirements { None = 0, Image = 2, Audio = 4 };
BOOST_DESCRIBE_ENUM(ImportContentRequirements, None, Image, Audio)

constexpr ImportContentRequirements operator|(ImportContentRequirements a, ImportContentRequirements b) {
    return ImportContentRequirements(int(a) | int(b));
}

/// Whether `requirements` holds every one of `flags`.
constexpr bool HasFlags(ImportContentRequirements requirements, ImportContentRequirements flags) {
    return (int(requirements) & int(flags)) == int(flags);
}

inline constexpr auto kImageAndAudio = ImportContentRequirements::Image | ImportContentRequirements::Audio;

enum class LetterSoundType { None, Vowel, Soft, Hard, Muted };
BOOST_DESCRIBE_ENUM(LetterSoundType, None, Vowel, Soft, Hard, Muted)

enum class PrimitiveUnitType { None, LetterSound, Letter, Syllable, Word };
BOOST_DESCRIBE_ENUM(PrimitiveUnitType, None, LetterSound, Letter, Syllable, Word)

/// What every record of the reading material has. Records name one another by value.
struct ContentRecord {
    /// The name, without extension, of the unit's picture and voice.
    std::string file;
    /// The unit's text, in lower case.
    std::string value;
    ImportContentRequirements requirements = ImportContentRequirements::None;
    PrimitiveUnitType primitiveType = PrimitiveUnitType::None;
};

struct LetterSoundData : ContentRecord {
    LetterSoundData() : LetterSoundData({}, {}, {}, {}, {}) {}
    LetterSoundData(std::string letter, std::string file, std::string value, LetterSoundType soundType,
                    ImportContentRequirements requirements);

    std::string letter;
    LetterSoundType soundType;
};

struct LetterData : ContentRecord {
    LetterData() : LetterData({}, {}, {}, {}) {}
    LetterData(std::string file, std::string value, std::vector<std::string> letterSounds,
               ImportContentRequirements requirements);

    std::vector<std::string> letterSounds;
};

struct SyllableData : ContentRecord {
    SyllableData() : SyllableData({}, {}, {}, {}, {}, {}) {}
    SyllableData(std::string file, std::string value, std::vector<std::string> subDivision,
                 std::vector<std::string> letters, std::vector<std::string> letterSounds,
                 ImportContentRequirements requirements);

    static const SyllableData& Empty();

    /// The shorter syllables that this one is read from; may be empty.
    std::vector<std::string> subDivision;
    std::vector<std::string> letters;
    std::vector<std::string> letterSounds;
};

struct WordData : ContentRecord {
    WordData() : WordData({}, {}, {}, {}, {}, {}) {}
    WordData(std::string file, std::string value, std::vector<std::string> syllables, std::vector<std::string> letters,
             std::vector<std::string> letterSounds, ImportContentRequirements requirements);

    std::vector<std::string> syllables;
    std::vector<std::string> letters;
    std::vector<std::string> letterSounds;
};

/// Names a difficulty database and the media to import for it.
struct ImportContent {
    ImportContentRequirements type = ImportContentRequirements::None;
    std::string database;
};

} // namespace Ruridid
