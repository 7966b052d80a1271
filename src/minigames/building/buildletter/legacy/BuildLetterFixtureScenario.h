#pragma once

#include "minigames/building/buildletter/legacy/PartMenu.h"
#include "minigames/framework/MinigameScenario.h"

namespace Ruridid {
class Text;
}

namespace Ruridid::Minigames::BuildLetter {

class BuildLetterContent;
class LetterMenu;

/// For developers: the pieces of the older cake letter that its game leaves alone. A sweet on a spring can be pulled
/// about and springs home; a sprinkle fades in with one of its pictures; the card shows the lesson's letter; and a bite
/// of the cake ends the game through the letter menu.
class BuildLetterFixtureScenario : public MinigameScenario {
public:
    RandomStuffing& Stuffing() { return _stuffing; }

private:
    Promise<> OnLoad() override;
    Promise<> OnRunScenario() override;

    Ref<Draggable> _draggable;
    Ref<SceneObject> _home;
    std::shared_ptr<Picture> _skin;
    RandomStuffing _stuffing;
    int _stuffingIndex = 0;
    float _fadeTime = 0.6f;
    Ref<BuildLetterContent> _content;
    Ref<Text> _letter;
    Ref<LetterMenu> _letterMenu;
    Ref<MouseWrapper> _cake;

    BOOST_DESCRIBE_CLASS(BuildLetterFixtureScenario, (MinigameScenario), (), (),
                         (_draggable, _home, _skin, _stuffing, _stuffingIndex, _fadeTime, _content, _letter,
                          _letterMenu, _cake))
};

} // namespace Ruridid::Minigames::BuildLetter
