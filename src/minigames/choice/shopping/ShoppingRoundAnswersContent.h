#pragma once

#include "data/content/Content.h"
#include "minigames/framework/rounds/RoundAnswers.h"

namespace Ruridid::Minigames::Shopping {

/// Deals a whole game from one category of goods. A lesson's letters play no part in it.
class ShoppingRoundAnswersContent : public RoundAnswersContent {
public:
    /// Fails when the category is too small for the list and a round's wrong words.
    Promise<std::vector<RoundAnswers>> GetRoundsAsync(RunMinigameArgs args) override;

private:
    std::string GetCategory(int contentIndex, int categoriesCount, const DifficultyDatabase& database) const;

    /// Otherwise the content position picks it.
    bool _useRandomCategory = true;
    int _roundsCount = 3;
    /// Right words in the whole game.
    int _correctCount = 5;
    /// Items in each round, right and wrong together.
    int _totalCount = 8;
    Inject<Content> _content;

    BOOST_DESCRIBE_CLASS(ShoppingRoundAnswersContent, (Component), (), (),
                         (_useRandomCategory, _roundsCount, _correctCount, _totalCount, _content))
};

} // namespace Ruridid::Minigames::Shopping
