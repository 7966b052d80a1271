/*
 * Tests what the engine keeps on the machine and takes from it: stored settings in an SQLite file,
 * the data folders, plain files, the settings file, clocks and links. Most tests work in a
 * temporary folder and start an app, or open a store, several times over the same files, so that
 * what one run leaves is what the next one finds. Apps are closed by the end of an inner block,
 * and that order matters wherever a later app uses the same folder. Several tests damage or block
 * files on purpose and check both what survives and what is logged.
 */
#include "engine/Engine.h"
#include "engine/assets/Workers.h"
#include "engine/base/Errors.h"
#include "engine/platform/DatabasePages.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Links.h"
#include "engine/platform/SettingsFile.h"
#include "engine/platform/StoredSettings.h"
#include "engine/platform/WallClock.h"
#include "support/TemporaryFolder.h"
#include "support/TestApp.h"

#include <thread>

namespace Ruridid {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// An exact comparison: any right for the group or others fails it, and so does a right to execute.
bool IsPrivate(const fs::path& file) {
    return fs::status(file).permissions() == (fs::perms::owner_read | fs::perms::owner_write);
}

TEST(StoredSettings, KeepsTextsAndTheDeviceIdPrivatelyAcrossRuns) {
    const TemporaryFolder home;
    // Neither folder exists yet, so the app has to make both.
    const AppOptions options{.dataFolder = home.path / "new" / "data"};
    // The length is given because the text holds a zero byte: 27 characters, the zero and the two
    // bytes of ё make 30. Without it the text would end at the zero.
    const std::string odd("'); DROP TABLE settings; --\0ё", 30);
    std::string id;
    {
        TestApp app(RegisterEngine, options);
        id = Device::Current().UniqueId();
        StoredSettings::Current().SetString(odd, odd);
        StoredSettings::Current().SetString("empty", "");
        StoredSettings::Current().SetString("gone", "x");
        StoredSettings::Current().DeleteKey("gone");
    }
    // The first app has ended with its block, so the values checked below come from disk.
    TestApp app(RegisterEngine, options);
    EXPECT_EQ(Device::Current().UniqueId(), id);
    EXPECT_EQ(StoredSettings::Current().GetString(odd), odd);
    EXPECT_TRUE(StoredSettings::Current().HasKey("empty"));
    EXPECT_FALSE(StoredSettings::Current().HasKey("gone"));
    // Covers every file the open store keeps there, not the main one alone.
    for (const auto& file : fs::directory_iterator(options.dataFolder))
        EXPECT_TRUE(IsPrivate(file)) << file;
}

TEST(StoredSettings, AStoreOpenedAheadIsTheAppsAndEndsWithItUntaken) {
    const TemporaryFolder home;
    const AppOptions options{.dataFolder = home.path / "data"};
    {
        TestApp app(RegisterEngine, options);
        StoredSettings::OpenAhead();
        StoredSettings::Current().SetString("kept", "first run");
    }
    {
        // Never taken: the app waits for it as it ends, and leaves the file to the next.
        TestApp app(RegisterEngine, options);
        StoredSettings::OpenAhead();
    }
    TestApp app(RegisterEngine, options);
    StoredSettings::OpenAhead();
    StoredSettings& settings = StoredSettings::Current();
    // Opening ahead once the store is in use must not replace it, or references held by callers
    // would dangle.
    StoredSettings::OpenAhead();
    EXPECT_EQ(&StoredSettings::Current(), &settings);
    EXPECT_EQ(settings.GetString("kept"), "first run");
    EXPECT_TRUE(settings.IsKeptOnDisk());
    settings.SetString("kept", "third run");
    // A second store on the same file sees the write while the first is still open, so SetString
    // does not hold it back.
    EXPECT_EQ(StoredSettings(options.dataFolder / "stored-settings.db").GetString("kept"), "third run");
}

TEST(StoredSettings, ADeletedTextLeavesNoTraceInTheFolder) {
    const TemporaryFolder folder;
    StoredSettings settings(folder.path / "store");
    // The secret text is overwritten, deleted, written again and deleted inside a transaction, as
    // each of these could leave old bytes behind.
    settings.SetString("sign-in", "token-one");
    settings.SetString("sign-in", "token-two");
    settings.SetString("other", "kept");
    settings.DeleteKey("sign-in");
    settings.SetString("sign-in", "token-three");
    settings.InTransaction([&] { settings.DeleteKey("sign-in"); });
    EXPECT_EQ(settings.GetString("other"), "kept");
    // Searches the raw bytes of all files in the folder, with the store still open, so a copy left
    // in a log would be found too.
    for (const auto& file : fs::directory_iterator(folder.path))
        EXPECT_THAT(Files::Read(file), testing::Not(HasSubstr("token-"))) << file;
}

TEST(StoredSettings, StoresInTheBackgroundFromAConnectionOfItsOwnOrAtOnceWhereItCannot) {
    const TemporaryFolder folder;
    const TestApp app(RegisterEngine, {.dataFolder = folder.path});
    StoredSettings& settings = StoredSettings::Current();
    settings.SetString("a", "old");
    std::vector<std::exception_ptr> outcomes;
    const auto note = [&](std::exception_ptr failure) { outcomes.push_back(failure); };
    const std::string large(3 << 20, 'x');
    settings.StoreInBackground({{"a", "new"}, {"large", large}}, note);
    // The outcome is not told within the call; Finish waits for the worker, and after it the
    // callback has run exactly once.
    EXPECT_TRUE(outcomes.empty());
    Workers::Current().Finish();
    ASSERT_EQ(outcomes.size(), 1u);
    // A null exception pointer means success.
    EXPECT_FALSE(outcomes[0]);
    EXPECT_EQ(settings.GetString("a"), "new");
    EXPECT_EQ(settings.GetString("large"), large);

    // Within a transaction it is part of that transaction; in memory there is no other connection.
    StoredSettings memory{fs::path()};
    memory.StoreInBackground({{"b", "1"}}, note);
    EXPECT_EQ(memory.GetString("b"), "1");
    // The exception undoes the whole transaction, the text stored from inside it included, and
    // still reaches the caller.
    EXPECT_THROW(settings.InTransaction([&] {
        settings.StoreInBackground({{"c", "1"}}, note);
        throw ArgumentError("stop");
    }),
                 ArgumentError);
    EXPECT_FALSE(settings.HasKey("c"));
    // One outcome each from the worker, the store in memory and the transaction. The last was told
    // although its transaction was undone afterwards.
    EXPECT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(StoredSettings(folder.path / "stored-settings.db").GetString("a"), "new");
}

TEST(StoredSettings, AFailedTransactionStoresNothing) {
    StoredSettings settings{fs::path()};
    settings.SetString("a", "old");
    const auto changes = [&] {
        settings.SetString("a", "new");
        // Thrown after the write, so the old value can only come back by undoing it.
        throw ArgumentError("stop");
    };
    EXPECT_THROW(settings.InTransaction(changes), ArgumentError);
    EXPECT_EQ(settings.GetString("a"), "old");
}

TEST(StoredSettings, TwoCopiesShareOneStoreWithoutLosingWrites) {
    const TemporaryFolder folder;
    const auto count = [&] {
        StoredSettings settings(folder.path / "store");
        for (int i = 0; i < 25; ++i)
            settings.InTransaction([&] { settings.SetString("tally", settings.GetString("tally") + "|"); });
    };
    {
        // Each thread opens a store of its own. Both are joined at the end of the block, before
        // the marks are counted: 2 × 25 = 50.
        const std::jthread first(count), second(count);
    }
    EXPECT_EQ(StoredSettings(folder.path / "store").GetString("tally").size(), 50u);
}

TEST(StoredSettings, SetsADamagedFileAsideAndNamesAnUnusableFolder) {
    const TemporaryFolder folder;
    const std::string garbage(5000, 'x');
    Files::Write(folder.path / "store", garbage);
    Files::Write(folder.path / "file", "");
    // The parent of this data folder is a plain file, so the folder cannot be made, and the error
    // has to name it.
    TestApp app(RegisterEngine, {.dataFolder = folder.path / "file" / "data"});
    EXPECT_THAT([] { StoredSettings::Current(); }, ThrowsMessage<IoError>(HasSubstr("file/data")));

    // The damaged file does not stop the store: it opens empty, so GetOrAdd finds nothing and adds
    // "b".
    EXPECT_EQ(StoredSettings(folder.path / "store").GetOrAdd("a", "b"), "b");
    // The last log line ends with the path the old file was moved to. It is cut out after the last
    // space, so the path itself may not contain one.
    EXPECT_EQ(Files::Read(app.log.back().substr(app.log.back().rfind(' ') + 1)), garbage);
}

/// Texts of a few models' sizes, from one line to several pages.
std::map<std::string, std::string> SomeTexts() {
    std::map<std::string, std::string> texts;
    // Six texts are long, being multiples of 7, twelve of the others are middling and the
    // remaining 22 short. The long ones do not fit into one page of 4096 bytes. Random contents
    // make any mix-up of texts visible.
    for (int i = 0; i < 40; ++i)
        texts[Format("Model{0}", i)] = RandomHex(i % 7 == 0 ? 5000 : i % 3 == 0 ? 700 : 16);
    return texts;
}

// Gives only the texts that come back unchanged; a missing one and an altered one both count as
// lost.
std::map<std::string, std::string> ReadBack(const StoredSettings& settings,
                                            const std::map<std::string, std::string>& texts) {
    std::map<std::string, std::string> found;
    for (const auto& [key, value] : texts)
        if (const auto stored = settings.Find(key); stored == value)
            found.emplace(key, value);
    return found;
}

TEST(StoredSettings, ItsPagesCanBeReadWithoutTheDatabase) {
    const TemporaryFolder folder;
    const fs::path file = folder.path / "store";
    std::map<std::string, std::string> texts = SomeTexts();
    {
        StoredSettings settings(file);
        for (const auto& [key, value] : texts)
            settings.SetString(key, value);
    }
    EXPECT_EQ(ReadSettingsPages(file), texts);

    // With the latest changes still in the log, and one of them a deletion.
    StoredSettings settings(file);
    settings.DeleteKey("Model3");
    texts.erase("Model3");
    // Replaces a long text by a shorter one and a short text by a longer one, and adds a new key.
    // The inner assignment keeps the expected texts in step.
    for (const char* key : {"Model0", "Model5", "new"})
        settings.SetString(key, texts[key] = RandomHex(900));
    EXPECT_GT(fs::file_size(file.string() + "-wal"), 0u);
    EXPECT_EQ(ReadSettingsPages(file), texts);
    // The empty name gives the folder itself and the other no file at all; both read as no texts
    // rather than as an error.
    for (const char* nothing : {"", "missing"})
        EXPECT_TRUE(ReadSettingsPages(folder.path / nothing).empty());
}

TEST(StoredSettings, ADamagedPageAnywhereLosesOnlyTheTextsOnIt) {
    const TemporaryFolder folder;
    const fs::path original = folder.path / "original";
    const std::map<std::string, std::string> texts = SomeTexts();
    {
        StoredSettings settings(original);
        for (const auto& [key, value] : texts)
            settings.SetString(key, value);
    }
    const size_t pages = fs::file_size(original) / 4096;
    ASSERT_GE(pages, 14u);
    // Starts at page 2 because the first page holds the header that makes the file a database.
    for (size_t page = 2; page <= pages; ++page) {
        // A new app for each page starts with an empty log, so the count of lines below belongs to
        // this page alone.
        TestApp app(RegisterEngine);
        const fs::path file = folder.path / Format("damaged-{0}", page);
        std::string bytes = Files::Read(original);
        // Cut to one page exactly, as a longer or shorter text would shift all the pages behind
        // it.
        bytes.replace((page - 1) * 4096, 4096, RandomHex(4096).substr(0, 4096));
        Files::Write(file, bytes);
        StoredSettings settings(file);
        const std::map<std::string, std::string> found = ReadBack(settings, texts);
        // What is lost was on that page: a few texts, of which a long one keeps less than a thousand bytes there, or
        // the rest of a long one.
        size_t lostBytes = 0;
        for (const auto& [key, value] : texts)
            lostBytes += found.contains(key) ? 0 : std::min<size_t>(value.size(), 1000);
        // Passes when less than a page's worth is lost, a long text counting as 1000 at most, or
        // when a single text is lost, whatever its length.
        EXPECT_TRUE(lostBytes < 4096 || texts.size() - found.size() == 1) << "page " << page << ": " << found.size();
        settings.SetString("after", "kept");
        // Opens the file a second time while the first store is still open. The limit of one line
        // about damage covers both openings.
        EXPECT_EQ(StoredSettings(file).GetString("after"), "kept") << "page " << page;
        EXPECT_LE(
            std::ranges::count_if(app.log, [](const std::string& line) { return line.find("damaged") != line.npos; }),
            1)
            << "page " << page;
    }
}

TEST(StoredSettings, AFolderThatCannotBeWrittenIsReadIntoMemory) {
    const TemporaryFolder folder;
    const fs::path file = folder.path / "store";
    const std::map<std::string, std::string> texts = SomeTexts();
    {
        StoredSettings settings(file);
        for (const auto& [key, value] : texts)
            settings.SetString(key, value);
        EXPECT_TRUE(settings.IsKeptOnDisk());
    }
    const ReadOnlyFolder readOnly(folder.path);
    // Some users, root among them, can write regardless of the folder's rights; the test would
    // then prove nothing.
    if (!readOnly.IsReadOnly())
        GTEST_SKIP() << "No folder can be made read-only here";
    TestApp app(RegisterEngine);
    StoredSettings settings(file);
    EXPECT_FALSE(settings.IsKeptOnDisk());
    EXPECT_EQ(ReadBack(settings, texts), texts);
    // The changes work on the copy in memory, in and out of a transaction.
    settings.SetString("Model1", "changed");
    settings.InTransaction([&] { settings.DeleteKey("Model2"); });
    EXPECT_EQ(settings.GetString("Model1"), "changed");
    EXPECT_FALSE(settings.HasKey("Model2"));
    // The file still holds every original text, Model1 and Model2 as well.
    EXPECT_EQ(ReadSettingsPages(file), texts);
}

TEST(Folders, AnAppWithoutADataFolderLeavesNothingBehind) {
    fs::path data;
    {
        TestApp app(RegisterEngine);
        Files::Write(Folders::Current().InternalFiles() / "a", "b");
        // Kept outside the block, because the folders belong to the app that is about to end.
        data = Folders::Current().Data();
    }
    EXPECT_FALSE(fs::exists(data));
}

TEST(Folders, AClaimKeepsOtherCopiesOutButNotItsOwnWrites) {
    const TemporaryFolder folder;
    const TestApp app([](Registry&) {}, {.dataFolder = folder.path});
    Folders::Current().Claim();
    // A second Folders object plays the other copy of the app: it refers to the same folder and
    // must be refused.
    EXPECT_THROW(Folders().Claim(), IoError);
    Files::AppendLine(folder.path / "log", "one", 8);
    EXPECT_EQ(Files::Read(folder.path / "log"), "one\n");
}

TEST(Files, AppendingKeepsToTheSizeLimit) {
    const TemporaryFolder folder;
    for (const char* line : {"one", "two", "six", "ten", "end"})
        Files::AppendLine(folder.path / "log", line, 8);
    // A line takes four bytes with its end, so two fill the limit of 8. The third moves the log to
    // log.old and starts anew; the fifth does so again and replaces the older log.old, which is
    // how "one" and "two" are gone.
    EXPECT_EQ(Files::Read(folder.path / "log.old"), "six\nten\n");
    EXPECT_EQ(Files::Read(folder.path / "log"), "end\n");
}

TEST(SettingsFile, WritesAPrivateTemplateWhoseLinesCanBeSwitchedOn) {
    const TemporaryFolder folder;
    const fs::path file = folder.path / "config" / "settings.yaml";
    // Opening a missing file writes the template, its folder included, and reads the values from
    // it.
    EXPECT_EQ(SettingsFile(file).Get("storage.dumpKey"), "q3vbn7ke");
    EXPECT_TRUE(IsPrivate(file));
    // The template has this line commented out, so the fallback is used until the "#" goes.
    EXPECT_EQ(SettingsFile(file).GetOr("mail.port", 587), 587);

    Files::Write(file, ReplaceAll(Files::Read(file), "#mail.port: \"\"", "mail.port: 2525"));
    EXPECT_EQ(SettingsFile(file).GetOr("mail.port", 587), 2525);
}

TEST(SettingsFile, TheAppsMissingFileIsWrittenOnAWorkerAndReadAtTheNextStart) {
    const TemporaryFolder folder;
    const fs::path file = folder.path / "config" / "settings.yaml";
    {
        TestApp app(RegisterEngine, {.settingsFile = file});
        // The values are there without waiting for the worker to write the file.
        EXPECT_EQ(SettingsFile::Current().Get("storage.dumpKey"), "q3vbn7ke");
        Workers::Current().Finish();
        ASSERT_TRUE(fs::exists(file));
        EXPECT_TRUE(IsPrivate(file));
        EXPECT_EQ(Files::Read(file), SettingsFile::Template());
        // Changed while the first app runs; the second app reads the file afresh and finds the new
        // port.
        Files::Write(file, "mail.port: 2525\n");
    }
    TestApp app(RegisterEngine, {.settingsFile = file});
    EXPECT_EQ(SettingsFile::Current().GetOr("mail.port", 587), 2525);
}

TEST(SettingsFile, ABadLineIsNamedButNotQuoted) {
    const TemporaryFolder folder;
    const fs::path file = folder.path / "settings.yaml";
    using namespace std::string_literals;
    // Among the mistakes are a misspelt key, a word for a port, a list for a text, an unknown
    // escape, a zero byte, a byte that is not UTF-8 and unclosed quotes. The s suffix keeps the
    // text whole past its zero byte. In the last item the doubled quote stands for one quote, so
    // the text is still open at the end of its line.
    const std::string lines[] = {
        "mail.pasword: secret",          "mail.port: secret",           "storage.dumpKey: secret",
        "mail.password: [secret]",       "mail.password: \"\\secret\"", "mail.password: \"sec\0ret\""s,
        "mail.password: \"sec\xffret\"", "mail.password: \"secret",     "mail.password: 'secret''s\nmail.to: x"};
    for (const std::string& line : lines) {
        // A good line goes first, so the number in the message has to be 2.
        Files::Write(file, "cloud.url: x\n" + line + "\n");
        EXPECT_THAT([&] { SettingsFile{file}; },
                    ThrowsMessage<ArgumentError>(AllOf(HasSubstr("settings.yaml:2:"), Not(HasSubstr("secret")))))
            << line;
    }
    Files::Write(file,
                 "mail.password: \"it's \\\"ё\\\"\" # a comment\nmail.from: 'it''s'\nsignIn.google: ['a''b', \"c\"]\n");
    // Double quotes take backslash escapes, single quotes a doubled quote, and both kinds work
    // inside a list as well.
    const SettingsFile settings(file);
    EXPECT_EQ(settings.Get("mail.password"), "it's \"ё\"");
    EXPECT_EQ(settings.Get("mail.from"), "it's");
    EXPECT_THAT(settings.GetList("signIn.google"), testing::ElementsAre("a'b", "c"));
}

TEST(SettingsFile, AnOverlongLineIsLeftOutAndNamedAndTheRestIsRead) {
    const TemporaryFolder folder;
    const fs::path file = folder.path / "settings.yaml";
    // The last one is 8193 bytes long, "mail.to: " being 9 of them, and so one byte over the
    // limit. The second shows that the limit holds for comments too.
    const std::string lines[] = {"links.site: \"https://" + std::string(10'000'000, 'a') + "\"",
                                 "# " + std::string(10'000'000, 'b'), "cloud.url: " + std::string(5'000'000, 'c'),
                                 "mail.to: " + std::string(8193 - 9, 'd')};
    for (const std::string& line : lines) {
        Files::Write(file, "links.privacy: https://example.org/privacy\n" + line + "\nmail.port: 2525\n");
        TestApp app(RegisterEngine, {.settingsFile = file});
        const SettingsFile& settings = SettingsFile::Current();
        // Whichever key the long line set reads as empty; a comment sets none.
        EXPECT_EQ(settings.Get("links.site") + settings.Get("cloud.url") + settings.Get("mail.to"), "")
            << line.substr(0, 12);
        EXPECT_EQ(settings.GetOr("mail.port", 587), 2525);
        EXPECT_EQ(settings.Get("links.privacy"), "https://example.org/privacy");
        EXPECT_THAT(app.log, testing::Contains(AllOf(HasSubstr("settings.yaml:2:"), HasSubstr("8192 bytes"))));
    }
    // Exactly 8192 bytes is still read in full.
    Files::Write(file, "mail.to: " + std::string(8192 - 9, 'd') + "\n");
    EXPECT_EQ(SettingsFile(file).Get("mail.to").size(), 8192u - 9);
}

TEST(SettingsFile, AListKeepsItsItemsWhole) {
    const TemporaryFolder folder;
    const fs::path file = folder.path / "settings.yaml";
    Files::Write(file, "signIn.google: [/opt/sign in, 'a, b', \"\"]\nsignIn.yandex: sign in\n");
    // Spaces do not split an item, a comma within quotes does not either, and an empty item keeps
    // its place. A plain value reads as a list of one.
    EXPECT_THAT(SettingsFile(file).GetList("signIn.google"), testing::ElementsAre("/opt/sign in", "a, b", ""));
    EXPECT_THAT(SettingsFile(file).GetList("signIn.yandex"), testing::ElementsAre("sign in"));
}

TEST(SettingsFile, EverySettingIsDocumented) {
    // The path is relative, so the tests have to run from the folder that holds docs.
    const std::string document = Files::Read("docs/settings.md");
    for (const std::string& line : Split(SettingsFile::Template(), '\n'))
        if (line.size() > 1 && line[1] != ' ')
            EXPECT_THAT(document, HasSubstr("`" + line.substr(1, line.find(':') - 1) + "`"));
}

TEST(DateTime, TheVirtualClockFollowsFramesWhateverTheTimeScale) {
    TestApp app(RegisterEngine);
    EXPECT_EQ(DateTime::Now().ToString(), "15.01.2024 12:00:00");
    Time::SetScale(0);
    // Ninety frames take the clock past one full second although the time scale is zero.
    app.Step(90);
    WallClock::Current().Shift(45 * 24h);
    // 45 days from 15 January pass the 16 left in that month and end on 29 February, as 2024 is a
    // leap year.
    EXPECT_EQ(DateTime::Now().ToString(), "29.02.2024 12:00:01");
}

TEST(DateTime, APackedLocalTimeIsAnInstantThatFollowsTheZone) {
    TestApp app(RegisterEngine);
    constexpr int64_t kNineUtc = 638'409'060'000'000'000;
    // The top two bits hold the kind: 1 << 62 marks UTC, none set an unspecified time, and
    // INT64_MIN, the top bit, a local one. A packed local time carries the UTC ticks, which is why
    // noon here packs as nine.
    EXPECT_EQ(DateTime::UtcNow().ToPacked(), kNineUtc + (int64_t(1) << 62));
    EXPECT_EQ(DateTime(2024, 1, 15, 9).ToPacked(), kNineUtc);
    EXPECT_EQ(DateTime::Now().ToPacked(), kNineUtc + INT64_MIN);
    // In a zone ahead of UTC this instant lies before tick 0, yet it has to come back as 0.
    EXPECT_EQ(DateTime::FromPacked(DateTime(0, DateTimeKind::Local).ToPacked()).Ticks(), 0);
    WallClock::Current().SetUtcOffset(-10h);
    // The same packed value read ten hours behind UTC is 23:00 on the day before.
    EXPECT_EQ(DateTime::FromPacked(kNineUtc + INT64_MIN).ToString(), "14.01.2024 23:00:00");
    // Adding beyond the last date stops at the year 9999 and does not overflow.
    EXPECT_EQ((DateTime::FromPacked(INT64_MAX) + TimeSpan(INT64_MAX)).Year(), 9999);
}

TEST(DateTime, TheHourThatAutumnRepeatsKeepsItsOrder) {
    // Central European time, an hour ahead of UTC and two in summer, which ends on the last Sunday
    // of October at three. tzset makes the C library take the new value.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    TestApp app(RegisterEngine, {.realTime = true});
    // 00:45 UTC is 02:45 in summer time; half an hour later the clocks have gone back and show
    // 02:15.
    WallClock::Current().Set(std::chrono::sys_days(2024y / 10 / 27) + 45min);
    const DateTime first = DateTime::Now();
    WallClock::Current().Shift(30min);
    const DateTime second = DateTime::Now();
    EXPECT_EQ(first.ToString() + ", " + second.ToString(), "27.10.2024 02:45:00, 27.10.2024 02:15:00");
    // The local texts run backwards, so the packed form must keep the instant for the difference
    // to be +30 minutes.
    EXPECT_EQ(DateTime::FromPacked(second.ToPacked()).ToUtc() - DateTime::FromPacked(first.ToPacked()).ToUtc(),
              TimeSpan::FromMinutes(30));
    // Put back so that later tests in this process do not run in this zone.
    unsetenv("TZ");
    tzset();
}

TEST(Links, OnlyWebAndMailAddressesAreOpened) {
    TestApp app(RegisterEngine);
    std::vector<std::string> opened;
    Links::Current().opened += [&](const std::string& url) { opened.push_back(url); };
    // A local file, a text that reads as a command option and a path to a program must raise no
    // event; the web address is the one that gets through.
    for (const char* url : {"", "file:///etc/passwd", "--help", "/bin/sh", "https://example.org/a"})
        Links::Current().Open(url);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a"));
}

} // namespace
} // namespace Ruridid
