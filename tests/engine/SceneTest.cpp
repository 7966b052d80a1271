/*
 * Tests the scene side of the engine on small scenes written as YAML in the tests themselves:
 * loading, references, injection, callbacks, scene switches, events, time and the asset index.
 * Small components note their callbacks in a list kept by the app, and TakeCalls empties that
 * list, so an expectation covers what happened since the last take. A scene is loaded, frames are
 * stepped by hand, and then objects, notes or logged errors are compared. Loads in the background
 * need frames to pass before they finish, which RunUntil supplies.
 */
#include "engine/Engine.h"
#include "engine/assets/Workers.h"
#include "engine/base/Errors.h"
#include "engine/scene/Config.h"
#include "engine/scene/Container.h"
#include "engine/scene/ObjectLoader.h"
#include "support/TemporaryFolder.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

#include <fstream>
#include <thread>

namespace Ruridid {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Fetched from the current app rather than kept in a global, so the notes belong to one app.
struct Calls {
    std::vector<std::string> list;
};

std::vector<std::string> TakeCalls() {
    // Exchanging the list for an empty one makes each take start afresh; a call that a test does
    // not take turns up in its next expectation.
    return std::exchange(App::Current().Get<Calls>().list, {});
}

class Recorder : public Component {
public:
    bool throws = false;

private:
    void Note(std::string_view call) {
        // data() is appended as a C string, so a call has to be a text that ends in a null
        // character, as the literals below do.
        App::Current().Get<Calls>().list.push_back(Object().Name() + ":" + call.data());
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        // Throws before the note, so a broken recorder leaves no "update" in the list.
        if (throws)
            throw InvalidOperationError("broken");
        Note("update");
    }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // Described members are what content can set by name, here throws.
    BOOST_DESCRIBE_CLASS(Recorder, (Component), (throws), (), ())
};

// Content writes the names in lower case with hyphens: very-glad reads as VeryGlad.
enum class Mood { Calm, VeryGlad };
BOOST_DESCRIBE_ENUM(Mood, Calm, VeryGlad)

struct Tuning : Config {
    float speed = 1;
    Mood mood = Mood::Calm;

    // The order counts: a bare value in content goes to the first described member, so "tuning: 4"
    // sets speed to 4.
    BOOST_DESCRIBE_CLASS(Tuning, (Config), (speed, mood), (), ())
};

struct Card : Component {
    void SetLabel(const std::string& text) { label = text; }

    std::string label;
    Color color;
    Ref<SceneObject> anchor;
    Ref<Card> other;
    std::vector<Ref<Card>> cards;
    Ref<Tuning> tuning;

    // With label first, "Card: short" sets the label alone. SetLabel is described too, which lets
    // Invoke find it by name.
    BOOST_DESCRIBE_CLASS(Card, (Component), (label, color, anchor, other, cards, tuning, SetLabel), (), ())
};

/// Cannot work without the card that it hitches.
struct Hitch : Component {
    Ref<Card> card;
    int length = 1;

    // The names here are the keys that content has to give. A missing card is a fault of the load,
    // while length may be left out and keeps its 1.
    static constexpr const char* kRequiredFields[] = {"card"};

    BOOST_DESCRIBE_CLASS(Hitch, (Component), (card, length), (), ())
};

struct Purse {
    int coins = 0;
};

struct PurseInstaller : Installer {
    // Binds the purse under the id, which an Inject with the same id asks for.
    void InstallBindings(Container& container) override { container.BindInstance(container.Make<Purse>(coins), id); }

    int coins = 0;
    std::string id;

    // A list fills the members in this order, so [2, savings] means 2 coins under the id savings.
    BOOST_DESCRIBE_CLASS(PurseInstaller, (Installer), (coins, id), (), ())
};

struct Shopper : Component {
    Inject<Purse> purse;
    // Asks for a purse by its id and may stay empty, whereas a missing plain purse makes the load
    // fail.
    Inject<Purse> savings{"savings", Need::Optional};
    Inject<Card> card;

    BOOST_DESCRIBE_CLASS(Shopper, (Component), (purse, savings, card), (), ())
};

/// Notes the callbacks that a frame makes around its fixed steps, and what it was given before its creation.
struct Clockwork : Component {
    Inject<Purse> purse;

private:
    void Note(std::string call) { App::Current().Get<Calls>().list.push_back(std::move(call)); }
    // Reads the purse already on creation, so this would fail if injection came any later.
    void OnCreate() override { Note(Format("create with {0} coins", purse->coins)); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnBeforeRender() override { Note("render"); }

    BOOST_DESCRIBE_CLASS(Clockwork, (Component), (purse), (), ())
};

// No Component itself, but polymorphic through its destructor, which the casts between the two
// sides need.
struct ITalker {
    virtual ~ITalker() = default;
};

// The ITalker part lies at another address than the Component part, so a search has to adjust the
// pointer it returns. The description names Component alone, and searches by ITalker must still
// find the class.
struct Talker : Component, ITalker {
    BOOST_DESCRIBE_CLASS(Talker, (Component), (), (), ())
};

/// Has no per-frame callback of its own, unlike the class made from it.
struct Sleeper : Component {
    BOOST_DESCRIBE_CLASS(Sleeper, (Component), (), (), ())
};

// Adds the update that its base lacks, so whatever the engine has learnt about Sleeper must not be
// applied here.
struct Waker : Sleeper {
    void OnUpdate() override { App::Current().Get<Calls>().list.push_back(Object().Name() + ":update"); }

    BOOST_DESCRIBE_CLASS(Waker, (Sleeper), (), (), ())
};

class SceneTest : public testing::Test {
protected:
    TestApp app{[](Registry& registry) {
        RegisterEngine(registry);
        // Content can name a class only once it is registered; a new test component has to be
        // added to this list.
        registry.Add<Recorder, Tuning, Card, Hitch, PurseInstaller, Shopper, Clockwork, Talker, Sleeper, Waker>();
    }};
};

TEST_F(SceneTest, CallbacksComeInOrder) {
    // Parents come before children, and every creation comes before the first enabling. C is
    // inactive and gets no callback at all.
    app.Load("children: {A: {Recorder: {}, children: {B: {Recorder: {}}}}, C: {active: false, Recorder: {}}}");
    EXPECT_THAT(TakeCalls(), ElementsAre("A:create", "B:create", "A:enable", "B:enable"));
    app.Step();
    // The phases run one after another over all objects: both starts, then both updates, then both
    // late updates.
    EXPECT_THAT(TakeCalls(), ElementsAre("A:start", "B:start", "A:update", "B:update", "A:late", "B:late"));

    const Ref b = &app.Get<Recorder>("B");
    // Switching off and on calls back at once, before the next frame, and does not lead to a
    // second start.
    b->SetEnabled(false);
    b->SetEnabled(true);
    // Destroy waits for the end of the frame: the reference still holds, and both objects get a
    // full update before they are disabled and destroyed.
    app.Object("A").Destroy();
    EXPECT_TRUE(b);
    app.Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("B:disable", "B:enable", "A:update", "B:update", "A:late", "B:late",
                                         "A:disable", "B:disable", "A:destroy", "B:destroy"));
    // A reference to a destroyed component throws when used, so it cannot reach the dead object.
    EXPECT_THROW(b->IsEnabled(), EmptyReferenceError);

    app.Load("{}");
    EXPECT_THAT(TakeCalls(), ElementsAre()) << "C was never created";
}

TEST_F(SceneTest, WhatAClassLeavesAloneIsLearntForThatClassOnly) {
    app.Load("children: {A: {Sleeper: {}, Recorder: {}}}");
    // The frames let the engine find out that Sleeper overrides no callback before the next scene
    // brings in a class derived from it.
    app.Step();
    app.Step();
    TakeCalls();
    app.Load("children: {B: {Sleeper: {}}, C: {Waker: {}}, D: {Recorder: {}}}");
    app.Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("A:disable", "A:destroy", "D:create", "D:enable", "D:start", "C:update",
                                         "D:update", "D:late"));
}

TEST_F(SceneTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    app.Load("children: {A: {Recorder: {throws: true}}, B: {Recorder: {}}}");
    app.Step();
    // The error names the component's class and the object's path. B comes after A in the frame
    // and must still be updated.
    EXPECT_THAT(app.TakeErrors(), ElementsAre("Recorder on test/A: broken"));
    EXPECT_THAT(TakeCalls(), testing::Contains("B:update"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    // Piece sits at (1, 0) under a scale of 2 and a turn of 90 degrees: (2, 0) turns into (0, 2),
    // and From's place makes it (1, 4).
    app.Load(R"(children:
  From: {at: [1, 2], rotation: 90, scale: 2, children: {Piece: {at: [1, 0]}}}
  To: {at: [-3, 0], scale: [-0.5, 0.5]}
  Flat: {scale: 0})");
    SceneObject& piece = app.Object("Piece");
    // To mirrors x and halves both axes, so the same world place becomes (-8, 8) inside it, while
    // the world scale has to stay 2.
    piece.SetParent(&app.Object("To"));
    EXPECT_LT(glm::distance(piece.Position(), Vec3(1, 4, 0)), 1e-5f);
    EXPECT_NEAR(piece.LocalAngle(), 90, 1e-3f);
    EXPECT_EQ(piece.WorldScale(), Vec3(2));

    // A parent scaled to 0 has no inverse; the local values must still come out as numbers, not as
    // NaN.
    piece.SetParent(&app.Object("Flat"));
    EXPECT_FALSE(glm::any(glm::isnan(piece.LocalPosition() + piece.LocalScale())));
    // Piece is a child of Flat by now, so this would close a ring in the hierarchy.
    EXPECT_THROW(app.Object("Flat").SetParent(&piece), InvalidOperationError);
}

TEST_F(SceneTest, AHierarchyChangeIsSeenFromEveryObjectBelowItAndOnlyThere) {
    app.Load("children: {A: {children: {B: {children: {C: {}, D: {}}}}}, E: {}}");
    SceneObject &c = app.Object("C"), &d = app.Object("D"), &e = app.Object("E");
    const uint64_t loaded = World::Current().HierarchyVersion();
    EXPECT_FALSE(d.HierarchyChangedSince(loaded));
    e.Add<Talker>();
    // Asked once before the change in B as well, so an answer kept from here would be wrong two
    // lines later.
    EXPECT_FALSE(c.HierarchyChangedSince(loaded)) << "a change beside is not above";
    // Adding a component counts as a change for the objects below B, not for A above it.
    app.Object("B").Add<Talker>();
    EXPECT_TRUE(c.HierarchyChangedSince(loaded)) << "the answers kept for the earlier hierarchy are not taken";
    EXPECT_TRUE(d.HierarchyChangedSince(loaded));
    EXPECT_FALSE(app.Object("A").HierarchyChangedSince(loaded));

    const uint64_t changed = World::Current().HierarchyVersion();
    EXPECT_FALSE(d.HierarchyChangedSince(changed));
    EXPECT_TRUE(d.HierarchyChangedSince(loaded)) << "each version has its own answer";
    // Moving C changes what lies above C, while D keeps its parents and sees nothing.
    c.SetParent(&e);
    EXPECT_TRUE(c.HierarchyChangedSince(changed));
    EXPECT_FALSE(d.HierarchyChangedSince(changed));
}

TEST_F(SceneTest, TemplatesTakeParametersOverridesAndRepeats) {
    // The value under params is the default for word; a use that gives the key replaces it.
    Assets::Current().Provide("templates/slot.yaml", R"(
params: {word: none}
Card: {label: "say ${word}", color: gold, anchor: Pin}
children: {Frame: {children: {Pin: {at: [0, 1]}}}, Spare: {}})");
    // An override merges instead of replacing: One changes the colour and keeps the label, and Two
    // does the reverse. Frame/Pin reaches into a nested child, and ~ takes a child out. The repeat
    // centres three copies 2 apart, at -2, 0 and 2, with $number counting from 1.
    app.Load(R"(
Card: {cards: Row/*}
children:
  One: {use: templates/slot, word: hi, Card: {color: "#00f"}, children: {Frame/Pin: {at: [5, 5]}, Spare: ~}}
  Two: {use: templates/slot, Card: short}
  Row: {repeat: {count: 3, step: [2, 0], center: true, use: templates/slot, word: $number}})");

    const Card& one = app.Get<Card>("One");
    EXPECT_EQ(one.label, "say hi");
    EXPECT_EQ(one.color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(one.anchor->Position(), Vec3(5, 5, 0));
    // Frame is left, since ~ removed Spare.
    EXPECT_EQ(one.Object().Children().size(), 1u);
    EXPECT_EQ(app.Get<Card>("Two").label, "short");
    EXPECT_EQ(app.Get<Card>("Two").color, Color::Parse("gold"));

    const auto& cards = app.Get<Card>().cards;
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[2]->label, "say 3");
    // The first copy stands at x = -2, and its own Pin lies 1 above it, so the anchor is not that
    // of another copy.
    EXPECT_EQ(cards[0]->anchor->Position(), Vec3(-2, 1, 0));
}

TEST_F(SceneTest, CopiesFollowInnerReferencesAndKeepOuterOnes) {
    Assets::Current().Provide("templates/card.yaml", "Card: {label: made}\nRecorder: {}");
    app.Load(R"(children:
  Outside: {Card: {other: templates/card}}
  Original: {Card: {anchor: Pin, other: Outside, tuning: 4}, children: {Pin: {}}})");
    const Card& copy = app.Object("Original").Instantiate(app.Object(".")).Get<Card>();
    // The original goes first, so a copy that still pointed into it could not pass the checks
    // below.
    app.Object("Original").DestroyImmediately();
    app.Step();
    // Pin lies inside what was copied, so the reference follows to the copy's own Pin. Outside
    // does not, so that reference stays on the same object.
    EXPECT_EQ(copy.anchor->Parent(), &copy.Object());
    EXPECT_EQ(copy.other, &app.Get<Card>("Outside"));
    EXPECT_EQ(copy.tuning->speed, 4);

    EXPECT_THAT(TakeCalls(), ElementsAre()) << "a template's own objects never run";
    // The inner reference leads to the template's own object, which has run no callback; making an
    // instance of it creates and enables the new object at once.
    Card& made = copy.other->other->Object().Instantiate(app.Object(".")).Get<Card>();
    EXPECT_THAT(TakeCalls(), ElementsAre("card:create", "card:enable"));
    // Finds the described function by name, turns the data into its argument and returns true when
    // the call was made.
    EXPECT_TRUE(made.Invoke("SetLabel", Data::Parse("called", "test")));
    EXPECT_EQ(made.label, "called");
}

TEST_F(SceneTest, AConfigFileIsOneInstanceForTheRun) {
    Assets::Current().Provide("config/tuning.yaml", "type: Tuning\nmood: very-glad");
    // Kept across a second load of the scene: both cards must share one config, so a value changed
    // at run time is seen by every user of the file.
    const Ref<Tuning> first = app.Load("Card: {tuning: config/tuning}").Get<Card>().tuning;
    EXPECT_EQ(app.Load("Card: {tuning: config/tuning}").Get<Card>().tuning, first);
    EXPECT_EQ(first->mood, Mood::VeryGlad);
}

TEST_F(SceneTest, InjectionLooksInTheNearestScopeFirst) {
    // The project's bindings lie outside the scene. The #2 lets one object carry a second
    // component of the same class, as a YAML map cannot hold a key twice.
    Assets::Current().Provide("scenes/base.yaml", "PurseInstaller: [1]\nPurseInstaller#2: [2, savings]");
    World::Current().LoadProject("base");
    app.Load(R"(children:
  Far: {Card: far, Shopper: {}}
  Inner: {Scope: {}, PurseInstaller: 3, children: {Near: {Shopper: {}}, Wallet: {Card: near}}})");
    EXPECT_EQ(app.Get<Shopper>("Far").purse->coins, 1);
    // Inner has a Scope, so its purse of 3 hides the project's 1 for Near, while Far lies outside
    // it. The savings are not bound in Inner and are taken from the project.
    EXPECT_EQ(app.Get<Shopper>("Near").purse->coins, 3);
    EXPECT_EQ(app.Get<Shopper>("Near").savings->coins, 2);
    EXPECT_EQ(app.Get<Shopper>("Near").card->label, "near");
}

TEST_F(SceneTest, FaultsNameTheirFileAndLine) {
    Assets::Current().Provide("templates/loop.yaml", "\nuse: templates/loop");
    Assets::Current().Provide("templates/game.yaml",
                              "params: {database: Letters}\nrequired: [database]\nCard: $database");
    // The first line has 17 bytes and the comment fills the whole limit, which gives the 1048593
    // bytes in the message below, 17 too many.
    Assets::Current().Provide("templates/huge.yaml", "Card: {label: x}\n" + std::string(kLargestContentFile, '#'));
    // One byte past the longest text allowed: 8193 against 8192.
    const std::string longText(kLongestContentText + 1, 'a');
    // Each pair is a scene and a part of its message. Line breaks in the scene decide the line
    // that is expected, so reformatting a case changes its number.
    const std::pair<std::string, std::string> cases[] = {
        {"\nWagon: {}", "test.yaml:2: no class is registered as 'Wagon'"},
        {"Card:\n  size: 1", "test.yaml:2: Card has no field 'size'"},
        {"Card:\n  anchor: Nowhere", "test.yaml:2: there is no object or template 'Nowhere'"},
        {"Card: {other: A}\nchildren: {A: {}}", "test.yaml:1: 'test/A' has no Card"},
        {"Card: {anchor: X}\nchildren: {A: {children: {X: {}}}, B: {children: {X: {}}}}", "could be test/A/X or"},
        {"Card: {tuning: {mood: sad}}", "'sad' is no Mood"},
        {"\n\nShopper: {}", "test.yaml:3: Shopper on test: nothing provides a Purse"},
        {"use: templates/loop", "loop.yaml:2: use: 'templates/loop' ends up using itself"},
        {"use: ../scenes/test", "there is no file"},
        {"at: [1,", "test.yaml:"},
        {"\nuse: templates/game", "test.yaml:2: 'templates/game' needs the key 'database', which is missing"},
        {"children:\n  A: {Card: {}}\n  B:\n    Hitch: {length: 2}",
         "test.yaml:4: Hitch needs the key 'card', which is missing"},
        {"\n\nCard:\n  label: \"ляг\xef\xbf\xbd\xff\xfeушка\"", "test.yaml:4: the text is not valid UTF-8"},
        {"Card:\n  label: " + longText, "test.yaml:2: 'label' holds a text of 8193 bytes is longer than the 8192"},
        {"Card:\n  cards: [" + longText + "]", "test.yaml:2: 'cards' holds a text of 8193 bytes"},
        {"use: templates/huge", "huge.yaml: 1048593 bytes is larger than the 1048576 that a content file may have"},
    };
    // The label of a failure is cut to 80 characters because two cases hold texts of more than
    // 8000.
    for (const auto& [yaml, message] : cases)
        EXPECT_THAT([&] { app.Load(yaml); }, ThrowsMessage<ContentError>(HasSubstr(message))) << yaml.substr(0, 80);
    EXPECT_EQ(app.Load("use: templates/game\ndatabase: Words").Get<Card>().label, "Words");
    app.Load("children: {A: {Card: {}}, B: {Hitch: {card: A}}}");
    EXPECT_EQ(app.Get<Hitch>("B").length, 1);

    // One load gathers the faults of all three children into one message instead of stopping at
    // the first, and each keeps its own line.
    const auto everyFault = AllOf(HasSubstr("test.yaml:2: there is no object or template 'Nowhere'"),
                                  HasSubstr("test.yaml:3: Card has no field 'size'"),
                                  HasSubstr("test.yaml:4: there is no object or template 'Elsewhere'"));
    EXPECT_THAT(
        [&] {
            app.Load("children:\n  A: {Card: {anchor: Nowhere}}\n  B: {Card: {size: 1}}\n"
                     "  C: {Card: {other: Elsewhere}}");
        },
        ThrowsMessage<ContentError>(everyFault));
}

TEST_F(SceneTest, AnAsynchronousLoadSparesPersistentObjects) {
    app.Load("children: {Stays: {}, Goes: {}}");
    const Ref stays = &app.Object("Stays"), goes = &app.Object("Goes");
    stays->KeepAcrossScenes();
    Assets::Current().Provide("scenes/next.yaml", "{}");
    // Both loads are asked for before a frame passes. The absent scene must fail on its own
    // without holding up the one after it.
    const auto broken = World::Current().LoadSceneAsync("absent"), next = World::Current().LoadSceneAsync("next");
    // Asking for a load destroys nothing yet; the old objects live until the new scene is entered.
    EXPECT_TRUE(goes);
    ASSERT_TRUE(app.RunUntil([&] { return next->IsDone(); }));
    EXPECT_TRUE(broken->Failure());
    EXPECT_EQ(World::Current().SceneName(), "next");
    EXPECT_TRUE(stays);
    EXPECT_FALSE(goes);
}

TEST_F(SceneTest, AHeldLoadEntersWhenLetAndGivesWayToALaterLoad) {
    app.Load("children: {Old: {}}");
    Assets::Current().Provide("scenes/next.yaml", "children: {New: {}}");
    Assets::Current().Provide("scenes/other.yaml", "{}");
    // The second argument holds the load: its objects are read, but the scene is not entered
    // before Enter is called.
    const auto next = World::Current().LoadSceneAsync("next", true);
    ASSERT_TRUE(app.RunUntil([&] { return next->Progress() > 0; })) << "the objects are read";
    // Further frames alone must not let it in, so the old scene plays on.
    app.Step(3);
    EXPECT_FALSE(next->IsDone());
    EXPECT_EQ(World::Current().SceneName(), "test");
    next->Enter();
    ASSERT_TRUE(app.RunUntil([&] { return next->IsDone(); }));
    EXPECT_FALSE(next->Failure());
    EXPECT_EQ(World::Current().SceneName(), "next");

    const auto held = World::Current().LoadSceneAsync("test", true);
    bool told = false;
    held->completed += [&] { told = true; };
    const auto other = World::Current().LoadSceneAsync("other");
    // No frame has passed since the second load was asked for, so the held one is told of its end
    // during that very call.
    EXPECT_TRUE(told);
    EXPECT_THAT([&] { std::rethrow_exception(held->Failure()); },
                ThrowsMessage<InvalidOperationError>(HasSubstr("gave way to 'other'")));
    ASSERT_TRUE(app.RunUntil([&] { return other->IsDone(); })) << "a dropped load does not hold up the next";
    EXPECT_EQ(World::Current().SceneName(), "other");
}

TEST_F(SceneTest, ABuildInStepsMakesTheTreeAndTheFaultsOfABuildAtOnce) {
    const auto paths = [](const SceneObject& root) {
        std::vector<std::string> found;
        // A lambda cannot name itself, so it is passed to itself for the recursion. Parents are
        // listed before their children, which makes the order part of the comparison.
        const auto walk = [&](const auto& self, const SceneObject& object) -> void {
            found.push_back(object.Path() + (object.Find<Card>() ? " " + object.Find<Card>()->label : ""));
            for (const SceneObject* child : object.Children())
                self(self, *child);
        };
        walk(walk, root);
        return found;
    };
    // A refers forward to C, which is built later, and C refers back to A by a path, so references
    // can be resolved only once the objects are there.
    const Data file = Data::Parse("children:\n  A: {Card: {label: a, anchor: C}}\n  B:\n    children:\n"
                                  "      C: {Card: {label: c, other: ../../A}}\n      D: {}\n  E: {}",
                                  "steps.yaml");
    ObjectLoader::StepwiseBuild build(file, "steps");
    // Begins at 1 because the last Step, which returns true, ends the loop without being counted.
    int steps = 1;
    // With no time allowed, a Step does the least it can, so the build is split as finely as
    // possible.
    while (!build.Step(std::chrono::steady_clock::duration::zero()))
        ++steps;
    // Take comes after a Step has returned true and hands the finished tree over to the caller.
    const std::unique_ptr<SceneObject> stepwise = build.Take();
    EXPECT_GT(steps, 5) << "a part in each step";
    EXPECT_EQ(paths(*stepwise), paths(*ObjectLoader::Build(file, "steps")));
    // Equal paths would not show a reference into another tree, so the anchor is compared by
    // address with the C of this one.
    EXPECT_EQ(stepwise->FindChild("A")->Get<Card>().anchor.Get(), stepwise->FindChild("B/C"));

    const Data broken = Data::Parse("children:\n  A: {Card: {size: 1}}\n  B: {Card: {anchor: Nowhere}}", "steps.yaml");
    ObjectLoader::StepwiseBuild faulty(broken, "steps");
    // A fault does not end the build early: the exception out of Step names both, the same as a
    // build in one go.
    EXPECT_THAT(
        [&] {
            while (!faulty.Step(std::chrono::steady_clock::duration::zero())) {
            }
        },
        ThrowsMessage<ContentError>(AllOf(HasSubstr("steps.yaml:2: Card has no field 'size'"),
                                          HasSubstr("steps.yaml:3: there is no object or template 'Nowhere'"))));
}

/// Prepares the scene and lets the frames go on until its file has been read, which a worker does as they pass.
void Prepare(TestApp& app, const std::string& name, int frames = 10) {
    World::Current().PrepareScene(name);
    app.Step();
    // Waiting here keeps the result from depending on how fast a worker thread happens to be; the
    // frames after it are left for the building.
    Workers::Current().Finish();
    app.Step(frames);
}

TEST_F(SceneTest, APreparedSceneIsBuiltAheadAndTakenOverByItsLoad) {
    app.Load("children: {Old: {Recorder: {}}}");
    app.Step();
    TakeCalls();
    Assets::Current().Provide("scenes/next.yaml", "children: {New: {Recorder: {}}}");
    Assets::Current().Provide("scenes/other.yaml", "{}");
    Assets::Current().Provide("scenes/empty.yaml", "{}");
    Prepare(app, "next");
    EXPECT_EQ(World::Current().SceneName(), "test");
    EXPECT_THAT(TakeCalls(), testing::Each(testing::StartsWith("Old:"))) << "nothing of the prepared scene is created";

    // The switch goes by way of the empty scene, which leaves the prepared one alone.
    const auto empty = World::Current().LoadSceneAsync("empty");
    ASSERT_TRUE(app.RunUntil([&] { return empty->IsDone(); }));
    const auto next = World::Current().LoadSceneAsync("next", true);
    // Checked before any frame has run, so the half can only come from the objects made during the
    // preparation. A load that begins anew stands at 0 here.
    EXPECT_EQ(next->Progress(), 0.5f) << "its objects were built already";
    next->Enter();
    ASSERT_TRUE(app.RunUntil([&] { return next->IsDone(); }));
    EXPECT_FALSE(next->Failure());
    EXPECT_EQ(World::Current().SceneName(), "next");
    EXPECT_THAT(TakeCalls(), testing::Contains("New:create"));

    // A held load of another scene drops a preparation, and a broken one tells of its fault to its taker.
    World::Current().PrepareScene("test");
    // Asks for another scene than the prepared one and is held, unlike the load of the empty scene
    // above, so it drops the preparation.
    const auto other = World::Current().LoadSceneAsync("other", true);
    other->Enter();
    ASSERT_TRUE(app.RunUntil([&] { return other->IsDone(); }));
    EXPECT_EQ(World::Current().LoadSceneAsync("test", true)->Progress(), 0) << "it begins again";
    Assets::Current().Provide("scenes/broken.yaml", "\nWagon: {}");
    Prepare(app, "broken");
    // The fault of a preparation does not disturb the scene that plays; it waits for the load that
    // asks for this scene.
    EXPECT_EQ(World::Current().SceneName(), "other");
    const auto broken = World::Current().LoadSceneAsync("broken", true);
    // Done without a frame in between, since the fault was already known.
    EXPECT_TRUE(broken->IsDone());
    EXPECT_THAT([&] { std::rethrow_exception(broken->Failure()); },
                ThrowsMessage<ContentError>(HasSubstr("broken.yaml:2: no class is registered as 'Wagon'")));
}

// A switch goes by way of the empty scene, as the app's loading screen makes it. What the scene left behind read stays
// parsed for the way back to it, and what the scenes before it read is let go, however many trips are made.
TEST_F(SceneTest, AFileStaysParsedOnlyWhileTheLastScenesReadIt) {
    Assets& assets = Assets::Current();
    assets.Provide("scenes/empty.yaml", "{}");
    assets.Provide("scenes/hub.yaml", "children: {Path: {use: templates/path}}");
    assets.Provide("templates/path.yaml", "Card: {label: path}");
    for (const std::string game : {"first", "second", "third"}) {
        assets.Provide("scenes/" + game + ".yaml", "children: {Toy: {use: templates/" + game + "}}");
        assets.Provide("templates/" + game + ".yaml", "Card: {label: " + game + "}");
    }
    const auto switchTo = [&](const std::string& name) {
        // A failed ASSERT in here leaves just the lambda, so the test itself goes on after it.
        const auto empty = World::Current().LoadSceneAsync("empty");
        ASSERT_TRUE(app.RunUntil([&] { return empty->IsDone(); }));
        const auto next = World::Current().LoadSceneAsync(name, true);
        app.Step(3);
        next->Enter();
        ASSERT_TRUE(app.RunUntil([&] { return next->IsDone(); }));
        ASSERT_FALSE(next->Failure());
        ASSERT_EQ(World::Current().SceneName(), name);
    };
    // The same parse again, or a new one.
    const auto same = [&](const Data& read, const std::string& address) {
        // LoadData parses the file again if its parse was let go, and the new one is then not the
        // same as the one read earlier. Asking therefore also brings a dropped file back.
        return read.SameAs(assets.LoadData(address));
    };

    switchTo("hub");
    // Held as the parses to compare with later.
    const Data hub = assets.LoadData("scenes/hub"), path = assets.LoadData("templates/path");
    switchTo("first");
    const Data first = assets.LoadData("templates/first");
    EXPECT_TRUE(same(path, "templates/path")) << "the scene left stays parsed";
    switchTo("hub");
    EXPECT_TRUE(same(first, "templates/first")) << "and so does the game left for the hub";
    switchTo("second");
    const Data second = assets.LoadData("templates/second");
    switchTo("hub");
    switchTo("third");
    switchTo("hub");
    // After second came hub, third and hub again, so second no longer belongs to the latest
    // scenes, while the hub was one of them at every switch.
    EXPECT_FALSE(same(second, "templates/second")) << "let go once the next game has come in";
    EXPECT_TRUE(same(hub, "scenes/hub"));
    EXPECT_TRUE(same(path, "templates/path")) << "the hub is parsed once over all the trips";
    EXPECT_EQ(World::Current().SceneRoot().FindChild("Path")->Get<Card>().label, "path");
}

// The frames of the scene that plays go on at their pace on a virtual clock too: a big prepared scene is built over
// several of them, and what is left is built at once when its load takes it over.
TEST_F(SceneTest, ABigPreparedSceneIsBuiltOverSeveralFrames) {
    app.Load("{}");
    std::string file = "children:\n";
    // Doubled braces stand for single ones in Format, so the first line reads Card0: {Card:
    // {label: c0}, children: {Face: {}}}.
    for (int i = 0; i < 3000; ++i)
        file += Format("  Card{0}: {{Card: {{label: c{0}}}, children: {{Face: {{}}}}}}\n", i);
    Assets::Current().Provide("scenes/big.yaml", file);
    Prepare(app, "big", 8);
    const auto big = World::Current().LoadSceneAsync("big", true);
    // Eight frames do not finish 3000 cards. The small scene above stood at 0.5 at this point
    // because it was complete.
    EXPECT_EQ(big->Progress(), 0) << "a frame builds a part of it";
    big->Enter();
    ASSERT_TRUE(app.RunUntil([&] { return big->IsDone(); }));
    EXPECT_FALSE(big->Failure());
    EXPECT_EQ(World::Current().SceneRoot().Children().size(), 3000u);
    // The last child shows that what was left has been built in full and in order.
    EXPECT_EQ(World::Current().SceneRoot().FindChild("Card2999")->Get<Card>().label, "c2999");
}

// In the app's window a scene enters once the work that was given before it was let in has reported. Work given in
// every frame since, as a picture decoded again and again would be, must not hold it up for good.
TEST(RealTimeSceneTest, ALoadEntersThoughTheWorkersAreGivenNewWorkInEveryFrame) {
    TestApp app(RegisterEngine, {.realTime = true});
    app.Load("children: {Old: {}}");
    Assets::Current().Provide("scenes/next.yaml", "children: {New: {}}");
    const auto next = World::Current().LoadSceneAsync("next");
    // Counted on worker threads and read here for the message, hence atomic.
    std::atomic<int> done = 0;
    // The bound ends the test if the load never enters; with a pause of a millisecond in each
    // round that takes three seconds or more.
    for (int frame = 0; frame < 3000 && !next->IsDone(); ++frame) {
        Workers::Current().Run([&] { ++done; });
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        app.Step();
    }
    EXPECT_TRUE(next->IsDone()) << done << " jobs came and went meanwhile";
    EXPECT_FALSE(next->Failure());
    EXPECT_EQ(World::Current().SceneName(), "next");
}

TEST_F(SceneTest, EventsCallASnapshotAndSkipTheDead) {
    app.Load("children: {A: {Card: {}}, B: {Card: {}}, C: {Card: {}}}");
    Card &a = app.Get<Card>("A"), &b = app.Get<Card>("B"), &c = app.Get<Card>("C");
    Event<const std::string&> said;
    said += [&](const std::string&) {
        // A newly made Bind removes the earlier one because both name the same object and method.
        // The handler is added first, so it runs before the cards are reached.
        said -= Bind(&a, &Card::SetLabel);
        b.DestroyImmediately();
    };
    for (Card* card : {&a, &b, &c})
        said += Bind(card, &Card::SetLabel);
    said("first");
    said("second");
    // The raise had taken its list before a was removed, so a still hears "first" but not
    // "second". The destroyed b is skipped in both.
    EXPECT_EQ(a.label, "first");
    EXPECT_EQ(b.label, "");
    EXPECT_EQ(c.label, "second");

    // What is taken leaves a gap that does nothing, and the gaps go as the list fills, several times over here.
    Event<const std::string&> told;
    for (int i = 0; i < 20; ++i) {
        told += Bind(&a, &Card::SetLabel);
        told += Bind(&c, &Card::SetLabel);
        told -= Bind(&a, &Card::SetLabel);
    }
    told("third");
    EXPECT_EQ(a.label, "first");
    EXPECT_EQ(c.label, "third");
    // One removal takes one handler: c was added 20 times and needs 20 removals before the event
    // is empty.
    for (int i = 0; i < 20; ++i)
        told -= Bind(&c, &Card::SetLabel);
    EXPECT_FALSE(told.HasHandlers());

    // Taken while a raise walks the list, a handler is still called by that raise, but by no raise within it or after.
    Event<const std::string&> heard;
    std::vector<std::string> calls;
    heard += [&](const std::string& what) {
        calls.push_back(what);
        if (what == "outer") {
            heard -= Bind(&a, &Card::SetLabel);
            // Raised while "outer" is still being walked: a is already gone for this raise and c
            // not yet added, so the lambda alone hears "inner" and a's label is still "first".
            heard("inner");
            calls.push_back("a " + a.label);
            heard += Bind(&c, &Card::SetLabel);
        }
    };
    heard += Bind(&a, &Card::SetLabel);
    heard("outer");
    heard("again");
    EXPECT_THAT(calls, ElementsAre("outer", "inner", "a first", "again"));
    // The outer raise reaches a after the lambda returns, although a was removed during it.
    EXPECT_EQ(a.label, "outer");
    EXPECT_EQ(c.label, "again");
}

TEST_F(SceneTest, AFrameStepsPhysicsBeforeTheUpdateAndTimeScaleZeroStopsOnlyScaledTime) {
    app.Load("PurseInstaller: 7\nClockwork: {}");
    EXPECT_THAT(TakeCalls(), ElementsAre("create with 7 coins"));
    // Steps the engine by a given time, so the number of physics steps can be worked out.
    app->Step(0.05f);
    EXPECT_THAT(TakeCalls(), ElementsAre("physics", "physics", "update", "late", "render"));
    app->Step(0.01f);
    // Two steps in 0.05 s mean that a step is longer than 0.0167 s, so 0.01 s alone could not hold
    // one; the time left over completes it.
    EXPECT_THAT(TakeCalls(), ElementsAre("physics", "update", "late", "render"))
        << "the rest of 0.05 s is carried over";

    Time::SetScale(0);
    const double now = Time::Now(), unscaledNow = Time::UnscaledNow();
    // A long frame without a physics step: scaled time stands still, yet updates and rendering go
    // on, so a paused game can still draw and react.
    app->Step(0.25f);
    EXPECT_THAT(TakeCalls(), ElementsAre("update", "late", "render"));
    EXPECT_EQ(Time::Now(), now);
    EXPECT_EQ(Time::Delta(), 0);
    EXPECT_FLOAT_EQ(float(Time::UnscaledNow() - unscaledNow), 0.25f);

    std::vector<std::string> heard;
    app->focusChanged += [&](bool focused) { heard.push_back(focused ? "focus" : "blur"); };
    app->pauseChanged += [&](bool paused) { heard.push_back(paused ? "pause" : "resume"); };
    app->SetFocus(false);
    // Setting the same state again raises nothing, so "blur" comes once.
    app->SetFocus(false);
    app->SetPaused(true);
    app->SetPaused(false);
    app->SetFocus(true);
    EXPECT_THAT(heard, ElementsAre("blur", "pause", "resume", "focus"));
}

TEST_F(SceneTest, TimeStandsStillWhileAnyStopIsHeldWhateverTheScaleWasSetTo) {
    // Steps a frame and tells whether scaled time moved on, which shows the effect of a stop and
    // not just its count.
    const auto runs = [&] {
        const double now = Time::Now();
        app->Step(0.1f);
        return Time::Now() > now;
    };
    // Optional, so that the stop can be destroyed before the end of the test.
    std::optional<TimeStop> leave = Time::Stop();
    TimeStop dialog = Time::Stop();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(runs());
    // A dialog that sets the scale back on closing, while the leave dialog is open, lifts nothing.
    Time::SetScale(1);
    dialog.Release();
    // The second release must not count down again, or it would lift the stop that leave still
    // holds.
    dialog.Release();
    EXPECT_EQ(Time::StopsHeld(), 1) << "a stop is given back once";
    EXPECT_FALSE(runs());

    TimeStop moved = std::move(*leave);
    // Destroys the stop that was moved from; having handed its hold on, it must give nothing back.
    leave.reset();
    EXPECT_FALSE(runs()) << "a moved stop is still held";
    // Assigning over a held stop releases it, so the count falls to 0 and time runs at the scale
    // set above.
    moved = TimeStop();
    EXPECT_EQ(Time::StopsHeld(), 0);
    EXPECT_TRUE(runs());

    Time::SetScale(0);
    {
        // Given back at the end of the block by its destructor.
        const TimeStop stop = Time::Stop();
    }
    EXPECT_FALSE(runs()) << "a scale of 0 stays when the last stop goes";
    Time::SetScale(1);
}

TEST_F(SceneTest, ComponentsAreFoundByInterfaceInHierarchyOrder) {
    app.Load(R"(children:
  A: {children: {A1: {Talker: {}}, A2: {active: false, Talker: {}}}}
  B: {Talker: {}, children: {B1: {Talker: {}}}})");
    std::vector<std::string> names;
    // Parents before children, in the order of the file. A2 is inactive and is found only because
    // the search includes such objects.
    for (const ITalker* talker : app.Object(".").FindAllInChildren<ITalker>(Inactive::Include))
        names.push_back(dynamic_cast<const Component*>(talker)->Object().Name());
    EXPECT_THAT(names, ElementsAre("A1", "A2", "B", "B1"));
    EXPECT_EQ(app.Object(".").FindAllInChildren<ITalker>().size(), 3u) << "inactive ones are skipped by default";
    // The search upwards begins at the object itself, so B1 finds its own talker and not the one
    // on B.
    EXPECT_EQ(&dynamic_cast<Component*>(app.Object("B1").FindInParents<ITalker>())->Object(), &app.Object("B1"));
    // Asked again, the answers that a search remembers for a class still point into each object's own component.
    for (int round = 0; round < 2; ++round) {
        for (const char* name : {"A1", "B", "B1"}) {
            const Talker& talker = app.Get<Talker>(name);
            // The expected pointer is adjusted to the ITalker part of this very object, so a
            // remembered answer must not carry over an address from another one.
            EXPECT_EQ(app.Object(name).Find<ITalker>(), static_cast<const ITalker*>(&talker)) << name;
            EXPECT_EQ(app.Object(name).Find<Component>(), &talker) << name;
            // That a class does not match may be remembered too, and has to stay null in the
            // second round.
            EXPECT_EQ(app.Object(name).Find<Recorder>(), nullptr) << name;
            EXPECT_EQ(As<ITalker>(&talker), static_cast<const ITalker*>(&talker)) << name;
            EXPECT_EQ(As<const Recorder>(&talker), nullptr) << name;
        }
    }
    EXPECT_EQ(As<ITalker>(nullptr), nullptr);
}

TEST(Assets, AnAddressThatClimbsOrStartsAtTheRootIsRefusedEvenWhenItIsListed) {
    const TemporaryFolder content;
    std::filesystem::create_directories(content.path / "inside");
    for (const char* file : {"secret.yaml", "inside/fine.yaml"})
        std::ofstream(content.path / file) << "{}";
    // The index names the file outside the content folder by both forms on purpose: the refusal
    // has to come from the address, not from a missing entry.
    std::ofstream(content.path / "inside/assets.tsv")
        << "../secret.yaml\n"
        << (content.path / "secret.yaml").string() << "\nfine.yaml\nfine.yaml/../fine.yaml\n";
    TestApp app(RegisterEngine, {.contentFolder = content.path / "inside"});

    // The plain address in the same index is found, so the refusals below are not due to an index
    // that failed to load.
    EXPECT_NE(Assets::Current().Find("fine.yaml"), nullptr);
    for (const std::string& address : {std::string("../secret.yaml"), (content.path / "secret.yaml").string(),
                                       std::string("fine.yaml/../fine.yaml"), std::string("../secret")}) {
        // The last address has no ending and gets .yaml added, so it leads to the same file as the
        // first and must be refused too.
        EXPECT_EQ(Assets::Current().Find(address, ".yaml"), nullptr) << address;
        EXPECT_THAT([&] { app.Load(Format("use: '{0}'", address)); },
                    ThrowsMessage<ContentError>(HasSubstr("there is no file")))
            << address;
    }
}

TEST(Assets, TheIndexGivesEachAddressItsFactsAndTheLastLineOfAnAddressHolds) {
    const TemporaryFolder content;
    // Fields are parted by tabs. Empty ones and one without an equals sign are passed over, and a
    // fact is split at its first equals sign, so note=a=b gives note the value a=b.
    std::ofstream(content.path / "assets.tsv") << "sky.png\tsize=640,360\t\tborder=1,2,3,4\tno fact here\tnote=a=b\t\n"
                                               << "sun.png\n"
                                               << "moon.png\tsize=1,1\n"
                                               << "moon.png\tsize=32,16\n";
    TestApp app(RegisterEngine, {.contentFolder = content.path});

    const AssetFile* sky = Assets::Current().Find("sky.png");
    ASSERT_NE(sky, nullptr);
    EXPECT_THAT(sky->facts, testing::ElementsAre(testing::Pair("size", "640,360"), testing::Pair("border", "1,2,3,4"),
                                                 testing::Pair("note", "a=b")));
    EXPECT_THAT(sky->Numbers("size"), testing::ElementsAre(640, 360));
    // Found through the ending that is passed in; the entry still carries its full address.
    const AssetFile* sun = Assets::Current().Find("sun", ".png");
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->address, "sun.png");
    EXPECT_TRUE(sun->facts.empty());
    const AssetFile* moon = Assets::Current().Find("moon.png");
    ASSERT_NE(moon, nullptr);
    // Of the two lines for the moon the later one holds, 32 by 16.
    EXPECT_THAT(moon->Numbers("size"), testing::ElementsAre(32, 16));
}

} // namespace
} // namespace Ruridid
