/*
 * Plays animations written as YAML on small scenes and compares the resulting positions, angles,
 * colours, calls and state names with values worked out by hand. Most tests go through Load, which
 * builds one Toy with an Arm and a Leg, keeps references to its parts and steps one frame, so the
 * controller is already in its first state when a test sets parameters. Frames then moves time on
 * in exact steps, and Visited records which states were current on the way. Puppet is the target
 * for tracks and method calls, and it logs the calls in one string so that their order shows.
 * Tests that load another scene through app leave toy, animator and puppet alone, since only Load
 * fills them.
 */
#include "engine/animation/Animator.h"
#include "engine/Engine.h"
#include "engine/animation/Director.h"
#include "engine/animation/Idle.h"
#include "engine/animation/StepList.h"
#include "engine/animation/Tween.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Errors.h"
#include "engine/input/Input.h"
#include "engine/render/DrawScope.h"
#include "engine/ui/Image.h"
#include "support/TestApp.h"

namespace Ruridid {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Puppet : public Component {
public:
    void Say(const std::string& word) { said += word; }
    void Nod() { said += '.'; }
    // Reached from a state's call list, so Play is entered while the Animator is still busy with
    // its own step. It works on the Toy only, as the Arm's Puppet has no Animator beside it.
    void GoHome() { Object().Get<Animator>().Play("Idle"); }

    float amount = 0;
    Color color;
    std::string image = "authored", said;

    // Controllers name members as text, so a field must be listed here to be animated and a method
    // to be called; an unlisted name such as Sing is a load error. The log said is left out
    // because only the tests read it.
    BOOST_DESCRIBE_CLASS(Puppet, (Component), (amount, color, image, Say, Nod, GoHome), (), ())
};

struct AnimatorTest : testing::Test {
    /// Loads one object with this controller, and shows its first frame.
    void Load(const std::string& controller, const std::string& component = "Animator") {
        // The component under test must stay on the sixth line of this text, because the fault
        // cases expect ".yaml:6" in their messages. Doubled braces come out of Format as single
        // ones.
        app.Load(Format("children:\n  Toy:\n    at: [1, 2]\n    scale: 2\n    Puppet: {{}}\n    {0}: {1}\n"
                        "    children: {{Arm: {{Puppet: {{}}}}, Leg: {{}}}}",
                        component, controller));
        toy = app.Object("Toy");
        // Find rather than Get, because the component may be a Director or an Idle instead of an
        // Animator. State and Visited are of use only when there is an Animator.
        animator = toy->Find<Animator>();
        puppet = toy->Get<Puppet>();
        // This frame shows an Animator's first state at its time 0, so n more frames bring that
        // state to n/32 s. An Idle has already moved on by 1/32 s after it.
        Frames(1);
    }
    /// Frames of 1/32 s add up without rounding.
    void Frames(int count) {
        while (count-- > 0)
            app->Step(1.f / 32);
    }
    /// The states that are current in the next frames, without repeats.
    std::vector<std::string> Visited(int frames) {
        // Only neighbours are compared, so a state that is left and entered again appears twice.
        // The name is read after each step, and the state that was current before the call is not
        // recorded unless it still is after the first frame.
        std::vector<std::string> names;
        while (frames-- > 0) {
            Frames(1);
            if (names.empty() || names.back() != State())
                names.push_back(State());
        }
        return names;
    }
    const std::string& State() const { return animator->GetCurrentStateName(); }
    Vec2 At() const { return toy->LocalPosition(); }

    TestApp app{[](Registry& registry) {
        RegisterEngine(registry);
        registry.Add<Puppet>();
    }};
    Ref<SceneObject> toy;
    Ref<Animator> animator;
    Ref<Puppet> puppet;
};

// What a closed page holds need not be decoded before it opens; the animator tells which pages start closed.
TEST_F(AnimatorTest, TellsBeforeItPlaysWhatItsFirstStateHides) {
    app.Load(R"(
children:
  Toy:
    Animator:
      states:
        Closed: {Page.fade: 0, Shelf.active: false, fade: 1, Page/Picture.fade: 0.2}
        Open: {Page.fade: 1, Other.fade: 0}
    children: {Page: {children: {Picture: {}}}, Shelf: {}, Other: {}}
  Rising: {Animator: {states: {In: {seconds: 1, fade: 0 > 1}}}}
  Slow: {Animator: {states: {Closing: {seconds: 1, fade: 0}}}})");
    // No frame is stepped before this is asked, so the answer comes from the controller's data and
    // not from what a step has written.
    const auto hidden = [&](const char* name) {
        std::vector<std::string> names;
        for (const SceneObject* object : app.Get<Animator>(name).HiddenAtStart())
            names.push_back(object->Name());
        return names;
    };
    // Picture is only dimmed to 0.2, and Other is faded out by the second state, so neither counts
    // as hidden at the start.
    EXPECT_THAT(hidden("Toy"), testing::UnorderedElementsAre("Page", "Shelf"));
    EXPECT_THAT(hidden("Rising"), ElementsAre("Rising"));
    // A single value is reached from the present one over the state's second, so Closing begins
    // visible. Rising spells out 0 > 1 and therefore begins at nothing.
    EXPECT_THAT(hidden("Slow"), testing::IsEmpty());
}

TEST_F(AnimatorTest, DrivesEveryKindOfPropertyAndEndsOnTheLastKeys) {
    Load(R"({states: {Go: {seconds: 1, ease: linear, x: [[0, 0], [100%, 0.3]], Arm.rotation: 0 > 720, fade: 0.5,
        color: black, alpha: 1 > 0, Arm.Puppet.amount: 4, image: a > b, Leg.active: [[0.75, false]],
        Puppet.enabled: false}}})");
    EXPECT_EQ(puppet->image, "a");
    EXPECT_FALSE(puppet->IsEnabled());
    // Half of the one second: x is half of 0.3, the angle half of 720, and amount half of the way
    // from its own 0 to 4. The text cannot be blended and has switched to its second value, while
    // Leg waits for its key at 0.75.
    Frames(16);
    EXPECT_EQ(At(), Vec2(0.15f, 2));
    EXPECT_EQ(app.Object("Arm").LocalAngle(), 360);
    EXPECT_EQ(app.Get<Puppet>("Arm").amount, 2);
    EXPECT_EQ(puppet->color, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(puppet->image, "b");
    EXPECT_TRUE(app.Object("Leg").IsActive());
    app.Run(1);
    EXPECT_EQ(At(), Vec2(0.3f, 2));
    EXPECT_EQ(toy->Get<AlphaGroup>().alpha, 0.5f);
    EXPECT_FALSE(app.Object("Leg").IsActive());

    // A value written by code after the end must survive further frames; a state that went on
    // writing would turn it back to clear black.
    puppet->color = {};
    Frames(2);
    EXPECT_EQ(puppet->color, Color()) << "an ended state writes no more";
}

TEST_F(AnimatorTest, RelativeTracksRideOnCodeTweensAndOtherLayers) {
    Load(R"({states: {Up: {seconds: 1, ease: linear, dy: 0 > 4 > 0, zoom: 0.5}},
             layers: [{states: {Big: {zoom: 3, dy: 10}}}]})");
    Tween::MoveLocal(*toy, Vec2(5, 6), 1).SetEase(Ease::Linear);
    // One frame lets the tween and the tracks write together. The tween is then killed and the
    // place set by hand, which becomes the new base for the relative tracks.
    Frames(1);
    Tween::KillAll(*toy);
    toy->SetLocalPosition(Vec2(7, -1));
    Frames(15);
    // The base -1, plus 4 from the peak of Up at half time, plus 10 from the second layer, gives
    // 13. At the end of Up its share is 0 again, which leaves 9.
    EXPECT_EQ(At(), Vec2(7, 13));
    Frames(16);
    EXPECT_EQ(At(), Vec2(7, 9));
    // Zooms multiply with each other and with the authored scale: 2 * 0.5 * 3 = 3. Depth is not
    // zoomed and stays 2.
    EXPECT_EQ(toy->LocalScale(), Vec3(3, 3, 2));
}

TEST_F(AnimatorTest, TakesOneTransitionAFrameAndKeepsATriggerUntilThen) {
    Load(R"({states: {A: {to: {B: Go}}, B: {next: C}, C: {seconds: 1, to: {D: {trigger: Knock, exit: 0.5}}},
                      D: {to: {A: trigger Knock and Count >= 0}}}})");
    // Both are set before a step, but the way out of A needs only Go. Knock has to stay pending
    // through B and the first half of C until a transition asks for it.
    animator->SetTrigger("Knock");
    animator->SetBool("Go", true);
    // B gets one frame and C the other sixteen; the exit at half of C's second is taken in the
    // next frame.
    EXPECT_THAT(Visited(17), ElementsAre("B", "C"));
    // Going from C to D uses Knock up. Were it still set, D would go on to A within these five
    // frames.
    EXPECT_THAT(Visited(5), ElementsAre("D"));
    animator->Play("B");
    EXPECT_THAT(Visited(2), ElementsAre("B", "C"));
    EXPECT_THROW(animator->SetBool("Typo", true), ArgumentError);
    EXPECT_THROW(animator->Play("Typo"), ArgumentError);
}

TEST_F(AnimatorTest, TheOldStateStaysCurrentThroughACrossFade) {
    Load("{states: {A: {x: 0}, B: {index: 1, blend: 0.5, x: 8}}}");
    animator->SetInteger("StateIndex", 1);
    // The first of these frames starts the blend at weight 0 and the other eight cover 0.25 s of
    // its 0.5 s, so x is halfway from 0 to 8.
    Frames(9);
    EXPECT_EQ(At().x, 4);
    EXPECT_TRUE(animator->GetCurrentState().IsName("Base.A"));
    Frames(8);
    EXPECT_EQ(State(), "B");
}

TEST_F(AnimatorTest, ACutOffRelativeTrackReturnsAndRestPutsBackTheRest) {
    Load(R"({states: {Idle: {loop: true, seconds: 1, turn: 0 > 20 > 0}, Home: {index: 2, rest: true},
                      Away: {index: 1, x: 9, image: other, child: 1}}})");
    // Half a second into the loop the turn stands at its peak of 20 degrees, so leaving now would
    // strand the object there if the relative share were not taken back.
    Frames(16);
    animator->SetInteger("StateIndex", 1);
    Frames(8);
    EXPECT_EQ(toy->LocalAngle(), 0);
    // Away shows the child at index 1, which is Leg, and so switches off Arm at index 0.
    EXPECT_FALSE(app.Object("Arm").IsActive());
    // Home has no tracks of its own; rest brings x, the image and the children that Away changed
    // back to their authored values.
    animator->SetInteger("StateIndex", 2);
    Frames(8);
    EXPECT_EQ(At().x, 1);
    EXPECT_EQ(puppet->image, "authored");
    EXPECT_TRUE(app.Object("Arm").IsActive());
}

TEST_F(AnimatorTest, SpeedAndPhaseComeFromParametersAndSpeedZeroHoldsAPose) {
    Load(R"({states: {Spin: {loop: true, seconds: 1, ease: linear, speed: Speed, phase: Offset, x: 0 > 32},
                      Slide: {seconds: 2, ease: linear, y: 0 > 8}}})");
    animator->SetFloat("Speed", -1);
    animator->SetFloat("Offset", 0.5f);
    Frames(20);
    // Twenty frames backwards give -0.625, and the phase adds 0.5. The result -0.125 wraps round
    // to 0.875 of the loop, and 0.875 * 32 = 28.
    EXPECT_EQ(At().x, 28);

    animator->SetSpeed(0);
    // The last argument is a share of the state's length, not seconds: 0.25 of two seconds. With
    // speed 0 the pose at that point is still shown, y = 8 * 0.25 = 2, and stays.
    animator->Play("Slide", 0, 0.25f);
    Frames(5);
    EXPECT_EQ(At().y, 2);
    EXPECT_EQ(animator->GetCurrentState().normalizedTime, 0.25f);
    EXPECT_EQ(animator->GetCurrentState().length, 2);
}

TEST_F(AnimatorTest, CallsMethodsOncePerPassAndSurvivesThemChangingState) {
    Load(R"({states: {Talk: {loop: true, seconds: 0.5, call: {0: Nod, 0.25: Puppet.Say hi}},
                      Leave: {trigger: Leave, seconds: 1, call: {0.1: GoHome}, next: Talk}, Idle: {}}})");
    // Load's frame made the call at 0. These frames end at 31/32 s, just before a third pass would
    // begin at 1 s, so two passes leave two calls of each method.
    Frames(31);
    EXPECT_EQ(puppet->said, ".hi.hi");
    animator->SetTrigger("Leave");
    // GoHome picks Idle from inside Leave's own step, and that choice must win over Leave's next,
    // which would lead to Talk.
    EXPECT_THAT(Visited(64), ElementsAre("Leave", "Idle"));
}

TEST_F(AnimatorTest, StartsOverWhenReactivatedAndCopiesRunOnTheirOwn) {
    Load("{states: {Idle: {}, Gone: {trigger: Go, zoom: 0, Leg.active: false}}}");
    SceneObject& copy = toy->Instantiate(*toy->Parent());
    animator->SetTrigger("Go");
    Frames(2);
    EXPECT_EQ(toy->LocalScale().x, 0);
    EXPECT_TRUE(copy.FindChild("Leg")->IsActive());

    // This trigger is still pending when the object is switched off. It must be dropped with the
    // rest of the state, or Idle would go straight to Gone again.
    animator->SetTrigger("Go");
    toy->SetActive(false);
    toy->SetActive(true);
    EXPECT_THAT(Visited(3), ElementsAre("Idle"));
    EXPECT_EQ(toy->LocalScale().x, 2);

    // Gone also drives Leg. With that target destroyed, its track must be passed over while the
    // zoom on the object itself still runs.
    copy.FindChild("Leg")->DestroyImmediately();
    copy.Get<Animator>().SetTrigger("Go");
    Frames(3);
    EXPECT_EQ(copy.LocalScale().x, 0);
}

TEST_F(AnimatorTest, SwapsPicturesPlaysSoundsAndLetsThePointerThroughWhenFadedOut) {
    app.Load(R"(children:
  Ui:
    Canvas: {}
    UiRaycaster: {}
    children:
      Popup:
        Image: ui/star-empty
        Animator: {use: animators/dialog, states: {Visible: {image: ui/star, sound: sfx/pop}}})");
    int sounds = 0;
    AudioMixer::Current().started += Bind(&app.Object("Ui"), [&] { ++sounds; });
    Frames(1);
    // In its first state the dialog is faded out, and a picture that cannot be seen must not catch
    // the pointer.
    EXPECT_FALSE(app->Get<Input>().HitAt({640, 360}));
    app.Get<Animator>("Popup").SetBool("Visible", true);
    Frames(32);
    EXPECT_TRUE(app->Get<Input>().HitAt({640, 360}));
    EXPECT_EQ(app.Get<Image>("Popup").image, Assets::Current().Load<Picture>("ui/star"));
    EXPECT_EQ(sounds, 1);
}

TEST_F(AnimatorTest, AVoiceCueThatComesRoundAgainStartsItsLineOverWhileEffectsOverlap) {
    Assets::Current().Provide("voice/hello.ogg", "", {{"seconds", "1"}});
    Assets::Current().Provide("sfx/tick.wav", "", {{"seconds", "1"}});
    Load("{states: {Idle: {}, Shown: {trigger: Show, sound: {0: sfx/tick, 0.01: voice/hello}, seconds: 0.1, next: "
         "Idle}}}");
    const auto heard = [](AudioGroup group) {
        return std::ranges::count(AudioMixer::Current().Playing(), group, &PlayingSound::group);
    };
    animator->SetTrigger("Show");
    // Ten frames take Shown past its 0.1 s and back to Idle, so the second trigger enters it
    // afresh. The sounds last one second, so those of the first round are still playing then.
    Frames(10);
    animator->SetTrigger("Show");
    Frames(3);
    EXPECT_EQ(heard(AudioGroup::Voice), 1);
    EXPECT_EQ(heard(AudioGroup::Fx), 2);
}

// As during a scene switch: the scene comes out of it in the states that its code gave while time stood still.
TEST_F(AnimatorTest, WhileTimeStandsStillItTakesAStateAndShowsItsStartButPlaysNothing) {
    Time::SetScale(0);
    Load(R"({states: {Rest: {}, Marked: {index: 1, x: 5, Leg.active: false, call: Nod, next: Grown},
                      Grown: {seconds: 1, ease: linear, zoom: 1 > 2, call: {0.5: Puppet.Say hi}}}})");
    animator->SetInteger("StateIndex", 1);
    // Marked has no length and would normally lead to Grown at once. It is held back because its
    // call is still owed, while its start values are shown already.
    EXPECT_THAT(Visited(32), ElementsAre("Marked")) << "it went on before the state's call was made";
    EXPECT_EQ(At().x, 5);
    EXPECT_FALSE(app.Object("Leg").IsActive());
    EXPECT_EQ(puppet->said, "");

    Time::SetScale(1);
    // One running frame makes the owed call and moves on to Grown.
    EXPECT_THAT(Visited(1), ElementsAre("Grown"));
    EXPECT_EQ(puppet->said, ".");
    Frames(16);
    Time::SetScale(0);
    Frames(16);
    // Grown stopped at half its second: zoom 1.5 times the authored 2 is 3. The frames with time
    // at rest neither move it nor repeat its call.
    EXPECT_EQ(toy->LocalScale().x, 3);
    EXPECT_EQ(puppet->said, ".hi");
}

TEST_F(AnimatorTest, FaultsAreLoadErrorsWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{A: {Nose.x: 1}}", "no object 'Nose'"},
        {"{A: {secnds: 1}}", "'secnds'"},
        {"{A: {Leg.color: red}}", "'color'"},
        {"{A: {next: B}}", "no state 'B'"},
        {"{A: {call: Sing}}", "'Sing'"},
        {"{A: {x: 0 > 1}}", "`seconds`"},
        {"{A: {zoom: [1, 1.2, 1]}}", "expected 2 numbers"},
        {"{A: {x: [[1, 0], [0, 1]]}}", "order of time"},
        {"{A: {x: [[1, 0, springy]]}}", "'springy'"},
        {"{A: {when: Go is on}}", "no condition"},
        {"{A: {when: Go, trigger: Go}}", "both"},
    };
    // Load itself has to throw, before any frame is stepped, so that a mistake is reported at its
    // place in the data and not when the state is first played.
    for (const auto& [states, complaint] : cases)
        EXPECT_THAT([&] { Load(Format("{{states: {0}}}", states)); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(".yaml:6"), HasSubstr(complaint))));
}

TEST_F(AnimatorTest, EverySharedControllerPlaysAndComesBackToTheAuthoredPose) {
    std::vector<std::string> addresses = Assets::Current().List("animators/");
    // Those in folders belong to one feature and need its objects.
    std::erase_if(addresses, [](const std::string& address) { return std::ranges::count(address, '/') > 1; });
    // Without this an empty listing would skip the loop and pass.
    ASSERT_FALSE(addresses.empty());
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        Load(Format("{{use: {0}}}", address));
        if (animator->HasParameter("Visible")) {
            for (const bool visible : {true, false, true, false}) {
                animator->SetBool("Visible", visible);
                EXPECT_EQ(Visited(48).back(), visible ? "Visible" : "Hidden");
            }
            animator->SetBool("Visible", address.ends_with("-visible.yaml") || address.ends_with("dialog.yaml"));
        } else if (animator->HasParameter("Run")) {
            // The second trigger comes while the first run may still be going. It has to start Run
            // over without showing Idle in between.
            animator->SetTrigger("Run");
            Frames(5);
            animator->SetTrigger("Run");
            EXPECT_THAT(Visited(48), ElementsAre("Run", "Idle"));
        }
        Frames(48);
        EXPECT_EQ(At(), Vec2(1, 2));
        EXPECT_EQ(toy->LocalAngle(), 0);
        if (address != "animators/flash.yaml")
            EXPECT_EQ(toy->LocalScale(), Vec3(2));
    }
}

TEST_F(AnimatorTest, SharedControllersTakeParametersAndCombine) {
    Load("{use: [animators/slide-visible, animators/shake], from: [0, -8], visible: true}");
    EXPECT_EQ(State(), "Visible");
    animator->SetTrigger("Run");
    EXPECT_THAT(Visited(32), ElementsAre("Run", "Visible"));
    animator->SetBool("Visible", false);
    EXPECT_THAT(Visited(32), ElementsAre("Hiding", "Hidden"));
    // The offset from is added to the authored place: 2 - 8 = -6.
    EXPECT_EQ(At(), Vec2(1, -6));

    Load("{use: animators/pop-visible, visible: true, start: Hidden}");
    // start overrides visible for the first state only: Load's frame shows Hidden, and the
    // parameter then leads through Showing.
    EXPECT_THAT(Visited(32), ElementsAre("Showing", "Visible"));
}

// Animators read from the same data share their controller; those given other params must not, and none may move
// another.
TEST_F(AnimatorTest, UsersOfOneControllerKeepTheirOwnParamsAndStates) {
    app.Load("children:\n  Up: {Animator: {use: animators/slide-visible, from: [0, 8]}}\n"
             "  Down: {Animator: {use: animators/slide-visible, from: [0, -8]}}");
    SceneObject& up = app.Object("Up");
    SceneObject& copy = up.Instantiate(*up.Parent());
    Frames(1);
    EXPECT_EQ(Vec2(up.LocalPosition()), Vec2(0, 8));
    EXPECT_EQ(Vec2(app.Object("Down").LocalPosition()), Vec2(0, -8));
    copy.Get<Animator>().SetBool("Visible", true);
    Frames(32);
    EXPECT_EQ(Vec2(copy.LocalPosition()), Vec2(0, 0));
    EXPECT_EQ(Vec2(up.LocalPosition()), Vec2(0, 8));
    EXPECT_EQ(up.Get<Animator>().GetCurrentStateName(), "Hidden");
}

TEST_F(AnimatorTest, ADirectorStopsAtItsEndUnlessItHolds) {
    for (const std::string wrap : {"stop", "hold"}) {
        Load("{clip: {seconds: 0.5, dx: 0 > 3}, wrap: " + wrap + "}", "Director");
        int stops = 0;
        Director& director = toy->Get<Director>();
        director.stopped += [&] { ++stops; };
        director.Play();
        Frames(32);
        EXPECT_EQ(At().x, 4);
        EXPECT_EQ(stops, wrap == "stop");
        // The handler refers to stops, which ends with this round of the loop, while the Director
        // lives on until the next Load.
        director.stopped.Clear();
    }
}

TEST_F(AnimatorTest, IdleMotionIsDrawnButNeverSeenByTweensOrPointerHandlers) {
    Load("{bob: 0.5, sway: 10, pulse: 0.25, seconds: 1, phase: 0}", "Idle");
    Tween::MoveLocalX(*toy, 5, 0.1f);
    Frames(7);
    // With Load's frame this is 0.25 s, a quarter of the period, where the wave is at its peak: y
    // is 2 + 0.5 and the scale 2 * 1.25.
    EXPECT_EQ(At(), Vec2(5, 2.5f));
    EXPECT_EQ(toy->LocalScale().x, 2.5f);
    app->Get<Input>().PointerDown(0, {});
    // Pointer handling takes the idle offsets off first, so code that runs there reads the plain
    // place and angle.
    EXPECT_EQ(At(), Vec2(5, 2));
    EXPECT_EQ(toy->LocalAngle(), 0);
    app->Get<Input>().PointerUp(0, {});

    // Faded to nothing it lays nothing on, and it goes on where it would have been when it shows again.
    AlphaGroup& group = toy->GetOrAdd<AlphaGroup>();
    group.alpha = 0;
    Frames(16);
    EXPECT_EQ(At(), Vec2(5, 2));
    EXPECT_EQ(toy->LocalScale().x, 2);
    group.alpha = 1;
    Frames(16);
    // Forty frames make 1.25 s, a peak again. Had the clock stopped while faded out, it would
    // stand at 0.75 s, in the trough.
    EXPECT_EQ(At(), Vec2(5, 2.5f));

    Load("{drift: -4, wrap: [0, 10], spin: 90}", "Idle");
    Frames(15);
    EXPECT_EQ(toy->LocalAngle(), 45);
    // Half a second of drift leads from 1 to -1, which wraps by the width of 10 to 9.
    EXPECT_EQ(At(), Vec2(9, 2));
}

// Idles are stepped together; one that stops or goes leaves the others as they were.
TEST_F(AnimatorTest, IdlesThatStopOrGoLeaveTheOthersTurning) {
    app.Load("children: {A: {Idle: {spin: 90}}, B: {Idle: {spin: 90}}, C: {Idle: {spin: 90}}}");
    const std::vector<Ref<SceneObject>> toys{&app.Object("A"), &app.Object("B"), &app.Object("C")};
    const auto angles = [&] {
        std::vector<float> all;
        for (const Ref<SceneObject>& each : toys)
            if (each)
                all.push_back(each->LocalAngle());
        return all;
    };
    Frames(8);
    EXPECT_THAT(angles(), ElementsAre(22.5f, 22.5f, 22.5f));
    toys[0]->Get<Idle>().SetEnabled(false);
    toys[1]->Destroy();
    Frames(8);
    EXPECT_THAT(angles(), ElementsAre(22.5f, 45));
    toys[0]->Get<Idle>().SetEnabled(true);
    Frames(8);
    // The time A spent disabled is not made up for: it turns on from 22.5.
    EXPECT_THAT(angles(), ElementsAre(45, 67.5f));
}

TEST(StepListTest, CallsInTheOrderOfJoiningAndLetsMembersComeAndGoDuringACall) {
    const TestApp app{[](Registry& registry) { registry.Add<Puppet>(); }};
    // Static, so that step can use them without a capture. They outlive the test, hence the clear.
    static std::vector<std::string> called;
    static std::function<void(Component&)> during;
    called.clear();
    const StepList::Step step = [](Component& member) {
        called.push_back(member.Object().Name());
        during(member);
    };
    std::map<std::string, Puppet*> members;
    // The list hands out places through references into this map, whose elements stay put when
    // more names are added.
    std::map<std::string, size_t> places;
    for (const char* name : {"a", "b", "c", "d"})
        members[name] = &SceneObject::Create(name).Add<Puppet>();
    StepList list;
    for (const char* name : {"a", "b", "c"})
        list.Join(*members[name], step, places[name]);
    // Destroyed without leaving the list, so Run meets a dead member in its third place.
    members["c"]->Object().DestroyImmediately();

    during = [&](Component& member) {
        if (member.Object().Name() == "a") {
            list.Leave(places["b"]);
            list.Join(*members["d"], step, places["d"]);
        }
    };
    list.Run();
    EXPECT_THAT(called, ElementsAre("a")) << "one that left or died is passed over, one that joined waits";
    during = [](Component&) {};
    list.Leave(places["a"]);
    list.Join(*members["b"], step, places["b"]);
    called.clear();
    list.Run();
    // d joined during the first run and b came back after it, so b has lost its old place ahead of
    // d.
    EXPECT_THAT(called, ElementsAre("d", "b"));
    list.Leave(places["d"]);
    called.clear();
    list.Run();
    EXPECT_THAT(called, ElementsAre("b")) << "the places are right after the gaps are closed";
}

} // namespace
} // namespace Ruridid
