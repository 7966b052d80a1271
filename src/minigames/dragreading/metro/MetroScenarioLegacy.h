#pragma once

#include "core/util/Range.h"
#include "data/queries/LetterChooseCorrect.h"
#include "minigames/framework/rounds/MinigameContentScenario.h"

#include <deque>

namespace Ruridid {
class Picture;
class Text;
} // namespace Ruridid

namespace Ruridid::Minigames::Transportation {
class PointClickController;
}

namespace Ruridid::Minigames::Metro {

/// A sentence of the earlier game, and its picture.
class SentenceData {
public:
    std::string value;
    std::shared_ptr<Picture> sprite;

    BOOST_DESCRIBE_CLASS(SentenceData, (), (value, sprite), (), ())
};

/// The earlier game's train: it slides in with a sentence and out again. Not the railway's namesake.
class TrainView : public Component {
public:
    void Initialize() { StartPosition(); }
    void StartPosition();
    void SetText(const std::string& text);
    Promise<> ShowAnimation();
    Promise<> HideAnimation();

private:
    Ref<SceneObject> _root;
    Ref<Text> _textMesh;
    /// The local x where it waits before it comes, and the one that it leaves to.
    RangeInteger _positionRange{-20, 20};
    float _moveDuration = 0.5f;

    BOOST_DESCRIBE_CLASS(TrainView, (Component), (), (), (_root, _textMesh, _positionRange, _moveDuration))
};

/// A lamp that shows waiting, right or wrong: always exactly one of them.
class LampView : public Component {
public:
    void Initialize();
    void Wait() { Show(_waitState); }
    void Correct() { Show(_correctState); }
    void Incorrect() { Show(_incorrectState); }
    void DeactivateAll();

private:
    void Show(const Ref<SceneObject>& state);

    Ref<SceneObject> _waitState, _correctState, _incorrectState;
    std::vector<Ref<SceneObject>> _states;

    BOOST_DESCRIBE_CLASS(LampView, (Component), (), (), (_waitState, _correctState, _incorrectState))
};

/// The earlier Metro: the sentences of the scene stand as pictures on a tap board, and a train brings them one by
/// one. It keeps no score and sends no events of its own: every sentence on the board is asked once.
class MetroScenarioLegacy : public MinigameContentScenario<GameContentLetterChooseCorrect> {
public:
    /// Words made of the sentences, in a random order; the list itself is shuffled too.
    static std::vector<std::unique_ptr<IContentUnit>> GetTestContent(std::vector<SentenceData>& sentenceList);

private:
    Promise<> OnLoad() override;
    Promise<> OnRunScenario() override;

    std::vector<SentenceData> _sentenceList;
    Ref<Transportation::PointClickController> _pointClickController;
    Ref<TrainView> _trainView;
    Ref<LampView> _lampView;
    std::vector<std::unique_ptr<IContentUnit>> _units;
    std::deque<IContentUnit*> _taskQueue;

    BOOST_DESCRIBE_CLASS(MetroScenarioLegacy, (MinigameContentScenario), (), (),
                         (_sentenceList, _pointClickController, _trainView, _lampView))
};

} // namespace Ruridid::Minigames::Metro
