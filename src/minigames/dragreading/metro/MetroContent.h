#pragma once

#include "data/content/ContentUnit.h"
#include "minigames/framework/rounds/RoundAnswers.h"

#include <map>

namespace Ruridid {
class MetagameTextDBSheet;
struct TextDBRow;
} // namespace Ruridid

namespace Ruridid::Minigames::Metro {

/// A sentence on a train, with the picture that it describes. It has no voice: asking for one is a fault.
class Sentence final : public IContentUnit {
public:
    Sentence(std::string text, std::shared_ptr<Picture> picture)
        : _value(std::move(text)), _sprite(std::move(picture)) {}

    ImportContentRequirements GetContentRequirements() const override { return ImportContentRequirements::None; }
    std::shared_ptr<Picture> GetSprite() const override { return _sprite; }
    void SetSprite(std::shared_ptr<Picture> sprite) override { _sprite = std::move(sprite); }
    std::shared_ptr<AudioClip> GetAudioClip() const override;
    void SetAudioClip(std::shared_ptr<AudioClip> audioClip) override;
    const ContentGroupsNames& GetGroupsNames() const override { return _groupsNames; }
    const std::string& GetFile() const override;
    /// As the table writes it, capitals and all.
    const std::string& GetValue() const override { return _value; }

private:
    std::string _value;
    std::shared_ptr<Picture> _sprite;
    ContentGroupsNames _groupsNames;
};

/// A numbered picture of the sentence table.
class PictureData {
public:
    int GetText() const { return _number; }
    const std::shared_ptr<Picture>& GetPicture() const { return _picture; }

private:
    int _number = 0;
    std::shared_ptr<Picture> _picture;

    BOOST_DESCRIBE_CLASS(PictureData, (), (), (), (_number, _picture))
};

/// The pictures that the rows of the sentence table name by number.
class PictureDataSet : public Component {
public:
    /// Throws ContentError when two entries share a number.
    void Initialize();
    /// Throws ContentError for a number that no entry has.
    std::shared_ptr<Picture> GetPicture(int number) const;

private:
    std::vector<PictureData> _data;
    std::map<int, std::shared_ptr<Picture>> _dataDictionary;

    BOOST_DESCRIBE_CLASS(PictureDataSet, (Component), (), (), (_data))
};

/// Rows count as the same when they show the same picture.
struct PictureComparer {
    bool operator()(const TextDBRow* x, const TextDBRow* y) const;
    size_t operator()(const TextDBRow* row) const;
};

/// Deals a game of sentences: each round one sentence and the pictures of others. A lesson takes the sentences of
/// its first letter; free play walks through the easy sentences from the game's content position, and once they run
/// out draws from all the others. No round shows one picture twice, and no sentence is asked twice in a game.
class MetroRoundAnswersContentQuery : public RoundAnswersContent {
public:
    using Rows = std::vector<const TextDBRow*>;

    /// Moves the content position by one, and in free play by one more for every picture dealt. Fails with
    /// ContentError, naming the letter, when the table is too short for a game.
    Promise<std::vector<RoundAnswers>> GetRoundsAsync(RunMinigameArgs args) override;

    void QueryRows(const Rows& rows, const RunMinigameArgs& args, Rows& correct, Rows& inCorrect) const;
    void QueryTrainerRows(Rows rows, const std::string& letter, Rows& correct, Rows& inCorrect) const;
    void QueryMiniGameRows(const Rows& rows, ContentIndex& contentIndex, Rows& correct, Rows& inCorrect) const;
    IContentUnit* GetUnitFromRow(const TextDBRow& row);
    std::vector<IContentUnit*> GetUnitsFromTextArray(const Rows& rowArray);

private:
    Ref<MetagameTextDBSheet> _sheet;
    Ref<PictureDataSet> _pictureDataSet;
    /// Rows of this level stay out of the free-play pool; -1 leaves every row in.
    int _syllablesTextDifficulty = -1;
    int _roundsCount = 5;
    /// Answers in a round: one right and the others wrong.
    int _picturesCount = 5;
    /// The sentences dealt, which the rounds point to.
    std::vector<std::unique_ptr<Sentence>> _units;

    BOOST_DESCRIBE_CLASS(MetroRoundAnswersContentQuery, (RoundAnswersContent), (), (),
                         (_sheet, _pictureDataSet, _syllablesTextDifficulty, _roundsCount, _picturesCount))
};

} // namespace Ruridid::Minigames::Metro
