/*
 * Plays colouring games whose pictures are built of parts: one leads letters through a row of
 * pictures, the other writes shuffled syllables on a single picture. In OnLoad both get their
 * pictures from the factory and hand one to a PictureController; in OnRunScenario they wait for
 * that controller's Run. Taps come back as areaClick events, which turn into success or mistake
 * messages on the event bus. Both keep the order Initialize, SelectPicture, Run.
 */
#include "coloring/scenarios/ColoringPartsScenarios.h"

#include "coloring/palette/PaletteView.h"
#include "coloring/pictures/ColoringImport.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/Timeline.h"
#include "core/util/Collections.h"
#include "data/content/ContentUnitsLoader.h"
#include "engine/base/Format.h"
#include "engine/text/Text.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Coloring {

// ColoringPictureFactory

Promise<Ref<Picture>> ColoringPictureFactory::InstantiateAsync(std::string assetName, ColoringPictureInitArgs args) {
    const Ref<SceneObject> copy = co_await CopyAsync(std::move(assetName));
    // The import has to come before Initialized, since it is what gives the picture its parts; a
    // copy without import records goes straight on.
    if (auto* importData = copy->Find<ColoringImportData>())
        importData->Import();
    co_return Initialized(copy->Find<Picture>(), args);
}

// ColoringTransitionAnimator

Promise<> ColoringTransitionAnimator::RunAsync(Picture* prev, Picture& next) {
    // Both pictures change parent before the animation starts, and the old one is parked only
    // after it ends, so it stays on its page for the whole transition. For the first picture prev
    // is null, and its two moves are skipped.
    SetPictureParent(prev, *_prevPage);
    SetPictureParent(&next, *_nextPage);
    co_await _animator->RunAsync();
    SetPictureParent(prev, *_disablePage);
}

void ColoringTransitionAnimator::SetPictureParent(Picture* picture, SceneObject& parent) {
    if (picture)
        picture->Object().SetParent(&parent);
}

// ColoringAudio

void ColoringAudio::OnCreate() {
    _pictureController->areaClick += Bind(this, [this](bool isCorrect) {
        if (isCorrect)
            TovuAudioExtensions::Play(*_tovuAudio, _success);
    });
    _pictureController->GetPaletteView().select +=
        Bind(this, [this] { TovuAudioExtensions::Play(*_tovuAudio, _selectColor); });
}

// ColoringLettersScenario

void ColoringLettersScenario::OnInit() {
    MinigameContentScenario::OnInit();
    _pictureController->GetPaletteView().select += Bind(this, &ColoringLettersScenario::PaletteViewOnSelect);
    _pictureController->areaClick += Bind(this, &ColoringLettersScenario::PictureControllerOnAreaClick);
}

Promise<> ColoringLettersScenario::OnLoad() {
    _letters = gameContent->GetContent(_lettersCount);
    for (Letter* letter : _letters)
        co_await LoadAudioAsync(*letter);
    for (int i = 0; i < std::ssize(_letters); ++i) {
        // The letter's own picture is added first, so _pictures holds them in playing order: files
        // a and b with the default formats give a, aPicture, b, bPicture.
        co_await CreateAndAddImage(i, Format(_letterNameFormat, _letters[size_t(i)]->GetFile()));
        co_await CreateAndAddImage(i, Format(_pictureNameFormat, _letters[size_t(i)]->GetFile()));
    }
    _pictureController->Initialize();
    if (!_pictures.empty()) {
        // The first picture is selected here, while loading, so OnRunScenario selects only from
        // the second on. With no letters nothing is selected and the run has no rounds.
        _pictureController->SelectPicture(*_pictures.front());
        _taskSpeaker->SetContentUnits(AsUnits(_letters));
    }
}

Promise<Ref<Picture>> ColoringLettersScenario::CreateAndAddImage(int index, std::string instanceName) {
    const Ref<Picture> picture =
        co_await _pictureFactory->InstantiateAsync(Format(_prefabNameFormat, instanceName), ColoringPictureInitArgs());
    if (!picture)
        throw ContentError("The template " + Format(_prefabNameFormat, instanceName) + " holds no picture");
    picture->Object().SetName(Format("{0}{1}", index, instanceName));
    _pictures.push_back(picture);
    co_return picture;
}

Promise<> ColoringLettersScenario::OnRunScenario() {
    const int count = int(_pictures.size());
    // StartMinigameArgs carries the total, so the parts are counted up front: two pictures of 4
    // and 6 parts give 10.
    int questions = 0;
    for (const auto& picture : _pictures)
        questions += int(picture->parts.size());
    eventBus->Send(StartMinigameArgs{args, count, questions});
    if (progress) {
        progress->SetProgressValue(0);
        progress->SetProgressMax(count);
    }
    Picture* previous = nullptr;
    for (int i = 0; i < count; ++i) {
        Picture& picture = *_pictures[size_t(i)];
        eventBus->Send(StartRoundArgs{i, count});
        if (picture.Animator())
            picture.Animator()->SetVisible(true);
        if (i > 0)
            _pictureController->SelectPicture(picture);
        co_await _transition->RunAsync(previous, picture);
        // The task is spoken to its end before Run starts, unlike in the syllable games, where
        // painting does not wait for the voice.
        co_await _taskSpeaker->RunTaskAsync();
        co_await _pictureController->Run();
        if (i == 0) {
            co_await Timeline::Delay(1);
            co_await _taskSpeaker->RunTaskAsync(_finish, true);
        }
        if (picture.Animator())
            co_await picture.Animator()->Complete();
        if (progress)
            progress->SetProgressValue(i + 1);
        eventBus->Send(CompleteRoundArgs{i, count});
        previous = &picture;
    }
}

// When there is no hinted part, or it has no text mesh, nothing is sent and a hint already shown
// is left as it is.
void ColoringLettersScenario::RunHint() {
    // No stop is sent first: a new touch hint takes the place of the old one.
    if (const PicturePart* part = _pictureController->GetHintPart(); part && part->TextMesh())
        eventBus->Send(RunTouchHintArgs(part->TextMesh()->Object(), 0));
}

void ColoringLettersScenario::StopHint() {
    eventBus->Send(StopHintArgs());
}

// A right tap also takes the hint away; a wrong one leaves it up, and is reported only where
// _reportMistakes is set.
void ColoringLettersScenario::PictureControllerOnAreaClick(bool isCorrect) {
    if (isCorrect) {
        eventBus->Send(SuccessArgs());
        StopHint();
    } else if (_reportMistakes) {
        eventBus->Send(MistakeArgs());
    }
}

// The syllable games

void ColoringPartsSyllablesBase::OnInit() {
    MinigameContentScenario::OnInit();
    _pictureController->areaClick += Bind(this, &ColoringPartsSyllablesBase::PictureControllerOnAreaClick);
}

Promise<> ColoringPartsSyllablesBase::OnLoad() {
    _pictureController->Initialize();
    _currentPicture = co_await GetPicture();
    if (!_currentPicture)
        throw ContentError("The colouring template holds no picture");
    _pictureController->SelectPicture(*_currentPicture);
    InitPartSyllables(*_currentPicture, _syllableList);
}

Promise<Ref<Picture>> ColoringPartsSyllablesBase::GetPicture() {
    if (_pictures.empty())
        throw ContentError("A colouring game of parts names no picture");
    // A list of two or more names plays its second entry, a list of one its only entry.
    const std::string& name = _pictures.size() > 1 ? _pictures[1] : _pictures[0];
    co_return co_await _pictureFactory->InstantiateAsync(name + ".prefab", ColoringPictureInitArgs());
}

// Gives colour i the syllable i of the shuffled list, on its parts and, where TitlesOnButtons says
// so, on its button. The list is taken by value, so the shuffle leaves _syllableList in its stored
// order. With 6 syllables and 4 colours the first 4 after the shuffle are used; with 3 it throws
// before any text is written.
void ColoringPartsSyllablesBase::InitPartSyllables(Picture& picture, std::vector<std::string> syllables) {
    const std::vector<std::string> names = picture.GetColorNames();
    Shuffle(syllables);
    if (syllables.size() < names.size())
        throw ContentError(Format("{0} syllables for a picture of {1} colours", syllables.size(), names.size()));
    for (size_t i = 0; i < names.size(); ++i) {
        for (PicturePart* part : picture.GetParts(names[i]))
            if (Text* text = part->TextMesh()) {
                text->SetText(syllables[i]);
                part->SetActiveText(true);
            }
        if (TitlesOnButtons())
            if (ColorButton* button = _pictureController->GetPaletteView().GetButton(names[i])) {
                if (Text* text = button->TextMesh())
                    text->SetText(syllables[i]);
                button->Animator().SetTextVisible(true);
            }
    }
}

Promise<> ColoringPartsSyllablesBase::OnRunScenario() {
    eventBus->Send(StartMinigameArgs{args, 1, 0});
    eventBus->Send(StartRoundArgs{0, 1});
    if (_currentPicture->Animator())
        _currentPicture->Animator()->SetVisible(true);
    // Started without an await, so that the child can paint while the task is still being spoken.
    _taskSpeaker->RunTask();
    co_await _pictureController->Run();
    if (_currentPicture->Animator())
        co_await _currentPicture->Animator()->Complete();
    eventBus->Send(CompleteRoundArgs{0, 1});
    co_await Timeline::Delay(1);
}

void ColoringPartsSyllablesBase::PictureControllerOnAreaClick(bool isCorrect) {
    if (isCorrect)
        eventBus->Send(SuccessArgs());
    else
        eventBus->Send(MistakeArgs());
}

} // namespace Ruridid::Coloring
