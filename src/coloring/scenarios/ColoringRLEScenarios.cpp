/*
 * Runs colouring games on whole pages: one gives a letter two pages, the other ties the palette's
 * colours to syllables or letters. OnLoad gathers the content and puts up a page on the
 * PictureRLEController, SetConfig before LoadConfig; OnRunScenario then announces the rounds and
 * waits for the controller's Run. Meanwhile a choice on the palette brings a hint, and areaClick
 * is turned into success, mistake and hint messages. In the letters game, later pages are loaded
 * by the page turn through switchEvent.
 */
#include "coloring/scenarios/ColoringRLEScenarios.h"

#include "coloring/palette/PaletteView.h"
#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/Timeline.h"
#include "data/content/ContentUnitsLoader.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/text/Text.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "shell/assets/Addressable.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Coloring {

namespace {

// Folds by code point rather than by byte, so that letters outside ASCII, which take several bytes
// in UTF-8, match in either case too.
std::string Folded(std::string_view text) {
    std::u32string characters = Utf8::Decode(text);
    for (char32_t& character : characters)
        character = Utf8::ToLower(character);
    return Utf8::Encode(characters);
}

} // namespace

// Gives the first word of the row whose order and letter match, ignoring case, or null when there
// is none. The loop does not stop at a match: where two rows fit, the later one replaces the words
// of the earlier, even with an empty list.
Word* FindColoringWord(const Content& content, const MetagameColoringDBSheet& sheet, std::string_view letter,
                       int order) {
    const std::string letterValue = Folded(letter);
    std::vector<Word*> words;
    for (const ColoringDBRow& row : sheet.GetData())
        if (row.order == order && Folded(row.letter) == letterValue) {
            const std::string value = Folded(Trim(row.values));
            words = content.GetWordsByValues(std::span(&value, 1));
        }
    return words.empty() ? nullptr : words.front();
}

// ColoringHints

void ColoringHints::RunHint(RGBAColor color) const {
    // Stopped before the target is looked up, so that a colour without a target does not leave the
    // hint of an earlier colour on the screen.
    StopHint();
    if (const auto target = _controller.GetHintTarget(color))
        _eventBus.Send(RunTouchHintArgs(*target, 0));
}

void ColoringHints::StopHint() const {
    _eventBus.Send(StopHintArgs());
}

void ColoringHints::OnWrongTap(bool reportMistakes, TovuAudio& audio, const Ref<AudioConfig>& incorrectAudio) const {
    if (reportMistakes)
        _eventBus.Send(MistakeArgs());
    else
        TovuAudioExtensions::Play(audio, incorrectAudio);
}

// The rounds

ColoringRoundData::ColoringRoundData(Letter& letter, std::vector<TovuColoringRLEConfig*> configs) : _letter(letter) {
    for (TovuColoringRLEConfig* config : configs)
        _subRounds.emplace_back(*config);
}

// ColoringRLEScenario

void ColoringRLEScenario::OnInit() {
    MinigameContentScenario::OnInit();
    _pictureController->GetPaletteView().select += Bind(this, &ColoringRLEScenario::PaletteViewOnSelect);
    _pictureController->areaClick += Bind(this, &ColoringRLEScenario::PictureControllerOnAreaClick);
    _transition->switchEvent += Bind(this, &ColoringRLEScenario::TransitionOnSwitch);
}

Promise<> ColoringRLEScenario::OnLoad() {
    _letters = gameContent->GetContent(_lettersCount);
    for (Letter* letter : _letters)
        co_await LoadAudioAsync(*letter);

    for (Letter* letter : _letters) {
        const auto letterConfig = co_await CreateAndAddColoringConfig(Format(_letterNameFormat, letter->GetFile()));
        const auto pictureConfig = co_await CreateAndAddColoringConfig(Format(_pictureNameFormat, letter->GetFile()));
        _pictureController->PreloadConfigs(*letterConfig);
        _pictureController->PreloadConfigs(*pictureConfig);
        // The letter's page becomes sub-round 0 and the picture's sub-round 1, and the word orders
        // below follow the same numbers. The reference is used only within this pass, before the
        // next emplace_back could move the rounds.
        ColoringRoundData& round = _rounds.emplace_back(*letter, std::vector{letterConfig, pictureConfig});
        round.SubRounds()[0].word = co_await LoadWordAsync(*letter, 0);
        round.SubRounds()[1].word = co_await LoadWordAsync(*letter, 1);
        round.SubRounds()[0].taskMode = ColoringSubRoundTaskMode::SayTask;
        _totalRounds += 2;
    }

    if (_rounds.empty()) {
        Log::Error("No letters fot game");
        co_return;
    }
    // Marks the last page of the whole game, not of each letter: with two letters only the fourth
    // page shows its letter at the end.
    _rounds.back().SubRounds().back().showLetter = true;
    ColoringSubRoundData& first = _rounds.front().SubRounds().front();
    // This page is put up right here, while loading, so there is no old page to turn away.
    first.runTransition = false;
    _pictureController->SetConfig(first.Config());
    _pictureController->LoadConfig();
}

Promise<TovuColoringRLEConfig*> ColoringRLEScenario::CreateAndAddColoringConfig(std::string instanceName) {
    const std::string address = AddressBuilder::Build(_groupName, instanceName);
    co_await Promise<>::Yield();
    auto* config = &Configs::Load<TovuColoringRLEConfig>(address);
    _colorings.push_back(config);
    co_return config;
}

Promise<Word*> ColoringRLEScenario::LoadWordAsync(const Letter& letter, int order) {
    Word* word = FindColoringWord(GetContentDatabase(), *_coloringSheet, letter.GetValue(), order);
    if (!word)
        throw InvalidOperationError(Format("No colouring word {0} for the letter {1}", order, letter.GetValue()));
    // A missing word stops the loading, a missing recording does not: the word is then returned
    // without loaded audio.
    if (co_await IsAudioExistAsync(*word))
        co_await LoadAudioAsync(*word);
    co_return word;
}

Promise<> ColoringRLEScenario::OnRunScenario() {
    int questions = 0;
    for (const TovuColoringRLEConfig* config : _colorings)
        questions += _pictureController->GetAreasCount(*config);
    eventBus->Send(StartMinigameArgs{args, _totalRounds, questions});

    int counter = 0;
    for (ColoringRoundData& round : _rounds) {
        _letterAnimator->SetValue(false);
        for (ColoringSubRoundData& subRound : round.SubRounds()) {
            _taskSpeaker->SetContentUnits({&round.GetLetter(), subRound.word});
            eventBus->Send(StartRoundArgs{counter, _totalRounds});
            if (subRound.runTransition) {
                // The config has to be set before the turn: midway the turn raises switchEvent,
                // whose handler calls LoadConfig, and that shows whichever picture is set. Set
                // afterwards, the arriving page would show the old picture again.
                _pictureController->SetConfig(subRound.Config());
                co_await _transition->RunTurnAsync();
            }
            // Said without holding up the painting; the sounds after the picture wait for its end, so that two
            // voices never speak at once.
            const Promise<> task = _taskSpeaker->RunTaskAsync();
            co_await _pictureController->Run();
            co_await Timeline::Delay(1);
            if (subRound.showLetter) {
                _letterText->SetText(round.GetLetter().GetValue());
                _letterAnimator->SetValue(true);
            }
            _completeAnimator->Run();
            if (subRound.taskMode != ColoringSubRoundTaskMode::None)
                co_await task;
            switch (subRound.taskMode) {
                case ColoringSubRoundTaskMode::SayTask: co_await _taskSpeaker->RunTaskAsync(_finish, true); break;
                case ColoringSubRoundTaskMode::SayHint: co_await _taskSpeaker->RunHintAsync(); break;
                case ColoringSubRoundTaskMode::None: break;
            }
            eventBus->Send(CompleteRoundArgs{counter, _totalRounds});
            ++counter;
        }
    }
}

void ColoringRLEScenario::TransitionOnSwitch() {
    _pictureController->LoadConfig();
}

void ColoringRLEScenario::PaletteViewOnSelect(ColorButton& colorButton) {
    Hints().RunHint(colorButton.GetColor());
}

void ColoringRLEScenario::PictureControllerOnAreaClick(ColoringRuntimeArea&, bool isCorrect, bool) {
    if (isCorrect) {
        eventBus->Send(SuccessArgs());
        Hints().StopHint();
    } else {
        Hints().OnWrongTap(_reportMistakes, *_tovuAudio, _incorrectAudio);
    }
}

void ColoringRLEScenario::OnDestroy() {
    _colorings.clear();
}

// ColoringUnitsRLEScenario

template <class TGameContent, class TUnit>
TUnit* ColoringUnitsRLEScenario<TGameContent, TUnit>::UnitOf(RGBAColor color) const {
    // Null is an expected answer: a colour gets it when OnLoad found too few units and tied none,
    // and the callers then play nothing.
    const auto found = _colorToUnit.find(color.Value());
    return found == _colorToUnit.end() ? nullptr : found->second;
}

template <class TGameContent, class TUnit>
void ColoringUnitsRLEScenario<TGameContent, TUnit>::OnInit() {
    MinigameContentScenario<TGameContent>::OnInit();
    _pictureController->GetPaletteView().select += Bind(this, &ColoringUnitsRLEScenario::PaletteViewOnSelect);
    _pictureController->areaClick += Bind(this, &ColoringUnitsRLEScenario::PictureControllerOnAreaClick);
}

template <class TGameContent, class TUnit>
Promise<> ColoringUnitsRLEScenario<TGameContent, TUnit>::OnLoad() {
    const auto& pictures = _picturesOrder->Pictures();
    if (pictures.empty())
        throw ContentError("The picture order '" + _picturesOrder->Name() + "' has no pictures");
    _pictureIndex->Load();
    const int count = int(pictures.size());
    // The place is read before the index moves on, and the index moves on before the picture is
    // played, so a game left halfway still gives another picture next time. With 5 pictures and a
    // stored 7, this game takes place 2 and the next one place 3.
    const int index = _pictureIndex->GetIndex(count);
    _pictureIndex->IncrementIndex();

    co_await Promise<>::Yield();
    // Puts up the picture so many places further on, wrapping round: from place 2 of 3, turns 0, 1
    // and 2 give 2, 0 and 1. The colours are read from the loaded areas, so trying a picture also
    // shows it. They are returned as a copy, which later calls leave alone.
    const auto show = [&](int turn) {
        _coloring = &Configs::Load<TovuColoringRLEConfig>(pictures[size_t((index + turn) % count)].address);
        _pictureController->SetConfig(*_coloring);
        _pictureController->LoadConfig();
        return _pictureController->GetColors();
    };
    std::vector<RGBAColor> colors = show(0);
    // Units are asked for once, by the first picture's colours. With 3 units for 5 colours, a next
    // picture of 4 is passed over and one of 3 after it is taken.
    _units = co_await LoadUnits(int(colors.size()));
    // Where the content has too few units for the picture's colours, the next picture of the order that they can
    // fill is shown in its place.
    for (int turn = 1; _units.size() < colors.size() && turn < count; ++turn)
        if (std::vector<RGBAColor> next = show(turn); next.size() <= _units.size())
            colors = std::move(next);
    if (_units.size() < colors.size()) {
        // No picture fitted, so the first one replaces the last one tried. The run still plays it,
        // but without titles or spoken units.
        show(0);
        Log::Error(NotEnoughFormat(), _units.size(), _coloring->Name());
        co_return;
    }
    for (size_t i = 0; i < colors.size(); ++i) {
        _colorToUnit[colors[i].Value()] = _units[i];
        _pictureController->SetColorTitle(colors[i], _units[i]->GetValue());
        if (TitlesOnButtons())
            _pictureController->GetPaletteView().SetColorTitle(colors[i], _units[i]->GetValue());
    }
}

template <class TGameContent, class TUnit>
Promise<> ColoringUnitsRLEScenario<TGameContent, TUnit>::OnRunScenario() {
    this->eventBus->Send(StartMinigameArgs{this->args, 1, _pictureController->GetAreasCount(*_coloring)});
    this->eventBus->Send(StartRoundArgs{0, 1});
    // Unlike in the letters game, the task is spoken to its end before painting starts.
    co_await _taskSpeaker->RunTaskAsync();
    co_await Timeline::Delay(0.5f);
    co_await _pictureController->Run();
    co_await Timeline::Delay(1);
    co_await _completeAnimator->RunAsync();
    this->eventBus->Send(CompleteRoundArgs{0, 1});
}

template <class TGameContent, class TUnit>
void ColoringUnitsRLEScenario<TGameContent, TUnit>::PaletteViewOnSelect(ColorButton& colorButton) {
    _currentUnit = UnitOf(colorButton.GetColor());
    PlayColorAudio(colorButton.GetColor());
    Hints().RunHint(colorButton.GetColor());
}

template <class TGameContent, class TUnit>
void ColoringUnitsRLEScenario<TGameContent, TUnit>::PlayColorAudio(RGBAColor color) {
    if (TUnit* unit = UnitOf(color))
        _taskSpeaker->RunTasks({_shortTask, unit->GetAudioClip()});
}

template <class TGameContent, class TUnit>
void ColoringUnitsRLEScenario<TGameContent, TUnit>::PlayCurrentUnit() {
    if (_currentUnit)
        _taskSpeaker->RunTasks({_currentUnit->GetAudioClip()});
}

template <class TGameContent, class TUnit>
void ColoringUnitsRLEScenario<TGameContent, TUnit>::PictureControllerOnAreaClick(ColoringRuntimeArea& area,
                                                                                 bool isCorrect, bool isColorComplete) {
    if (isCorrect) {
        // For a colour of 4 areas the first 3 right taps repeat the unit and the fourth does not,
        // as the palette then moves on.
        if (!isColorComplete)
            PlayCurrentUnit();
        _pictureController->SetColorTitleVisible(area.Id(), false);
        this->eventBus->Send(SuccessArgs{.allowGratters = false});
        Hints().StopHint();
    } else {
        Hints().OnWrongTap(_reportMistakes, *_tovuAudio, _incorrectAudio);
    }
}

// The template's bodies stand in this source file, so other files can link only against the pairs
// instantiated here; a new pair of content and unit needs its own line.
template class ColoringUnitsRLEScenario<GameContentList, Syllable>;
template class ColoringUnitsRLEScenario<ContentLetters, Letter>;

Promise<std::vector<Syllable*>> ColoringSyllablesRLEScenario::LoadUnits(int count) {
    ContentList<Syllable>& list = gameContent->GetContentList<Syllable>();
    list.filter = std::make_shared<LengthLimitFilter<Syllable>>(3);
    // A list repeats its syllables where it runs out or turns round to its start, and two colours must never share
    // one: twice as many holds as many different ones as the list has, up to the count.
    std::vector<Syllable*> syllables = co_await list.GetContentAsync(2 * count);
    // Compares by value, not by pointer, and keeps the first of equal syllables. For a count of 3,
    // a draw of ma, pa, ma, pa, ma, pa leaves 2, and OnLoad then looks for a picture of at most 2
    // colours.
    std::vector<Syllable*> distinct;
    for (Syllable* syllable : syllables)
        if (std::ssize(distinct) < count && std::ranges::none_of(distinct, [&](const Syllable* kept) {
                return kept->GetValue() == syllable->GetValue();
            }))
            distinct.push_back(syllable);
    co_return distinct;
}

// The letters are passed on as the content gives them; when they are too few, OnLoad looks for a
// picture with fewer colours.
Promise<std::vector<Letter*>> ColoringAuditionRLEScenario::LoadUnits(int count) {
    co_return co_await gameContent->LoadContentAsync(count);
}

} // namespace Ruridid::Coloring
