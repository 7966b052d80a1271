#pragma once

#include "core/animation/BoolAnimator.h"
#include "engine/audio/AudioClip.h"
#include "kit/imageerase/ImageView.h"
#include "kit/learnwrite/WriteTarget.h"
#include "kit/puzzle/Puzzle.h"

namespace Ruridid {

/// Plays one feature of the kit as a game would, in a developer scene, then shows that it is over.
class KitDemo : public Component {
public:
    bool IsFinished() const { return _finished->IsActive(); }

private:
    void OnStart() override;
    Promise<> Run();
    virtual Promise<> Play() = 0;

    /// Activated at the end.
    Ref<SceneObject> _finished;

    BOOST_DESCRIBE_CLASS(KitDemo, (Component), (), (), (_finished))
};

/// Waits until every item below it has been accepted by a receiver.
class DraggingDemo : public KitDemo {
    Promise<> Play() override;

    BOOST_DESCRIBE_CLASS(DraggingDemo, (KitDemo), (), (), ())
};

/// Waits until every body below it lies in the goal.
class PointerJointsDemo : public KitDemo {
    Promise<> Play() override;

    Ref<Collider> _goal;

    BOOST_DESCRIBE_CLASS(PointerJointsDemo, (KitDemo), (), (), (_goal))
};

/// Has letters traced, one after another.
class TracingDemo : public KitDemo {
    Promise<> Play() override;

    /// Templates.
    std::vector<Ref<WriteTargetView>> _letters;

    BOOST_DESCRIBE_CLASS(TracingDemo, (KitDemo), (), (), (_letters))
};

/// Shows the jigsaw of a LetterPuzzleScenario, and frees its pieces once they are scattered.
class PuzzleDemo : public KitDemo {
    Promise<> Play() override;

    Ref<LetterPuzzleScenario> _scenario;

    BOOST_DESCRIBE_CLASS(PuzzleDemo, (KitDemo), (), (), (_scenario))
};

/// Has a word's picture rubbed free, then presents the word with its letter.
class ErasingDemo : public KitDemo {
    Promise<> Play() override;

    Ref<ImageView> _image;
    std::string _word, _letter;
    std::shared_ptr<Picture> _picture;
    std::shared_ptr<AudioClip> _wordVoice, _letterVoice;

    BOOST_DESCRIBE_CLASS(ErasingDemo, (KitDemo), (), (), (_image, _word, _letter, _picture, _wordVoice, _letterVoice))
};

/// Waits until the walker has come to the goal, then lets the goal shrink away.
class LabyrinthDemo : public KitDemo {
    Promise<> Play() override;

    Ref<SceneObject> _walker;
    Ref<BoolAnimator> _goal;
    /// Units.
    float _reach = 0.1f;

    BOOST_DESCRIBE_CLASS(LabyrinthDemo, (KitDemo), (), (), (_walker, _goal, _reach))
};

/// Adds the classes of the kit's developer scenes.
void RegisterKitDemos(Registry& registry);

} // namespace Ruridid
