#pragma once

#include "data/queries/LettersContent.h"
#include "minigames/choice/outlineletter/LetterBuilder.h"
#include "minigames/choice/outlineletter/LetterController.h"
#include "minigames/framework/rounds/MinigameContentScenario.h"

namespace Ruridid {
class AudioClip;
class ImagePresenter;
class ImageView;
class TaskSpeaker;
} // namespace Ruridid

namespace Ruridid::Minigames::OutlineLetter {

/// One shape of a letter to trace.
struct OutlineLetterRound {
    IContentUnit* unit = nullptr;
    Ref<LetterController> letterController;
};

/// The child traces each letter of the run, also its small form where that has another shape, and then rubs free the
/// picture of a word with one of them. Every stroke and the picture score; nothing counts as a mistake.
class OutlineLetterScenario : public MinigameContentScenario<GameLettersContent> {
public:
    /// Shows one background at random and gives the letter colours that go with it. Throws ContentError unless
    /// exactly one set does.
    const LetterBuilderArgs& SetupBackground();

private:
    Promise<> OnLoad() override;
    Promise<> AddRound(Letter* letter, std::string templateName, const LetterBuilderArgs* colors);
    Promise<> OnRunScenario() override;
    Promise<> RunLetterRound(Ref<LetterController> letter);
    Promise<> RunPictureRound();

    void OnStartPart(TovuSpline& spline) { eventBus->Send(RunDragPathHintArgs{spline}); }
    void OnUpdateSlider() { eventBus->Send(StopHintArgs()); }
    void OnCompletePart(bool isLast);

    Ref<LetterFactory> _letterFactory;
    std::vector<Ref<Background>> _backgrounds;
    std::vector<Ref<LetterBuilderArgs>> _letterBuilderArgs;
    Ref<ImageView> _eraseImage;
    Ref<TaskSpeaker> _taskSpeaker;
    /// The task of the picture round.
    std::shared_ptr<AudioClip> _secondTask;
    std::vector<std::string> _lettersExceptions{"ъ"};

    std::vector<OutlineLetterRound> _rounds;
    Ref<ImagePresenter> _imagePresenter;
    Ref<BackgroundType> _currentBackground;
    std::vector<Letter*> _letters;
    Word* _word = nullptr;

    BOOST_DESCRIBE_CLASS(OutlineLetterScenario, (MinigameContentScenario), (), (),
                         (_letterFactory, _backgrounds, _letterBuilderArgs, _eraseImage, _taskSpeaker, _secondTask,
                          _lettersExceptions))
};

} // namespace Ruridid::Minigames::OutlineLetter
