/*
 * Declares the scenario that plays the word rounds, the two classes that show the word being
 * eaten, and the installer that binds the scene's objects. The scenario drives the text through
 * UISnakeTaskTextController, which passes letters and index on to the text view. The installer's
 * bindings feed the scenario's Inject fields, so a new injected type needs a binding as well.
 */
#pragma once

#include "data/queries/ContentList.h"
#include "engine/scene/Container.h"
#include "minigames/building/radizaziza/RadizazizaEvents.h"
#include "minigames/framework/rounds/MinigameContentScenario.h"

namespace Ruridid {
// Declarations are enough here, since the classes below hold these only through Ref and Inject;
// the cpp file includes the full types.
class BoolAnimator;
class Camera;
class TaskSpeaker;
class Text;
} // namespace Ruridid

namespace Ruridid::Minigames::Radizaziza {

class FoodContent;
class RadizazizaScrollInputListener;
class SnakeController;

/// The word to eat: the eaten letters, the one to eat now and the rest, each in its own colour.
class UISnakeTaskTextVew : public Component {
public:
    void SetContent(std::vector<IContentUnit*> units);
    // Rebuilds the whole text, as moving the index changes the colour of more than one letter.
    void SetCurrentIndex(int currentIndex);
    std::string BuildsText() const;
    std::string BuildLetter(int i, const std::string& value) const;

private:
    void OnCreate() override;

    // The {0} is replaced by the letter, and the rest is markup for the text. All three formats
    // are described fields, so the scene can replace these defaults.
    std::string _doneLetterFormat = "<color=#4f4>{0}</color>";
    std::string _currentLetterFormat = "<color=#f44>{0}</color>";
    std::string _nextLetterFormat = "<color=#444>{0}</color>";
    Ref<Text> _text;
    // Plain pointers that the view does not delete, in the order the letters are eaten.
    std::vector<IContentUnit*> _units;
    // Letters before this index are eaten, the one at it is wanted now, and those after it are
    // still to come.
    int _currentIndex = 0;

    BOOST_DESCRIBE_CLASS(UISnakeTaskTextVew, (Component), (), (),
                         (_doneLetterFormat, _currentLetterFormat, _nextLetterFormat))
};

// Stands between the scenario and the text view, and adds the animated switch between the normal
// and the expanded state.
class UISnakeTaskTextController : public Component {
public:
    void SetExpanded(bool value);
    void SetContent(std::vector<IContentUnit*> units);
    void SetCurrentIndex(int currentIndex);

private:
    Ref<UISnakeTaskTextVew> _taskText;
    Ref<BoolAnimator> _animator;

    BOOST_DESCRIBE_CLASS(UISnakeTaskTextController, (Component), (), (), (_taskText, _animator))
};

/// The child steers a snake over a field of letters and eats each word's letters in order.
class RadizazizaScenario : public MinigameContentScenario<GameContentList> {
public:
    void RunHint();
    // Empty until OnLoad has finished; after that it holds one word for each round, in playing
    // order.
    const std::vector<Word*>& GetWords() const { return _words; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    Promise<> OnLoad() override;
    Promise<> OnRunScenario() override;
    void SnakeEatEventListener(const BusEvents::SnakeEatEvent& e);
    void SnakeStunEventListener(const BusEvents::SnakeStunEvent& e);
    void SnakeInputEventListener(const BusEvents::SnakeInputEvent& e);
    // Says the unit's own clip, and does nothing for a null unit or while the speaker is running.
    void SayIfIdle(const IContentUnit* unit);

    // Both the longest word accepted and the smallest number of food items the field may have, so
    // raising it can make OnLoad refuse a scene.
    int _lengthLimit = 5;
    // The number of words asked for; the rounds played are the words that pass the length check in
    // OnLoad.
    int _roundsCount = 3;
    Ref<SceneObject> _hintTarget;
    Inject<FoodContent> _foodContent;
    Inject<UISnakeTaskTextController> _taskTextController;
    Inject<SnakeController> _snakeController;
    Inject<TaskSpeaker> _taskSpeaker;
    Inject<RadizazizaScrollInputListener> _inputListener;
    std::vector<Word*> _words;

    BOOST_DESCRIBE_CLASS(RadizazizaScenario, (MinigameContentScenario), (), (),
                         (_lengthLimit, _roundsCount, _hintTarget, _foodContent, _taskTextController, _snakeController,
                          _taskSpeaker, _inputListener))
};

/// Gives the snake's parts to whoever needs them.
class SnakeInstaller : public Installer {
    void InstallBindings(Container& container) override;

    Ref<Camera> _worldCamera;
    Ref<FoodContent> _foodContent;
    Ref<UISnakeTaskTextController> _taskTextController;
    Ref<SnakeController> _snakeController;
    Ref<TaskSpeaker> _taskSpeaker;
    Ref<RadizazizaScrollInputListener> _inputListener;

    BOOST_DESCRIBE_CLASS(SnakeInstaller, (Installer), (), (),
                         (_worldCamera, _foodContent, _taskTextController, _snakeController, _taskSpeaker,
                          _inputListener))
};

} // namespace Ruridid::Minigames::Radizaziza
