#pragma once

#include "data/content/ContentRecords.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Ruridid {

class AudioClip;
class Letter;
class Picture;

/// The asset groups that hold a unit's picture and its voice.
struct ContentGroupsNames {
    std::string imagesGroupName;
    std::string audioGroupName;
};

/// Something that a child reads: a letter's sound, a letter, a syllable or a word. The units of the content database
/// live as long as the app and are shared by everybody, so they are passed as plain pointers. The picture and the
/// voice are empty until they have been loaded (see ContentUnitsLoader), and may be empty even then.
class IContentUnit {
public:
    virtual ~IContentUnit() = default;

    virtual ImportContentRequirements GetContentRequirements() const = 0;
    virtual std::shared_ptr<Picture> GetSprite() const = 0;
    virtual void SetSprite(std::shared_ptr<Picture> sprite) = 0;
    /// Makes the picture at an address the unit's own, or none when there is none.
    virtual void LinkSprite(const std::string& address);
    virtual std::shared_ptr<AudioClip> GetAudioClip() const = 0;
    virtual void SetAudioClip(std::shared_ptr<AudioClip> audioClip) = 0;
    virtual const ContentGroupsNames& GetGroupsNames() const = 0;
    virtual const std::string& GetFile() const = 0;
    /// The unit's text, in lower case.
    virtual const std::string& GetValue() const = 0;
};

/// A unit that is spelt with letters. A letter is spelt with itself.
class IContentLettersUnit : public IContentUnit {
public:
    virtual const std::vector<Letter*>& GetLetters() const = 0;
};

/// Holds a picture, or only its address. A picture held by address is in memory just while somebody shows it: a game
/// may be dealt hundreds of words and show a dozen, and the units outlive every scene.
class PictureSlot {
public:
    std::shared_ptr<Picture> Get() const;
    void Set(std::shared_ptr<Picture> picture) { _content = std::move(picture); }
    void Link(std::string address) { _content = std::move(address); }

private:
    std::variant<std::shared_ptr<Picture>, std::string> _content;
};

/// A unit that answers from a record of the content database.
template <class Interface, class Record>
class RecordedUnit : public Interface {
public:
    RecordedUnit(ContentGroupsNames groupsNames, Record data)
        : _groupsNames(std::move(groupsNames)), _data(std::move(data)) {}
    RecordedUnit(const RecordedUnit&) = delete;
    RecordedUnit& operator=(const RecordedUnit&) = delete;

    const Record& GetData() const { return _data; }

    ImportContentRequirements GetContentRequirements() const override { return _data.requirements; }
    std::shared_ptr<Picture> GetSprite() const override { return _sprite.Get(); }
    void SetSprite(std::shared_ptr<Picture> sprite) override { _sprite.Set(std::move(sprite)); }
    void LinkSprite(const std::string& address) override { _sprite.Link(address); }
    std::shared_ptr<AudioClip> GetAudioClip() const override { return _audioClip; }
    void SetAudioClip(std::shared_ptr<AudioClip> audioClip) override { _audioClip = std::move(audioClip); }
    const ContentGroupsNames& GetGroupsNames() const override { return _groupsNames; }
    const std::string& GetFile() const override { return _data.file; }
    const std::string& GetValue() const override { return _data.value; }

private:
    ContentGroupsNames _groupsNames;
    Record _data;
    PictureSlot _sprite;
    std::shared_ptr<AudioClip> _audioClip;
};

/// One way in which a letter sounds: most consonants have a hard sound ("м") and a soft one ("мь").
class LetterSound final : public RecordedUnit<IContentUnit, LetterSoundData> {
public:
    using RecordedUnit::RecordedUnit;
};

/// A letter of the alphabet. Its own voice says its name.
class Letter final : public RecordedUnit<IContentLettersUnit, LetterData> {
public:
    Letter(ContentGroupsNames groupsNames, LetterData data, std::vector<LetterSound*> letterSounds);

    const std::vector<LetterSound*>& GetLetterSounds() const { return _letterSounds; }
    const std::vector<Letter*>& GetLetters() const override { return _letters; }

private:
    std::vector<LetterSound*> _letterSounds;
    std::vector<Letter*> _letters{this};
};

/// A syllable, or a part of one.
class Syllable final : public RecordedUnit<IContentLettersUnit, SyllableData> {
public:
    Syllable(ContentGroupsNames groupsNames, SyllableData data, std::vector<Letter*> letters);

    const std::vector<Letter*>& GetLetters() const override { return _letters; }
    /// The shorter syllables that this one is read from; empty when it is not taught that way.
    const std::vector<Syllable*>& GetSubDivision() const { return _subDivision; }
    void SetSubDivision(std::vector<Syllable*> subDivision) { _subDivision = std::move(subDivision); }

private:
    std::vector<Letter*> _letters;
    std::vector<Syllable*> _subDivision;
};

/// A word, split into syllables as a primer would.
class Word final : public RecordedUnit<IContentLettersUnit, WordData> {
public:
    Word(ContentGroupsNames groupsNames, WordData data, std::vector<Syllable*> syllables, std::vector<Letter*> letters);

    const std::vector<Syllable*>& GetSyllables() const { return _syllables; }
    const std::vector<Letter*>& GetLetters() const override { return _letters; }

private:
    std::vector<Syllable*> _syllables;
    std::vector<Letter*> _letters;
};

/// The same units as a list of a more general kind.
template <class Base = IContentUnit, class Unit>
std::vector<Base*> AsUnits(const std::vector<Unit*>& units) {
    return {units.begin(), units.end()};
}

std::string GetSpriteAddress(const IContentUnit& unit);
std::string GetAudioAddress(const IContentUnit& unit);
bool IsSpriteSupported(const IContentUnit& unit);
bool IsAudioSupported(const IContentUnit& unit);

} // namespace Ruridid
