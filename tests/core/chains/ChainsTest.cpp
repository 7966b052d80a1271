#include "core/Core.h"
#include "core/chains/PellowSynchronizationContext.h"
#include "core/chains/Planner.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Errors.h"
#include "support/TestApp.h"

namespace Ruridid {
namespace {

struct ChainsTest : testing::Test {
    Action Note(char letter) {
        return [this, letter] { heard += letter; };
    }

    TestApp app{RegisterCore};
    std::string heard;
};

Promise<> Await(AsyncChain::Ptr chain, Action then) {
    co_await chain;
    then();
}

TEST_F(ChainsTest, InstantStepsShareAFrameAndAJoinedStepWaitsForItsSlowest) {
    const auto chain =
        Planner::Chain()
            ->AddAction(Note('a'))
            ->AddAction([this](char letter) { Planner::Chain()->AddAction(Note(letter)); }, std::tuple('b'))
            ->AddTimeout(1)
            ->JoinTimeout(2)
            ->AddAction(Note('c'));
    Await(chain, Note('!')).Forget();
    app.Step();
    EXPECT_EQ(heard, "ab");
    app.Run(1.9f);
    EXPECT_EQ(heard, "ab");
    app.Run(0.2f);
    EXPECT_EQ(heard, "abc!");
}

TEST_F(ChainsTest, EveryKindOfStepIsWaitedFor) {
    SceneObject& object = SceneObject::Create("Moved");
    const TaskCompletionSource<> work;
    int polls = 0;
    const auto chain = Planner::Chain()
                           ->AddTween([&](float x) { return Tween::MoveX(object, x, 0.2f); }, 4.f)
                           ->AddFunc([] { return AsyncStatePtr(); })
                           ->AddAwait([&](int count, AsyncStateInfo& info) { info.isComplete = ++polls == count; }, 3)
                           ->AddChain(AsAsync(WaitForEndOfFrame()))
                           ->AddAction([&] { heard += object.Position().x == 4 && polls == 3 ? 'y' : 'n'; })
                           ->AddTask([&] { return work.task; })
                           ->AddAsyncOperation([] { return World::Current().LoadSceneAsync("empty"); });
    Assets::Current().Provide("scenes/empty.yaml", "{}");
    app.Run(1);
    EXPECT_EQ(heard, "y");
    EXPECT_TRUE(chain->ToCoroutine()());
    work.SetResult({});
    EXPECT_TRUE(app.RunUntil([&] { return chain->isComplete; }, 1));
    EXPECT_EQ(World::Current().SceneName(), "empty");
}

TEST_F(ChainsTest, AFailingStepEndsTheChainWhichStillCompletes) {
    const auto chain = Planner::Chain()->WithId("intro");
    chain->AddAwait([](AsyncStateInfo&) { throw ArgumentError("broken"); })->AddAction(Note('a'));
    chain->onComplete += Note('!');
    app.Step(3);
    EXPECT_EQ(heard, "!");
    EXPECT_EQ(app.TakeErrors().size(), 1u);
    EXPECT_THAT(app.log, testing::Contains(testing::HasSubstr("Cain 'intro' finished terminated with exception")));
}

TEST_F(ChainsTest, TerminationRunsOnlyCleanUpActionsAndSparesLoading) {
    Planner::Chain()->AddNever()->AddAction(Note('a'))->AddAction(Note('b'), CommandAttributes::InvokeOnTerminate);
    AsLoading(Planner::Timeout(0.1f))->AddAction(Note('l'));
    const auto own = Planner::Chain();
    own->AddAction([chain = own.get()] { chain->Terminate(); })->JoinTimeout(5)->AddAction(Note('x'));
    const auto awaited = Planner::Timeout(0.1f)->SetLoadingLayer()->AddAction(Note('y'));
    Await(awaited, Note('z')).Terminate();
    app.Step();
    EXPECT_TRUE(own->isComplete);
    Planner::TerminateAll();
    app.Run(1);
    EXPECT_EQ(heard, "bl");
}

TEST_F(ChainsTest, TheCutSceneLayerPausesAndAnnouncesItself) {
    Planner::OnStartCutScene() += Note('<');
    Planner::OnFinishCutScene() += Note('>');
    Planner::Timeout(0.1f)->AsCutScene()->AddAction(Note('c'));
    Planner::Empty()->AsCutScene();
    Planner::Timeout(0.5f)->AddAction(Note('g'));
    Planner::PauseCutScene();
    app.Run(1);
    Planner::ResumeCutScene();
    app.Run(1);
    EXPECT_EQ(heard, "<gc>");
}

TEST_F(ChainsTest, AOneShotLastsAsLongAsItsSoundAndStopsItWhenTerminated) {
    AudioSource& source = SceneObject::Create("Speaker").Add<AudioSource>();
    const auto clip = Assets::Current().Load<AudioClip>("sfx/fanfare");
    const AsyncStatePtr whole = PlayOneShotAsync(source, clip, 1);
    app.Run(clip->Seconds() / 2);
    EXPECT_FALSE(whole->isComplete);
    app.Run(clip->Seconds());
    EXPECT_TRUE(whole->isComplete);

    const AsyncStatePtr cut = PlayOneShotAsync(source, clip, 1);
    app.Step(2);
    cut->Terminate();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(ChainsTest, TheContextDrainsOneBatchAFrameAndDropsWorkWhilePaused) {
    PellowSynchronizationContext context(std::this_thread::get_id());
    context.Post([&] { context.Post(Note('c')); });
    const auto copy = context.CreateCopy();
    std::jthread([&] { copy->Post(Note('b')); }).join();
    context.Send(Note('a'));
    app.Step();
    EXPECT_EQ(heard, "ab");
    context.Pause();
    context.Post(Note('x'));
    context.Send(Note('x'));
    app.Step();
    context.Resume();
    app.Step();
    EXPECT_EQ(heard, "abc");
}

TEST_F(ChainsTest, ASenderOnAnotherThreadIsReleasedWhenItsWorkFailsOrIsCleared) {
    PellowSynchronizationContext context(std::this_thread::get_id());
    for (const bool clear : {false, true}) {
        const auto sender =
            std::async(std::launch::async, [&] { context.Send([] { throw ArgumentError("broken"); }); });
        while (sender.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
            clear ? context.Clear() : app.Step();
        EXPECT_EQ(app.TakeErrors().size(), clear ? 0u : 1u);
    }
}

} // namespace
} // namespace Ruridid
