/*
 * Checks where the core configuration comes from at startup: a remote document, the copy stored
 * from an earlier answer, or the built-in one. LoadFrom loads it directly from a loopback server,
 * while Start loads a scene whose bootstrap service does so and releases its waiters afterwards.
 * Both work on the one CoreConfig at config/core, so its status tells which source won.
 */
#include "core/bootstrap/Bootstrap.h"
#include "core/Core.h"
#include "engine/platform/SettingsFile.h"
#include "engine/platform/StoredSettings.h"
#include "engine/text/Text.h"
#include "support/Await.h"
#include "support/LoopbackServer.h"

namespace Ruridid {
namespace {

using Reply = LoopbackServer::Reply;

constexpr const char* kRemote = R"({"other": 1, "kvCloud": {"url": "remote"}})";

struct Bootstrap : testing::Test {
    // Gives the status and the address now in force as one text, such as "Remote remote"; with no
    // address it ends in the space, as in "Install ".
    std::string LoadFrom(const Reply& reply) {
        const LoopbackServer server(reply);
        SettingsFile::Current().Set("config.url", server.Url("/config.json"));
        Await(app, config.LoadConfigAsync(BuildStore::Unknown));
        return EnumName(config.GetStatus()) + " " + config.GetConfig().kvCloud.url;
    }

    IBootstrapService& Start() {
        app.Load("BootstrapCoreInstaller: {_buildInfo: config/build-info, _config: config/core}\n"
                 "BootStrapScenario: {}\n"
                 "Text: {}\n"
                 "BootStrapBuildInfo: {_buildText: .}");
        return app.Object(".").GetContainer().Resolve<IBootstrapService>();
    }

    // Comes before config, because the reference below is loaded through the running app and must
    // not outlive it.
    TestApp app{RegisterCore};
    CoreConfig& config = Configs::Load<CoreConfig>("config/core");
};

TEST_F(Bootstrap, WithNoAddressTheBuiltInCopyIsInForceAtOnce) {
    auto& build = Configs::Load<BuildInfo>("config/build-info");
    build.Init({.major = 1, .minor = 4}, 57);
    build.SetConfigurationName("GP_AAB");
    EXPECT_TRUE(Start().WaitInitialize().IsCompleted());
    EXPECT_THAT(app.log, testing::IsSupersetOf(
                             {"CORE CONFIG: no remote config is set, so the stored or the built-in one is used",
                              "CORE CONFIG: status Install"}));
    EXPECT_THAT(app.log, testing::Each(testing::Not(testing::HasSubstr("remote loading"))));
    EXPECT_EQ(app.Get<Text>().GetText(), "GP_AAB 1.4.57 GooglePlay ");

    build.SetConfigurationName("Default");
    // The label takes up a changed name only as app time passes, so the app has to run for a while
    // first.
    app.Run(0.35f);
    EXPECT_EQ(app.Get<Text>().GetText(), "Default 1.4.57 GooglePlay ");
}

TEST_F(Bootstrap, OnlyAGoodAnswerReplacesTheCachedCopy) {
    // Nothing has been stored yet, so a bad answer leaves the built-in copy, whose address is
    // empty.
    EXPECT_EQ(LoadFrom({"garbage"}), "Install ");
    EXPECT_EQ(LoadFrom({kRemote}), "Remote remote");
    // Well-formed JSON of about 30 MB, so that only its size can be the reason to refuse it.
    const std::string huge = R"({"kvCloud": {"url": "huge"}, "pad": ")" + std::string(30 << 20, 'x') + "\"}";
    for (const Reply& bad :
         {Reply{""}, Reply{"null"}, Reply{"<html>"}, Reply{R"({"kvCloud": 5})"}, Reply{"{}", 500},
          Reply{.body = "{}      ", .cutOff = true}, Reply{huge}, Reply{.body = huge, .cutOff = true}})
        EXPECT_EQ(LoadFrom(bad), "Cached remote") << bad.body.substr(0, 40);
    // About 900 KB is still accepted, which sets the size limit somewhere between this body and
    // the huge one.
    const std::string large = R"({"kvCloud": {"url": "large"}, "pad": ")" + std::string(900 << 10, 'x') + "\"}";
    EXPECT_EQ(LoadFrom({large}), "Remote large");
    SettingsFile::Current().Set("config.url", LoopbackServer::ClosedUrl());
    Await(app, config.LoadConfigAsync(BuildStore::Unknown));
    EXPECT_EQ(config.GetStatus(), CoreConfigStatus::Cached);
    // The stored copy is the whole answer, padding included, and a failed connection leaves it
    // untouched.
    EXPECT_EQ(StoredSettings::Current().GetString("TovuCoreConfig"), large);
}

TEST_F(Bootstrap, WaitersAreReleasedInOrderOnceTheConfigurationHasArrived) {
    const LoopbackServer server(Reply{kRemote});
    SettingsFile::Current().Set("config.url", server.Url("/{0}/config.json"));
    SettingsFile::Current().Set("config.bucket", "books");
    IBootstrapService& service = Start();
    std::string released;
    std::vector<Promise<>> waits;
    // The name is captured by value, since the loop variable is gone by the time the handlers run.
    for (const char name : {'a', 'b', 'c'})
        waits.emplace_back(service.WaitInitialize()).FinishEvent() += [&, name] { released += name; };
    // Ending a wait fires its handler at once, so "b" comes first; "a" and "c" follow in the order
    // they asked, which gives "bac".
    waits[1].Terminate();
    EXPECT_EQ(config.GetStatus(), CoreConfigStatus::None);

    Await(app, waits[2]);
    EXPECT_EQ(released, "bac");
    EXPECT_EQ(config.GetStatus(), CoreConfigStatus::Remote);
    EXPECT_EQ(server.Requests().at(0).path, "/books/config.json");
}

TEST_F(Bootstrap, AStoreMayHaveItsOwnAddressAndAMissingPrivateDocumentIsReported) {
    Assets::Current().Provide("config/own.yaml",
                              "{type: CoreConfig, _bucketName: b, _remoteConfigUrlFormat: 'all/{0}', "
                              "_buildStores: [[ru-store, 'own/{0}']]}");
    auto& own = Configs::Load<CoreConfig>("config/own");
    // The store's own format wins, so bucket b gives own/b; a store without an entry falls back to
    // all/{0}.
    EXPECT_EQ(own.GetRemoteConfigUrl(BuildStore::RuStore), "own/b");
    EXPECT_EQ(own.GetRemoteConfigUrl(BuildStore::AppStore), "all/b");
    EXPECT_FALSE(own.ParseCoreConfig());
    EXPECT_EQ(app.TakeErrors().size(), 1u);
    // After the failed parse the private configuration can still be read and gives this timeout.
    EXPECT_EQ(own.GetPrivateConfig().common.requestTimeout, 5);
}

} // namespace
} // namespace Ruridid
