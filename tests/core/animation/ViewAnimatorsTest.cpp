#include "core/animation/ViewAnimators.h"
#include "core/Core.h"
#include "core/animation/AnimatorExtension.h"
#include "core/animation/AnimatorTuning.h"
#include "core/animation/StateAnimator.h"
#include "engine/animation/Director.h"
#include "engine/base/Errors.h"
#include "support/TestApp.h"

namespace Ruridid {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Mood { None, Glad, Sad };
BOOST_DESCRIBE_ENUM(Mood, None, Glad, Sad)
using MoodAnimator = StateAnimator<Mood>;

struct ViewAnimatorsTest : testing::Test {
    Animator& Load(const std::string& components) {
        app.Load("children: {View: {" + components + "}}");
        return Get<Animator>();
    }
    template <class T>
    T& Get() {
        return app.Get<T>("View");
    }
    bool Finishes(const Promise<>& promise) {
        return app.RunUntil([&] { return promise.IsCompleted(); }, 2);
    }

    TestApp app{[](Registry& registry) {
        RegisterCore(registry);
        registry.AddAs<MoodAnimator>("MoodAnimator");
    }};
};

TEST_F(ViewAnimatorsTest, TheThreeWaitsDifferOnAStateThatIsCurrent) {
    Animator& animator = Load("Animator: {states: {Door.A: {}, B: {trigger: Go, next: Door.A}}}");
    app.Step();
    std::string order;
    const auto note = [&](Promise<> promise, char name) { promise.FinishEvent() += [&order, name] { order += name; }; };
    note(WaitStateAsync(animator, "A"), 's');
    note(WaitStateEnterAsync(animator, "Base.Door.A"), 'e');
    note(WaitStateFinishAsync(animator, "B"), 'b');
    note(WaitStateFinishAsync(animator, "A"), 'a');
    app.Step(3);
    EXPECT_EQ(order, "s");
    animator.SetTrigger("Go");
    app.Step(2);
    EXPECT_EQ(order, "sabe") << "the later wait completes first";
    EXPECT_FALSE(Get<TovuAsyncAnimatorProxy>().IsEnabled());
    EXPECT_THROW((void)WaitStateAsync(animator, "C"), ArgumentError);
    EXPECT_THROW((void)WaitStateAsync(animator, "A", 1), ArgumentError);
}

TEST_F(ViewAnimatorsTest, SetTriggerAsyncOutlastsTwoStatesEvenWhenTheFirstIsLeftAtOnce) {
    Animator& animator = Load("Animator: {use: animators/shake}");
    app.Step(2);
    const Promise<> run = SetTriggerAsync(animator, "Run");
    app.Step(5);
    EXPECT_FALSE(run.IsCompleted());
    EXPECT_TRUE(Finishes(run));
}

TEST_F(ViewAnimatorsTest, AWaitStandsStillOnAnInactiveObjectAndNeverEndsOnADestroyedOne) {
    Animator& animator = Load("Animator: {use: animators/pop-visible}, BoolAnimator: {}, active: false");
    const Promise<> shown = Get<BoolAnimator>().SetValueAsync(true);
    EXPECT_FALSE(Finishes(shown));
    animator.Object().SetActive(true);
    EXPECT_TRUE(Finishes(shown));
    EXPECT_EQ(animator.Object().LocalScale(), Vec3(1));

    const Promise<> hidden = Get<BoolAnimator>().SetValueAsync(false);
    animator.Object().Destroy();
    EXPECT_FALSE(Finishes(hidden));
}

TEST_F(ViewAnimatorsTest, ShowingAndOneShotsShareAnObjectInEitherWay) {
    for (const std::string controller : {"use: [animators/pop-visible, animators/bounce]",
                                         "use: animators/pop-visible, layers: [{use: animators/bounce}]"}) {
        Animator& animator = Load("Animator: {" + controller + "}, BoolAnimator: {}, TriggerAnimator: {}");
        Get<BoolAnimator>().SetValueImmediately(true);
        const Promise<> run = Get<TriggerAnimator>().RunAsync();
        app.Step(10);
        EXPECT_FALSE(run.IsCompleted());
        EXPECT_TRUE(Finishes(run));
        EXPECT_TRUE(Finishes(Get<BoolAnimator>().SetValueAsync(true)));
        EXPECT_TRUE(Finishes(Get<BoolAnimator>().SetValueAsync(false)));
        EXPECT_EQ(animator.Object().LocalScale().x, 0);
    }
}

TEST_F(ViewAnimatorsTest, TheLastValueIsAlwaysReachedHoweverItWasToggled) {
    Animator& animator = Load("Animator: {use: [animators/slide-visible, animators/jump]}, BoolAnimator: {}");
    BoolAnimator& visible = Get<BoolAnimator>();
    Random random(3);
    for (int round = 0; round < 300; ++round) {
        for (int i = random.Range(1, 6); i > 0; --i) {
            const bool value = random.Range(0, 2) == 1;
            switch (random.Range(0, 5)) {
                case 0: visible.SetValueImmediately(value); break;
                case 1: animator.SetTrigger("Run"); break;
                case 2: animator.Object().SetActive(value); break;
                default: visible.SetValue(value);
            }
            app.Step(random.Range(0, 3) * random.Range(0, 12));
        }
        animator.Object().SetActive(true);
        const bool value = random.Range(0, 2) == 1;
        ASSERT_TRUE(Finishes(visible.SetValueAsync(value))) << round;
        app.Run(1.5f);
        ASSERT_EQ(animator.Object().LocalPosition(), Vec3(0, value ? 0 : -10, 0)) << round;
    }
}

TEST_F(ViewAnimatorsTest, ATriggerComponentFollowsItsEnabledState) {
    Load("Animator: {use: animators/fade-visible}, BoolAnimator: {}, BoolAnimatorTrigger: {}");
    EXPECT_TRUE(Get<BoolAnimator>().BoolValue());
    app.Object("View").SetActive(false);
    EXPECT_FALSE(Get<BoolAnimator>().BoolValue());
    app.Object("View").SetActive(true);
}

TEST_F(ViewAnimatorsTest, AMissingStateOrParameterIsALoadError) {
    const std::pair<const char*, const char*> cases[] = {
        {"BoolAnimator: {_trueState: Open}, Animator: {use: animators/pop-visible}", "no state 'Open'"},
        {"TriggerAnimator: {}, Animator: {use: animators/pop-visible}", "no parameter 'Run'"},
        {"MoodAnimator: {_stateInfos: [[Glad, Glad, 1]]}, Animator: {use: animators/state-index}", "no state 'Glad'"},
        {"StateIndexAnimator: {}", "Animator"},
    };
    for (const auto& [components, complaint] : cases)
        EXPECT_THAT([&] { Load(components); }, ThrowsMessage<ContentError>(HasSubstr(complaint)));
}

TEST_F(ViewAnimatorsTest, AnIndexIsAnnouncedOnlyWhenItChanges) {
    Animator& animator =
        Load("Animator: {use: animators/state-index}, StateIndexAnimator: {}, children: {A: {}, B: {}}");
    std::vector<int> heard;
    StateIndexAnimator& index = Get<StateIndexAnimator>();
    index.stateIndexChanged +=
        [&](StateIndexAnimator&, StateIndexChangedArgs args) { heard.push_back(args.stateIndex); };
    index.SetStateIndex(1);
    index.SetStateIndex(1);
    app.Step(2);
    EXPECT_TRUE(!app.Object("A").IsActive() && app.Object("B").IsActive());
    index.SetStateImmediately(1, "State5");
    EXPECT_EQ(animator.GetCurrentStateName(), "State5");
    EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(ViewAnimatorsTest, AStateTableTakesItsFirstMatchAndIgnoresWhatItLacks) {
    Animator& animator = Load("Animator: {use: animators/state-index}, "
                              "MoodAnimator: {_stateInfos: [[Glad, State3, 3], [Glad, State4, 4], [None, State3, 3]]}");
    std::vector<Mood> heard;
    MoodAnimator& mood = Get<MoodAnimator>();
    mood.stateChanged += [&](Component&, StateChangedArgs<Mood> args) { heard.push_back(args.state); };
    EXPECT_EQ(mood.GetState(), Mood::None);
    mood.SetState(Mood::Sad);
    mood.SetStateImmediately(Mood::Glad);
    mood.SetState(Mood::Glad);
    EXPECT_EQ(animator.GetCurrentStateName(), "State3");
    EXPECT_THAT(heard, ElementsAre(Mood::Glad));

    Load("Animator: {states: {None: {}, Sad: {index: 2}}}, MoodAnimator: {}");
    Get<MoodAnimator>().SetState(Mood::Sad);
    EXPECT_TRUE(Finishes(WaitStateAsync(Get<Animator>(), "Sad")));
}

TEST_F(ViewAnimatorsTest, PlayAsyncEndsWithTheDirectorWhichOutlivesATerminatedWait) {
    app.Load("children: {View: {Director: {clip: {seconds: 0.5, x: 3}}}}");
    PlayAsync(Get<Director>()).Terminate();
    EXPECT_TRUE(Get<Director>().IsPlaying());
    EXPECT_TRUE(Finishes(PlayAsync(Get<Director>())));
    EXPECT_EQ(app.Object("View").LocalPosition().x, 3);
    EXPECT_FALSE(Get<Director>().stopped.HasHandlers());
}

TEST_F(ViewAnimatorsTest, TuningComponentsSetOffsetsSpeedAndEnabledState) {
    const std::string idle = "Animator: {states: {Idle: {loop: true, seconds: 1, phase: IdleCycleOffset}}}";
    Animator& animator = Load(idle + ", AnimatorIdleOffset: {_idleCycleOffset: 0.25}, RandomAnimatorSpeed: [[2, 3]], " +
                              "AnimatorEnableTrigger: {}, AnimatorsRandomIdleOffset: {_animators: [A, B]}, " +
                              "children: {A: {" + idle + "}, B: {" + idle + "}}");
    app.Step();
    EXPECT_EQ(animator.GetFloat("IdleCycleOffset"), 0.25f);
    EXPECT_GE(animator.GetSpeed(), 2);
    EXPECT_NE(app.Get<Animator>("A").GetFloat("IdleCycleOffset"), app.Get<Animator>("B").GetFloat("IdleCycleOffset"));
    Get<AnimatorEnableTrigger>().SetEnabled(false);
    EXPECT_FALSE(animator.IsEnabled());
}

} // namespace
} // namespace Ruridid
