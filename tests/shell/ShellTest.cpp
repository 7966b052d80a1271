/*
 * Checks the shell's event bus, dialogs, asset references and prefab factories, mostly at the
 * points where a flow is cut short. Coroutines announce their start and end on a bus, and the
 * recorded values show which endings were noticed. Dialogs and factories are loaded from YAML, so
 * the component types defined here are registered with the app first.
 */
#include "shell/Shell.h"

#include "core/animation/BoolAnimator.h"
#include "engine/base/Errors.h"
#include "engine/render/Picture.h"
#include "shell/assets/Addressable.h"
#include "shell/assets/AssetBundleConfig.h"
#include "shell/assets/Factories.h"
#include "shell/dialogs/DialogBehaviour.h"
#include "shell/dialogs/DialogsBlackout.h"
#include "shell/dialogs/MessageDialogs.h"
#include "shell/events/EventBus.h"
#include "support/Await.h"

#include <gmock/gmock.h>

namespace Ruridid {
namespace {

using testing::ElementsAre;

// The product of every factory below: it keeps the argument of Init, so a test can tell which call
// made or reused it.
struct Token : Component, IFactoryInit<int>, IReturnToPoolCallback<Token> {
    void Init(const int& args) override { number = args; }

    int number = 0;

    BOOST_DESCRIBE_CLASS(Token, (Component), (), (), ())
};

struct FailingDialog : DialogBehaviour<> {
    Promise<VoidType> OnRun() override {
        // Yielding first lets ShowDialog return while the dialog is still up, so a test can see
        // the blackout before the failure arrives.
        co_await Promise<>::Yield();
        throw InvalidOperationError("broken");
    }

    BOOST_DESCRIBE_CLASS(FailingDialog, (DialogBehaviour), (), (), ())
};

using Pool = PrefabPoolFactoryBehaviour<int, Token>;
using Plain = PrefabFactoryBehaviour<int, Token>;
using ByName = StaticPrefabByNameFactory<int, Token>;
using Bundled = AssetBundlePrefabFactory<int, Token>;
using Addressed = AddressablePrefabFactory<int, Token>;

class ShellTest : public testing::Test {
protected:
    TestApp app{[](Registry& registry) {
        RegisterShell(registry);
        registry.Add<Token, FailingDialog>();
        // The factories are template instances, so each gets a plain name for the YAML to use.
        registry.AddAs<Pool>("Pool");
        registry.AddAs<Plain>("Plain");
        registry.AddAs<ByName>("ByName");
        registry.AddAs<Bundled>("Bundled");
        registry.AddAs<Addressed>("Addressed");
    }};
};

Promise<> Announce(EventBus& bus, Promise<> work) {
    // Sends 1 at once and 0 when the coroutine ends by returning or throwing. It has to be a named
    // local: a temporary would finish the pair before the wait began.
    const Disposable running = bus.SendPair(1, 0);
    co_await work;
}

TEST_F(ShellTest, TheBusKeepsTypesAndIdsApartAndDropsDeadWaiters) {
    EventBus bus;
    std::vector<int> heard;
    bus.Subscribe<int>([&](int value) { heard.push_back(value); });
    SceneObject &stays = SceneObject::Create("Stays"), &goes = SceneObject::Create("Goes");
    const Promise<int> kept = bus.WaitEvent<int>(stays), dropped = bus.WaitEvent<int>(goes);
    goes.DestroyImmediately();

    // Neither the 1 sent under an id nor the float may reach the plain int listeners, so the
    // waiter's first value is 3.
    bus.Send("other", 1);
    bus.Send(2.f);
    bus.Send(3);
    bus.Send(4);
    EXPECT_THAT(heard, ElementsAre(3, 4));
    EXPECT_EQ(kept.GetResult(), 3);
    EXPECT_FALSE(dropped.IsCompleted());
}

TEST_F(ShellTest, APairFinishesOnReturnAndOnFailureButNotOnTermination) {
    EventBus bus;
    std::vector<int> heard;
    bus.Subscribe<int>([&](int value) { heard.push_back(value); });
    const PromiseCompletionSource<> failing;
    Announce(bus, {}).Forget();
    const Promise<> failed = Announce(bus, failing.promise);
    failing.promise.SetException(std::make_exception_ptr(ArgumentError("no")));
    // Nothing ever completes this source, so the flow can end only by being terminated, which
    // leaves its 1 without a 0.
    Announce(bus, PromiseCompletionSource<>().promise).Terminate();
    app.Step();
    EXPECT_THAT(heard, ElementsAre(1, 0, 1, 0, 1));
}

Promise<> SendWhenOver(EventBus& bus) {
    // Unlike the pair, this action runs on termination too, which is what the next test relies on.
    const Disposable over = Disposable::Always([&bus] { bus.Send(VoidArgs()); });
    co_await PromiseCompletionSource<>().promise;
}

Promise<> WaitUntilOver(EventBus& bus) {
    co_await bus.WaitEvent<VoidArgs>(World::Current().SceneRoot());
}

TEST_F(ShellTest, AFlowResumedByTheFreeingOfAnotherStillFinishesItsPair) {
    EventBus bus;
    std::vector<int> heard;
    bus.Subscribe<int>([&](int value) { heard.push_back(value); });
    Announce(bus, WaitUntilOver(bus)).Forget();
    // Terminating this flow frees its locals, and that sends the event which resumes WaitUntilOver
    // and, through it, Announce. Announce therefore returns normally in the middle of another
    // flow's termination, and its closing 0 must not be suppressed as if it were the one
    // terminated.
    SendWhenOver(bus).Terminate();
    app.Step();
    EXPECT_THAT(heard, ElementsAre(1, 0));
}

TEST_F(ShellTest, AShowWhoseListenerFailsLetsGoOfItsOwnLockAndTheOvertakenOne) {
    app.Load("use: templates/dialogs/layer\nchildren: {Dialog: {use: templates/dialogs/frame, MessageDialog: {}}}");
    auto& dialog = app.Get<MessageDialog<>>("Dialog");
    const Promise<VoidType> overtaken = dialog.ShowDialog({});
    // Added after the first show, so only the second one fails. By then both shows have had a hold
    // on the blackout, and both must let go.
    dialog.visibleChanged += [](Component&, DialogsVisibleEventArgs args) {
        if (args.visible)
            throw InvalidOperationError("broken");
    };
    EXPECT_THROW(dialog.ShowDialog({}).GetResult(), InvalidOperationError);
    EXPECT_FALSE(dialog.IsShowing());
    EXPECT_FALSE(app.Get<DialogsBlackout>("Blackout").IsVisible());
}

TEST_F(ShellTest, AFailedShowLetsGoOfTheBlackout) {
    app.Load("use: templates/dialogs/layer\nchildren: {Dialog: {use: templates/dialogs/frame, FailingDialog: {}}}");
    const Promise<VoidType> show = app.Get<FailingDialog>("Dialog").ShowDialog({});
    EXPECT_TRUE(app.Get<DialogsBlackout>("Blackout").IsVisible());
    EXPECT_THROW(Await(app, show), InvalidOperationError);
    EXPECT_FALSE(app.Get<DialogsBlackout>("Blackout").IsVisible());
}

TEST_F(ShellTest, AnAssetReferenceHoldsOneLoadAtATime) {
    SpriteReference star("ui/star.png"), absent("ui/absent.png");
    std::vector<bool> updates;
    star.updateAsset += [&](const auto& picture) { updates.push_back(picture != nullptr); };
    star.LoadAsset();
    star.Release();
    app.Step();
    star.LoadAsset();
    star.LoadAsset();
    absent.LoadAsset();
    app.Step(2);
    // Held weakly, so that the test itself does not keep the picture alive after the release.
    const std::weak_ptr<Picture> loaded = star.GetAsset();
    star.Release();
    // The first false comes from releasing before the load was done, which also silences that
    // load. The two loads that follow report once, and the last release gives the second false.
    EXPECT_THAT(updates, ElementsAre(false, true, false));
    EXPECT_TRUE(loaded.expired());
    EXPECT_THAT(app.log, testing::Contains("ui/absent.png == null"));
}

TEST_F(ShellTest, APoolGrowsAndReusesOldestFirst) {
    Assets::Current().Provide("templates/token.yaml", "Token: {}");
    Pool& pool = app.Load("Pool: {_prototype: templates/token, _startCapacity: 1}").Get<Pool>();
    Token &first = pool.Instantiate(1), &second = pool.Instantiate(2);
    second.Object().SetLocalScale(3);
    // The second token is returned twice but may be queued only once. Otherwise the next two calls
    // would both hand it out, instead of second and then first.
    for (Token* token : {&second, &second, &first})
        token->returnToPool(*token);
    EXPECT_FALSE(second.Object().IsActive());
    EXPECT_EQ(&pool.Instantiate(3), &second);
    // The scale of 3 set before the return must not carry over to the next use.
    EXPECT_EQ(second.Object().LocalScale(), Vec3(1));
    EXPECT_EQ(&pool.Instantiate(4), &first);
    EXPECT_EQ(pool.Object().Children().size(), 2u);
}

TEST_F(ShellTest, FactoriesFindTheirTemplatesAndInitialiseTheCopies) {
    Assets::Current().Provide("bundles/toys/token.yaml", "Token: {}");
    SceneObject& root = app.Load(R"(
Plain: {_prototype: bundles/toys/token, _instanceName: Named}
ByName: {_prefabs: bundles/toys/token}
Addressed: {_groupName: bundles/toys}
Bundled:
  _prefabName: token
  _assetBundle: {_bundleName: toys, _streamingBundlesConfig: {_streamingPath: {_defaultPath: {streamingPath: bundles}}}})");
    EXPECT_EQ(root.Get<Plain>().Instantiate(1).Object().Name(), "Named");
    EXPECT_EQ(Await(app, root.Get<ByName>().Instantiate("token", 2))->number, 2);
    EXPECT_EQ(Await(app, root.Get<Addressed>().InstantiateAsync("token", 3))->number, 3);
    EXPECT_EQ(Await(app, root.Get<Bundled>().Instantiate(4))->number, 4);

    root.Get<Bundled>().SetPrefabName("absent");
    EXPECT_THROW(Await(app, root.Get<Bundled>().Instantiate(0)), ContentError);
    EXPECT_THROW(Await(app, root.Get<ByName>().Instantiate("absent", 0)), ContentError);
    // This path would lead back to a template that exists, but a name that climbs out of the group
    // is refused.
    EXPECT_THROW(Await(app, root.Get<Addressed>().InstantiateAsync("../toys/token", 0)), ContentError);
}

} // namespace
} // namespace Ruridid
