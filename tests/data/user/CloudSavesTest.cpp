/*
 * Runs cloud saves and feedback mail against servers on the local machine. The cloud tests start
 * the app on one device folder at a time, while the store lives on between starts and carries the
 * copy from one device to the other. A comparison decides whether to upload the local progress or
 * apply the remote copy, and the tests follow that decision through clock differences, failed
 * transfers, damaged copies and foreign addresses. The mail tests check what the server receives
 * and when the password may be sent.
 */
#include "UserDataFixture.h"
#include "data/cloud/CloudSavesFacade.h"
#include "data/feedback/Feedback.h"
#include "engine/platform/Http.h"
#include "engine/platform/SettingsFile.h"
#include "engine/platform/Transfers.h"
#include "engine/platform/WallClock.h"
#include "support/Await.h"
#include "support/LoopbackMailServer.h"

namespace Ruridid {
namespace {

using Reply = LoopbackServer::Reply;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Holds characters that have a meaning in a query string, so an account that is not escaped would
// add a second userid parameter or cut the address short.
constexpr const char* kAccount = "я&userid=x #1+";

// The members are destroyed in reverse order, so the app goes before the folders it works in and
// the store it talks to.
struct CloudSaves : testing::Test {
    /// Starts the app on a device, signed in, that many hours into the test.
    void Start(const TemporaryFolder& device, int hour) {
        // Replacing the app destroys the previous run, so the two devices never run together, and
        // cloud must be resolved again below.
        app.emplace(device.path);
        WallClock::Current().Shift(std::chrono::hours(hour));
        store.Configure();
        cloud = &app->Install().Resolve<CloudSavesFacade>();
        SignIn().SetInfo({"Google", kAccount, "token", "parent@example.org"});
    }

    static UserAuthInfoConfig& SignIn() { return Configs::Load<UserAuthInfoConfig>("config/user-auth-info"); }
    SavingStatus Upload() { return Await(*app, cloud->SaveLocalDataToCloud()); }
    ComparisonResult Compare() { return Await(*app, cloud->LoadFromCloudAndCompare()).comparisonResult; }

    LoopbackCloudStore store;
    TemporaryFolder tablet, phone;
    std::optional<UserDataRun> app;
    CloudSavesFacade* cloud = nullptr;
};

TEST_F(CloudSaves, CarryTheProgressFromOneDeviceToAnother) {
    Start(tablet, 0);
    app->Progress().AddBonusStars(7);
    EXPECT_EQ(Compare(), ComparisonResult::LocalNewer);
    EXPECT_EQ(Upload(), SavingStatus::Succeeded);
    EXPECT_EQ(Compare(), ComparisonResult::NoChanges);
    EXPECT_THAT(app->log, Each(Not(HasSubstr(LoopbackCloudStore::kAppSecret))));
    EXPECT_EQ(store.Server().Requests().at(0).target,
              "/storage/read?appid=reading%20app&userid=%D1%8F%26userid%3Dx%20%231%2B&ts=-8584962976854775808");

    Start(phone, 1);
    // Changes the local time of the phone but not the moment, and the comparison must not depend
    // on it.
    WallClock::Current().SetUtcOffset(std::chrono::hours(-8));
    const LoadResponse remote = Await(*app, cloud->LoadFromCloudAndCompare());
    EXPECT_EQ(remote.comparisonResult, ComparisonResult::RemoteNewer);
    EXPECT_EQ(cloud->GetModelFromRemoteSaveData<UserProgress>(remote.content, "UserProgress")->GetRewardedStars(), 7);
    ASSERT_NE(remote.dump, nullptr);
    EXPECT_EQ(cloud->GetModelFromRemoteSaveData<UserProgress>(*remote.dump, "UserProgress")->GetRewardedStars(), 7);
    // Reading models out of the remote copy has not touched the progress of this device.
    EXPECT_EQ(cloud->GetModelFromLocalSaveData<UserProgress>("UserProgress")->GetRewardedStars(), 0);
    Await(*app, cloud->ApplyRemoteSaveAsync(remote.dump));
    EXPECT_EQ(app->Stars(), 7);
    // Applying a copy counts as a local change, so it is uploaded again, and the tablet in turn
    // finds that upload newer than its own state.
    EXPECT_EQ(Compare(), ComparisonResult::LocalNewer);
    EXPECT_EQ(Upload(), SavingStatus::Succeeded);

    Start(tablet, 2);
    EXPECT_EQ(Compare(), ComparisonResult::RemoteNewer);
}

TEST_F(CloudSaves, ACopyFromAClockThatRunsAheadIsChosenOnce) {
    for (const int hoursAhead : {1, 3 * 365 * 24}) {
        // Clears the copy of the previous pass, which may come from a clock set differently.
        store.SetValue(kAccount, "");
        Start(phone, hoursAhead);
        app->Progress().AddBonusStars(3);
        // The phone keeps its folder between the passes, so the total is read here rather than
        // taken to be 3.
        const int stars = app->Stars();
        ASSERT_EQ(Upload(), SavingStatus::Succeeded);

        Start(tablet, 0);
        const LoadResponse remote = Await(*app, cloud->LoadFromCloudAndCompare());
        ASSERT_EQ(remote.comparisonResult, ComparisonResult::RemoteNewer) << hoursAhead;
        cloud->ApplyRemoteSave(remote.content);
        // What the map does on each arrival, a few minutes apart.
        for (int sync = 0; sync < 4; ++sync) {
            // Four steps of 7 minutes make 28, so the clock of the tablet does not catch up even
            // with the copy that is one hour ahead. The applied copy must stop looking newer
            // without that help.
            WallClock::Current().Shift(std::chrono::minutes(7));
            const ComparisonResult result = Compare();
            ASSERT_NE(result, ComparisonResult::RemoteNewer) << hoursAhead << " hours ahead, sync " << sync;
            if (result == ComparisonResult::LocalNewer)
                ASSERT_EQ(Upload(), SavingStatus::Succeeded);
            else
                cloud->UpdateLocalStatus();
        }
        EXPECT_EQ(app->Stars(), stars);
    }
}

TEST_F(CloudSaves, AnUploadThatFailsOrIsCutShortNeverHidesANewerCopy) {
    Start(phone, 0);
    ASSERT_EQ(Upload(), SavingStatus::Succeeded);
    Start(tablet, 1);
    for (const Reply& failure :
         {Reply{"{}", 500}, Reply{""}, Reply{"<html>"}, Reply{R"({"data":"x","error":"denied"})"}}) {
        store.SetFailure(failure);
        EXPECT_EQ(Upload(), SavingStatus::Failed) << failure.body;
        EXPECT_EQ(Await(*app, cloud->LoadFromCloud()).status, LoadingStatus::Failed) << failure.body;
    }
    // A reply of 30 MiB is refused whether it arrives whole or is cut off, while the one of 3 MiB
    // below is accepted, so the size limit has to lie between them.
    const std::string huge = R"({"data":")" + std::string(30 << 20, 'A') + R"(","error":""})";
    for (const Reply& failure : {Reply{huge}, Reply{.body = huge, .cutOff = true}}) {
        store.SetFailure(failure);
        EXPECT_EQ(Upload(), SavingStatus::Failed);
        EXPECT_EQ(Await(*app, cloud->LoadFromCloud()).status, LoadingStatus::Failed);
    }
    store.SetFailure(Reply{R"({"data":")" + std::string(3 << 20, 'A') + R"(","error":""})"});
    EXPECT_EQ(Await(*app, cloud->LoadFromCloud()).content.size(), size_t(3 << 20));
    // Counted before the stalled upload, so that the wait below ends only when the server has
    // received that request. The app is then restarted with the upload still unanswered.
    const size_t sent = store.Server().Requests().size();
    store.SetFailure(Reply{.stall = true});
    cloud->SaveLocalDataToCloud().Forget();
    ASSERT_TRUE(app->RunUntil([&] { return store.Server().Requests().size() > sent; }));

    Start(tablet, 2);
    cloud->GetConfig()->SetApiUrl(LoopbackServer::ClosedUrl());
    EXPECT_EQ(Upload(), SavingStatus::Failed);
    cloud->GetConfig()->SetApiUrl("");
    // Answers with the copy the phone stored at the start, this time without an error field, which
    // also counts as success. The tablet must still see it as newer: none of the failed uploads
    // may have marked its own state as stored.
    store.SetFailure(Reply{Json::ObjectWriter().Add("data", store.Value(kAccount)).ToString()});
    EXPECT_EQ(Compare(), ComparisonResult::RemoteNewer);
}

TEST_F(CloudSaves, AnUploadThatNobodyWaitsForAnyMoreStillCounts) {
    Start(tablet, 0);
    cloud->SaveLocalDataToCloud().Terminate();
    // The store has the value before the app has dealt with the reply, so the wait also needs the
    // transfers to be idle before the comparison.
    ASSERT_TRUE(app->RunUntil([&] { return !store.Value(kAccount).empty() && Transfers::Current().IsIdle(); }));
    EXPECT_EQ(Compare(), ComparisonResult::NoChanges);
}

TEST_F(CloudSaves, NeedASignInTheRightSecretAndASoundCopy) {
    Start(tablet, 0);
    app->Progress().AddBonusStars(2);
    store.SetValue(kAccount, "not a dump");
    // Text that cannot be decrypted gives CipherError; text that decrypts to broken JSON gives
    // JsonError.
    EXPECT_THROW(Compare(), CipherError);
    store.SetValue(kAccount, CryptHelper::Encrypt("[1, 2", CryptHelper::StdKey()));
    EXPECT_THROW(Compare(), JsonError);
    // A copy whose whole reads but one of whose files does not changes nothing.
    DumpModel damaged = app->UserFiles().CreateDump();
    damaged.files.at(0).value = "not a file";
    EXPECT_THROW(Await(*app, cloud->ApplyRemoteSaveAsync(std::make_shared<const DumpModel>(damaged))), CipherError);
    damaged.files.at(0).value = CryptHelper::Encrypt(R"({"_games": 3})", damaged.key);
    EXPECT_THROW(Await(*app, cloud->ApplyRemoteSaveAsync(std::make_shared<const DumpModel>(damaged))), JsonError);
    // Reads the files of the device again, to show that neither refused copy was written to them.
    app->UserFiles().LoadFiles();
    EXPECT_EQ(app->Stars(), 2);

    SettingsFile::Current().Set("cloud.appSecret", "wrong");
    CloudSavesFacade stranger(Configs::Load<CloudSavesConfig>("config/cloud-saves"));
    EXPECT_EQ(Await(*app, stranger.SaveLocalDataToCloud()), SavingStatus::Failed);

    SignIn().SetInfo({"Google", kAccount, "token", ""});
    EXPECT_EQ(Upload(), SavingStatus::AuthenticationFailed);
    EXPECT_EQ(Await(*app, cloud->LoadFromCloud()).status, LoadingStatus::AuthenticationFailed);
    // The three requests are the two comparisons and the upload with the wrong secret. Without a
    // complete sign-in nothing is sent.
    EXPECT_EQ(store.Server().Requests().size(), 3u);
}

TEST_F(CloudSaves, TheSecretAndTheCopyGoOnlyToAStoreOfTheSettingsOverHttps) {
    Start(tablet, 0);
    const LoopbackServer foreign(Reply{R"({"data":"","error":""})"});
    // The same machine under another host name, which the check of hosts must treat as a different
    // store.
    const std::string foreignUrl = ReplaceAll(foreign.Url(), "127.0.0.1", "localhost");
    cloud->UseConfiguredAddress(foreignUrl);
    EXPECT_EQ(Upload(), SavingStatus::Succeeded);
    // An address whose host is not in the settings is passed over, and the upload went to the
    // configured store instead.
    EXPECT_TRUE(foreign.Requests().empty());
    EXPECT_THAT(app->log, Contains(HasSubstr("\"localhost\", which is not in the settings")));

    // Host names are compared without regard to case, so this entry admits "localhost".
    SettingsFile::Current().SetList("cloud.hosts", {"example.org", "LocalHost"});
    cloud->UseConfiguredAddress(foreignUrl);
    EXPECT_EQ(Upload(), SavingStatus::Succeeded);
    EXPECT_EQ(foreign.Requests().size(), 1u);

    const size_t stored = store.Server().Requests().size();
    for (const char* plain : {"http://saves.example.org", "http://127.evil.example.org", "ftp://127.0.0.1"}) {
        // Each host is put in the settings first, so only the scheme can be the reason to refuse.
        // Plain http is accepted for the local machine, but a name that merely begins with "127."
        // is not that, and ftp is refused even there.
        SettingsFile::Current().SetList("cloud.hosts", {Http::HostOf(plain)});
        cloud->UseConfiguredAddress(plain);
        EXPECT_EQ(Upload(), SavingStatus::Failed) << plain;
        EXPECT_EQ(Await(*app, cloud->LoadFromCloud()).status, LoadingStatus::Failed) << plain;
        EXPECT_THAT(app->log, Contains(HasSubstr("need an https address"))) << plain;
    }
    EXPECT_EQ(store.Server().Requests().size(), stored);
    EXPECT_EQ(foreign.Requests().size(), 1u);
    EXPECT_THAT(app->log, Each(Not(HasSubstr(LoopbackCloudStore::kAppSecret))));
}

TEST_F(CloudSaves, ARedirectTakesTheCopyOnlyToAStoreOfTheSettings) {
    Start(tablet, 0);
    app->Progress().AddBonusStars(5);
    const LoopbackServer foreign(Reply{R"({"data":"","error":""})"});
    const std::string foreignUrl = ReplaceAll(foreign.Url("/storage/write"), "127.0.0.1", "localhost");
    // Status 307 asks the client to repeat the request with the same method and body, so following
    // it would hand the whole copy to the other host.
    store.SetFailure(Reply{.status = 307, .headers = {{"Location", foreignUrl}}});
    EXPECT_EQ(Upload(), SavingStatus::Failed);
    EXPECT_EQ(Await(*app, cloud->LoadFromCloud()).status, LoadingStatus::Failed);
    EXPECT_TRUE(foreign.Requests().empty());

    SettingsFile::Current().SetList("cloud.hosts", {"localhost"});
    EXPECT_EQ(Upload(), SavingStatus::Succeeded);
    ASSERT_EQ(foreign.Requests().size(), 1u);
    EXPECT_THAT(foreign.Requests()[0].body, HasSubstr("value"));
    EXPECT_THAT(app->log, Each(Not(HasSubstr(LoopbackCloudStore::kAppSecret))));
}

TEST_F(CloudSaves, TheEmulatorKeepsOneCopyOnTheDevice) {
    Start(tablet, 0);
    Assets::Current().Provide("config/emulated.yaml",
                              "{use: config/cloud-saves, _providerConfig: {type: CloudSavesEmulatorConfig}}");
    CloudSavesFacade emulated(Configs::Load<CloudSavesConfig>("config/emulated"));
    // Points the helpers at the emulated facade, so Upload and Compare work on it as they do on
    // the real one.
    cloud = &emulated;
    // The emulator has no provider settings to return, so code that uses GetConfig has to allow
    // for null.
    EXPECT_EQ(emulated.GetConfig(), nullptr);
    EXPECT_EQ(Compare(), ComparisonResult::LocalNewer);
    EXPECT_EQ(Upload(), SavingStatus::Succeeded);
    EXPECT_EQ(Compare(), ComparisonResult::NoChanges);
    EXPECT_TRUE(store.Server().Requests().empty());
}

struct FeedbackMail : testing::Test {
    bool Send() { return Await(app, Configs::Load<FeedbackSmtpConfig>("config/feedback-mail").Send(args)); }

    UserDataRun app;
    // Declared after app, which its attachment is made from. The subject tries to start a header
    // of its own, and the body has a line with a single dot, which would end an SMTP message early
    // if it were not escaped.
    FeedbackArgs args{.mail = "parent@example.org",
                      .subject = "Вопрос о чтении по слогам\r\nBcc: spy@example.org",
                      .body = "Здравствуйте!\n.\nСпасибо",
                      .attachment = app.UserFiles().CreateDumpAttachment()};
};

TEST_F(FeedbackMail, ArrivesWithItsDumpAndNoHeaderOfTheParentsMaking) {
    const LoopbackMailServer server;
    server.Configure();
    ASSERT_TRUE(Send());
    args.mail = "";
    ASSERT_TRUE(Send());

    const auto messages = server.Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_THAT(messages[0].recipients, ElementsAre("support@example.org"));
    EXPECT_THAT(messages[0].headerNames, Each(Not("Bcc")));
    // The line break became two spaces, one for each of its characters, so the rest stays inside
    // the subject.
    EXPECT_EQ(messages[0].subject, "Вопрос о чтении по слогам  Bcc: spy@example.org");
    EXPECT_EQ(messages[0].body, args.body);
    EXPECT_EQ(messages[0].replyTo, "parent@example.org");
    EXPECT_EQ(messages[0].attachmentName, "2024.01.15.12-00-00.dump");
    EXPECT_EQ(messages[0].attachment, args.attachment->dumpFile);
    EXPECT_THAT(messages[1].headerNames, Each(Not("Reply-To")));

    // Each address is refused before anything is sent: the four attempts log one error apiece and
    // the server still has two messages.
    for (const char* address : {"a@example.org\r\nBcc: spy@example.org", "nobody", "a@b>, <c", " "}) {
        args.mail = address;
        EXPECT_FALSE(Send()) << address;
    }
    EXPECT_EQ(app.TakeErrors().size(), 4u);
    EXPECT_EQ(server.Messages().size(), 2u);
}

TEST_F(FeedbackMail, GivesThePasswordOnlyToAVerifiedServer) {
    EXPECT_FALSE(Send());

    // The first server offers no encryption, and the second cannot be verified once the
    // certificates setting is cleared. Both attempts must stop before the login.
    const LoopbackMailServer plain(false), secure;
    plain.Configure();
    EXPECT_FALSE(Send());
    secure.Configure();
    SettingsFile::Current().Set("network.certificates", "");
    EXPECT_FALSE(Send());
    EXPECT_FALSE(plain.HasSeenLogin() || secure.HasSeenLogin());

    // Restores the settings cleared above, so that the wrong password is now the only thing left
    // to fail.
    secure.Configure();
    SettingsFile::Current().Set("mail.password", "wrong-password");
    EXPECT_FALSE(Send());
    EXPECT_TRUE(secure.HasSeenLogin());
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("not set"), HasSubstr("SSL"), HasSubstr("certificate"),
                                              HasSubstr("Login denied")));
    EXPECT_THAT(app.log, Each(Not(HasSubstr("wrong-password"))));
}

} // namespace
} // namespace Ruridid
