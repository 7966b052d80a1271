/*
 * Runs a story character: showing and hiding, speaking a line, changing face and typing out text.
 * A line goes from the hero, which may show itself first, to its speaker, which opens the bubble,
 * moves the mouth, arms the skip button and waits for the voice. The current phrase marks the
 * speaker as busy and tells the cleanup whether there is anything to undo. Sorting is kept in two
 * copies, the scene's own and the one last replaced.
 */
#include "story/engine/objects/StoryHero.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/StateIndexAnimator.h"
#include "core/async/Timeline.h"
#include "engine/text/Text.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"
#include "story/engine/objects/StorySound.h"

namespace Ruridid::Story {

Promise<> StoryHeroSpeaker::Phrase(Ref<StoryPhrase> phrase) {
    const Ref<AudioConfig> voice = phrase->Voice();
    _currentPhrase = phrase;
    if (_voiceBubble)
        _voiceBubble->SetVisible(true);
    if (_hasMouthAnimation && _mouthAnimator)
        _mouthAnimator->SetValue(true);
    _skipButton->Activate(Bind(this, &StoryHeroSpeaker::SkipOnClick));
    // Cut off, the line stops and the speaker is left as after its end, so that nothing of it outlives its chapter.
    Promise<> speaking = TovuAudioExtensions::PlayAsync(*_audio, voice);
    speaking.WithTerminate(Bind(this, &StoryHeroSpeaker::EndPhrase));
    co_await speaking;
    EndPhrase();
}

void StoryHeroSpeaker::SetMouthAnimator(BoolAnimator& animator) {
    _mouthAnimator = &animator;
}

// Stops only the voice; bubble, mouth and button are put back in EndPhrase.
void StoryHeroSpeaker::SkipOnClick() {
    if (_currentPhrase)
        TovuAudioExtensions::Stop(*_audio, _currentPhrase->Voice());
}

// Reached from a normal end, a cut-off and destruction, so it may be called twice for one line;
// the cleared phrase makes the second call do nothing.
void StoryHeroSpeaker::EndPhrase() {
    if (!_currentPhrase)
        return;
    if (_audio)
        TovuAudioExtensions::Stop(*_audio, _currentPhrase->Voice());
    _currentPhrase = nullptr;
    if (_skipButton)
        _skipButton->Deactivate(Bind(this, &StoryHeroSpeaker::SkipOnClick));
    if (_hasMouthAnimation && _mouthAnimator)
        _mouthAnimator->SetValue(false);
    if (_voiceBubble)
        _voiceBubble->SetVisible(false);
}

void StoryHero::OnCreate() {
    if (_sorting) {
        _sceneOrder = _sortingOrder = _sorting->order;
        _sceneLayer = _sortingLayer = _sorting->layer;
    }
}

Promise<> StoryHero::ShowAsync() {
    _visible = true;
    if (_showSoundEnabled)
        _showSound->Play();
    _visibleAnimator->SetValue(true);
    co_await Timeline::Delay(_showTimeout);
}

Promise<> StoryHero::HideAsync() {
    _visible = false;
    _visibleAnimator->SetValue(false);
    co_await Timeline::Delay(_hideTimeout);
}

Promise<> StoryHero::Phrase(Ref<StoryPhrase> phrase) {
    if (_autoShow)
        co_await ShowAsync();
    co_await _heroSpeaker->Phrase(phrase);
    if (_autoShow)
        co_await HideAsync();
}

void StoryHero::SetSortingGroup(int order, SortingLayer layer) {
    // Only one step is remembered. From scene order 0, raising to 12 and then to 20 leaves 12 for
    // SetDefaultSortingGroup, while ResetSorting still returns to 0.
    _sortingOrder = _sorting->order;
    _sortingLayer = _sorting->layer;
    _sorting->order = order;
    _sorting->layer = layer;
}

void StoryHero::SetDefaultSortingGroup() {
    _sorting->order = _sortingOrder;
    _sorting->layer = _sortingLayer;
}

void StoryHero::ResetSorting() {
    if (!_sorting)
        return;
    _sorting->order = _sortingOrder = _sceneOrder;
    _sorting->layer = _sortingLayer = _sceneLayer;
}

void StoryHeroEmotions::SetEmotion(StoryHeroEmotion emotion) {
    // The animator's states must follow the enum's order: Neutral 0, Happy 1, Sad 2.
    _animator->SetStateIndex(int(emotion));
}

Promise<> StoryHeroEmotions::SetEmotionForSeconds(StoryHeroEmotion emotion, float seconds) {
    SetEmotion(emotion);
    co_await Timeline::Delay(seconds);
    SetEmotion(StoryHeroEmotion::Neutral);
}

void StoryHeroPopup::OnCreate() {
    _text->SetText("");
}

void StoryHeroPopup::Show(StoryPhrasePopupLocation) {
    _text->SetText("");
}

void StoryHeroPopup::Hide() {
    _text->SetText("");
}

Promise<> StoryHeroPopup::ChangeTextAsync(std::string text) {
    _text->SetText("");
    std::string shown;
    for (size_t i = 0; i < text.size();) {
        // Whole letters, so that a Cyrillic one is never shown in halves.
        size_t length = 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 letter. For Я, bytes D0 AF, the second one
        // masks to 0x80, so length becomes 2 and both bytes appear in one frame.
        while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80)
            ++length;
        shown += text.substr(i, length);
        i += length;
        _text->SetText(shown);
        co_await Timeline::SkipFrame();
    }
}

void StoryHeroInstaller::InstallBindings(Container& container) {
    // Hero and speaker are both of type StoryHero, so the ids are what tells them apart.
    container.BindInstance(*_hero, std::string(StoryHeroBindings::hero));
    container.BindInstance(*_speaker, std::string(StoryHeroBindings::speaker));
    container.BindInstance(*_heroEmotions, std::string(StoryHeroBindings::heroEmotions));
}

} // namespace Ruridid::Story
