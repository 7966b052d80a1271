#pragma once

#include "coloring/pictures/PictureController.h"
#include "data/queries/LettersContent.h"
#include "minigames/framework/rounds/MinigameContentScenario.h"
#include "shell/assets/Factories.h"

namespace Ruridid {
class AudioClip;
class AudioConfig;
class TaskSpeaker;
class TovuAudio;
class TriggerAnimator;
} // namespace Ruridid

namespace Ruridid::Coloring {

class ColorButton;

/// What a picture of parts is made with: nothing yet.
struct ColoringPictureInitArgs {};
BOOST_DESCRIBE_STRUCT(ColoringPictureInitArgs, (), ())

/// Makes pictures of parts from the templates of its group. A template that still holds the records of its import
/// has its import hooks run on the copy first, which give the picture its parts and each part its colour.
class ColoringPictureFactory : public AddressablePrefabFactory<ColoringPictureInitArgs, Picture> {
public:
    Promise<Ref<Picture>> InstantiateAsync(std::string assetName, ColoringPictureInitArgs args);

    BOOST_DESCRIBE_CLASS(ColoringPictureFactory, (AddressablePrefabFactory), (), (), ())
};

/// Brings the next picture in and the last one out.
class ColoringTransitionAnimatorBase : public Component {
public:
    /// `prev` is null for the first picture.
    virtual Promise<> RunAsync(Picture* prev, Picture& next) = 0;

    BOOST_DESCRIBE_CLASS(ColoringTransitionAnimatorBase, (Component), (), (), ())
};

/// Holds the leaving and the arriving picture on two pages while its animation plays, then parks the old one.
class ColoringTransitionAnimator : public ColoringTransitionAnimatorBase {
public:
    Promise<> RunAsync(Picture* prev, Picture& next) override;

private:
    static void SetPictureParent(Picture* picture, SceneObject& parent);

    Ref<TriggerAnimator> _animator;
    Ref<SceneObject> _disablePage, _prevPage, _nextPage;

    BOOST_DESCRIBE_CLASS(ColoringTransitionAnimator, (ColoringTransitionAnimatorBase), (), (),
                         (_animator, _disablePage, _prevPage, _nextPage))
};

/// The sounds of a picture of parts: a choice of colour, and a right tap. A wrong tap is silent.
class ColoringAudio : public Component {
private:
    void OnCreate() override;

    Ref<PictureController> _pictureController;
    Ref<AudioConfig> _success, _selectColor;
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(ColoringAudio, (Component), (), (), (_pictureController, _success, _selectColor, _tovuAudio))
};

/// For each letter, a picture of the letter and one of a word with it, each made of parts.
class ColoringLettersScenario : public MinigameContentScenario<ContentLetters> {
public:
    const std::vector<Ref<Picture>>& Pictures() const { return _pictures; }

private:
    void OnInit() override;
    Promise<> OnLoad() override;
    Promise<> OnRunScenario() override;
    void PaletteViewOnSelect(ColorButton&) { RunHint(); }
    void RunHint();
    void StopHint();
    void PictureControllerOnAreaClick(bool isCorrect);
    Promise<Ref<Picture>> CreateAndAddImage(int index, std::string instanceName);

    Ref<ColoringPictureFactory> _pictureFactory;
    Ref<PictureController> _pictureController;
    bool _reportMistakes = false;
    int _lettersCount = 1;
    Ref<ColoringTransitionAnimatorBase> _transition;
    std::string _prefabNameFormat = "{0}.prefab", _letterNameFormat = "{0}", _pictureNameFormat = "{0}Picture";
    Ref<TaskSpeaker> _taskSpeaker;
    std::shared_ptr<AudioClip> _finish;

    std::vector<Ref<Picture>> _pictures;
    std::vector<Letter*> _letters;

    BOOST_DESCRIBE_CLASS(ColoringLettersScenario, (MinigameContentScenario), (), (),
                         (_pictureFactory, _pictureController, _reportMistakes, _lettersCount, _transition,
                          _prefabNameFormat, _letterNameFormat, _pictureNameFormat, _taskSpeaker, _finish))
};

/// One picture of parts whose colours are named by syllables from a list, written on the parts.
class ColoringPartsSyllablesBase : public MinigameContentScenario<ContentLetters> {
public:
    Picture* CurrentPicture() const { return _currentPicture.Get(); }

protected:
    /// Whether the syllables are also written on the palette's buttons.
    virtual bool TitlesOnButtons() const = 0;

private:
    void OnInit() override;
    Promise<> OnLoad() override;
    Promise<> OnRunScenario() override;
    void PictureControllerOnAreaClick(bool isCorrect);
    Promise<Ref<Picture>> GetPicture();
    void InitPartSyllables(Picture& picture, std::vector<std::string> syllables);

    Ref<ColoringPictureFactory> _pictureFactory;
    Ref<PictureController> _pictureController;
    std::vector<std::string> _pictures, _syllableList;
    Ref<TaskSpeaker> _taskSpeaker;
    Ref<Picture> _currentPicture;

    BOOST_DESCRIBE_CLASS(ColoringPartsSyllablesBase, (MinigameContentScenario), (), (),
                         (_pictureFactory, _pictureController, _pictures, _syllableList, _taskSpeaker))
};

class ColoringSyllablesScenario : public ColoringPartsSyllablesBase {
    bool TitlesOnButtons() const override { return true; }

    BOOST_DESCRIBE_CLASS(ColoringSyllablesScenario, (ColoringPartsSyllablesBase), (), (), ())
};

class ColoringAuditionScenario : public ColoringPartsSyllablesBase {
    bool TitlesOnButtons() const override { return false; }

    BOOST_DESCRIBE_CLASS(ColoringAuditionScenario, (ColoringPartsSyllablesBase), (), (), ())
};

} // namespace Ruridid::Coloring
