#pragma once

#include "data/queries/LettersContent.h"
#include "minigames/framework/rounds/MinigameContentScenario.h"

namespace Ruridid {
class AudioClip;
class Letter;
class TaskSpeaker;
} // namespace Ruridid

namespace Ruridid::Minigames::BuildLetter {

class LetterConfig;
class LetterMenu;
class PartMenu;
struct SayLetterArgs;

/// The older cake letter: the child taps a dough and a stuffing, drags the letter's strokes onto their outlines one
/// by one, and eats the letter with its cake. One round, with a question for each stroke and for each choice.
class BuildLetterScenarioLegacy : public MinigameContentScenario<ContentLetters> {
public:
    /// The configurations by their letter in small case. Throws InvalidOperationError on a second one of a letter.
    static std::map<std::string, Ref<LetterConfig>> Index(const std::vector<Ref<LetterConfig>>& configs);

private:
    void OnInit() override;
    Promise<> OnLoad() override;
    Promise<> OnRunScenario() override;
    void OnSayLetter(const SayLetterArgs&);

    Ref<PartMenu> _partMenu;
    Ref<LetterMenu> _letterMenu;
    std::vector<Ref<LetterConfig>> _letterConfigs;
    Ref<TaskSpeaker> _taskSpeaker;
    std::shared_ptr<AudioClip> _dough, _topping, _letter;

    std::map<std::string, Ref<LetterConfig>> _letterDictionary;
    std::vector<Letter*> _letters;
    Letter* _currentLetter = nullptr;

    BOOST_DESCRIBE_CLASS(BuildLetterScenarioLegacy, (MinigameContentScenario), (), (),
                         (_partMenu, _letterMenu, _letterConfigs, _taskSpeaker, _dough, _topping, _letter))
};

} // namespace Ruridid::Minigames::BuildLetter
