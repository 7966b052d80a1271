/*
 * Reads a run's content position for free play in two ways. GetValues takes it as a place among
 * the values sorted by difficulty and moves it past what it took, while ModeInfo takes it as a
 * letter and a level and leaves moving it to the caller.
 */
#include "data/queries/FreeContentQuery.h"

#include "data/queries/GameContent.h"

namespace Ruridid {

MinigameContentMode FreeContentQuery::GetContentMode() const {
    return Content::GetContentModeByDataBase(_content.RequireDatabase(_args.GetDatabase()), _args.GetContentMode());
}

FreeContentQuery::Values FreeContentQuery::GetValues(int count, int extraCount) const {
    std::vector<std::string> pool = _content.RequireDatabase(_args.GetDatabase()).SortedByDifficulty().GetUnits();
    const int position = _args.GetContentIndex().GetIndex();

    Values result;
    const int taken = Draw(pool, position, count, result.values);
    if (count > 0 && result.values.empty())
        ThrowNoUnits(_args.GetDatabase());
    // Moves by the values taken, not by those returned: three usable values with a too long one
    // between them move it from 4 to 8. A draw that throws above leaves it where it was.
    _args.GetContentIndex().MoveIndex(taken);
    Draw(pool, position, extraCount, result.extraValues);
    return result;
}

bool FreeContentQuery::Filter(std::string_view value) const {
    return lengthLimit < 1 || Utf8::Length(value) <= lengthLimit;
}

int FreeContentQuery::Draw(std::vector<std::string>& pool, int position, int count,
                           std::vector<std::string>& drawn) const {
    int taken = 0;
    while (std::ssize(drawn) < count && !pool.empty()) {
        std::string value;
        if (position >= 0 && position < std::ssize(pool)) {
            value = std::move(pool[size_t(position)]);
            // Erasing slides the next value into this place, so the position stays fixed: from a,
            // b, c, d at 1, two draws take b and c. The draw of the extra values goes on from
            // there in the same way.
            pool.erase(pool.begin() + position);
            ++taken;
        } else {
            // Random values are not counted in `taken`, so the content position stops moving at
            // the end of the list.
            value = RemoveRandom(pool);
        }
        if (Filter(value))
            drawn.push_back(std::move(value));
    }
    return taken;
}

ModeInfo ModeInfo::CreateFreeModeInfo(std::vector<std::string> lettersOrder, const ContentIndex& contentIndex) {
    if (lettersOrder.empty())
        throw ArgumentError("the order of letters is empty");
    const int letters = int(lettersOrder.size());
    const int position = std::max(0, contentIndex.GetIndex());
    // With 5 letters, position 13 gives letter index 3 (13 % 5) on level 2 (13 / 5).
    return {std::move(lettersOrder), position % letters, position / letters};
}

ModeInfo ModeInfo::CreateFreeModeInfo(const DifficultyDatabase& database, const ContentIndex& contentIndex) {
    std::vector<std::string> lettersOrder = database.GetLettersOrder();
    if (lettersOrder.empty())
        throw ContentError(Format("the difficulty database \"{0}\" has no letters", database.GetId()));
    return CreateFreeModeInfo(std::move(lettersOrder), contentIndex);
}

} // namespace Ruridid
