/*
 * Ties column headings to row fields for each kind of table. Shared IDifficulty fields go through
 * Common, while a row's own fields are bound directly. A field without a column keeps the default
 * from its row type, and ImportDatabase later reads those defaults like any other value.
 */
#include "data/content/ContentSheets.h"

namespace Ruridid {
namespace {

/// A column of `Row` that is kept in its IDifficulty part.
template <class Row, class T>
Column Common(std::string name, T IDifficulty::* field) {
    // &Row::letter has the type of a pointer into IDifficulty, where the field is declared. The
    // cast makes it a pointer into Row, and Row must be named by the caller because it cannot be
    // deduced.
    return {std::move(name), static_cast<T Row::*>(field)};
}

template <class Row>
TypeProperties GradedColumns(std::string valuesColumn) {
    return {Common<Row>("Letter", &Row::letter), Common<Row>("Difficulty", &Row::difficulty),
            Common<Row>(std::move(valuesColumn), &Row::values)};
}

} // namespace

TypeProperties LetterSoundsDBRow::Columns() {
    return GradedColumns<LetterSoundsDBRow>("Sounds");
}

TypeProperties SyllablesDBRow::Columns() {
    return GradedColumns<SyllablesDBRow>("Syllables");
}

TypeProperties WordsDBRow::Columns() {
    return GradedColumns<WordsDBRow>("Words");
}

TypeProperties WordsCategoryDBRow::Columns() {
    using Row = WordsCategoryDBRow;
    // With no Difficulty column, the -1 set by the row's constructor stays, and the letter stays
    // empty.
    return {Common<Row>("Category", &Row::category), Common<Row>("Words", &Row::values)};
}

TypeProperties WordsSingleDBRow::Columns() {
    return {Common<WordsSingleDBRow>("Words", &WordsSingleDBRow::values)};
}

TypeProperties Text2DBRow::Columns() {
    using Row = Text2DBRow;
    // The "Pictures" cell fills `values`, so it supplies the database's units; ImportDatabase does
    // not read the text or answers.
    return {Common<Row>("Letter", &Row::letter),
            Common<Row>("Difficulty", &Row::difficulty),
            Common<Row>("Pictures", &Row::values),
            {"Text", &Row::text},
            {"Answers", &Row::answers}};
}

TypeProperties ColoringDBRow::Columns() {
    using Row = ColoringDBRow;
    // Difficulty stays 0 here, not -1, as this row type has no constructor that changes it.
    return {Common<Row>("Letter", &Row::letter), {"Order", &Row::order}, Common<Row>("Words", &Row::values)};
}

TypeProperties TextDBRow::Columns() {
    using Row = TextDBRow;
    // This row is not an IDifficulty, so its fields need no cast and GetRows returns nothing for
    // its sheet.
    return {
        {"Letter", &Row::letter}, {"Difficulty", &Row::difficulty}, {"Picture", &Row::picture}, {"Text", &Row::text}};
}

} // namespace Ruridid
