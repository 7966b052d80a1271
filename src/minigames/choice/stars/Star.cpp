/*
 * Spawns pooled stars that carry answers along paths, and settles what a touch on one does.
 * StarSpawner pairs the next path with the next answer, and Init starts Run on the star. A touch
 * cancels Run and starts Success or Fail in its place, and whichever flow is played out gives the
 * star back to the pool. A catch reaches the scenario as a CorrectUnitBusEvent on the event bus.
 */
#include "minigames/choice/stars/Star.h"

#include "core/animation/BoolAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "engine/physics/Collider.h"
#include "engine/render/DrawScope.h"
#include "engine/render/Particles.h"
#include "minigames/choice/stars/StarsEvents.h"
#include "minigames/framework/queue/ContentQueueEvents.h"
#include "minigames/framework/units/ContentUnitChildViews.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::Stars {

namespace {

constexpr int kNoOrder = -1;
constexpr float kDepthPerOrder = 0.01f;
constexpr float kHurry = 2;

} // namespace

void Star::OnCreate() {
    _starClick->click += Bind(this, &Star::OnClick);
    _starMove->startHint += Bind(this, &Star::OnStartHint);
    _starMove->finishHint += Bind(this, &Star::OnFinishHint);
    _eventBus->Subscribe<CompleteStarsGameBusEvent>(Bind(this, [this] { _visibleAnimator->SetValue(false); }));
}

void Star::Init(const StarInitArgs& args) {
    _hat = args.hat;
    _isCorrect = args.answer->IsCorrect();
    _contentViews->SetContentUnit(args.answer->GetUnit());
    // A star reused from the pool keeps the order it was first given.
    if (_sortingGroup->order == kNoOrder)
        _sortingGroup->order = args.sortIndexService.Dequeue();
    _currentVelocity = _velocity.Random();
    // Comes after the order is settled, because the depth is made from it: order 3 gives a z of
    // 0.03.
    _starMove->SetPath(args.path, _hat->GetTarget(), float(_sortingGroup->order) * kDepthPerOrder);
    _collider->SetEnabled(true);
    RunPromise(Object(), Bind(this, &Star::Run));
}

void Star::OnClick() {
    // Left running, Run would go on to return the star to the pool as well.
    CancelPromise(Object(), Bind(this, &Star::Run));
    if (_isCorrect) {
        RunPromise(Object(), Bind(this, &Star::Success));
    } else {
        _eventBus->Send(MistakeArgs());
        RunPromise(Object(), Bind(this, &Star::Fail));
    }
}

void Star::OnStartHint() {
    if (_isCorrect)
        _eventBus->Send(RunStarsHintArgs{std::make_shared<TouchTransformTarget>(_starMove->Object())});
}

void Star::OnFinishHint() {
    if (_isCorrect)
        _eventBus->Send(StopStarsHintArgs());
}

Promise<> Star::Run() {
    co_await _starMove->Run(_currentVelocity);
    co_await Timeline::Delay(_returnTimeout);
    returnToPool(*this);
}

Promise<> Star::Success() {
    _correctFx->Play();
    TovuAudioExtensions::Play(*_tovuAudio, _correctAudio);
    // Keeps a further touch from starting Success anew while the star jumps; Init turns the
    // collider on again for the next use.
    _collider->SetEnabled(false);
    co_await _starMove->JumpToHat();
    _eventBus->Send(SuccessArgs{.allowGratters = false});
    _eventBus->Send(CorrectUnitBusEvent());
    returnToPool(*this);
    _hat->Catch();
}

Promise<> Star::Fail() {
    _mistakeFx->Play();
    // With the default range of 5 to 6, a wrong star leaves at 10 to 12 units a second.
    co_await _starMove->RunToEnd(_currentVelocity * kHurry);
    co_await Timeline::Delay(_returnTimeout);
    returnToPool(*this);
}

void StarSpawner::Validate() {
    Object().Get<StarFactory>();
    if (!Object().FindInChildren<StarPath>(Inactive::Include))
        throw ContentError("there is no StarPath below it");
}

void StarSpawner::OnCreate() {
    _pathQueue = RingQueue<Ref<StarPath>>(ShuffleElements(Object().FindAllInChildren<StarPath>()));
}

void StarSpawner::RunSpawnCycle(std::vector<RoundAnswerPtr> answers, Hat& hat) {
    if (answers.empty())
        throw ArgumentError(Describe() + " was given no answers");
    _answers = std::move(answers);
    _hat = hat;
    RunPromise(Object(), Bind(this, &StarSpawner::SpawnCycle));
}

void StarSpawner::Stop() {
    CancelPromise(Object(), Bind(this, &StarSpawner::SpawnCycle));
}

Promise<> StarSpawner::SpawnCycle() {
    // This ring is made anew for each cycle, while _pathQueue goes on from where the last cycle
    // left it.
    RingQueue answers(_answers);
    // RunSpawnCycle has refused an empty list, so the range is valid: three answers give 0 to 2.
    answers.SetIndex(RangeInteger{0, answers.Count() - 1}.Random());
    while (true) {
        Object().Get<StarFactory>().Instantiate({*_pathQueue.Dequeue(), _sortIndexService, answers.Dequeue(), *_hat});
        co_await Timeline::Delay(_spawnTimeout.Random());
    }
}

} // namespace Ruridid::Minigames::Stars
