/*
 * Tests what TaskSpeaker and TaskView say, in which order, and what interrupts or holds back a
 * line. Each test builds a small scene, starts speech through the component, a tap or a bus event,
 * runs the app's frames, and compares the lines collected in spoken. Units must go through Voiced
 * first, so that their audio is loaded before anything tries to say them.
 */
#include "minigames/framework/speaker/TaskSpeaker.h"

#include "data/content/Content.h"
#include "data/content/ContentUnitsLoader.h"
#include "minigames/MinigameFixture.h"
#include "minigames/framework/speaker/TaskView.h"
#include "shell/audio/TovuAudio.h"
#include "support/Await.h"

namespace Ruridid {

namespace {

using testing::ElementsAre;

class TaskSpeakerTest : public MinigameFixture {
protected:
    // The fields are pasted into the scene text as the settings of the TaskSpeaker. Two units are
    // set, so a full task is heard as the task followed by "а" and "м".
    TaskSpeaker& Speaker(const std::string& fields = {}) {
        Enter("StubGame: {}\nchildren: {Speaker: {ContentUnitChildViews: {}, TaskSpeaker: {" + fields + "}}}");
        auto& speaker = The<TaskSpeaker>();
        speaker.SetContentUnits({Voiced("а"), Voiced("м")});
        return speaker;
    }

    IContentUnit* Voiced(std::string_view letter) {
        IContentUnit* unit = Service<Content>().GetLetterByValue(letter);
        Await(app, LoadAudioAsync(*unit));
        return unit;
    }

    void WaitForSilence() {
        // A failed ASSERT leaves just this helper, and the test goes on to its next line.
        ASSERT_TRUE(app.RunUntil([&] { return !The<TaskSpeaker>().IsRunning(); }));
    }
};

TEST_F(TaskSpeakerTest, SaysTheTaskThenTheUnitsAndIgnoresItsButtonMeanwhile) {
    TaskSpeaker& speaker = Speaker("_sayShortTaskOnClick: false");
    speaker.RunTask();
    // The button is tapped again and again while the task is heard, and the voice channel has to
    // be busy at every look, also between two lines.
    while (speaker.IsRunning()) {
        EXPECT_TRUE(Service<TovuAudio>().IsVoiceChannelBusy());
        Tap(app.Object("RepeatButton"));
        app.Step(10);
    }
    EXPECT_FALSE(Service<TovuAudio>().IsVoiceChannelBusy());
    Tap(app.Object("RepeatButton"));
    WaitForSilence();
    // The first three lines are the task itself, with no trace of the taps made meanwhile. The tap
    // after the silence repeats just the units, as the short task is turned off for clicks.
    EXPECT_THAT(spoken, ElementsAre("task", "а", "м", "а", "м"));
}

TEST_F(TaskSpeakerTest, EachMistakeRestartsTheShortTask) {
    Speaker("_sayShortTaskOnMistake: true").RunTask();
    // The mistakes come 0.5 s and 1 s into the speech. Each one starts the short task afresh, so
    // the units are heard once, after the last restart.
    for (int i = 0; i < 2; ++i) {
        app.Run(0.5f);
        Bus().Send(MistakeArgs());
    }
    WaitForSilence();
    EXPECT_THAT(spoken, ElementsAre("task", "short-task", "short-task", "а", "м"));
}

TEST_F(TaskSpeakerTest, SpeechThatIsCutOffLeavesTheTalkingState) {
    TaskSpeaker& speaker = Speaker();
    speaker.RunTask();
    speaker.RunTasks({Voiced("у")->GetAudioClip()});
    app.Run(15);
    // The clip takes the place of the running task, so the units "а" and "м" that would have
    // followed it are not said.
    EXPECT_THAT(spoken, ElementsAre("task", "у"));
    EXPECT_TRUE(speaker.IsRunning());
}

TEST_F(TaskSpeakerTest, ALineThatTheGameStartsLetsTheLineHeardFinish) {
    Enter("StubGame: {}\nchildren: {Speaker: {TaskSpeaker: {_sayContentUnit: false}}, Label: {TaskView: {}}}");
    auto& speaker = The<TaskSpeaker>();
    The<TaskView>().SetTask(*Voiced("а"));
    const auto letter = Voiced("у")->GetAudioClip();
    VoiceLog voices;
    // A letter that the speaker was asked to say on its own, then the game's next line as a round ends.
    const std::vector<std::function<Promise<>()>> next{
        [&] { return speaker.RunFinishAsync(); },
        [&] { return speaker.RunTaskAsync(); },
        [&] { return The<TaskView>().SayTaskAsync(); },
    };
    for (const auto& say : next) {
        speaker.RunTasks({letter});
        // A few frames let the letter start, so that the next line is asked for while it sounds.
        app.Step(3);
        Await(app, say());
    }
    EXPECT_THAT(spoken, ElementsAre("у", "finish", "у", "task", "у", "а"));
    EXPECT_THAT(voices.cutLines, testing::IsEmpty());
    EXPECT_LE(voices.longestClash, 9) << voices.clash;
}

TEST_F(TaskSpeakerTest, ATaskWithoutAUnitIsSaidAlone) {
    TaskSpeaker& speaker = Speaker("_contentUnitChildViews: .");
    // An empty list and a list that holds just null must act alike: the line is said and no unit
    // follows.
    for (const auto& units : {std::vector<IContentUnit*>(), std::vector<IContentUnit*>{nullptr}}) {
        speaker.SetContentUnits(units);
        Await(app, speaker.RunFinishAsync());
    }
    EXPECT_THAT(spoken, ElementsAre("finish", "finish"));
}

TEST_F(TaskSpeakerTest, TheTaskLabelIgnoresTapsWhileItSpeaks) {
    Enter(R"(
StubGame: {}
children:
  Label: {CircleCollider: {radius: 1}, Animator: {use: animators/bounce}, TriggerAnimator: {}, TaskView: {_clickAnimator: .}}
)");
    The<TaskView>().SetTask(*Voiced("а"));
    for (int round = 0; round < 2; ++round) {
        Tap(app.Object("Label"));
        Tap(app.Object("Label"));
        // Three seconds let the line end, so the label answers again in the second round. Four
        // taps thus give two lines.
        app.Run(3);
    }
    EXPECT_THAT(spoken, ElementsAre("а", "а"));
}

} // namespace

} // namespace Ruridid
