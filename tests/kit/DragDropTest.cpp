/*
 * Drags a staged item with simulated fingers and compares what its receivers report with an
 * expected string, so the order of the events counts as much as their kind. Load builds the scene
 * and subscribes one logging handler to five events of the item's DragDropReceivers; a test then
 * drives the pointer or calls the component directly and reads the log and the item's position.
 * The log belongs to the fixture and outlives a scene, so tests that call Load in a loop clear it
 * in each round. The last test stages a canvas of its own and uses no log.
 */
#include "kit/KitFixture.h"
#include "kit/dragdrop/DragDropReactions.h"

#include "engine/ui/UiRect.h"

namespace Ruridid {
namespace {

class Dragging : public KitFixture {
protected:
    /// An item at the origin with two receivers side by side to its right.
    void Load(const std::string& item) {
        // The text of item is pasted into an open brace and closed after it, so it has to be a
        // comma separated list of entries without outer braces. With size 2, A covers x from 3 to
        // 5 and B from 5 to 7, so a drag along y = 0 leaves one as it reaches the other.
        Stage(R"(
  Home: {}
  A: {at: [4, 0], BoxCollider: {size: 2, isTrigger: true}, DragDropReceiver: {}}
  B: {at: [6, 0], BoxCollider: {size: 2, isTrigger: true}, DragDropReceiver: {}}
  Item: {BoxCollider: {size: 2, isTrigger: true}, )" +
              item + "}");
        // Appends the name, the receiver's name if there is one, and a space: "enterA " over A,
        // but a bare "cancel " where no receiver is passed. The name is captured by value because
        // the handler runs long after this function has returned.
        const auto note = [this](DragDropReceiversEvent& event, std::string name) {
            event += [this, name](const DragDropReceiverEventArgs& e) {
                events += name + (e.receiver ? e.receiver->Object().Name() : "") + " ";
            };
        };
        note(Receivers().enterReceiver, "enter");
        note(Receivers().exitReceiver, "exit");
        note(Receivers().applyReceiver, "apply");
        note(Receivers().cancelReceiver, "refuse");
        note(Receivers().cancelDrag, "cancel");
    }

    SceneObject& Item() { return app.Object("Item"); }
    // Found by the base type, which lets the same helpers serve the collider and the raycast
    // variant.
    DragDropReceivers& Receivers() { return Item().Get<DragDropReceivers>(); }

    static constexpr const char* kPlain = "DragDrop: {}, DragDropColliderReceivers2d: {}";
    std::string events;
};

TEST_F(Dragging, TheItemKeepsItsOffsetAndItsDepth) {
    Load(kPlain + std::string(", at: [0, 0, 3]"));
    auto& dragDrop = Item().Get<DragDrop>();
    // Taken at (0.5, 0.5) and let go at (-2.5, 1.5), the pointer travels (-3, 1). The item moves
    // by that much from its origin instead of centring on the pointer, and its z stays 3.
    dragDrop.BeginDrag({OnScreen({0.5f, 0.5f}), 0});
    dragDrop.EndDrag({OnScreen({-2.5f, 1.5f}), 0});
    EXPECT_THAT(Item().Position(), IsWithin(Vec3(-3, 1, 3), 0.002f));
    EXPECT_EQ(events, "cancel ");
}

TEST_F(Dragging, TheNearestReceiverIsCurrentAndCarriesOverToTheNextDrag) {
    for (const std::string kind : {"DragDropColliderReceivers2d", "DragDropRaycastReceivers2d"}) {
        Load("SortingGroup: {order: 1}, DragDrop: {}, " + kind + ": {}");
        events.clear();
        Drag({0, 0}, {6, 0});
        // The item still lies on B from the first drag, so this one logs no second "enterB", only
        // the exit and then a cancel in empty space.
        Drag({6, 0}, {6, 4});
        EXPECT_EQ(events, "enterA exitA enterB applyB exitB cancel ") << kind;
    }
}

TEST_F(Dragging, TheLastLiveCheckDecides) {
    Load(kPlain);
    int asked = 0;
    const auto answer = [&](bool accept) {
        return [&asked, accept](const DragDropReceiverEventArgs&) { return ++asked, accept; };
    };
    Receivers().checkReceiverCallback += answer(false);
    Receivers().checkReceiverCallback += answer(true);
    // Bound to Home, so this check counts only while Home lives. As the last one it turns the
    // answer to false; once Home is gone, the accepting check before it is the last.
    Receivers().checkReceiverCallback += Bind(&app.Object("Home"), answer(false));
    EXPECT_FALSE(Receivers().CheckReceiver({}));
    app.Object("Home").DestroyImmediately();
    EXPECT_TRUE(Receivers().CheckReceiver({}));
    // Three checks ran in the first call and two in the second: the earlier ones are asked as
    // well, though their answers don't decide.
    EXPECT_EQ(asked, 5);
}

TEST_F(Dragging, AnInterruptionCountsAsOneDrop) {
    // Each entry looks the item up when it runs, because every round loads a new scene.
    const std::function<void()> interruptions[] = {[&] { Item().Get<DragDrop>().SetEnabled(false); },
                                                   [&] { app->SetPaused(true), app->SetPaused(false); },
                                                   [&] { app->SetFocus(false); }};
    for (const auto& interrupt : interruptions) {
        Load(kPlain);
        events.clear();
        Press({0, 0});
        MoveTo({4, 0});
        interrupt();
        // Read between the interruption and the finger's further move, to show that neither that
        // move nor the release reaches the item any more.
        const Vec3 dropped = Item().Position();
        MoveTo({0, 3});
        Release();
        EXPECT_EQ(events, "enterA applyA ");
        EXPECT_EQ(Item().Position(), dropped);
    }
}

TEST_F(Dragging, ADestroyedReceiverIsForgotten) {
    Load("DragDrop: {}, DragDropRaycastReceivers2d: {}");
    Press({0, 0});
    MoveTo({4, 0});
    app.Object("A").Destroy();
    // Lets a frame pass after Destroy, so the release happens with A gone: the log then shows a
    // cancel, with neither an exit nor an apply for A.
    app.Step();
    Release();
    EXPECT_EQ(events, "enterA cancel ");
}

TEST_F(Dragging, TheTemplateGoesHomeUntilItsOwnReceiverTakesIt) {
    Load("use: templates/kit/draggable, home: Home, DragDropCorrectReceiver: {_correctReceiver: B}");
    // The first miss ends in empty space, the second over A, which is a receiver but not the one
    // named as correct. Both must send the item home.
    for (const Vec2& miss : {Vec2(0, 4), Vec2(3.5f, 0)}) {
        Drag({0, 0}, miss);
        // Checked before any time passes: the item is still enlarged at the release and shrinks to
        // 1 on its way back.
        EXPECT_GT(Item().LocalScale().x, 1.1f);
        app.Run(1);
        EXPECT_THAT(Item().Position(), IsAt(0, 0));
        EXPECT_EQ(Item().LocalScale().x, 1);
        EXPECT_EQ(Item().Get<SortingGroup>().order, 10);
    }
    Drag({0, 0}, {6.5f, 0.5f});
    app.Run(1);
    // Once B has taken the item, it can't be dragged out again.
    Drag({6, 0}, {0, 0});
    EXPECT_THAT(Item().Position(), IsAt(6, 0));
}

TEST_F(Dragging, ASnappingItemLeansTowardsItsReceiver) {
    Load("DragDropLerpSnapPosition: {}, DragDrop: {_dragDropPosition: .}, DragDropColliderReceivers2d: {}");
    auto& position = Item().Get<DragDropLerpSnapPosition>();
    position.SetSnap(app.Object("A"));
    app.Run(2);
    // A is 4 units away, yet the item comes to rest after 1: a snap only pulls it part of the way.
    EXPECT_THAT(Item().Position(), IsAt(1, 0));

    position.SetSnap(nullptr);
    position.SetEnabled(false);
    Item().SetPosition(Vec2(-3, 1));
    // Enabling has to start from where the item is now; if an earlier target were kept, the item
    // would glide away from (-3, 1).
    position.SetEnabled(true);
    app.Run(1);
    EXPECT_THAT(Item().Position(), IsAt(-3, 1));
}

TEST_F(Dragging, UnderACanvasItMeasuresInCanvasUnits) {
    app->SetScreenSize({2560, 1440});
    Stage(R"(
  Hud:
    use: templates/ui/canvas
    children:
      Card: {UiRect: {size: 100}, UIDragDropLerpPosition: {}, DragDrop: {_dragDropPosition: .}})");
    app.Get<DragDrop>("Card").BeginDrag({1000, 500, 0});
    app.Get<DragDrop>("Card").EndDrag({1100, 500, 0});
    app.Run(2);
    // The pointer went 100 pixels on a screen of 2560 by 1440, which are 50 units of this canvas.
    EXPECT_THAT(app.Get<UiRect>("Card").AnchoredPosition(), IsAt(50, 0));
}

} // namespace
} // namespace Ruridid
