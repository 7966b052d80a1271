#pragma once

#include "data/content/Content.h"

namespace Ruridid {

/// Hands out the values of a run's database for free play: the easiest first, each run going on where the last one
/// stopped, and at random once all have been played.
class FreeContentQuery {
public:
    struct Values {
        std::vector<std::string> values;
        std::vector<std::string> extraValues;
    };

    FreeContentQuery(const Content& content, RunMinigameArgs args) : _content(content), _args(std::move(args)) {}

    /// The database's mode, or the run's when the database has none.
    MinigameContentMode GetContentMode() const;

    /// Draws `count` values, moving the run's content position, then `extraCount` others. A database that runs out
    /// gives fewer; one that has no value at all throws ContentError.
    Values GetValues(int count, int extraCount) const;
    /// Whether the value is short enough.
    bool Filter(std::string_view value) const;

    /// In characters; anything below 1 is no limit.
    int lengthLimit = -1;

private:
    /// Gives how many values it took at the position, those too long to use included.
    int Draw(std::vector<std::string>& pool, int position, int count, std::vector<std::string>& drawn) const;

    const Content& _content;
    RunMinigameArgs _args;
};

/// The letter and the level that a content position stands for: free play goes through the letters once for each level.
struct ModeInfo {
    /// Throws when there are no letters.
    static ModeInfo CreateFreeModeInfo(std::vector<std::string> lettersOrder, const ContentIndex& contentIndex);
    /// Over the database's own order of letters. Throws ContentError when it has none.
    static ModeInfo CreateFreeModeInfo(const DifficultyDatabase& database, const ContentIndex& contentIndex);

    const std::string& GetLetter() const { return At(lettersOrder, letterIndex, "the order of letters"); }

    std::vector<std::string> lettersOrder;
    int letterIndex = 0;
    int difficultyIndex = 0;
};

} // namespace Ruridid
