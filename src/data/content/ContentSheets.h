#pragma once

#include "data/content/ContentRecords.h"
#include "data/content/DifficultyDatabase.h"
#include "data/sheets/Sheet.h"

namespace Ruridid {

/// A row of any table that a difficulty database is made from. A row type leaves alone what it has no column for.
struct IDifficulty {
    std::string category;
    std::string letter;
    int difficulty = 0;
    /// The cell that lists the units; see Parser::Parse.
    std::string values;
};

struct LetterSoundsDBRow : IDifficulty {
    static TypeProperties Columns();
};

struct SyllablesDBRow : IDifficulty {
    static TypeProperties Columns();
};

struct WordsDBRow : IDifficulty {
    static TypeProperties Columns();
};

struct WordsCategoryDBRow : IDifficulty {
    WordsCategoryDBRow() { difficulty = -1; }
    static TypeProperties Columns();
};

struct WordsSingleDBRow : IDifficulty {
    WordsSingleDBRow() { difficulty = -1; }
    static TypeProperties Columns();
};

/// A text with gaps ("{0}", "{1}"...), the answers that fill them, and in `values` the words that picture those.
struct Text2DBRow : IDifficulty {
    std::string text;
    std::string answers;

    static TypeProperties Columns();
};

struct ColoringDBRow : IDifficulty {
    int order = 0;

    static TypeProperties Columns();
};

/// A sentence and the number of its picture.
struct TextDBRow {
    std::string letter;
    int difficulty = 0;
    int picture = 0;
    std::string text;

    static TypeProperties Columns();
};

/// A table that a difficulty database is made from.
struct IDifficultyDataSource {
    virtual ~IDifficultyDataSource() = default;

    virtual DataSourceType GetType() const = 0;
    /// The media that its units must have.
    virtual ImportContentRequirements GetContentRequirements() const = 0;
    /// The media that the parts of its units should have.
    virtual ImportContentRequirements GetChildRequirements() const = 0;
    /// Those of its rows that are IDifficulty, in order.
    virtual std::vector<const IDifficulty*> GetRows() const = 0;
};

template <class Row, DataSourceType Type, ImportContentRequirements Requirements,
          ImportContentRequirements ChildRequirements = Requirements>
class DifficultySheet : public SheetReadonly<Row>, public IDifficultyDataSource {
public:
    DataSourceType GetType() const override { return Type; }
    ImportContentRequirements GetContentRequirements() const override { return _contentRequirements; }
    ImportContentRequirements GetChildRequirements() const override { return _childRequirements; }

    std::vector<const IDifficulty*> GetRows() const override {
        std::vector<const IDifficulty*> rows;
        if constexpr (std::is_base_of_v<IDifficulty, Row>)
            for (const Row& row : this->GetData())
                rows.push_back(&row);
        return rows;
    }

private:
    ImportContentRequirements _contentRequirements = Requirements;
    ImportContentRequirements _childRequirements = ChildRequirements;

    BOOST_DESCRIBE_CLASS(DifficultySheet, (SheetReadonly<Row>), (), (), (_contentRequirements, _childRequirements))
};

template <class Row>
using WordsSheet = DifficultySheet<Row, DataSourceType::Words, kImageAndAudio>;
template <class Row>
using SyllablesSheet =
    DifficultySheet<Row, DataSourceType::Syllables, ImportContentRequirements::Audio, ImportContentRequirements::None>;

class MetagameLetterSoundsDBSheet
    : public DifficultySheet<LetterSoundsDBRow, DataSourceType::None, ImportContentRequirements::None> {
    BOOST_DESCRIBE_CLASS(MetagameLetterSoundsDBSheet, (DifficultySheet), (), (), ())
};

class MetagameSyllablesDBSheet : public SyllablesSheet<SyllablesDBRow> {
    BOOST_DESCRIBE_CLASS(MetagameSyllablesDBSheet, (DifficultySheet), (), (), ())
};

class MetagameWordsDBSheet : public WordsSheet<WordsDBRow> {
    BOOST_DESCRIBE_CLASS(MetagameWordsDBSheet, (DifficultySheet), (), (), ())
};

class MetagameWordsCategoryDBSheet : public WordsSheet<WordsCategoryDBRow> {
    BOOST_DESCRIBE_CLASS(MetagameWordsCategoryDBSheet, (DifficultySheet), (), (), ())
};

class MetagameWordsSingleDBSheet : public WordsSheet<WordsSingleDBRow> {
    BOOST_DESCRIBE_CLASS(MetagameWordsSingleDBSheet, (DifficultySheet), (), (), ())
};

class MetagameTextDBSheet : public SyllablesSheet<TextDBRow> {
    BOOST_DESCRIBE_CLASS(MetagameTextDBSheet, (DifficultySheet), (), (), ())
};

class MetagameText2DBSheet : public DifficultySheet<Text2DBRow, DataSourceType::Words, ImportContentRequirements::Image,
                                                    ImportContentRequirements::None> {
    BOOST_DESCRIBE_CLASS(MetagameText2DBSheet, (DifficultySheet), (), (), ())
};

class MetagameColoringDBSheet : public WordsSheet<ColoringDBRow> {
    BOOST_DESCRIBE_CLASS(MetagameColoringDBSheet, (DifficultySheet), (), (), ())
};

} // namespace Ruridid
