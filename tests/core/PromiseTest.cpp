/*
 * Pins down how promises, the flows that run them and the timeline behave when work finishes,
 * fails, is stopped or loses its owner. An Actor offers small coroutines that write to a shared
 * trace once they are resumed, so the trace shows what went on and in which order, and the count
 * of Flows shows what is left over. The last test lets many components start, cancel and destroy
 * one another at random and expects no flow to remain.
 */
#include "core/Core.h"
#include "core/async/PromiseExtension.h"
#include "core/async/TimelineService.h"
#include "engine/base/Errors.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace Ruridid {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Trace = std::vector<std::string>;

class Actor : public Component {
public:
    explicit Actor(Trace& trace) : _trace(trace) {}

    // The name is taken by value because the coroutine reads it after its wait, when a caller's
    // temporary would be gone.
    Promise<> Await(Promise<> awaited, std::string name) {
        co_await awaited;
        _trace.push_back(name);
    }
    Promise<int> AwaitValue(Promise<int> awaited) { co_return co_await awaited + 1; }
    Promise<> Nap(float seconds) { return Await(Timeline::Delay(seconds), Format("nap {0}", seconds)); }
    Promise<> Short() { return Nap(1); }
    Promise<> Long() { return Nap(2); }
    // Completes during the call itself, the case of a promise that is done before anyone waits for
    // it.
    Promise<> Instant() { co_return; }
    Promise<> Fail() {
        co_await Timeline::SkipFrame();
        throw InvalidOperationError("failed");
    }
    // Cancels the flows of its own object, itself included, and then begins a new wait while its
    // body is still running.
    Promise<> QuitAndAwait(Promise<> awaited) {
        co_await Timeline::SkipFrame();
        CancelAllPromises(Object());
        co_await awaited;
    }
    Promise<> Restart(int times) {
        co_await Timeline::SkipFrame();
        // Running the same function on the same object normally replaces the earlier run, and here
        // the earlier run is the caller. Its line in the trace shows that it went on all the same.
        if (times > 0)
            RunPromise(Object(), Bind(this, &Actor::Restart), times - 1);
        co_await Timeline::SkipFrames(5);
        _trace.push_back(Format("ran on {0}", times));
    }

private:
    Trace& _trace;
};

class PromiseTest : public testing::Test {
protected:
    Actor& NewActor() { return SceneObject::Create("Actor").Add<Actor>(trace); }
    size_t FlowCount() { return app->Get<Flows>().Count(); }

    // The trace is declared before the app, so it is destroyed after it and the actors' references
    // to it stay valid.
    Trace trace;
    TestApp app{RegisterCore};
    Actor& actor = NewActor();
    SceneObject& object = actor.Object();
};

TEST_F(PromiseTest, TerminationResumesTheCallerAndStopsEverythingBelow) {
    const PromiseCompletionSource<> source;
    source.TerminateEvent() += [&] { trace.push_back("told"); };
    const Promise<> inner = actor.Await(source.promise, "inner"), outer = actor.Await(inner, "outer");
    actor.Await(outer, "caller").Forget();

    // Stops outer together with what it waits for, inner and the source, and resumes the caller,
    // which logs its name. The result set next reaches nobody.
    outer.Terminate();
    source.SetResult();
    EXPECT_THAT(trace, ElementsAre("told", "caller"));
    EXPECT_TRUE(inner.IsTerminated() && !inner.IsCompleted());
    // Stopped flows are still counted until the next step clears them away.
    EXPECT_EQ(FlowCount(), 2u);
    app.Step();
    EXPECT_EQ(FlowCount(), 0u);
}

TEST_F(PromiseTest, AStoppedPromiseCanBeRevived) {
    const PromiseCompletionSource<> source;
    // Stopping the flow stops the source it waits for as well. The next line waits on that source
    // again, and terminating it a second time still resumes this new waiter.
    actor.Await(source.promise, "stopped").Terminate();
    actor.Await(source.promise, "other").Forget();
    app.Step();
    source.promise.Terminate();
    EXPECT_THAT(trace, ElementsAre("other"));

    const PromiseCompletionSource<> failing;
    const Promise<> flow = actor.Await(failing.promise, "never");
    flow.Terminate();
    failing.promise.SetException(std::make_exception_ptr(ArgumentError("late")));
    // The error came after the flow had been stopped, yet it becomes the flow's result.
    EXPECT_THROW(flow.GetResult(), ArgumentError);
}

TEST_F(PromiseTest, AValuePromiseKeepsItsLastContinuationAndTerminatesToTheDefault) {
    const PromiseCompletionSource<int> source;
    const Promise<int> first = actor.AwaitValue(source.promise), second = actor.AwaitValue(source.promise);
    source.SetResult(4);
    // Both flows wait on one source, but the second wait replaced the first, so first stays
    // pending while second gets 4 + 1 = 5.
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_EQ(second.GetResult(), 5);
    // Terminating a completed promise drops its value: 5 becomes the default 0.
    second.Terminate();
    EXPECT_EQ(second.GetResult(), 0);
}

/// Counts the copies made of it.
struct Counted {
    Counted() = default;
    Counted(const Counted& other) : copies(other.copies + 1), text(other.text) {}
    // A move carries the count along unchanged, so the number grows by copying alone.
    Counted(Counted&&) = default;
    // Makes a counted copy and hands it to the move assignment, so assigning adds one just as
    // constructing does.
    Counted& operator=(const Counted& other) { return *this = Counted(other); }
    Counted& operator=(Counted&&) = default;

    int copies = 0;
    std::string text;
};

Promise<Counted> Made(Promise<> ready, std::string text) {
    co_await ready;
    Counted made;
    made.text = std::move(text);
    co_return made;
}

Promise<Counted> Forward(Promise<> ready, bool takes) {
    // Taken moves the value out of the inner promise, while a plain co_await copies it. With the
    // copy the reader makes, the test sees 1 and 2.
    if (takes)
        co_return co_await Taken(Made(ready, "taken"));
    co_return co_await Made(ready, "copied");
}

Promise<bool> ThrowsWhenTaken(Promise<Counted> promise) {
    try {
        co_await Taken(promise);
    } catch (const InvalidOperationError&) {
        co_return true;
    }
    co_return false;
}

TEST_F(PromiseTest, ATakenValueIsHandedOnWithoutACopyAndAFailureStillThrows) {
    for (const bool takes : {false, true}) {
        const PromiseCompletionSource<> ready;
        const Promise<Counted> forwarded = Forward(ready.promise, takes);
        ready.SetResult();
        ASSERT_TRUE(forwarded.IsCompleted());
        // Reading the outer promise here copies once more.
        EXPECT_EQ(forwarded.GetResult().copies, takes ? 1 : 2);
        EXPECT_EQ(forwarded.GetResult().text, takes ? "taken" : "copied");
    }

    const PromiseCompletionSource<Counted> failing;
    const Promise<bool> caught = ThrowsWhenTaken(failing.promise);
    failing.promise.SetException(std::make_exception_ptr(InvalidOperationError("failed")));
    EXPECT_TRUE(caught.GetResult());
}

TEST_F(PromiseTest, ATokenReachesOnlyPendingPromisesAttachedBefore) {
    const PromiseCancellationToken token;
    // Nothing is attached yet, so this first cancel must not affect the promises that get the
    // token afterwards.
    token.Cancel();
    // The later WithToken(nullptr) does not undo the earlier token, as the cancel below still
    // stops this promise.
    const Promise<> done = actor.Short().WithToken(token), pending = actor.Long().WithToken(token).WithToken(nullptr);
    app.Run(1.5f);
    // At 1.5 seconds the wait of 1 is over and the wait of 2 is not, so the cancel finds just one
    // to stop.
    token.Cancel();
    EXPECT_FALSE(done.IsTerminated());
    EXPECT_TRUE(pending.IsTerminated());
}

TEST_F(PromiseTest, RunsOnAnObjectRestartAndRunsForAComponentAddUp) {
    // The same function of the same actor on one object restarts: 0.5 gives way to 0.25. The third
    // call binds another actor, so it is a run of its own and 0.75 is logged too.
    RunPromise(object, Bind(&actor, &Actor::Nap), 0.5f);
    RunPromise(object, Bind(&actor, &Actor::Nap), 0.25f);
    RunPromise(object, Bind(&NewActor(), &Actor::Nap), 0.75f);
    // Runs for a component do not replace each other, so Short is logged twice.
    for (int i = 0; i < 2; ++i) {
        RunPromise(actor, Bind(&actor, &Actor::Short));
        RunPromise(actor, Bind(&actor, &Actor::Long));
    }
    // One call stops both runs of Long, although it makes a new Bind: functions compare by their
    // target and method.
    CancelPromise(actor, Bind(&actor, &Actor::Long));
    Actor& cancelled = NewActor();
    RunPromise(object, Bind(&cancelled, &Actor::Nap), 1.5f);
    CancelPromise(object, Bind(&cancelled, &Actor::Nap));
    // Nobody awaits this run, so its exception ends up among the app's errors.
    RunPromise(object, Bind(&actor, &Actor::Fail));
    app.Run(3);
    EXPECT_THAT(trace, ElementsAre("nap 0.25", "nap 0.75", "nap 1", "nap 1"));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("failed")));
}

TEST_F(PromiseTest, AFlowThatRestartsItselfRunsOn) {
    RunPromise(object, Bind(&actor, &Actor::Restart), 1);
    app.Step(10);
    EXPECT_THAT(trace, ElementsAre("ran on 1", "ran on 0"));
}

TEST_F(PromiseTest, AFlowThatRunsOnAfterItsTerminationStillStopsItsWaitWithItsOwner) {
    // The awaited nap belongs to another actor, which survives. Unless the destroyed object's flow
    // stopped it, "nap 2" would be logged.
    RunPromise(object, Bind(&actor, &Actor::QuitAndAwait), NewActor().Long());
    app.Step(2);
    object.DestroyImmediately();
    app.Run(3);
    EXPECT_THAT(trace, ElementsAre());
}

TEST_F(PromiseTest, NothingResumesOnADestroyedOwnerButItsCallersGoOn) {
    Actor& survivor = NewActor();
    survivor.Await(actor.Short(), "caller").Forget();
    const Promise<> join = PromiseAll(object, {Bind(&survivor, &Actor::Long)});
    // The actor that would log "dead" sits on the destroyed object, so it is not resumed, while
    // the survivor's wait ends early and logs "caller".
    actor.Await(PromiseAll(object, {Bind(&actor, &Actor::Long)}), "dead").Forget();
    object.DestroyImmediately();
    app.Run(3);
    EXPECT_THAT(trace, ElementsAre("caller"));
    // The join ends with its object, and the survivor's nap inside it is stopped too, as the trace
    // has no "nap 2".
    EXPECT_TRUE(join.IsCompleted());
    EXPECT_EQ(FlowCount(), 0u);
}

TEST_F(PromiseTest, Joins) {
    // Kept in variables because the races below return the winning function, which is then
    // compared with these.
    const PromiseFunction quick = Bind(&actor, &Actor::Short), slow = Bind(&actor, &Actor::Long),
                          instant = Bind(&actor, &Actor::Instant);
    actor.Await(PromiseAll(object, {slow, instant, quick}), "all").Forget();
    app.Run(3);
    // The exchange also empties the trace for the next part.
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("nap 1", "nap 2", "all"));

    const auto race = PromiseAnyWithCancelOthers(object, {slow, quick});
    app.Run(3);
    EXPECT_TRUE(race.GetResult() == quick);
    // The slow nap was cancelled when the quick one won, so nothing is logged at 2 seconds.
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("nap 1"));

    // Decided during the call by the instant one. This join does not cancel the others, so the
    // slow nap still logs afterwards.
    EXPECT_TRUE(PromiseAny(object, {instant, slow}).GetResult() == instant);
    app.Run(3);
    EXPECT_THAT(trace, ElementsAre("nap 2"));
}

TEST_F(PromiseTest, TheTimelineCountsTicksAndFiresLastPostedFirst) {
    EXPECT_EQ(CurrentTime::FromSeconds(0.5f), 32768u);
    // A second has 65536 ticks, and 0.3 * 65536 = 19660.8 is cut, not rounded.
    EXPECT_EQ(CurrentTime::FromSeconds(0.3f), 19660u);

    const Promise<> second = Timeline::Delay(1);
    actor.Nap(0).Forget();
    // The exception is reported once and does not keep the other delays from firing.
    Timeline::PostDelayed(0, [] { throw InvalidOperationError("once"); });
    Timeline::PostDelayed(1, [&] { trace.push_back("cancelled"); }).Cancel();
    // Posted after the nap of 0 and logged before it; a negative delay is accepted and fires like
    // one already due.
    actor.Nap(-1).Forget();
    actor.Await(Promise<>::Yield(), "yield").Forget();
    app.Step(60);
    EXPECT_THAT(trace, ElementsAre("nap -1", "nap 0", "yield"));
    EXPECT_THAT(app.TakeErrors(), ElementsAre("once"));
    // A delay of one second is still open after 60 steps and completes with the next.
    EXPECT_FALSE(second.IsCompleted());
    app.Step();
    EXPECT_TRUE(second.IsCompleted());

    // At scale 0 game time stands still, so only the delay that asks for unscaled time can finish.
    Time::SetScale(0);
    const Promise<> scaled = Timeline::Delay(0.1f), unscaled = Timeline::Delay(0.1f, true);
    app.Run(1);
    EXPECT_TRUE(!scaled.IsCompleted() && unscaled.IsCompleted());
    // 3 names no update mode, and the cast lets it through, so the check has to happen at run
    // time.
    EXPECT_THROW(Timeline::Post(TimeLineUpdateMode(3), {}), ArgumentOutOfRangeError);
}

/// Does random things to random others between random waits.
class Meddler : public Component {
public:
    Promise<> Meddle(int depth) {
        Random& random = Random::Shared();
        for (int step = 0; step < 4; ++step) {
            co_await Timeline::SkipFrames(random.Range(0, 4));
            // Any meddler may have destroyed this one during the wait, in which case the coroutine
            // must not have been resumed at all.
            const Ref<Meddler> self = this;
            EXPECT_TRUE(self && !IsEnding());
            // Looked up again after each wait, since pointers from an earlier step may be dead.
            // This meddler is still alive, so the list is not empty.
            const std::vector<Meddler*> all = World::Current().FindAll<Meddler>();
            Meddler& other = *all[size_t(random.Range(0, int(all.size())))];
            const PromiseFunction deeper = Bind(&other, [&other, depth] { return other.Meddle(depth + 1); });
            // Cases 0 to 4 start another Meddle one level deeper. From depth 3 on the range begins
            // at 5, which leaves cancelling and destroying, so the recursion ends.
            switch (random.Range(depth < 3 ? 0 : 5, 9)) {
                case 0: co_await deeper(); break;
                case 1: RunPromise(Object(), deeper); break;
                case 2: RunPromise(other, deeper); break;
                case 3: co_await PromiseAll(other.Object(), {deeper}); break;
                case 4:
                    co_await PromiseAnyWithCancelOthers(Object(), {deeper, [] { return Timeline::Delay(0.1f); }});
                    break;
                case 5: CancelAllPromises(other.Object()); break;
                case 6: CancelAllPromises(other); break;
                case 7: other.Object().Destroy(); break;
                // The other may be this very meddler, whose coroutine then loses its owner while
                // it is running.
                default: other.Object().DestroyImmediately();
            }
        }
    }
};

TEST(PromiseStressTest, RandomStartsStopsAndDestructionsLeaveNothingBehind) {
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        // Each seed gets an app of its own, so a failing sequence can be repeated from its seed.
        TestApp app(RegisterCore, {.seed = seed});
        for (int frame = 0; frame < 300; ++frame) {
            Meddler& meddler = SceneObject::Create("Meddler").Add<Meddler>();
            RunPromise(meddler.Object(), Bind(&meddler, &Meddler::Meddle), 0);
            app.Step();
            // Frames 99, 199 and 299 load an empty scene in the middle of it all. The last load
            // follows the final start directly, so the single step after the loop has to clear
            // every flow.
            if (frame % 100 == 99)
                app.Load("{}");
        }
        app.Step();
        EXPECT_EQ(app->Get<Flows>().Count(), 0u);
    }
}

} // namespace
} // namespace Ruridid
