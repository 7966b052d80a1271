#pragma once

#include "data/queries/GameContent.h"
#include "minigames/framework/MinigameScenario.h"

namespace Ruridid {

/// A minigame with a game content: the object that draws one run's letters, syllables or words from the database.
template <class TGameContent, class TGameContentFactory = typename TGameContent::Factory>
class MinigameContentScenario : public MinigameScenario {
public:
    const Content& GetContentDatabase() const { return *_content; }

protected:
    void OnInit() override {
        MinigameScenario::OnInit();
        gameContent = TGameContentFactory().Create(*_content, args);
    }

    std::unique_ptr<TGameContent> gameContent;

private:
    Inject<Content> _content;

    BOOST_DESCRIBE_CLASS(MinigameContentScenario, (MinigameScenario), (), (), (_content))
};

} // namespace Ruridid
