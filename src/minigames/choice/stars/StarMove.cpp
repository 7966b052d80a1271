/*
 * Moves a star by a share from 0 to 1 along its spline, and plays animator states to match each
 * leg of the way. StarMove tweens the share through FlyTo, while StarPath turns it into a point
 * and supplies the length that durations come from. SetPath has to come first, because the flights
 * read the path, and JumpToHat the target, that it stores.
 */
#include "minigames/choice/stars/StarMove.h"

#include "core/animation/AnimatorExtension.h"
#include "core/async/PromiseExtension.h"
#include "core/util/Collections.h"
#include "kit/splines/TovuSpline.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::Stars {

namespace {

constexpr float kJumpHeight = 5, kJumpSeconds = 0.5f;
constexpr float kScaleInHat = 0.5f, kShrinkSeconds = 0.5f;

} // namespace

void StarPath::Validate() {
    if (Object().Get<TovuSpline>().points.size() < 2)
        throw ContentError("a star's path needs at least two points");
}

void StarPath::OnCreate() {
    const auto& spline = Object().Get<TovuSpline>();
    spline.CopyTo(_path);
    std::vector<Vec3> vertices;
    _path.GetDrawVertices(vertices, spline.detail);
    // Adds up the straight pieces between neighbouring points: (0,0), (3,4) and (3,10) give 5 + 6
    // = 11.
    for (size_t i = 1; i < vertices.size(); ++i)
        _totalLength += glm::distance(vertices[i - 1], vertices[i]);
}

void StarMoveAnimator::Validate() {
    if (_moves.empty() || _waits.empty())
        throw ContentError("_moves and _waits need at least one state each");
    for (const auto& states : {_moves, _waits, {_no, _yes, _empty}})
        for (const std::string& state : states)
            Object().Get<Animator>().RequireState(state);
}

void StarMoveAnimator::SetMoveState() {
    Object().Get<Animator>().Play(GetRandom(_moves));
}

void StarMoveAnimator::SetEmptyState() {
    Object().Get<Animator>().Play(_empty);
}

Promise<> StarMoveAnimator::WaitAsync() {
    return PlayThrough(GetRandom(_waits));
}

Promise<> StarMoveAnimator::PlayThrough(const std::string& state) {
    auto& animator = Object().Get<Animator>();
    animator.Play(state);
    return WaitStateFinishAsync(animator, state);
}

void StarMove::SetPath(StarPath& path, SceneObject& hatTarget, float z) {
    _path = path;
    _hatTarget = hatTarget;
    _z = z;
    // A star fresh from the hat may still be shrinking.
    Tween::KillAll(Object());
    Object().SetLocalScale(1);
    // Needs _path and _z from above, since it places the object at once.
    SetPosition(0);
}

void StarMove::SetPosition(float value) {
    _position = value;
    ApplyPosition();
}

void StarMove::ApplyPosition() {
    Object().SetPosition(Vec3(_path->GetPosition(_position), _z));
}

Tween StarMove::FlyTo(float position, float duration) {
    _animator->SetMoveState();
    // The tween reads its start from _position, so a flight goes on from wherever the star is.
    return Tween::Value(
        *this, [this] { return _position; }, [this](float value) { SetPosition(value); }, position, duration);
}

Promise<> StarMove::Run(float velocity) {
    // The velocity must not be 0. At 5 units a second a path of 20 takes 4 seconds, 2 for each
    // half, and the rest in the middle comes on top. The halves are of the share, not of the
    // length, so the speed can differ between them and the velocity is their mean.
    const float duration = _path->TotalLength() / velocity;
    co_await FlyTo(0.5f, duration / 2).SetEase(Ease::Linear);
    startHint();
    co_await _animator->WaitAsync();
    finishHint();
    co_await FlyTo(1, duration / 2).SetEase(Ease::Linear);
    _animator->SetEmptyState();
}

Promise<> StarMove::RunToEnd(float velocity) {
    // Only the share still ahead is timed: at 0.5 on a path of 20, a velocity of 10 gives 1
    // second.
    const float duration = _path->TotalLength() * (1 - _position) / velocity;
    co_await _animator->NoAsync();
    co_await FlyTo(1, duration).SetEase(_hatEase);
    _animator->SetEmptyState();
}

Promise<> StarMove::JumpToHat() {
    // A touch may have cancelled Run during its rest, before it could raise this itself.
    finishHint();
    co_await _animator->YesAsync();
    TovuAudioExtensions::Play(*_tovuAudio, _jumpToHatAudio);
    co_await Tween::Jump(Object(), _hatTarget->Position(), kJumpHeight, 1, kJumpSeconds);
    _animator->SetEmptyState();
    // Not awaited, so Star::Success sends its events while the star is still shrinking.
    Tween::Scale(Object(), kScaleInHat, kShrinkSeconds).SetEase(Ease::InBounce);
}

void StarMove::Stop() {
    _animator->SetEmptyState();
    CancelAllPromises(Object());
}

} // namespace Ruridid::Minigames::Stars
