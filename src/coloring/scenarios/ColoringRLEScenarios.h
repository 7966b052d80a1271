#pragma once

#include "coloring/rle/PictureRLEController.h"
#include "coloring/scenarios/ColoringPictures.h"
#include "data/content/ContentSheets.h"
#include "data/queries/ContentList.h"
#include "data/queries/LettersContent.h"
#include "minigames/framework/rounds/MinigameContentScenario.h"

namespace Ruridid {
class AudioClip;
class AudioConfig;
class BoolAnimator;
class TaskSpeaker;
class Text;
class TovuAudio;
} // namespace Ruridid

namespace Ruridid::Coloring {

class ColorButton;

/// The word that the sheet gives a letter's picture of that order: of the rows of the letter, in either case, and the
/// order, the last decides. Null when it names no word that the content knows.
Word* FindColoringWord(const Content& content, const MetagameColoringDBSheet& sheet, std::string_view letter,
                       int order);

/// What a colouring game does with hints and wrong taps, whatever it paints.
class ColoringHints {
public:
    ColoringHints(EventBus& eventBus, PictureRLEController& controller)
        : _eventBus(eventBus), _controller(controller) {}

    /// Points the finger at an area of the colour.
    void RunHint(RGBAColor color) const;
    void StopHint() const;
    /// A cue, or a mistake where mistakes count.
    void OnWrongTap(bool reportMistakes, TovuAudio& audio, const Ref<AudioConfig>& incorrectAudio) const;

private:
    EventBus& _eventBus;
    PictureRLEController& _controller;
};

enum class ColoringSubRoundTaskMode { None, SayTask, SayHint };
BOOST_DESCRIBE_ENUM(ColoringSubRoundTaskMode, None, SayTask, SayHint)

/// One picture of a letter's round.
class ColoringSubRoundData {
public:
    explicit ColoringSubRoundData(TovuColoringRLEConfig& config) : _config(&config) {}

    Word* word = nullptr;
    TovuColoringRLEConfig& Config() const { return *_config; }
    bool showLetter = false;
    bool runTransition = true;
    ColoringSubRoundTaskMode taskMode = ColoringSubRoundTaskMode::SayHint;

private:
    TovuColoringRLEConfig* _config;
};

/// A letter and its pictures, one sub-round each.
class ColoringRoundData {
public:
    ColoringRoundData(Letter& letter, std::vector<TovuColoringRLEConfig*> configs);

    Letter& GetLetter() const { return _letter; }
    std::vector<ColoringSubRoundData>& SubRounds() { return _subRounds; }

private:
    Letter& _letter;
    std::vector<ColoringSubRoundData> _subRounds;
};

/// The child paints a letter and then a picture of a word with that letter, the easel turning its page between them;
/// the letter and the word are said with each, and the letter is shown at the end.
class ColoringRLEScenario : public MinigameContentScenario<ContentLetters> {
public:
    const std::vector<ColoringRoundData>& Rounds() const { return _rounds; }
    PictureRLEController& Controller() const { return *_pictureController; }

private:
    void OnInit() override;
    Promise<> OnLoad() override;
    Promise<> OnRunScenario() override;
    void OnDestroy() override;

    void PaletteViewOnSelect(ColorButton& colorButton);
    void PictureControllerOnAreaClick(ColoringRuntimeArea& area, bool isCorrect, bool isColorComplete);
    void TransitionOnSwitch();
    Promise<TovuColoringRLEConfig*> CreateAndAddColoringConfig(std::string instanceName);
    Promise<Word*> LoadWordAsync(const Letter& letter, int order);
    ColoringHints Hints() const { return {*eventBus, *_pictureController}; }

    std::string _groupName = "Coloring";
    Ref<PictureRLEController> _pictureController;
    Ref<Text> _letterText;
    Ref<ColoringPageTransitionAnimator> _transition;
    Ref<TriggerAnimator> _completeAnimator;
    Ref<BoolAnimator> _letterAnimator;
    bool _reportMistakes = false;
    int _lettersCount = 1;
    Ref<MetagameColoringDBSheet> _coloringSheet;
    std::string _letterNameFormat = "{0}.asset", _pictureNameFormat = "{0}Picture.asset";
    Ref<TaskSpeaker> _taskSpeaker;
    std::shared_ptr<AudioClip> _finish;
    Ref<AudioConfig> _incorrectAudio;
    Inject<TovuAudio> _tovuAudio;

    std::vector<TovuColoringRLEConfig*> _colorings;
    std::vector<ColoringRoundData> _rounds;
    std::vector<Letter*> _letters;
    int _totalRounds = 0;

    BOOST_DESCRIBE_CLASS(ColoringRLEScenario, (MinigameContentScenario), (), (),
                         (_groupName, _pictureController, _letterText, _transition, _completeAnimator, _letterAnimator,
                          _reportMistakes, _lettersCount, _coloringSheet, _letterNameFormat, _pictureNameFormat,
                          _taskSpeaker, _finish, _incorrectAudio, _tovuAudio))
};

/// One picture from the saved order, each of whose colours is named by a unit: choosing the colour says it, and the
/// unit is written in the colour's areas.
template <class TGameContent, class TUnit>
class ColoringUnitsRLEScenario : public MinigameContentScenario<TGameContent> {
public:
    PictureRLEController& Controller() const { return *_pictureController; }
    /// Null for a colour that no unit names.
    TUnit* UnitOf(RGBAColor color) const;
    TUnit* CurrentUnit() const { return _currentUnit; }
    /// How many pictures its order goes round.
    int PicturesCount() const { return int(_picturesOrder->Pictures().size()); }

protected:
    /// Up to so many units, their voices loaded.
    virtual Promise<std::vector<TUnit*>> LoadUnits(int count) = 0;
    /// What to log when the units are too few.
    virtual std::string_view NotEnoughFormat() const = 0;
    /// Whether the units are also written on the palette's buttons.
    virtual bool TitlesOnButtons() const = 0;

private:
    void OnInit() override;
    Promise<> OnLoad() override;
    Promise<> OnRunScenario() override;

    void PaletteViewOnSelect(ColorButton& colorButton);
    void PictureControllerOnAreaClick(ColoringRuntimeArea& area, bool isCorrect, bool isColorComplete);
    void PlayColorAudio(RGBAColor color);
    void PlayCurrentUnit();
    ColoringHints Hints() const { return {*this->eventBus, *_pictureController}; }

    Ref<PictureRLEController> _pictureController;
    Ref<TriggerAnimator> _completeAnimator;
    bool _reportMistakes = false;
    Ref<ColoringPictureIndexConfig> _pictureIndex;
    Ref<ColoringPicturesOrder> _picturesOrder;
    Ref<TaskSpeaker> _taskSpeaker;
    std::shared_ptr<AudioClip> _shortTask;
    Ref<AudioConfig> _incorrectAudio;
    Inject<TovuAudio> _tovuAudio;

    TovuColoringRLEConfig* _coloring = nullptr;
    std::vector<TUnit*> _units;
    std::map<uint32_t, TUnit*> _colorToUnit;
    TUnit* _currentUnit = nullptr;

    BOOST_DESCRIBE_CLASS(ColoringUnitsRLEScenario, (MinigameContentScenario<TGameContent>), (), (),
                         (_pictureController, _completeAnimator, _reportMistakes, _pictureIndex, _picturesOrder,
                          _taskSpeaker, _shortTask, _incorrectAudio, _tovuAudio))
};

/// Each colour is a syllable, written on its button and in its areas.
class ColoringSyllablesRLEScenario : public ColoringUnitsRLEScenario<GameContentList, Syllable> {
    Promise<std::vector<Syllable*>> LoadUnits(int count) override;
    std::string_view NotEnoughFormat() const override { return "{0} syllables not enough for image {1}"; }
    bool TitlesOnButtons() const override { return true; }

    BOOST_DESCRIBE_CLASS(ColoringSyllablesRLEScenario, (ColoringUnitsRLEScenario), (), (), ())
};

/// Each colour is a letter that the child hears, written only in its areas.
class ColoringAuditionRLEScenario : public ColoringUnitsRLEScenario<ContentLetters, Letter> {
    Promise<std::vector<Letter*>> LoadUnits(int count) override;
    std::string_view NotEnoughFormat() const override { return "{0} letters not enough for image {1}"; }
    bool TitlesOnButtons() const override { return false; }

    BOOST_DESCRIBE_CLASS(ColoringAuditionRLEScenario, (ColoringUnitsRLEScenario), (), (), ())
};

} // namespace Ruridid::Coloring
