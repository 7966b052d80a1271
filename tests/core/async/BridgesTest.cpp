#include "core/Core.h"
#include "core/async/AsyncOperationExtension.h"
#include "engine/animation/Tween.h"
#include "engine/base/Errors.h"
#include "support/TestApp.h"

#include <thread>

namespace Ruridid {
namespace {

using testing::ElementsAre;

/// Awaits, and notes that it went on.
template <class Awaitable>
Promise<> Await(Awaitable awaitable, bool* resumed) {
    co_await awaitable;
    *resumed = true;
}

struct ManualOperation : AsyncOperation {
    float Progress() const override { return progress; }
    void Finish(std::exception_ptr failure = {}) {
        progress = 1;
        _failure = failure;
        _done = true;
        completed();
    }

    float progress = 0;
};

struct BridgesTest : testing::Test {
    TestApp app{RegisterCore};
    SceneObject& object = SceneObject::Create("Moved");
    std::shared_ptr<ManualOperation> operation = std::make_shared<ManualOperation>();
    bool resumed = false;
};

TEST_F(BridgesTest, AnAwaiterResumesInTheNextDrainAndCompletesOnce) {
    const auto awaiter = std::make_shared<AsyncAwaiter<int>>();
    Await(awaiter, &resumed).Forget();
    EXPECT_EQ(awaiter->GetResult(), 0);
    awaiter->Complete(5);
    EXPECT_THAT([&] { awaiter->Complete(6); },
                testing::ThrowsMessage<InvalidOperationError>("AsyncAwaiter already completed."));
    EXPECT_FALSE(resumed);
    app.Step();
    EXPECT_TRUE(resumed);
    EXPECT_EQ(awaiter->GetResult(), 5);
}

TEST_F(BridgesTest, AnAwaitedTweenResumesAfterItsCallbacksOrAtOnceWhenOver) {
    const Tween tween = Tween::MoveX(object, 1, 0.5f);
    Await(tween, &resumed).Forget();
    const Promise<> promise = ToPromise(tween);
    ASSERT_TRUE(app.RunUntil([&] { return tween.IsCompleted(); }));
    EXPECT_TRUE(promise.IsCompleted());
    EXPECT_FALSE(resumed);
    app.Step();
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(Await(tween, &resumed).IsCompleted());
    EXPECT_TRUE(ToPromise(tween).IsCompleted());
}

TEST_F(BridgesTest, AFlowTerminatedBetweenItsTweenAndTheDrainNeverResumes) {
    const Promise<> flow = Await(Tween::MoveX(object, 1, 0), &resumed);
    app.Step();
    app->On(FramePhase::Input) += [flow] { flow.Terminate(); };
    app.Step(2);
    EXPECT_FALSE(resumed);
}

TEST_F(BridgesTest, TerminationKillsTheTweenAndThoseUnderItsId) {
    SceneObject& other = SceneObject::Create("Other");
    const Tween awaited = Tween::MoveX(object, 1, 1).SetId(other), onTheId = Tween::MoveX(other, 1, 1);
    const Tween namesake = Tween::Scale(object, 2.f, 1).SetId(other), unrelated = Tween::MoveY(object, 1, 1);
    const Promise<> watching = ToPromise(onTheId), direct = Await(namesake, &resumed);
    Await(awaited, &resumed).Terminate();
    EXPECT_FALSE(awaited.IsAlive() || onTheId.IsAlive() || namesake.IsAlive());
    EXPECT_TRUE(unrelated.IsAlive());
    EXPECT_TRUE(watching.IsCompleted());

    ToPromise(unrelated).Terminate();
    app.Run(2);
    EXPECT_EQ(object.Position(), Vec3());
    EXPECT_FALSE(resumed || direct.IsCompleted());
}

TEST_F(BridgesTest, ATaskFromAnotherThreadCompletesOnTheMainOneAndAFailureIsOnlyLogged) {
    const TaskCompletionSource<int> good, bad;
    const Promise<int> value = ToPromise(good.task), failed = ToPromise(bad.task);
    std::jthread([&] { good.SetResult(7); }).join();
    bad.SetException(std::make_exception_ptr(ArgumentError("broken")));
    EXPECT_FALSE(value.IsCompleted());
    app.Step(3);
    EXPECT_EQ(value.GetResult(), 7);
    EXPECT_FALSE(failed.IsCompleted());
    EXPECT_EQ(app.TakeErrors().size(), 1u);
}

TEST_F(BridgesTest, ATerminatedPromiseCompletesItsTask) {
    const PromiseCompletionSource<int> source;
    const Task<int> task = ToTask(source.promise);
    EXPECT_FALSE(task.IsCompleted());
    source.promise.Terminate();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), 0);
}

TEST_F(BridgesTest, AnOperationCompletesItsWaitsExceptACancelledOne) {
    EXPECT_TRUE(ToPromise(std::shared_ptr<AsyncOperation>()).IsCompleted());
    AsyncOperationTaskAwait kept(operation), cancelled(operation);
    const Promise<> promise = ToPromise(operation);
    cancelled.Cancel();
    operation->Finish();
    EXPECT_TRUE(promise.IsCompleted() && kept.GetTask().IsCompleted() && ToPromise(operation).IsCompleted());
    EXPECT_FALSE(cancelled.GetTask().IsCompleted());
}

TEST_F(BridgesTest, ProgressIsReportedAfterEachFrameAndAFailureTravels) {
    std::vector<float> reports;
    const Promise<> polled =
        ToPromise(operation, 10.f, [&](float base, float value) { reports.push_back(base + value); });
    const Promise<> plain = ToPromise(operation);
    operation->progress = 0.5f;
    app.Step(2);
    operation->Finish(std::make_exception_ptr(ContentError("broken")));
    app.Step(2);
    EXPECT_THAT(reports, ElementsAre(10.5f, 10.5f, 11));
    EXPECT_THROW(polled.GetResult(), ContentError);
    EXPECT_THROW(plain.GetResult(), ContentError);
}

} // namespace
} // namespace Ruridid
