/*
 * Loads the shared interface templates into a small scene and works them with simulated taps,
 * drags, wheel turns and keys. Tests subscribe to a control's events first and then compare the
 * values collected, so both missing and surplus notifications show up. The later tests turn to the
 * awaiting helpers: waits for buttons, colliders, triggers and named events, where it matters
 * which waits one event ends and that no listener stays behind.
 */
#include "core/async/EventAwaiters.h"
#include "core/async/UiAwaiting.h"
#include "core/util/EnableGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "shell/Shell.h"
#include "support/TestApp.h"
#include "support/Touch.h"

namespace Ruridid {
namespace {

using testing::ElementsAre;

/// Works the shared templates as a finger and a keyboard would.
class ControlsTest : public testing::Test {
protected:
    // The children are inserted at {0} and so must be in YAML flow style. The doubled braces are
    // Format's escape for single ones. The step afterwards lets the scene pass through one frame
    // before it is touched.
    void Load(std::string_view children) {
        app.Load(
            Format("children:\n  Audio: {{TovuAudio: {{}}}}\n  Ui:\n    use: templates/ui/canvas\n    children: {0}",
                   children));
        app.Step();
    }
    void Press(std::initializer_list<Key> keys) {
        for (const Key key : keys)
            input.PressKey(key);
    }

    TestApp app{RegisterShell};
    Input& input = Input::Current();
};

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    Load(R"({Free: {use: templates/ui/toggle, at: [0, 200]}, Group: {ToggleGroup: {}, Column: {}, children: {
      A: {use: templates/ui/radio, on: true}, B: {use: templates/ui/radio}}}})");
    std::vector<std::string> changes;
    for (const char* name : {"Free", "A", "B"})
        app.Get<Toggle>(name).valueChanged +=
            [&changes, name](bool on) { changes.push_back(Format("{0} {1}", name, on)); };
    // The first tap on B switches A off before B comes on. The second changes nothing, because the
    // group will not let its last toggle go off. Free has no group and simply flips twice.
    for (const char* name : {"B", "B", "Free", "Free"})
        Tap(app.Object(name));
    EXPECT_THAT(changes, ElementsAre("A False", "B True", "Free True", "Free False"));
    // The marks' opacity is read only after a second, not right after the taps.
    app.Run(1);
    EXPECT_EQ(app.Get<Toggle>("A").mark->color.a, 0);
    EXPECT_EQ(app.Get<Toggle>("B").mark->color.a, 1);
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsEnds) {
    Load("{S: {use: templates/ui/slider, UiRect: {size: [456, 90]}, Slider: {max: 4, wholeNumbers: true}}}");
    std::vector<float> values;
    app.Get<Slider>("S").valueChanged += [&](float value) { values.push_back(value); };
    // The press at 730 snaps the handle to 740, the place of value 3. Moving to 745 still means 3
    // and raises no event. The release is applied as well: x 5 lies beyond the left end, so the
    // value becomes 0, however far off the pointer is vertically.
    input.PointerDown(0, {730, 360});
    app.Step();
    EXPECT_THAT(OnScreen(app.Object("Handle")), IsAt(740, 360));
    input.PointerMove(0, {745, 360});
    input.PointerUp(0, {5, 700});
    EXPECT_THAT(values, ElementsAre(3, 0));
}

TEST_F(ControlsTest, ADropdownOpensOverItsNeighboursAndClosesOnAChoiceOrATapElsewhere) {
    Load(R"({D: {use: templates/ui/dropdown, options: [раз, два, три]},
             Below: {use: templates/ui/panel, at: [0, -250]}})");
    Dropdown& dropdown = app.Get<Dropdown>("D");
    std::vector<int> values;
    dropdown.valueChanged += [&](int value) { values.push_back(value); };
    Tap(dropdown.Object());
    // The panel lies below the dropdown, so this tap reaches the option only if the open list is
    // in front of it.
    Tap(dropdown.Items().at(2)->Object());
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.label->text, "три");
    app.Step();
    Tap(dropdown.Object());
    EXPECT_EQ(dropdown.Items().size(), 3u);
    // A tap elsewhere closes the list without a choice, so the earlier 2 remains the only value
    // reported.
    Tap(Vec2(5, 5));
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_THAT(values, ElementsAre(2));
}

TEST_F(ControlsTest, AFieldEditsCharactersAndKeepsTheCaretInSight) {
    Load("{F: {use: templates/ui/input-field, InputField: {maxLength: 60}}}");
    InputField& field = app.Get<InputField>("F");
    // Typed before the field has focus, so it must not appear in the text.
    input.TypeText("мимо");
    Tap(field.Object());
    EXPECT_TRUE(input.WantsText());
    // A single-line field drops the line break and keeps the size tag as ordinary characters.
    input.TypeText("ёжик\n<size=9>");
    // Backspace at the start and Delete at the end do nothing. In between, Right and Delete remove
    // the second letter, a whole Cyrillic character rather than one byte, and Left and Backspace
    // remove the 9 before the closing bracket.
    Press({Key::Home, Key::Backspace, Key::Right, Key::Delete, Key::End, Key::Delete, Key::Left, Key::Backspace});
    EXPECT_EQ(field.GetText(), "ёик<size=>");

    // Ten characters are already there, so only 50 of the 100 fit under the limit of 60. The caret
    // must stay inside the window although the text is far wider.
    input.TypeText(std::string(100, 'W'));
    app.Step(2);
    EXPECT_EQ(field.label->CharacterCount(), 60);
    EXPECT_TRUE(app.Get<UiRect>("Window").WorldRect().Contains(field.caret->WorldCenter()));
    Press({Key::Escape});
    EXPECT_FALSE(field.IsFocused());
    // The field uses up the Escape that takes its focus away, so other code does not see it as
    // pressed.
    EXPECT_FALSE(input.WasPressed(Key::Escape));
}

TEST_F(ControlsTest, AMultilineFieldBreaksLinesAndScrolls) {
    Load("{F: {use: templates/ui/input-field, multiline: true, UiRect: {size: [400, 120]}}}");
    InputField& field = app.Get<InputField>("F");
    Tap(field.Object());
    for (const char* line : {"а", "б", "в", "г"}) {
        input.TypeText(line);
        Press({Key::Enter});
    }
    // The last Enter left the caret on an empty fifth line. Up leads to the line above and End
    // behind its letter, where the exclamation mark belongs.
    Press({Key::Up, Key::End});
    input.TypeText("!");
    app.Step(2);
    EXPECT_EQ(field.GetText(), "а\nб\nв\nг!\n");
    EXPECT_TRUE(app.Get<UiRect>("Window").WorldRect().Contains(field.caret->WorldCenter()));
}

TEST_F(ControlsTest, AScrollViewDragsByItsButtonsGlidesAndSpringsBack) {
    Load("{V: {use: templates/ui/scroll-view, children: {Content: {repeat: {count: 10, use: "
         "templates/ui/wide-button}}}}}");
    ScrollView& view = app.Get<ScrollView>("V");
    int clicks = 0;
    for (Button* button : view.Object().FindAllInChildren<Button>())
        button->click += [&] { ++clicks; };
    EXPECT_THAT(OnScreen(app.Object("Item1")), IsAt(628, 510));
    // This tap must not reach the button: the click count is still 0 further down.
    Tap(app.Object("Item5"));

    const Vec2 start = OnScreen(app.Object("Item3"));
    input.PointerDown(0, start);
    // Five moves of (3, 20) add up to (15, 100), but the view scrolls only vertically and ends at
    // (0, 100). The step after each move spreads the drag over frames, and the view glides on past
    // 300 after the release. The button under the finger must not count a click.
    for (int i = 1; i <= 5; ++i) {
        input.PointerMove(0, start + Vec2(3, 20) * float(i));
        app.Step();
    }
    EXPECT_THAT(view.Offset(), IsAt(0, 100));
    input.PointerUp(0, start + Vec2(15, 100));
    app.Run(3);
    EXPECT_GT(view.Offset().y, 300);
    EXPECT_EQ(clicks, 0);

    // The view stood beyond 300 and the drag covers only 100, so it is the wheel that brings it
    // back near the top. The drag then pulls it past the end, from where it springs back to 0.
    input.Scroll(start, {0, 50});
    input.PointerDown(0, start);
    input.PointerMove(0, start - Vec2(0, 100));
    app.Step();
    EXPECT_LT(view.Offset().y, -10);
    input.PointerUp(0, start - Vec2(0, 100));
    app.Run(2);
    EXPECT_THAT(view.Offset(), IsAt(0, 0));
    Tap(app.Object("Item1"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ButtonWaitsEndAtTheFirstClickAndLeaveNoListener) {
    Load("{A: {UiRect: {size: 90}, Button: {}}, B: {UiRect: {size: 90, pos: [200, 0]}, Button: {}}}");
    Button &a = app.Get<Button>("A"), &b = app.Get<Button>("B");
    const Promise<Ref<Button>> either = UIPromise::WaitClickAsync({a, b});
    const Promise<> stopped = WaitClickAsync(b), onlyA = WaitClickAsync(a);
    // Terminated before the tap, this wait must take its listener off the button. The last check
    // would find it otherwise.
    stopped.Terminate();
    Tap(b.Object());
    EXPECT_FALSE(onlyA.IsCompleted());
    Tap(a.Object());
    EXPECT_TRUE(onlyA.IsCompleted());
    // The result stays with the first button tapped, although the other one was tapped afterwards.
    EXPECT_EQ(either.GetResult(), &b);
    app.Step();
    EXPECT_FALSE(a.click.HasHandlers() || b.click.HasHandlers());
}

// The parameters are copies because the coroutine outlives the call that starts it. The string
// behind the pointer has to outlive the coroutine.
Promise<> NoteClicks(Ref<Collider> collider, std::string* notes, char name, int count) {
    for (int i = 0; i < count; ++i) {
        co_await WaitClick(*collider);
        *notes += name;
    }
}

TEST_F(ControlsTest, OneTapEndsThePendingColliderWaitsLatestFirst) {
    app.Load("{PhysicsRaycaster: {}, children: {C: {BoxCollider: {size: 2}}}}");
    SceneObject& object = app.Object("C");
    std::string notes;
    // The first tap ends both waits, the latest first: "ba". The wait that a begins during that
    // tap is not ended by it and needs the second tap, which gives "baa".
    NoteClicks(object.Get<Collider>(), &notes, 'a', 2).Forget();
    NoteClicks(object.Get<Collider>(), &notes, 'b', 1).Forget();
    Tap(object);
    EXPECT_EQ(notes, "ba");
    Tap(object);
    EXPECT_EQ(notes, "baa");
    EXPECT_EQ(Input::HandlerOf(PointerMessage::Click, &object), nullptr);
}

TEST_F(ControlsTest, ATriggerEndsOnlyTheLatestWait) {
    app.Load(R"(children:
  Goal: {BoxCollider: {size: 1, isTrigger: true}, TriggerWaitProxy: {}}
  Ball: {at: [5, 0], BoxCollider: {size: 1}, Body: {gravityScale: 0}})");
    // Without gravity the ball stays at x 5 until it is moved, so the first three steps bring no
    // contact. Placing it on the goal then ends only the newer wait.
    auto& proxy = app.Get<TriggerWaitProxy>("Goal");
    const Promise<> first = proxy.WaitTriggerAsync(), second = proxy.WaitTriggerAsync();
    app.Step(3);
    EXPECT_FALSE(second.IsCompleted());
    app.Object("Ball").SetPosition(Vec2(0, 0));
    app.Step(3);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_FALSE(first.IsCompleted());
}

TEST_F(ControlsTest, NamedEventsEndTheWaitsQueuedSoFar) {
    EventAwaiters events;
    const Tracked object;
    // A wait can be queued under a name or under an object, and ending one kind leaves the other
    // alone.
    const auto early = events.Enqueue("x")->State(), byObject = events.Enqueue(object)->State();
    events.Invoke("x");
    events.Invoke("unknown");
    // Queued after the event was raised, so it waits for the next one. Raising an unknown name has
    // no effect.
    const auto late = events.Enqueue("x")->State();
    EXPECT_TRUE(early->IsCompleted());
    EXPECT_FALSE(byObject->IsCompleted());
    events.Invoke(object);
    EXPECT_TRUE(byObject->IsCompleted());
    EXPECT_FALSE(late->IsCompleted());
}

TEST_F(ControlsTest, AnEnableGroupSwitchesTheMembersOnActiveObjects) {
    Load("{A: {Button: {enabled: false}}, Off: {active: false, Button: {enabled: false}}}");
    // Adding the group enables its members at once, but passes over the one on the inactive
    // object. Disabling the group switches them off again.
    auto& group = app.Object("Ui").Add<EnableGroup<Button>>();
    EXPECT_TRUE(app.Get<Button>("A").IsEnabled());
    EXPECT_FALSE(app.Get<Button>("Off").IsEnabled());
    group.SetEnabled(false);
    EXPECT_FALSE(app.Get<Button>("A").IsEnabled());
}

} // namespace
} // namespace Ruridid
