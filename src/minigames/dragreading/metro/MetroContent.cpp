/*
 * Builds the rounds of a metro game from a sheet of sentences, each with one right sentence and
 * _picturesCount - 1 wrong ones. GetRoundsAsync gathers pointers to the sheet's rows, lets
 * QueryRows choose by run mode between a lesson's letter and free play, then cuts the two
 * resulting lists into rounds and turns their rows into Sentence units. Both query methods must
 * therefore append their rows in round order and in those numbers. The picture set has to be
 * initialized before a unit is made, and _units owns the units that the rounds point to.
 */
#include "minigames/dragreading/metro/MetroContent.h"

#include "core/util/Collections.h"
#include "data/content/ContentSheets.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"

#include <algorithm>

namespace Ruridid::Minigames::Metro {

namespace {

using Rows = MetroRoundAnswersContentQuery::Rows;

// Compares addresses, so two rows with equal text still count as different sentences.
bool Contains(const Rows& rows, const TextDBRow* row) {
    return std::ranges::find(rows, row) != rows.end();
}

bool HasPicture(const Rows& rows, const TextDBRow* row) {
    return std::ranges::any_of(rows, [&](const TextDBRow* other) { return PictureComparer()(other, row); });
}

/// The first row of each picture, in order.
Rows DistinctPictures(const Rows& rows) {
    Rows distinct;
    // The first row of a picture wins, so shuffling the rows beforehand decides which of its
    // sentences is kept.
    for (const TextDBRow* row : rows)
        if (!HasPicture(distinct, row))
            distinct.push_back(row);
    return distinct;
}

} // namespace

std::shared_ptr<AudioClip> Sentence::GetAudioClip() const {
    throw InvalidOperationError(Format("the sentence \"{0}\" has no voice", _value));
}

void Sentence::SetAudioClip(std::shared_ptr<AudioClip>) {
    throw InvalidOperationError(Format("the sentence \"{0}\" has no voice", _value));
}

const std::string& Sentence::GetFile() const {
    throw InvalidOperationError(Format("the sentence \"{0}\" has no file", _value));
}

void PictureDataSet::Initialize() {
    // GetRoundsAsync calls this on each run; without the clear, a second run would find the
    // numbers already taken and throw.
    _dataDictionary.clear();
    for (const PictureData& data : _data)
        if (!_dataDictionary.emplace(data.GetText(), data.GetPicture()).second)
            throw ContentError(Format("{0} has two pictures numbered {1}", Describe(), data.GetText()));
}

std::shared_ptr<Picture> PictureDataSet::GetPicture(int number) const {
    const auto found = _dataDictionary.find(number);
    if (found == _dataDictionary.end())
        throw ContentError(Format("{0} has no picture numbered {1}", Describe(), number));
    return found->second;
}

bool PictureComparer::operator()(const TextDBRow* x, const TextDBRow* y) const {
    return x == y || (x && y && x->picture == y->picture);
}

size_t PictureComparer::operator()(const TextDBRow* row) const {
    // Rows that compare equal must hash alike, so the picture number counts here and the text does
    // not.
    return row ? std::hash<int>()(row->picture) : 0;
}

Promise<std::vector<RoundAnswers>> MetroRoundAnswersContentQuery::GetRoundsAsync(RunMinigameArgs args) {
    _pictureDataSet->Initialize();
    Rows rows;
    for (const TextDBRow& row : _sheet->GetData())
        rows.push_back(&row);

    Rows correct, inCorrect;
    QueryRows(rows, args, correct, inCorrect);
    // This destroys the sentences of the previous call, so rounds returned earlier must no longer
    // be in use.
    _units.clear();
    std::vector<RoundAnswers> rounds;
    auto next = inCorrect.begin();
    for (int i = 0; i < _roundsCount; ++i) {
        const TextDBRow* correctRow = At(correct, i, "the rounds' sentences");
        if (inCorrect.end() - next < _picturesCount - 1)
            throw ContentError(Format("round {0} has too few pictures to offer", i + 1));
        // With 4 pictures a round takes 3 wrong rows: round index 0 takes entries 0 to 2, index 1
        // entries 3 to 5.
        const Rows incorrectRows(next, next + (_picturesCount - 1));
        next += _picturesCount - 1;
        rounds.emplace_back(std::vector{GetUnitFromRow(*correctRow)}, GetUnitsFromTextArray(incorrectRows),
                            std::vector<IContentUnit*>());
    }
    args.GetContentIndex().MoveIndex(1);
    co_return rounds;
}

void MetroRoundAnswersContentQuery::QueryRows(const Rows& rows, const RunMinigameArgs& args, Rows& correct,
                                              Rows& inCorrect) const {
    correct.clear();
    inCorrect.clear();
    switch (args.GetRunMode()) {
        case MinigameMode::Minigame: QueryMiniGameRows(rows, args.GetContentIndex(), correct, inCorrect); break;
        case MinigameMode::Trainer:
            QueryTrainerRows(rows, At(args.GetLetters(), 0, "the lesson's letters"), correct, inCorrect);
            break;
        default: throw InvalidOperationError("game mode is not set");
    }
}

void MetroRoundAnswersContentQuery::QueryTrainerRows(Rows rows, const std::string& letter, Rows& correct,
                                                     Rows& inCorrect) const {
    const std::string lower = Utf8::ToLower(letter);
    std::erase_if(rows, [&](const TextDBRow* row) { return Utf8::ToLower(row->letter) != lower; });
    // Guarantees that the resize below can only shorten the list; growing it would add null rows.
    if (const int pictures = int(DistinctPictures(rows).size()); pictures < _picturesCount)
        throw ContentError(Format("the letter \"{0}\" has sentences with {1} different pictures, and a round shows {2}",
                                  letter, pictures, _picturesCount));
    for (int round = 0; round < _roundsCount; ++round) {
        Shuffle(rows);
        Rows candidates = DistinctPictures(rows);
        candidates.resize(size_t(_picturesCount));
        const TextDBRow* pick = GetRandom(candidates);
        // A sentence asked in an earlier round is replaced by another candidate of this round, so
        // the set of pictures shown stays the same.
        if (Contains(correct, pick)) {
            Rows rest = candidates;
            std::erase_if(rest, [&](const TextDBRow* row) { return Contains(correct, row); });
            if (rest.empty())
                throw ContentError(
                    Format("the letter \"{0}\" has too few sentences for {1} rounds", letter, _roundsCount));
            pick = GetRandom(rest);
        }
        std::erase(candidates, pick);
        correct.push_back(pick);
        inCorrect.insert(inCorrect.end(), candidates.begin(), candidates.end());
    }
}

void MetroRoundAnswersContentQuery::QueryMiniGameRows(const Rows& rows, ContentIndex& contentIndex, Rows& correct,
                                                      Rows& inCorrect) const {
    Rows pool, ordered;
    // pool supplies the fillers and gets shuffled; ordered keeps the sheet's order, because the
    // content index counts along it. A row can be in both.
    for (const TextDBRow* row : rows) {
        if (row->difficulty != _syllablesTextDifficulty)
            pool.push_back(row);
        if (row->difficulty == 1)
            ordered.push_back(row);
    }
    for (int round = 0; round < _roundsCount; ++round) {
        Shuffle(pool);
        Rows spare = DistinctPictures(pool);
        Rows roundRows;
        const long long first = contentIndex.GetIndex();
        // With first at 8, 4 pictures and 10 ordered rows, rows 8 and 9 are taken and two fillers
        // follow; a negative position gets a filler as well.
        for (long long j = first; j < first + _picturesCount; ++j) {
            if (j >= 0 && j < std::ssize(ordered)) {
                roundRows.push_back(ordered[size_t(j)]);
                continue;
            }
            // A picture that the round already shows would make a right tap count as a mistake.
            const TextDBRow* filler = nullptr;
            // Each draw leaves spare whether it is used or not, so the loop ends.
            while (!filler && !spare.empty())
                if (const TextDBRow* drawn = RemoveRandom(spare); !HasPicture(roundRows, drawn))
                    filler = drawn;
            if (!filler)
                throw ContentError("the sentences have too few different pictures for a round of free play");
            roundRows.push_back(filler);
        }

        const TextDBRow* pick = GetRandom(roundRows);
        if (Contains(correct, pick)) {
            Rows fresh;
            // A new pick must be unasked, and its picture may already be in the round only if the
            // row itself is; otherwise two answers could show the same picture.
            for (const TextDBRow* row : spare)
                if (!Contains(correct, row) && (Contains(roundRows, row) || !HasPicture(roundRows, row)))
                    fresh.push_back(row);
            if (fresh.empty())
                throw ContentError("free play has no sentence left that was not asked in this game");
            pick = GetRandom(fresh);
        }
        correct.push_back(pick);
        // A pick from the round leaves the wrong rows, while one from outside pushes a random row
        // out: of 4 rows, 3 remain beside the pick.
        if (Contains(roundRows, pick))
            std::erase(roundRows, pick);
        else
            RemoveRandom(roundRows);
        inCorrect.insert(inCorrect.end(), roundRows.begin(), roundRows.end());
        contentIndex.MoveIndex(_picturesCount);
    }
}

IContentUnit* MetroRoundAnswersContentQuery::GetUnitFromRow(const TextDBRow& row) {
    // The unique_ptr keeps the Sentence at a fixed address while _units grows, so the returned
    // pointer holds until the next clear.
    return _units.emplace_back(std::make_unique<Sentence>(row.text, _pictureDataSet->GetPicture(row.picture))).get();
}

std::vector<IContentUnit*> MetroRoundAnswersContentQuery::GetUnitsFromTextArray(const Rows& rowArray) {
    std::vector<IContentUnit*> units;
    for (const TextDBRow* row : rowArray)
        units.push_back(GetUnitFromRow(*row));
    return units;
}

} // namespace Ruridid::Minigames::Metro
