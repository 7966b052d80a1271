/*
 * Records runs to a trace file, reads the JSON back into plain structs and checks the events; a
 * last test compares two drawn pictures to find where the statistics appear. Each trace test
 * closes its recording by leaving a block before it reads the file. The structs mirror the trace's
 * keys, and the nesting check works on pointers into the parsed events, grouped by thread.
 */
#include "app/Features.h"
#include "app/Launch.h"
#include "engine/base/Trace.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/render/Window.h"
#include "support/TemporaryFolder.h"
#include "support/TestApp.h"
#include "support/TestScreen.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace Ruridid {
namespace {

struct TraceArgs {
    std::string name, file;
    double share = -1;
};
// Lists the members for compile-time reflection, so a field added to the struct has to be added
// here as well to be seen by it.
BOOST_DESCRIBE_STRUCT(TraceArgs, (), (name, file, share))

struct TraceEvent {
    std::string name, cat, ph;
    // The defaults lie below the 0 that the run test demands, so a time left unset fails there
    // instead of passing as zero.
    double ts = -1, dur = -1;
    int pid = 0, tid = 0;
    TraceArgs args;
};
BOOST_DESCRIBE_STRUCT(TraceEvent, (), (name, cat, ph, ts, dur, pid, tid, args))

struct TraceFile {
    std::vector<TraceEvent> traceEvents;
};
BOOST_DESCRIBE_STRUCT(TraceFile, (), (traceEvents))

/// The spans of one thread, in the order in which they begin, each either within the one open before it or after it.
void ExpectNested(std::vector<const TraceEvent*> spans) {
    // Times are written to the nanosecond.
    constexpr double kRounding = 0.01;
    // When two spans start together the longer goes first, so that a parent precedes its child.
    // With lengths 10 and 2 from time 5, the span to 15 is opened and the one to 7 is then checked
    // inside it; the other order would report a false overlap.
    std::ranges::sort(spans, [](const TraceEvent* a, const TraceEvent* b) {
        return a->ts != b->ts ? a->ts < b->ts : a->dur > b->dur;
    });
    std::vector<const TraceEvent*> open;
    for (const TraceEvent* span : spans) {
        // Closes the spans that ended before this one starts, with the tolerance: one ending at 10
        // is closed for a start at 9.995. Only the innermost span left needs comparing, as it was
        // itself checked against the one around it. With 0 to 10 open, a span from 4 to 12 fails.
        while (!open.empty() && open.back()->ts + open.back()->dur <= span->ts + kRounding)
            open.pop_back();
        if (!open.empty())
            EXPECT_LE(span->ts + span->dur, open.back()->ts + open.back()->dur + kRounding)
                << span->name << " at " << span->ts << " overlaps " << open.back()->name << " on thread " << span->tid;
        open.push_back(span);
    }
}

TEST(TraceTest, ARunWritesFramesLoadsDecodesAndJobsNestedOnEachThread) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "run.json";
    {
        // Declared before the app and the window, so it is destroyed after them and still records
        // while they shut down.
        const Trace::Recording recording(file);
        TestApp app{RegisterFeatures};
        Window window({.mode = WindowMode::Offscreen});
        Launch("start");
        for (int frame = 0; frame < 30; ++frame) {
            app->Step(1 / 60.f);
            window.Draw();
        }
    }
    const TraceFile trace = Json::Read<TraceFile>(Files::Read(file));

    std::map<std::string, std::set<std::string>> names;
    std::map<int, std::vector<const TraceEvent*>> spans;
    std::map<int, std::string> threads;
    for (const TraceEvent& event : trace.traceEvents) {
        EXPECT_EQ(event.pid, 1);
        EXPECT_GE(event.ts, 0) << event.name;
        // Grouped by phase, where X is a span with a duration, i an instant and M metadata.
        // Category and name are joined, so "frame" and "logic" give "frame/logic".
        names[event.ph].insert(event.cat + "/" + event.name);
        if (event.ph == "X") {
            EXPECT_GE(event.dur, 0) << event.name;
            // The pointer stays valid because the parsed trace is const and outlives this map.
            spans[event.tid].push_back(&event);
        }
        if (event.ph == "M")
            threads[event.tid] = event.name;
    }
    for (const char* span : {"frame/logic", "frame/draw", "frame/gather the scene", "frame/compare with the last frame",
                             "frame/plan the kept layers", "frame/draw the boxes", "frame/finish",
                             "scenes/load project", "scenes/load scene", "scenes/enter", "pictures/decode",
                             "pictures/upload", "workers/job", "workers/report", "start/launch"})
        EXPECT_THAT(names["X"], testing::Contains(span));
    EXPECT_THAT(names["i"], testing::Contains("start/first frame drawn"));
    // The set folds equal names together, so several named threads still leave exactly one entry.
    EXPECT_THAT(names["M"], testing::ElementsAre("__metadata/thread_name"));
    EXPECT_GE(threads.size(), 2u);
    for (const auto& [thread, ofThread] : spans)
        ExpectNested(ofThread);
}

TEST(TraceTest, NothingIsKeptWithoutARecording) {
    const TemporaryFolder folder;
    {
        // Opened and closed before a recording exists, so it must test false and leave no span in
        // the file recorded below.
        const Trace::Scope unkept("frame", "before");
        EXPECT_FALSE(unkept);
    }
    const std::filesystem::path file = folder.path / "empty.json";
    {
        const Trace::Recording recording(file);
    }
    for (const TraceEvent& event : Json::Read<TraceFile>(Files::Read(file)).traceEvents)
        EXPECT_EQ(event.ph, "M") << event.name;
}

TEST(TraceTest, ArgumentsAreWrittenAsTheyWereGiven) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "args.json";
    // Holds what JSON must escape, namely quotes, a backslash and control characters, along with
    // letters outside ASCII, so a slip in writing or reading changes the string.
    const std::string awkward = "pictures/\"ёж\"\\back\nline\ttab\x01";
    {
        const Trace::Recording recording(file);
        Trace::NameThread("main \"thread\"");
        // Ends before the recording does, as the later of the two declarations in this block.
        Trace::Scope scope("pictures", "decode");
        ASSERT_TRUE(scope);
        scope.Arg("file", awkward);
        scope.Arg("share", 0.25);
    }
    const TraceFile trace = Json::Read<TraceFile>(Files::Read(file));
    const auto span = std::ranges::find(trace.traceEvents, "X", &TraceEvent::ph);
    ASSERT_NE(span, trace.traceEvents.end());
    EXPECT_EQ(span->args.file, awkward);
    // 0.25 has an exact binary form, so plain equality is enough.
    EXPECT_EQ(span->args.share, 0.25);
    const auto thread = std::ranges::find(trace.traceEvents, "M", &TraceEvent::ph);
    ASSERT_NE(thread, trace.traceEvents.end());
    EXPECT_EQ(thread->args.name, "main \"thread\"");
    // The name must belong to the same thread that made the span.
    EXPECT_EQ(thread->tid, span->tid);
}

TEST(StatsTest, DrawTheCountsInTheTopLeftCornerOnly) {
    TestApp app{RegisterFeatures, {.stats = true}};
    TestScreen screen;
    app.Load(R"(
Camera: {background: '#000'}
children:
  Sky: {Backdrop: {colors: ['#36c', '#fff']}}
)");
    app.Step();
    screen.Draw();
    app.Step();
    const Bitmap shown = screen.Draw("stats");
    // No step is taken between the two compared pictures, so the scene does not move on and hiding
    // the statistics is what sets them apart.
    World::Current().PersistentRoot().FindChild("FrameStats")->SetActive(false);
    const Bitmap hidden = screen.Draw("none");

    int differing = 0;
    for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x)
            if (shown.Get(x, y) != hidden.Get(x, y)) {
                // In a picture of 1000 by 600, a differing pixel must have x below 400 and y of at
                // least 500; the first one outside ends the test.
                ++differing;
                // Rows count from the bottom, as the screen's do.
                ASSERT_TRUE(x < shown.Width() * 2 / 5 && y >= shown.Height() * 5 / 6) << x << ", " << y;
            }
    // Without a minimum, two equal pictures would pass the corner check with nothing drawn at all.
    EXPECT_GT(differing, 1000);
}

} // namespace
} // namespace Ruridid
