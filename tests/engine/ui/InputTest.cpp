/*
 * Sends pointer and key input into loaded scenes and checks what is hit and which handlers run, in
 * which order. Small handler components write words such as "Card.down" through Note into a
 * Journal kept by the current App. Heard takes that text and empties it, so an expectation covers
 * only what happened since the one before. Several tests change the scene between two inputs
 * without a Step, to show that the answer follows the change at once; others call Step because the
 * behaviour belongs to the frame.
 */
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "support/TestApp.h"
#include "support/Touch.h"

namespace Ruridid {
namespace {

struct Journal {
    std::string text;
};

// Names the object that carries the handler, not the one that was hit: a press on Face whose
// parent Card has the Taps is written as "Card.down".
void Note(const Component& component, std::string_view what) {
    App::Current().Get<Journal>().text += Format("{0}.{1} ", component.Object().Name(), what);
}

struct Taps : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    void OnPointerDown(const PointerEvent&) override { Note(*this, "down"); }
    // A press that gives way to a drag or to a loss of focus still gets its up event, marked as
    // cancelled, so the journal has to tell the two endings apart.
    void OnPointerUp(const PointerEvent& event) override { Note(*this, event.cancelled ? "cancel" : "up"); }
    void OnPointerClick(const PointerEvent&) override { Note(*this, "click"); }
    BOOST_DESCRIBE_CLASS(Taps, (Component), (), (), ())
};

struct Drags : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    void OnBeginDrag(const PointerEvent&) override { Note(*this, "begin"); }
    // The pointer id is part of the word, so that a test with two fingers can see which of them
    // drags.
    void OnDrag(const PointerEvent& event) override { Note(*this, Format("drag{0}", event.pointerId)); }
    void OnEndDrag(const PointerEvent&) override { Note(*this, "end"); }
    BOOST_DESCRIBE_CLASS(Drags, (Component), (), (), ())
};

struct Hovers : Component, IPointerEnterHandler, IPointerExitHandler {
    void OnPointerEnter(const PointerEvent&) override { Note(*this, "enter"); }
    void OnPointerExit(const PointerEvent&) override { Note(*this, "exit"); }
    BOOST_DESCRIBE_CLASS(Hovers, (Component), (), (), ())
};

/// Finds nothing, and counts how often it is asked.
struct CountingRaycaster : Raycaster {
    int rays = 0;

private:
    void Collect(const Ray&, std::vector<PointerHit>&) override { ++rays; }
    bool CanReach(const PointerHit&) const override { return false; }
    BOOST_DESCRIBE_CLASS(CountingRaycaster, (Raycaster), (), (), ())
};

// The points are 260 pixels apart. At about 72 pixels to a unit, a box of size 2 at the origin
// reaches 72 pixels from kMiddle, and kAside falls near 3.6 units to the right.
constexpr Vec2 kMiddle{640, 360}, kAside{900, 360};

class InputTest : public testing::Test {
protected:
    // Trimming drops the space that Note leaves after the last word, so expectations need none at
    // their end.
    std::string Heard() { return std::string(Trim(std::exchange(app->Get<Journal>().text, ""))); }
    // A miss gives an empty string, which lets tests compare it like a name.
    std::string TopAt(Vec2 position) {
        const PointerHit hit = input.HitAt(position);
        return hit ? hit.object->Name() : "";
    }

    TestApp app{[](Registry& registry) {
        RegisterEngine(registry);
        registry.AddAs<Taps>("Taps");
        registry.AddAs<Drags>("Drags");
        registry.AddAs<Hovers>("Hovers");
        registry.AddAs<CountingRaycaster>("CountingRaycaster");
    }};
    // Must stay below app: members are built in the order they are declared, and the current Input
    // is looked up only once the App exists.
    Input& input = Input::Current();
};

TEST_F(InputTest, TheTopmostByDrawOrderIsHitUnlessSomethingLetsThePointerThrough) {
    // High is the box that answers when Top lets the pointer through. Some places are chosen
    // closely: an image of 100 at x 60 begins at 10 and misses the middle, but a reach of 20
    // carries it to -10. A bar of 300 by 10 at y 100, turned by 90 degrees, spans -50 to 250 and
    // covers it. The clip of 20 at x 30 spans 20 to 40, so Big is cut away at the middle although
    // it spans -20 to 80.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{Image: {size: 100}}", "Top"},
        {"{Image: {size: 100, color: clear}}", "Top"},
        {"{UiRect: {size: 100, catchesPointer: true}}", "Top"},
        {"{Image: {size: 100, reach: 20}, at: [60, 0]}", "Top"},
        {"{Image: {size: [300, 10]}, at: [0, 100], rotation: 90}", "Top"},
        {"{Image: {size: 100}, at: [60, 0]}", "High"},
        {"{Image: {size: 100}, scale: 0}", "High"},
        {"{Image: {size: 100, catchesPointer: false}}", "High"},
        {"{Image: {size: 100}, CanvasGroup: {alpha: 0}}", "High"},
        {"{Image: {size: 100}, CanvasGroup: {catchesPointer: false}}", "High"},
        {"{Image: {size: 100}, Canvas: {enabled: false}}", "High"},
        {"{Image: {size: 100}, UiRaycaster: {enabled: false}}", "High"},
        {"{at: [30, 0], UiRect: {size: 20}, UiClip: {}, children: {Big: {Image: {size: 100}}}}", "High"},
        {"{Canvas: {}, children: {Under: {Image: {size: 100}}}}", "Under"},
        {"{UiRaycaster: {}, children: {Under: {Image: {size: 100}}}}", "Under"},
        {"{UiRaycaster: {enabled: false}, children: {Under: {Image: {size: 100}}}}", "High"},
    };
    for (const auto& [top, expected] : cases) {
        app.Load(ReplaceAll(R"(
PhysicsRaycaster: {}
children:
  Ui: {Canvas: {}, UiRaycaster: {}, children: {Top: TOP}}
  High: {SortingGroup: {order: 2}, BoxCollider: {size: 2}}
  Low: {SortingGroup: {order: 1}, BoxCollider: {size: 2}}
)",
                            "TOP", top));
        EXPECT_EQ(TopAt(kMiddle), expected) << top;
    }
    // The scene of the last case is still loaded, and its layers are now taken away from the top:
    // first the canvas, then High, then the raycaster that finds Low.
    app.Get<UiRaycaster>("Ui").SetEnabled(false);
    app.Get<Collider>("High").catchesPointer = false;
    EXPECT_EQ(TopAt(kMiddle), "Low");
    app.Get<PhysicsRaycaster>().SetEnabled(false);
    EXPECT_EQ(TopAt(kMiddle), "");
}

TEST_F(InputTest, AGroupAddedFadedOrRemovedBetweenTwoHitsCountsAtOnce) {
    app.Load(R"(
PhysicsRaycaster: {}
children:
  Ui: {Canvas: {}, UiRaycaster: {}, children: {Page: {children: {Top: {Image: {size: 100}}}}}}
  High: {SortingGroup: {order: 2}, BoxCollider: {size: 2}}
)");
    SceneObject& page = app.Object("Page");
    // This first hit gives whatever is remembered about the groups above Top a chance to be
    // stored. No Step follows before the later hits, so a stale answer would show as the wrong
    // name.
    EXPECT_EQ(TopAt(kMiddle), "Top");
    CanvasGroup& group = page.Add<CanvasGroup>();
    group.alpha = 0;
    EXPECT_EQ(TopAt(kMiddle), "High");
    group.alpha = 1;
    EXPECT_EQ(TopAt(kMiddle), "Top");
    group.catchesPointer = false;
    EXPECT_EQ(TopAt(kMiddle), "High");
    group.DestroyImmediately();
    EXPECT_EQ(TopAt(kMiddle), "Top");
    // A raycaster on Page takes over the pieces below it from the one on Ui, so switching it off
    // hides Top although Ui still casts.
    page.Add<UiRaycaster>().SetEnabled(false);
    EXPECT_EQ(TopAt(kMiddle), "High");
}

TEST_F(InputTest, EventsRiseToParentsAndADragTakesOverFromATap) {
    app.Load(R"(
PhysicsRaycaster: {}
children:
  List: {Drags: {}, children: {Card: {Taps: {}, children: {Face: {BoxCollider: {size: 2}}}}}}
)");
    input.PointerDown(0, kMiddle);
    input.PointerUp(0, kMiddle + Vec2(5, 0));
    EXPECT_EQ(Heard(), "Card.down Card.up Card.click");

    // Five pixels of travel above were still a tap; twenty make a drag. List hears the begin
    // before Card hears its cancel, and no click follows.
    input.PointerDown(0, kMiddle);
    input.PointerMove(0, kMiddle + Vec2(20, 0));
    EXPECT_EQ(Heard(), "Card.down List.begin Card.cancel List.drag0");
    // A drag that has begun no longer depends on a hit. With both the collider and the raycaster
    // off, List still gets the move back to the middle and then the end.
    app.Get<Collider>("Face").SetEnabled(false);
    app.Get<PhysicsRaycaster>().SetEnabled(false);
    input.PointerUp(0, kMiddle);
    EXPECT_EQ(Heard(), "List.drag0 List.end");
}

TEST_F(InputTest, AClickNeedsItsTargetToStayWithinReach) {
    // Each function changes something while the finger is down and, through the comma operator,
    // returns the place where it lifts. A card that slides 5 units away from under a resting
    // finger still gets its click, but one that is covered, disabled or destroyed does not.
    const std::pair<std::function<Vec2()>, bool> cases[] = {
        {[&] { return kMiddle + Vec2(50, 0); }, true},
        {[&] { return kAside; }, false},
        {[&] { return app.Object("Card").SetLocalPosition(Vec2(5, 0)), kMiddle; }, true},
        {[&] { return app.Object("Cover").SetActive(true), kMiddle; }, false},
        {[&] { return app.Get<Collider>("Card").SetEnabled(false), kMiddle; }, false},
        {[&] { return app.Get<PhysicsRaycaster>().SetEnabled(false), kMiddle; }, false},
        {[&] { return app.Object("Card").DestroyImmediately(), kMiddle; }, false},
        {[&] { return app.Load("{}"), kMiddle; }, false},
    };
    for (int i = 0; const auto& [meanwhile, clicks] : cases) {
        app.Load(R"(
PhysicsRaycaster: {}
children:
  Card: {Taps: {}, BoxCollider: {size: 2}}
  Cover: {active: false, BoxCollider: {size: 2}}
)");
        input.PointerDown(0, kMiddle);
        const Vec2 release = meanwhile();
        app.Step();
        input.PointerUp(0, release);
        EXPECT_EQ(Heard().ends_with("click"), clicks) << "case " << i++;
    }
}

TEST_F(InputTest, FingersAreToldApartAndLosingTheFocusReleasesThem) {
    app.Load("{PhysicsRaycaster: {}, children: {A: {Taps: {}, Drags: {}, BoxCollider: {size: 2}}}}");
    input.PointerDown(1, kMiddle);
    input.PointerDown(2, kMiddle);
    input.PointerMove(2, kAside);
    // Taps and Drags share one object here, so the drag of finger 2 did not cancel its press. Both
    // cancels come from losing the focus, followed by the end of the drag, and the later release
    // of finger 1 adds nothing.
    app->SetFocus(false);
    input.PointerUp(1, kMiddle);
    EXPECT_EQ(Heard(), "A.down A.down A.begin A.drag2 A.cancel A.cancel A.end");

    // With one touch allowed, finger 2 is ignored while finger 1 is down, even when it lifts
    // elsewhere, and finger 1 still clicks.
    input.multiTouch = false;
    input.PointerDown(1, kMiddle);
    input.PointerDown(2, kMiddle);
    input.PointerUp(2, kAside);
    input.PointerUp(1, kMiddle);
    EXPECT_EQ(Heard(), "A.down A.up A.click");
}

TEST_F(InputTest, EnterAndExitFollowAHeldPointerAndThingsThatMoveUnderIt) {
    app.Load(R"(
PhysicsRaycaster: {}
children:
  Road: {Hovers: {}, children: {L: {Hovers: {}, BoxCollider: {size: 2}}, R: {at: [3.6, 0], Hovers: {}, BoxCollider: {size: 2}}}}
)");
    // R lies under this point, yet nothing is entered, because no pointer is held. In the move
    // after the press Road hears no exit, since it is the parent of both L and R.
    input.PointerMove(0, kAside);
    input.PointerDown(0, kMiddle);
    input.PointerMove(0, kAside);
    EXPECT_EQ(Heard(), "L.enter Road.enter L.exit R.enter");
    app.Step();
    // The pointer rests while Road carries L to the place where R was, so the step alone has to
    // notice the change.
    app.Object("Road").SetLocalPosition(Vec2(3.6f, 0));
    app.Step();
    input.PointerUp(0, kAside);
    EXPECT_EQ(Heard(), "R.exit L.enter L.exit Road.exit");
}

TEST_F(InputTest, AHeldPointerIsTestedOnceAFrameWhetherOrNotItMoved) {
    app.Load("{CountingRaycaster: {}}");
    const CountingRaycaster& raycaster = app.Get<CountingRaycaster>();
    input.PointerDown(0, kMiddle);
    app.Step();
    // The press and the step after it share one ray, and so do the move and its step further down.
    EXPECT_EQ(raycaster.rays, 1);
    app.Step();
    EXPECT_EQ(raycaster.rays, 2);
    input.PointerMove(0, kAside);
    app.Step();
    EXPECT_EQ(raycaster.rays, 3);
    app.Step();
    EXPECT_EQ(raycaster.rays, 4);
}

TEST_F(InputTest, AButtonDipsWithoutTouchingItsScaleAndSurvivesAFailingHandler) {
    app.Load("{PhysicsRaycaster: {}, children: {B: {scale: 2, Button: {}, BoxCollider: {size: 1}}}}");
    SceneObject& object = app.Object("B");
    int clicks = 0;
    // Throws on purpose: the failure must end up among the errors of the app, and must not keep
    // the button from springing back.
    object.Get<Button>().click += [&] { throw std::runtime_error(Format("click {0}", ++clicks)); };
    // With time stopped, the dip and the return can only pass if the button does not animate on
    // scaled time.
    Time::SetScale(0);
    // The box is 1 unit at scale 2, so it reaches 72 pixels from its centre. Dipped below 1.9 it
    // would reach less than 68.4, so a release at 70 counts only if the dip does not cost the
    // button its click.
    const Vec2 edge = kMiddle + Vec2(70, 0);
    input.PointerDown(0, edge);
    app.Step();
    EXPECT_LT(object.TransformVector({1, 0, 0}).x, 1.9f);
    EXPECT_EQ(object.LocalScale().x, 2);
    input.PointerUp(0, edge);
    EXPECT_EQ(app.TakeErrors().size(), 1u);
    app.Run(1);
    EXPECT_EQ(object.TransformVector({1, 0, 0}).x, 2);

    // Neither a tap nor a submit sent straight to the object may get past this flag, so the count
    // stays at 1.
    object.Get<Button>().interactable = false;
    Tap(object);
    Input::Send(PointerMessage::Submit, object);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, AKeyCountsAsPressedForOneFrame) {
    int frames = 0;
    // The key is never released, so over three steps this would reach 3 if WasPressed told that a
    // key is held.
    app->On(FramePhase::Update) += [&] { frames += input.WasPressed(Key::Escape); };
    input.PressKey(Key::Escape);
    app.Step(3);
    EXPECT_EQ(frames, 1);
}

} // namespace
} // namespace Ruridid
