/*
 * Runs a mini game as one branch of a chapter, with its score, progress bar, spoken lines and
 * closing effects. Play takes the total from the gameplay's Initialize, shows the view, then
 * awaits PlayRound again and again, and ChangeScore adds each result until the score meets the
 * total or CloseGame clears the running flag. Spoken lines go through the comment provider, which
 * picks the hero or the narrator for each and repeats a hint on a timer. Long work is started and
 * cancelled by the same bound method or through a token, so both ends must name the same one.
 */
#include "story/engine/minigames/common/StoryMiniGame.h"

#include "core/animation/BoolAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "core/async/UiAwaiting.h"
#include "core/components/ParticlesTrigger.h"
#include "engine/animation/Tween.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "shell/audio/AudioConfig.h"
#include "story/engine/objects/StoryHero.h"
#include "story/engine/objects/StorySound.h"

namespace Ruridid::Story::MiniGames {

// The earlier line is cancelled before the new one is tied to the token, so the cancel reaches
// only what was already being said.
Promise<> StoryMiniGameCommentProvider::PlayPhraseAsync(Ref<StoryPhrase> phrase) {
    StopPhrase();
    StopHint();
    co_await Say(phrase).WithToken(_token);
}

namespace {

/// As long as the game's view takes to fade in or out.
constexpr float kHiddenWhilePlayedFadeSeconds = 0.3f;

const AudioClip* ClipOf(const StoryPhrase& phrase) {
    return phrase.Voice() ? phrase.Voice()->clip.get() : nullptr;
}

/// Each field that names a line gets a phrase of its own, so two are the same line when they say the same clip.
bool SameLine(const StoryPhrase& a, const StoryPhrase& b) {
    // The address of the clip decides, so a phrase without a voice or a clip matches nothing but
    // itself.
    const AudioClip *first = ClipOf(a), *second = ClipOf(b);
    return &a == &b || (first && second && first->Address() == second->Address());
}

} // namespace

bool StoryMiniGameCommentProvider::IsSpeaking() const {
    return _speaker->IsSpeaking() || (_narrator && _narrator->IsSpeaking());
}

bool StoryMiniGameCommentProvider::IsNarrated(const StoryPhrase& phrase) const {
    return std::ranges::any_of(_narratorPhrases,
                               [&](const Ref<StoryPhrase>& own) { return own && SameLine(*own, phrase); });
}

Promise<> StoryMiniGameCommentProvider::Say(Ref<StoryPhrase> phrase) {
    // A null phrase is not looked up among the narrator's lines and goes on to the hero.
    if (phrase && IsNarrated(*phrase)) {
        if (!_narrator)
            throw ContentError(Format("{0} gives a line to the owl, but the scene has none", Object().Path()));
        co_await _narrator->Phrase(phrase);
        co_return;
    }
    // A line that is cut off hides its hero, so the next one brings it back: nobody speaks unseen.
    if (!_speaker->Visible() && !_speaker->AutoShow())
        co_await _speaker->ShowAsync();
    co_await _speaker->Phrase(phrase);
}

void StoryMiniGameCommentProvider::PlayPhrase(Ref<StoryPhrase> phrase) {
    RunPromise(Object(), Bind(this, &StoryMiniGameCommentProvider::PlayPhraseRun), phrase);
}

void StoryMiniGameCommentProvider::RunHint() {
    RunPromise(Object(), Bind(this, &StoryMiniGameCommentProvider::PlayHint));
}

void StoryMiniGameCommentProvider::StopHint() {
    // The run is found by its object and bound method, so this pair has to stay equal to the one
    // in RunHint.
    CancelPromise(Object(), Bind(this, &StoryMiniGameCommentProvider::PlayHint));
}

void StoryMiniGameCommentProvider::StopPhrase() {
    StopHint();
    _token.Cancel();
    OnCancelPhrase();
}

void StoryMiniGameCommentProvider::OnCancelPhrase() {
    RunPromise(Object(), Bind(_speaker.Get(), &StoryHero::HideAsync));
}

// The delay also runs before the first hint and starts again after each line ends: with 15 seconds
// and a line of 4, hints begin at 15 and 34 seconds.
Promise<> StoryMiniGameCommentProvider::PlayHint() {
    for (;;) {
        co_await Timeline::Delay(_hintDelay);
        Promise<> hint = Say(_hintPhrase);
        // Only a hint cut off while it is being said hides the hero; a cancel during the delay has
        // nothing to clear up.
        hint.WithTerminate(Bind(this, &StoryMiniGameCommentProvider::OnCancelPhrase));
        co_await hint;
    }
}

void StoryMiniGameMeasure::ShowProgress(int progress, int total, float duration) {
    // The casts keep the fraction, as 2 of 5 gives 0.4 where whole numbers would give 0, and a
    // total below 1 leaves the bar empty instead of dividing by zero.
    const float fraction = total < 1 ? 0.f : float(progress) / float(total);
    Tween::ScaleX(Object(), fraction, duration);
}

void StoryMiniGameMeasure::OnDestroy() {
    Tween::KillAll(Object());
}

Promise<> StoryMiniGameDefaultFinishEffect::Show() {
    for (const Ref<Particles>& effect : _effects)
        effect->Play();
    co_await Timeline::Delay(_duration);
    for (const Ref<Particles>& effect : _effects) {
        if (!effect)
            continue;
        effect->Stop();
        effect->Clear();
    }
}

Promise<> StoryMiniGameRightAnswerEffect::PlayAsync() {
    // The enabled state doubles as the sign that the last run has not ended; going off and on
    // again is what restarts the effect.
    if (_effect->IsEnabled()) {
        _sound->Stop();
        _effect->SetEnabled(false);
    }
    _effect->SetEnabled(true);
    _sound->Play();
    co_await Timeline::Delay(_duration);
    _effect->SetEnabled(false);
}

void StoryMiniGameRightAnswerEffect::SetOrder(int order) {
    _sorting->order = order;
}

Promise<> StoryBerryGameObject::WaitActivate() {
    // Taken only while waited for: while a leaf of the bush waves, no berry catches a tap.
    Collider& collider = Object().Get<Collider>();
    collider.SetEnabled(true);
    Promise<> click = WaitClick(collider);
    // Covers a wait that is cancelled, while the call after the await covers a tap, so the
    // collider goes off either way.
    click.WithTerminate(Bind(this, &StoryBerryGameObject::StopTaking));
    co_await click;
    StopTaking();
    Activate();
}

void StoryBerryGameObject::StopTaking() {
    Object().Get<Collider>().SetEnabled(false);
}

void StoryMiniGameBranch::OnCreate() {
    StoryScenarioBranch::OnCreate();
    TakePointer(false);
}

void StoryMiniGameBranch::TakePointer(bool taking) {
    // The hold works in reverse: enabled, it keeps the game's colliders from the pointer.
    Object().GetOrAdd<ColliderHold>().SetEnabled(!taking);
}

void StoryMiniGameBranch::Initialize() {
    _totalScore = _gameplay->Initialize();
    _score = 0;
    _measure->ShowProgress(0, _totalScore, 0);
    _gameProcessing = true;
    _gameCompleted = false;
}

Promise<> StoryMiniGameBranch::Play() {
    Initialize();
    _showSound->Play();
    TakePointer(true);
    FadeHiddenWhilePlayed(false);
    co_await _animator->SetValueAsync(true);
    co_await _gameplay->StartGame();
    while (_gameProcessing) {
        // The token lets CloseGame break off a round that is still waiting for the player.
        const int result = co_await _gameplay->PlayRound().WithToken(_token);
        ChangeScore(result);
    }
    if (_gameCompleted) {
        // A line on the last move, such as the owl's word on a wrong one, is said to its end before the game's last.
        while (_gameplay->IsCommenting())
            co_await Timeline::SkipFrame();
        co_await _gameplay->FinishGame();
        EndBranch();
    }
    if (_winSound)
        _winSound->Play();
    if (_finishEffect)
        co_await _finishEffect->Show();
    _hideSound->Play();
    // Input is taken away before the view fades, so a piece on its way out cannot be tapped.
    TakePointer(false);
    FadeHiddenWhilePlayed(true);
    co_await _animator->SetValueAsync(false);
}

// The fades are started and not awaited, so they run alongside the animation of the view that Play
// starts next.
void StoryMiniGameBranch::FadeHiddenWhilePlayed(bool shown) {
    for (const Ref<Sprite>& sprite : _hiddenWhilePlayed)
        Tween::Fade(*sprite, shown ? 1.f : 0.f, kHiddenWhilePlayedFadeSeconds);
}

void StoryMiniGameBranch::ChangeScore(int difference) {
    _score += difference;
    if (_score < 0)
        return;
    _measure->ShowProgress(_score, _totalScore, 0);
    // The test is for equality, so rounds have to land on the total exactly: with a total of 3,
    // results of 1, 0, 1 and 1 complete the game on the fourth round.
    if (_score == _totalScore) {
        _gameProcessing = false;
        _gameCompleted = true;
    }
}

Promise<> StoryMiniGameHostScenario::PlaySequence() {
    co_await _game->Play();
}

void StoryMiniGameBranch::CloseGame() {
    // The flag falls before the cancel, so whatever resumes because of it finds the game already
    // ended.
    _gameProcessing = false;
    _token.Cancel();
}

} // namespace Ruridid::Story::MiniGames
