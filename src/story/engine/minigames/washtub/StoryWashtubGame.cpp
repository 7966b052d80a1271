/*
 * Plays the washtub game as rounds of one tap on the washtub each. PlayRound takes the tool in
 * hand from the controller and passes its id to the tool reaction, which compares it with
 * `_toolOrder` at `_expectedToolIndex`. That index is the game's progress: it picks both the
 * wanted tool and the washtub's picture, and moves on only for a right tool. Initialize must run
 * first, because it hands the reaction its washtub and comment provider and resets the index.
 */
#include "story/engine/minigames/washtub/StoryWashtubGame.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/UiAwaiting.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "story/engine/objects/StoryGlow.h"
#include "story/engine/objects/StorySound.h"

namespace Ruridid::Story::MiniGames::WashtubGame {

using namespace ToolGame;

Collider& StoryWashtubGameWashtub::Collision() const {
    return Object().Get<Collider>();
}

void StoryWashtubGameWashtub::OnCreate() {
    if (!_phaseSprites.empty())
        _renderer->image = _phaseSprites.front();
}

Promise<> StoryWashtubGameWashtub::WaitClick() {
    co_await Ruridid::WaitClick(Collision());
    _clickSound->Play();
    RunPromise(Object(), Bind(_clickAnimator.Get(), &StoryClickAnimator::PlayAsync));
    _highlight->SetVisible(false);
}

void StoryWashtubGameWashtub::Highlight() {
    _highlight->SetVisible(true);
}

// Fades out, swaps the picture while the washtub is hidden, and fades in again. A null picture
// keeps the present one, but both fades still run.
Promise<> StoryWashtubGameWashtub::ShowAsync(std::shared_ptr<Picture> picture) {
    co_await _visibleAnimator->SetValueAsync(false);
    _highlight->ClearGlowData();
    if (picture)
        _renderer->image = std::move(picture);
    co_await _visibleAnimator->SetValueAsync(true);
}

// An index without a picture gives null, which leaves the look as it is. With three pictures, 0 to
// 2 change the look and 3 just fades the current one out and in.
Promise<> StoryWashtubGameWashtub::SetStateAsync(int index) {
    return ShowAsync(index >= 0 && index < int(_phaseSprites.size()) ? _phaseSprites[size_t(index)] : nullptr);
}

Promise<> StoryWashtubGameWashtub::SetBrokenStateAsync(int index) {
    return ShowAsync(index >= 0 && index < int(_brokenSprites.size()) ? _brokenSprites[size_t(index)] : nullptr);
}

const Picture* StoryWashtubGameWashtub::ShownPicture() const {
    return _renderer->image.get();
}

// The id is taken by value because the coroutine may still be suspended after the caller's string
// is gone.
Promise<> StoryWashtubGameCleanEffects::PlayEffectOf(std::string toolId) {
    for (const StoryWashtubGameCleanEffect& effect : _effects)
        if (effect.ToolId() == toolId) {
            if (effect.Animator())
                co_await effect.Animator()->RunAsync();
            co_return;
        }
}

void StoryWashtubGameToolReaction::Initialize(StoryWashtubGameWashtub& washtub,
                                              StoryMiniGameCommentProvider& provider) {
    _comments->Initialize(provider);
    _washtub = &washtub;
    _expectedToolIndex = 0;
}

std::string StoryWashtubGameToolReaction::ExpectedTool() const {
    return _expectedToolIndex < int(_toolOrder.size()) ? _toolOrder[size_t(_expectedToolIndex)] : std::string();
}

Promise<> StoryWashtubGameToolReaction::GiveComment(std::string expectedTool, std::string usedTool) {
    // Ties the line to `_token`, which ReactAndGetRoundResult cancels at the start of the next
    // use.
    Promise<> comment = _comments->GiveComment(std::move(expectedTool), std::move(usedTool));
    return WithToken(comment, _token);
}

Promise<> StoryWashtubGameToolReaction::SetWashtubState(int index) {
    return _washtub->SetStateAsync(index);
}

Promise<> StoryWashtubGameToolReaction::PlayRightAnswerEffect() {
    return _rightAnswerEffect->PlayAsync();
}

Promise<bool> StoryWashtubGameToolReaction::ReactAndGetRoundResult(std::string toolId) {
    // A comment still running from an earlier use stops at any new one.
    _token.Cancel();
    // Every step done ends the game, so a use always has a step to be judged against; an empty order has none.
    if (_expectedToolIndex >= int(_toolOrder.size()))
        co_return false;
    const std::string expected = _toolOrder[size_t(_expectedToolIndex)];
    if (toolId == expected) {
        // Raised before the washtub changes, so the new index is also the number of steps done:
        // OnCreate shows picture 0, and the first right tool brings picture 1.
        ++_expectedToolIndex;
        co_await _effects->PlayEffectOf(toolId);
        // The cleaning animation above is awaited, but the new look and the effect are not, so the
        // round can end while they still run.
        RunPromise(Object(), Bind(this, &StoryWashtubGameToolReaction::SetWashtubState), _expectedToolIndex);
        RunPromise(Object(), Bind(this, &StoryWashtubGameToolReaction::PlayRightAnswerEffect));
        co_return true;
    }
    // This one mistake is awaited to its end, which keeps the tools disabled in PlayRound until
    // the washtub looks as before. Other mistakes start their comment and return at once, so the
    // child can try again while it is spoken.
    if (expected == kBroom && toolId == kBucket)
        co_await BucketReaction();
    else
        RunPromise(Object(), Bind(this, &StoryWashtubGameToolReaction::GiveComment), expected, toolId);
    co_return false;
}

Promise<> StoryWashtubGameToolReaction::BucketReaction() {
    _wrongBucketReactionSound->Play();
    co_await _washtub->SetBrokenStateAsync(_expectedToolIndex);
    co_await _comments->GiveComment(std::string(kBroom), std::string(kBucket));
    // The index has not moved, so this brings back the look that the step had before the mistake.
    co_await _washtub->SetStateAsync(_expectedToolIndex);
}

int StoryWashtubGameGameplay::Initialize() {
    _toolReaction->Initialize(*_washtub, CommentProvider());
    _controller->Initialize();
    _controller->toolPicked += Bind(_washtub.Get(), &StoryWashtubGameWashtub::Highlight);
    // The tools stay disabled until StartGame has played the intro phrase.
    _controller->SetToolsEnabled(false);
    return _toolReaction->OrderLength();
}

Promise<> StoryWashtubGameGameplay::StartGame() {
    co_await CommentProvider().PlayPhraseAsync(_introPhrase);
    _controller->SetToolsEnabled(true);
}

Promise<int> StoryWashtubGameGameplay::PlayRound() {
    CommentProvider().RunHint();
    co_await _washtub->WaitClick();
    CommentProvider().StopHint();
    // A tap with no tool picked still ends the round, worth no step; the washtub has already
    // answered it with its sound and bounce.
    StoryToolGameTool* tool = _controller->ActiveTool();
    if (!tool)
        co_return 0;
    // The tools are put down while the use is judged; the one in hand stays `ActiveTool` until the round ends.
    _judging = true;
    _controller->SetToolsEnabled(false);
    const bool right = co_await _toolReaction->ReactAndGetRoundResult(tool->Id());
    _controller->SetToolsEnabled(true);
    _judging = false;
    // A right tool leaves play for good, while a wrong one is just unpicked, since a later step
    // may want it.
    if (right) {
        _controller->RemoveActiveTool();
        co_return 1;
    }
    _controller->ClearToolSlot();
    co_return 0;
}

Promise<> StoryWashtubGameGameplay::FinishGame() {
    _controller->SetToolsEnabled(false);
    co_await CommentProvider().PlayPhraseAsync(_outroPhrase);
}

} // namespace Ruridid::Story::MiniGames::WashtubGame
