/*
 * Checks how user data survives in the storage layer: ciphering, saving and loading, damaged
 * texts, killed processes, full disks, dumps and migration between storages. A test builds a
 * UserDataRun, changes a model through it, then looks at the raw text that Storage() returns or at
 * a model loaded afresh. Closing one run and opening another on the same folder stands for the app
 * ending and starting again. Handlers, settings, folders and clock are reached through Current(),
 * and the storage can be overridden, so the run has to be there before a test subscribes,
 * overrides or takes references.
 */
#include "UserDataFixture.h"
#include "data/cloud/UserCloudSaveStatus.h"
#include "data/storage/LastGoodCopies.h"
#include "data/storage/Migration.h"
#include "data/user/UserAuthInfo.h"
#include "data/user/UserDebug.h"
#include "data/user/UserProfile.h"
#include "engine/base/Errors.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/StoredSettings.h"
#include "engine/platform/WallClock.h"
#include "support/Await.h"
#include "support/TemporaryFolder.h"

#include <csignal>
#include <limits>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>

namespace Ruridid {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// While it lives, no file of this process can grow past the size: writes fail as they do on a full disk.
class FullDisk {
public:
    // The limit holds for each file by itself, not for their sum, and for the whole process, so
    // nested objects must end in reverse order to bring the old limit back.
    explicit FullDisk(rlim_t size) {
        // Without this, the signal's default action would kill the process at the first write past
        // the limit; ignored, it lets the write fail with an error that the code under test can
        // handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit is lowered. The hard one stays, as an unprivileged process could not
        // raise it again in the destructor.
        const rlimit limit{size, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

// Asks TovuStorage at each call and keeps no reference, so that a test which overrides the storage
// does not go on reading the one before.
IStorage& Storage() {
    return TovuStorage::DefaultStorage();
}

// Adds one completion to each of game-0 to game-(count - 1) and does not call Save(). Calls add
// up: a second one on the same progress brings the counts to 2.
void PlayGames(UserProgress& progress, int count) {
    for (int i = 0; i < count; ++i)
        progress.GetOrAddGame(Format("game-{0}", i)).IncrementCompleteCount(1, DateTime::Now());
}

// Encrypts the entries with the dump's own key and not with that of the running app, so whoever
// takes the dump in has to convert them. Entries keep the order given, which the tests use to put
// a good entry before a bad one.
std::string DumpOf(const IStorage::Entries& jsonByName) {
    DumpModel dump{.key = "otherkey"};
    for (const auto& [name, json] : jsonByName)
        dump.files.push_back({name, CryptHelper::Encrypt(json, dump.key)});
    return dump.ToEncryptedString();
}

// Made with: openssl enc -des-cbc -provider legacy -provider default -K 713376626e376b65 -iv 713376626e376b65 -a -A
TEST(CryptHelper, MatchesAnIndependentImplementation) {
    const UserDataRun app;
    // The lengths cover the padding: "a" fills one block of 8 bytes, which is 12 Base64
    // characters, while "12345678" is already a whole block and gets a second one of padding, 16
    // bytes or 24 characters. The Cyrillic text has 26 bytes in UTF-8 and grows to 32.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"a", "soqvyTG7kuM="},
        {"12345678", "4iSvUBxyOu1eQcjOA//oiQ=="},
        {"Мама мыла раму", "7ktJ8FsGgp4jTzJbp6aZ1QBqMSdynZh4FRJSzGNyM0A="},
        {Json::Write(UserDebug()), "kLnX+s6UbPkHGeJZvSulmlfm2d9huw4C++CAaTIS2pW8lcCTS9zggw=="}};
    for (const auto& [plain, cipher] : vectors) {
        EXPECT_EQ(CryptHelper::Encrypt(plain, CryptHelper::StdKey()), cipher);
        EXPECT_EQ(CryptHelper::Decrypt(cipher, CryptHelper::StdKey()), plain);
    }
    EXPECT_EQ(CryptHelper::Decrypt("HDDgT5D6GGo=", CryptHelper::StdKey()), "mark");
    // These fail in different ways: "*" is no Base64 character, ten characters are no whole number
    // of Base64 groups, and "soqv" gives three bytes, less than one cipher block.
    for (const char* damaged : {"*", "soqvyTG7ku", "soqv", "4iSvUBxyOu0="})
        EXPECT_THROW(CryptHelper::Decrypt(damaged, CryptHelper::StdKey()), CipherError) << damaged;
}

TEST(UserModel, AnUnreadableTextChangesNothingAndIsKeptAtTheNextSave) {
    UserDataRun app;
    std::vector<std::string> reports;
    TovuUserModelExceptionsHandler::Current().exception +=
        [&](const TovuUserModelExceptionArgs& args) { reports.push_back(args.methodName + " " + args.fileName); };
    // Decrypts well and is valid JSON, but holds a string where a number belongs, so it fails one
    // step later than the text that is not Base64.
    const std::string badJson = CryptHelper::Encrypt(R"({"_games":[],"_ownedStars":"many"})");
    PlayGames(app.Progress().GetUserData(), 1);

    // In each pass the failed load leaves game-0 in memory. The first save then sets the damaged
    // text aside before writing over it; the second finds a good text and must not make another
    // copy, which is why damaged-3 is missing below.
    for (const std::string& damaged : {std::string("not Base64!"), badJson}) {
        Storage().Write("UserProgress", damaged);
        app.Progress().Load();
        EXPECT_EQ(app.TakeErrors().size(), 1u);
        EXPECT_TRUE(app.Progress().GetUserData().FindGame("game-0"));
        app.Progress().Save();
        app.Progress().Save();
    }
    // Two loads failed and each left an error in the app, yet the handler was called for the first
    // one only.
    EXPECT_THAT(reports, ElementsAre("Load UserProgress"));
    EXPECT_EQ(Storage().Read("UserProgress.damaged"), "not Base64!");
    // The second damaged text gets a number of its own, so it does not replace the first.
    EXPECT_EQ(Storage().Read("UserProgress.damaged-2"), badJson);
    EXPECT_FALSE(Storage().Exists("UserProgress.damaged-3"));
}

TEST(UserModel, ResettingTouchesTheStorageOnlyWhenAskedTo) {
    const UserDataRun app;
    app.Progress().AddBonusStars(4);
    UserProgress other;
    other.AddBonusStars(9);
    // Replaces the progress in memory alone: it shows 9 stars, while the load that follows brings
    // back the 4 that were stored. Reset() in contrast clears both the model and its stored text.
    app.Progress().ResetData(other);
    EXPECT_EQ(app.Stars(), 9);
    app.Progress().Load();
    EXPECT_EQ(app.Stars(), 4);
    app.Progress().Reset();
    EXPECT_EQ(app.Stars(), 0);
    EXPECT_FALSE(Storage().Exists("UserProgress"));
}

struct EachStorage : testing::TestWithParam<StorageType> {
    static void UseStorage() { TovuStorage::OverrideStorage(*TovuStorage::CreateStorageFactory(GetParam())); }

    /// Saves for ever, with one more star each time, and writes a byte to the pipe after each save.
    [[noreturn]] void SaveUntilKilled(int pipe) const {
        // Uses the same folder as the parent, so that what this process saved can be read after it
        // has been killed.
        const UserDataRun app(folder.path);
        UseStorage();
        UserProgressConfig progress;
        progress.Load();
        PlayGames(progress.GetUserData(), 100);
        // The byte goes out only after AddBonusStars has returned, so a byte in the pipe proves a
        // finished save. A kill between the two leaves one save that the pipe does not tell of.
        do
            progress.AddBonusStars(1);
        while (write(pipe, "+", 1) == 1);
        // Leaves without unwinding and without the exit handlers inherited from the test process,
        // which must run only in the parent.
        _exit(1);
    }

    TemporaryFolder folder;
};

// Runs every TEST_P of this suite once with each of the two storages.
INSTANTIATE_TEST_SUITE_P(, EachStorage, testing::Values(StorageType::StoredSettings, StorageType::AndroidFiles));

TEST_P(EachStorage, AProcessKilledWhileSavingRestartsWithTheOldOrTheNewProgress) {
    // A fixed seed gives the same sequence of delays in each run.
    Random random(7);
    int stars = 0;
    for (int round = 0; round < 20; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        // No UserDataRun is alive here, as that of the round before ended with the loop's body;
        // the child thus builds its own and inherits no open storage.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            SaveUntilKilled(ends[1]);
        // While the parent held a writing end, the loop that drains the pipe would never see its
        // end and would hang.
        close(ends[1]);
        char mark = 0;
        // Waits for the first save, so that this round's games are stored before the kill, however
        // short the delay is.
        ASSERT_EQ(read(ends[0], &mark, 1), 1);
        usleep(random.Range(0, 30'000));
        kill(child, SIGKILL);
        // The child must be gone before its folder is opened again; until then it could still be
        // writing.
        waitpid(child, nullptr, 0);
        // The byte read above stands for the first save. From 40 stars, that byte and three more
        // in the pipe make 44 confirmed; 45 is right too, if the kill came after a save and before
        // its byte.
        int confirmed = stars + 1;
        while (read(ends[0], &mark, 1) == 1)
            ++confirmed;
        close(ends[0]);

        const UserDataRun app(folder.path);
        UseStorage();
        UserProgressConfig progress;
        progress.Load();
        stars = progress.GetUserData().GetRewardedStars();
        ASSERT_THAT(stars, testing::AnyOf(confirmed, confirmed + 1));
        // The last game that PlayGames touches gains one completion a round, so its count shows
        // that the whole progress came through every kill, not just the stars.
        ASSERT_EQ(progress.GetUserData().FindGame("game-99")->GetCompleteCount().GetValue(), round + 1);
    }
}

TEST_P(EachStorage, AFullDiskIsToldOnceAndWhatItRefusedIsSavedOnceThereIsRoom) {
    {
        UserDataRun app(folder.path);
        UseStorage();
        std::vector<std::string> reports;
        TovuUserModelExceptionsHandler::Current().exception +=
            [&](const TovuUserModelExceptionArgs& args) { reports.push_back(args.methodName); };
        int told = 0;
        UnsavedModels::Current().firstFailure += [&] { ++told; };
        app.Progress().AddBonusStars(5);
        PlayGames(app.Progress().GetUserData(), 400);
        const std::string dump =
            DumpOf({{"UserSkins", "{}"}, {"UserProgress", Json::Write(app.Progress().GetUserData())}});
        // With a limit of 0 a file refuses its first byte; with 32,000 a write can get under way
        // and fail later. The 400 games make the progress long enough for the second case.
        for (const rlim_t room : {0, 32'000}) {
            const FullDisk fullDisk(room);
            app.Progress().AddBonusStars(1);
            EXPECT_THROW(app.UserFiles().SetDataByEncryptedJson(dump), IoError);
        }
        // Each refused save is reported, but firstFailure fires just once for both, and the
        // refused dumps add no report.
        EXPECT_THAT(reports, ElementsAre("Save", "Save"));
        EXPECT_EQ(told, 1);
        EXPECT_TRUE(app.TakeErrors().empty());
        EXPECT_THAT(app.log,
                    testing::Contains(AllOf(HasSubstr("UserProgress waits"), HasSubstr(folder.path.string()))));
        // The 5 stored stars and the 2 that could not be saved: a failed save keeps the model as
        // it is, and the refused dump does not replace it.
        EXPECT_EQ(app.Stars(), 7);
        // UserSkins comes first in the dump, so it would be here if entries had been kept one by
        // one until the failure.
        EXPECT_FALSE(Storage().Exists("UserSkins"));
        {
            // Another model's change, and the next scene, try again.
            const FullDisk stillFull(0);
            Configs::Load<UserDebugConfig>("config/user-debug").SwitchDebug();
            app.Load("{}");
            EXPECT_FALSE(UnsavedModels::Current().IsEmpty());
        }
        EXPECT_EQ(told, 1);
        app.TakeErrors();
        // The limit is lifted now, so the same scene load that failed above writes the waiting
        // models.
        app.Load("{}");
        EXPECT_TRUE(UnsavedModels::Current().IsEmpty());
    }
    // Set before the next run opens, so the 7 stars and the debug flag can only come from what the
    // first run wrote, and loading must work with no room to write.
    const FullDisk stillFull(0);
    const UserDataRun app(folder.path);
    UseStorage();
    app.Progress().Load();
    EXPECT_EQ(app.Stars(), 7);
    auto& debug = Configs::Load<UserDebugConfig>("config/user-debug");
    debug.Load();
    EXPECT_TRUE(debug.GetUserData().IsDebug());
}

/// A device whose progress has been played far enough to fill many pages of the store, and copies of its folder damaged
/// in one way each.
class DamagedStore : public testing::Test {
protected:
    static constexpr int kPageSize = 4096;

    // Gives 300 games one star each and adds 5, in all 305. The run closes at the end of this
    // method, so tests read a database that nobody has open.
    void SetUp() override {
        UserDataRun app(good.path);
        app.Install();
        UserProgressConfig& progress = app.Progress();
        for (int i = 0; i < 300; ++i)
            progress.GetUserData().GetOrAddGame(Format("game-{0}", i)).IncrementStarsCount(1, 3, DateTime::Now());
        progress.AddBonusStars(5);
        stars = app.Stars();
        text = Storage().Read("UserProgress");
    }

    /// The stored bytes of the database, as the closed app left them.
    std::string Database() const { return Files::Read(good.path / "stored-settings.db"); }

    /// The pages that hold a piece of the progress's text: its own and its overflow pages.
    std::vector<size_t> ProgressPages() const {
        // Looks for the text in pieces of 64 bytes, and one whole piece is enough for a page. A
        // piece split between two pages is found in neither, but its neighbours are. Bytes after
        // the last whole piece are not searched: of 10,000 bytes, 156 pieces cover 9,984.
        const std::string bytes = Database();
        std::vector<size_t> pages;
        for (size_t page = 0; page * kPageSize < bytes.size(); ++page) {
            const std::string_view content = std::string_view(bytes).substr(page * kPageSize, kPageSize);
            for (size_t at = 0; at + 64 <= text.size(); at += 64)
                if (content.find(std::string_view(text).substr(at, 64)) != std::string_view::npos) {
                    pages.push_back(page);
                    break;
                }
        }
        return pages;
    }

    // What a start came back with: its stars, and whether the progress was taken from the last
    // good copy instead of the database.
    struct Start {
        int stars = 0;
        bool isTakenUp = false;
    };

    /// Starts the app on a copy of the folder whose database has these bytes.
    Start StartWith(const std::string& database) const {
        const TemporaryFolder copy;
        // The last good copy lies in the folder beside the database and comes along intact; only
        // the database is then replaced. The fixture's own folder stays as it was for the next
        // pattern.
        std::filesystem::copy(good.path, copy.path, std::filesystem::copy_options::recursive);
        Files::Write(copy.path / "stored-settings.db", database);
        UserDataRun app(copy.path);
        app.Install();
        // Errors about the damage are expected here, so they are taken off the run's list.
        app.TakeErrors();
        return {app.Stars(), LastGoodCopies::Current().TakenUp().has_value()};
    }

    TemporaryFolder good;
    int stars = 0;
    std::string text;
};

TEST_F(DamagedStore, EveryDamageBringsBackTheStarsOfTheLastGoodCopy) {
    const std::string database = Database();
    const std::vector<size_t> progressPages = ProgressPages();
    const size_t pages = database.size() / kPageSize;
    ASSERT_GE(progressPages.size(), 10u) << "the progress is to lie across many overflow pages";
    ASSERT_EQ(stars, 305);

    // Each kind of damage, with the number of its patterns, how many of them kept every star, the fewest stars that
    // one came back with, and how many took up the copy.
    struct Tried {
        int count = 0, keptAll = 0, fewest = std::numeric_limits<int>::max(), takenUp = 0;
    };
    std::map<std::string, Tried> tried;
    // Counts a pattern under its kind and checks its stars at once; the pattern's name tells in a
    // failure which damage it was.
    const auto expect = [&](const std::string& kind, const std::string& damaged, const std::string& pattern) {
        const Start start = StartWith(damaged);
        EXPECT_EQ(start.stars, stars) << pattern;
        Tried& counts = tried[kind];
        ++counts.count;
        counts.keptAll += start.stars == stars;
        counts.fewest = std::min(counts.fewest, start.stars);
        counts.takenUp += start.isTakenUp;
    };
    // Goes from an empty file to fifteen sixteenths of it; the full length is left out, as it
    // would be no damage. A database of 65,536 bytes is cut to 0, 4,096, 8,192 and so on up to
    // 61,440.
    for (size_t sixteenth = 0; sixteenth < 16; ++sixteenth) {
        const size_t size = database.size() * sixteenth / 16;
        expect("truncated", database.substr(0, size), Format("truncated to {0} bytes", size));
    }
    for (size_t page = 0; page < pages; ++page) {
        std::string damaged = database;
        std::fill_n(damaged.begin() + ptrdiff_t(page * kPageSize), kPageSize, '\0');
        expect("a page zeroed", damaged, Format("page {0} zeroed", page + 1));
    }
    // A page's header and its link to the next overflow page, a byte amid the text, and the last bytes of the page. The
    // row's own page is a leaf of the table, whose header begins with 13; an overflow page begins with that link.
    for (const size_t page : progressPages) {
        // On the first page the database's file header takes 100 bytes, so the page's own header
        // starts after it.
        const bool isOwn = database[page * kPageSize + (page == 0 ? 100 : 0)] == 13;
        for (const size_t offset : {0, 3, 2000, kPageSize - 16}) {
            std::string damaged = database;
            // XOR with a value other than zero changes every byte it meets, so no pattern leaves
            // the database as it was. The last offset touches bytes 4,080 to 4,083 of the page.
            for (size_t at = page * kPageSize + offset; at < page * kPageSize + offset + 4; ++at)
                damaged[at] = char(damaged[at] ^ 0x5A);
            expect(isOwn ? "bytes flipped in the progress's own page" : "bytes flipped in its overflow pages", damaged,
                   Format("4 bytes flipped at {0} of page {1}", offset, page + 1));
        }
    }
    // The few that the copy did not bring back left the text whole: a flip in the unused end of the last page, say.
    for (const auto& [kind, counts] : tried)
        std::cout << Format("{0}: {1} patterns, {2} kept all {3} stars, the fewest {4}; {5} from the copy\n", kind,
                            counts.count, counts.keptAll, stars, counts.fewest, counts.takenUp);
}

TEST_F(DamagedStore, ProgressDeletedOnPurposeStaysDeleted) {
    {
        UserDataRun app(good.path);
        app.Install();
        app.UserFiles().ClearProgress();
    }
    // StartWith takes the whole folder along, so a last good copy left behind by ClearProgress
    // would bring the stars back here.
    EXPECT_EQ(StartWith(Database()).stars, 0);
    EXPECT_FALSE(std::filesystem::exists(good.path / "UserProgress.last-good"));
    {
        // Builds up new stars first, so that the zero below is the work of the dump and not of the
        // deletion above.
        UserDataRun app(good.path);
        app.Install();
        app.Progress().AddBonusStars(2);
        app.UserFiles().SetDataByEncryptedJson(DumpOf({{"UserProgress", ""}}));
    }
    const Start start = StartWith(Database());
    EXPECT_EQ(start.stars, 0);
    EXPECT_FALSE(start.isTakenUp);
}

TEST_F(DamagedStore, ACopyThatFellBehindCatchesUpAtTheNextStart) {
    {
        // As when the app ends after a save and before its copy.
        const UserDataRun app(good.path);
        // Writes 305 + 7 = 312 stars straight into the settings, past the model's own save, so the
        // last good copy still holds 305.
        UserProgress further;
        Json::ReadOver(CryptHelper::Decrypt(text), further);
        further.AddBonusStars(7);
        StoredSettings::Current().SetString("UserProgress", CryptHelper::Encrypt(Json::Write(further)));
    }
    {
        // An ordinary start on the sound database has to renew the copy as well as read the 312
        // stars.
        UserDataRun app(good.path);
        app.Install();
        EXPECT_EQ(app.Stars(), stars + 7);
    }
    // Three pages are too few to hold the progress, so the 312 stars can only come from the copy;
    // 305 would mean that it had not caught up.
    const Start start = StartWith(Database().substr(0, kPageSize * 3));
    EXPECT_EQ(start.stars, stars + 7);
    EXPECT_TRUE(start.isTakenUp);
}

TEST(Dumps, MoveTheDataToADeviceWithAnotherKeyButNeverTheSignIn) {
    DumpFileAttachment attachment;
    {
        const UserDataRun app;
        app.Progress().AddBonusStars(12);
        Configs::Load<UserAuthInfoConfig>("config/user-auth-info").SetInfo({"Google", "1", "token", "a@example.org"});
        // Four hours back and 4 minutes 3 seconds forward turn noon into 08:04:03, and ten days
        // back make the day a single digit, so the name shows that its parts are padded with
        // zeros.
        WallClock::Current().Shift(std::chrono::seconds(-4 * 3600 + 4 * 60 + 3) - std::chrono::days(10));
        attachment = app.UserFiles().CreateDumpAttachment();
    }
    // A second run, with a storage and a key of its own, plays the device that receives the dump.
    const UserDataRun app;
    EXPECT_EQ(attachment.dumpName, "2024.01.05.08-04-03.dump");
    EXPECT_THAT(CryptHelper::Decrypt(attachment.dumpFile, "q3vbn7ke"),
                testing::MatchesRegex(R"(\{"key":".{8}","files":\[\{"key":"UserProgress","value":"[^"]+"\},)"
                                      R"(\{"key":"UserProfile","value":""\}.*\],"prefs":\[\],"binaryFiles":\[\]\})"));
    const DumpModel dump = DumpModel::FromEncryptedString(attachment.dumpFile);
    EXPECT_FALSE(dump["UserAuthInfo"]);
    EXPECT_EQ(app.Progress().DecodeFromDump(dump)->GetRewardedStars(), 12);

    // Only writes to the storage: the model stays at 0 stars until LoadFiles reads the new texts.
    app.UserFiles().SetDataByEncryptedJson(attachment.dumpFile);
    EXPECT_EQ(app.Stars(), 0);
    app.UserFiles().LoadFiles();
    EXPECT_EQ(app.Stars(), 12);

    // LeaveRewards removes the progress and keeps the skins; ClearProgress removes the skins too,
    // but not the profile.
    app.UserFiles().LeaveRewards();
    EXPECT_FALSE(Storage().Exists("UserProgress"));
    EXPECT_TRUE(Storage().Exists("UserSkins"));
    app.UserFiles().ClearProgress();
    EXPECT_FALSE(Storage().Exists("UserSkins"));
    EXPECT_TRUE(Storage().Exists("UserProfile"));
}

/// A copy of 12 stars written in the background over a progress of 13 stars, from the store that does so; the others
/// write at once.
struct BackgroundDump {
    /// The progress as stored before the write.
    std::string before;
    Promise<> stored;
};

BackgroundDump StoreTwelveStarsInTheBackground(UserDataRun& app) {
    TovuStorage::OverrideStorage(*TovuStorage::CreateStorageFactory(StorageType::StoredSettings));
    app.Progress().AddBonusStars(12);
    const std::string dump = DumpOf({{"UserProgress", Json::Write(app.Progress().GetUserData())}});
    // Saved after the dump was made, so the storage holds 13 stars and the dump 12, and a test can
    // tell which of them won.
    app.Progress().AddBonusStars(1);
    std::string before = Storage().Read("UserProgress");
    // The text before the write must be read ahead of this call, as the background write may
    // replace it at any moment from here on.
    return {std::move(before),
            app.UserFiles().StoreDumpInBackground(UserFilesConfig::PrepareDump(
                DumpModel::FromEncryptedString(dump), CryptHelper::Key(), app.UserFiles().GetJsonChecks()))};
}

// Loads a model of its own from the storage; the shared config would show the flag even if it had
// never been saved.
bool IsDebugStored() {
    UserDebugConfig debug;
    debug.Load();
    return debug.GetUserData().IsDebug();
}

TEST(Dumps, OneStoredInTheBackgroundTakesThePlaceOfTheSavesOfItsFilesMeanwhileAndKeepsTheOthers) {
    const TemporaryFolder folder;
    UserDataRun app(folder.path);
    const BackgroundDump dump = StoreTwelveStarsInTheBackground(app);
    // Saved once the dump is written and before that is reported: the progress gives way to the dump's, and the
    // other file is kept.
    for (int waits = 0; Storage().Read("UserProgress") == dump.before && waits < 5000; ++waits)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Makes 14 stars in memory. This save belongs to a file of the dump and is dropped, so 12 are
    // loaded below.
    app.Progress().AddBonusStars(1);
    Configs::Load<UserDebugConfig>("config/user-debug").SwitchDebug();
    Await(app, dump.stored);
    EXPECT_TRUE(UnsavedModels::Current().IsEmpty());
    app.UserFiles().LoadFiles();
    EXPECT_EQ(app.Stars(), 12);
    EXPECT_TRUE(IsDebugStored());
}

TEST(Dumps, WhatIsSavedWhileOneIsStoredInTheBackgroundOutlivesAnAppThatEndsMeanwhile) {
    const TemporaryFolder folder;
    {
        UserDataRun app(folder.path);
        // The promise is dropped and never awaited: the run ends while the dump may still be on
        // its way, and closing it must bring both the dump and the waiting debug flag to the
        // storage.
        StoreTwelveStarsInTheBackground(app);
        Configs::Load<UserDebugConfig>("config/user-debug").SwitchDebug();
        ASSERT_FALSE(UnsavedModels::Current().IsEmpty());
    }
    UserDataRun app(folder.path);
    TovuStorage::OverrideStorage(*TovuStorage::CreateStorageFactory(StorageType::StoredSettings));
    app.UserFiles().LoadFiles();
    EXPECT_EQ(app.Stars(), 12);
    EXPECT_TRUE(IsDebugStored());
}

TEST(Dumps, OneBadEntryRefusesTheWholeDump) {
    UserDataRun app;
    app.Install();
    // The first six have names that must not become paths: empty, leading out of the folder,
    // absolute, or with a backslash or a zero byte, which needs the explicit length of 3 to get
    // into the string. The last two have good names and bad contents: broken JSON, and a list
    // where the profile expects another type.
    const IStorage::Entries badEntries = {{"", "{}"},          {"..", "{}"},
                                          {"../x", "{}"},      {"/tmp/x", "{}"},
                                          {"a\\b", "{}"},      {std::string("a\0b", 3), "{}"},
                                          {"Unknown", "{not"}, {"UserProfile", R"({"_sound":[]})"}};
    for (const auto& bad : badEntries) {
        // The good entry stands first, so a dump applied entry by entry would leave UserProgress
        // behind.
        EXPECT_ANY_THROW(app.UserFiles().SetDataByEncryptedJson(DumpOf({{"UserProgress", "{}"}, bad}))) << bad.first;
        EXPECT_FALSE(Storage().Exists("UserProgress"));
    }
    EXPECT_ANY_THROW(app.UserFiles().SetDataByEncryptedJson(""));
    // A name that no model knows is no reason to refuse; above, it was the broken JSON under it.
    app.UserFiles().SetDataByEncryptedJson(DumpOf({{"Unknown", "{}"}}));
    EXPECT_EQ(TovuStorageIOHelper::LoadDecryptedText("Unknown"), "{}");
}

// Makes one or more random edits, each replacing a short stretch with a piece. In "abcdef", one
// character at position 2 replaced by "null" gives "abnulldef". A stretch of length 0 inserts, an
// empty piece deletes, and a stretch that passes the end is cut there by replace().
std::string Mutated(std::string text, Random& random) {
    const std::vector<std::string> pieces = {"",  "\"", "[",  "}",    "-",   "null",       "\\u0000",
                                             "9", ",",  "e9", "\xFF", "../", "2147483647", "999999999999999999"};
    for (int count = random.Range(1, 3); count > 0; --count)
        text.replace(random.Range(0, int(text.size())), random.Range(0, 3),
                     pieces[random.Range(0, int(pieces.size()))]);
    return text;
}

TEST(Dumps, MutationsAtEveryLevelAreAppliedWholeOrRefused) {
    UserDataRun app;
    app.Install();
    PlayGames(app.Progress().GetUserData(), 2);
    const std::string json = Json::Write(app.Progress().GetUserData());
    const std::string dump = DumpOf({{"UserSkins", "{}"}, {"UserProgress", json}});
    const std::string opened = CryptHelper::Decrypt(dump, CryptHelper::StdKey());
    Random random(11);
    int refused = 0, applied = 0;
    for (int round = 0; round < 300; ++round) {
        // Damages three layers: the outer cipher text, the dump's JSON beneath it, and the
        // progress's JSON within an otherwise sound dump. Without the last two, nearly every
        // mutation would stop at the decryption.
        for (const std::string& text :
             {Mutated(dump, random), CryptHelper::Encrypt(Mutated(opened, random), CryptHelper::StdKey()),
              DumpOf({{"UserSkins", "{}"}, {"UserProgress", Mutated(json, random)}})}) {
            // Clears both files of the dump, so that finding either after a refusal means that
            // this dump was applied in part.
            app.UserFiles().ClearProgress();
            try {
                app.UserFiles().SetDataByEncryptedJson(text);
                // Only runtime errors count as a refusal; another kind of exception ends the test
                // as a failure.
                ++applied;
            } catch (const std::runtime_error&) {
                ++refused;
                ASSERT_FALSE(Storage().Exists("UserSkins") || Storage().Exists("UserProgress"));
                continue;
            }
            // A dump that was accepted must also be usable, so its data is loaded, its stars are
            // applied and a date that may have been mutated is formatted.
            app.UserFiles().LoadFiles();
            app.Progress().ApplyStars();
            app.Progress().GetUserData().GetOrAddGame("game-1").GetFirstCompleteTime().Value().ToString();
        }
    }
    // Of 900 texts, enough must go each way for the test to mean something: if nearly all were
    // refused, the checks on applied data would hardly run.
    EXPECT_GT(refused, 300);
    EXPECT_GT(applied, 30);
}

struct Migration : testing::Test {
    // Loads the scene anew at each call, with stored-settings as the source and android-files as
    // the target, so tests ask for the controller again instead of keeping the reference.
    UserFilesMigrationController& Controller() {
        app.Load("PrefsStorageConfigurator: {}\n"
                 "UserFilesMigrationController: [config/user-files, [none, stored-settings], android-files]");
        return app.Get<UserFilesMigrationController>();
    }

    // Must be declared before the two members below, which are initialized from Current() and have
    // to find this run's settings and folders.
    UserDataRun app;
    StoredSettings& settings = StoredSettings::Current();
    const std::filesystem::path files = Folders::Current().InternalFiles();
};

TEST_F(Migration, MovesWhatTheTargetLacksAndThenSwitchesToIt) {
    settings.SetString("UserProgress", "moved");
    settings.SetString("UserProfile", "loses");
    // UserProfile lies on both sides: the target's text wins, and the source's is left in place
    // instead of being deleted. UserProgress lies in the source alone, so it is moved and its key
    // removed.
    Files::Write(files / "UserProfile", "wins");
    Controller().Migrate();
    EXPECT_EQ(Storage().Read("UserProgress") + Storage().Read("UserProfile"), "movedwins");
    EXPECT_FALSE(settings.HasKey("UserProgress"));
    EXPECT_TRUE(settings.HasKey("UserProfile"));

    EXPECT_TRUE(Controller().Migrate(StorageType::AndroidFiles, StorageType::AndroidAppDataFolder));
    EXPECT_EQ(Files::Read(Folders::Current().Data() / "UserProgress"), "moved");
}

TEST_F(Migration, AFailureKeepsTheDataAndTheOldStorage) {
    settings.SetString("UserProgress", "kept");
    // A directory where the file should go makes the write fail, whatever rights the test runs
    // with.
    std::filesystem::create_directory(files / "UserProgress");
    Controller().Migrate();
    EXPECT_FALSE(Controller().Migrate(StorageType::StoredSettings, StorageType::None));
    EXPECT_EQ(Storage().Read("UserProgress"), "kept");
    EXPECT_THROW(TovuStorage::CreateStorage(StorageType(5)), ArgumentOutOfRangeError);
}

// The cipher texts say nothing about age, so the comparer must decrypt them and look at the
// models. The first argument is the source: a text beats an empty one, the later save time beats
// the earlier, and equal texts mean no change.
TEST_F(Migration, ComparesStoredTextsByTheirModels) {
    UserCloudSaveStatus status;
    const std::string older = CryptHelper::Encrypt(Json::Write(status));
    status.SetSaveTime(DateTime::Now());
    const std::string newer = CryptHelper::Encrypt(Json::Write(status));
    const MigrationStorageFileComparer<UserCloudSaveStatus> comparer;
    using enum MigrationCompareResult;
    EXPECT_THAT(
        (std::array{comparer.Compare("", ""), comparer.Compare("", older), comparer.Compare(older, ""),
                    comparer.Compare(older, newer), comparer.Compare(newer, older), comparer.Compare(newer, newer)}),
        ElementsAre(NoChanges, TargetNewer, SourceNewer, TargetNewer, SourceNewer, NoChanges));
}

} // namespace
} // namespace Ruridid
