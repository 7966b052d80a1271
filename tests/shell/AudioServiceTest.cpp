/*
 * Checks the audio service by what the mixer reports: which sounds started, in which group, and
 * how many are playing. The clips last one second, so the run times in the tests tell exactly
 * which sound should be over. The first tests cover promises, stopping, pausing and the rule that
 * one voice gives way to another. The later ones load components that play through the service:
 * sources, button sounds and playlists.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/input/Input.h"
#include "shell/Shell.h"
#include "shell/audio/AddressableAudioPlaylist.h"
#include "shell/audio/ButtonAudio.h"
#include "shell/audio/TovuAudio.h"
#include "shell/audio/TovuAudioSource.h"
#include "support/TestApp.h"

namespace Ruridid {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct AudioServiceTest : testing::Test {
    AudioServiceTest() {
        // The assets have no content, only a length, which is what the timing in the tests relies
        // on.
        for (const char* address : {"voice/a.ogg", "voice/b.ogg", "sfx/c.wav", "music/d.ogg", "music/e.ogg"})
            Assets::Current().Provide(address, "", {{"seconds", "1"}});
        // Subscribed before the scene is loaded, so sounds that begin with the scene are recorded
        // too.
        AudioMixer::Current().started +=
            [this](const PlayingSound& sound) { started.push_back(sound.address + " " + EnumName(sound.group)); };
        audio = app.Load("children: {Audio: {use: templates/audio-service}}").FindInChildren<TovuAudio>();
    }

    // Addresses are given without their extension: "voice/a" finds "voice/a.ogg".
    static std::shared_ptr<AudioClip> Clip(std::string_view address) {
        return Assets::Current().Load<AudioClip>(address);
    }
    static size_t Heard() { return AudioMixer::Current().Playing().size(); }

    // Declared before the app and so destroyed after it: the mixer's listener writes here and may
    // still be called while the app shuts down.
    std::vector<std::string> started;
    TestApp app{RegisterShell};
    Ref<TovuAudio> audio;
};

// Resumes inside whichever call ends the first voice. With cutOthersShort it then clears the
// service from within that call, before it starts the second voice.
Promise<> SayBoth(TovuAudio& audio, bool cutOthersShort = false) {
    co_await audio.PlayVoiceAsync(AudioServiceTest::Clip("voice/a"));
    if (cutOthersShort)
        audio.Clear();
    co_await audio.PlayVoiceAsync(AudioServiceTest::Clip("voice/b"));
}

TEST_F(AudioServiceTest, AFlowAwaitsEachSoundAndSourcesAreReused) {
    const Promise<> flow = SayBoth(*audio);
    // Two one-second clips end at about 2.0 seconds: not yet at 1.9, but by 2.1.
    app.Run(1.9f);
    EXPECT_FALSE(flow.IsCompleted());
    app.Run(0.2f);
    EXPECT_TRUE(flow.IsCompleted());
    EXPECT_THAT(started, ElementsAre("voice/a.ogg Voice", "voice/b.ogg Voice"));
    EXPECT_EQ(audio->Object().Children().size(), 2u) << "the prototype and one source";

    // With nothing to play the promise is already completed, so an awaiting flow does not hang.
    EXPECT_TRUE(audio->PlayVoiceAsync(nullptr).IsCompleted());
    EXPECT_TRUE(audio->PlayAsync(Ref<AudioConfig>()).IsCompleted());
}

TEST_F(AudioServiceTest, StopEndsEverySoundOfAClipAtTheNextUpdateButAChannelEndsAtOnce) {
    const auto clip = Clip("sfx/c");
    const Promise<> first = audio->PlayAsync({clip, AudioGroup::None}), voice = audio->PlayVoiceAsync(Clip("voice/a"));
    audio->PlayUI(clip);
    // Stop goes by the clip and ignores the group: neither sound was started in Music, yet both
    // fall silent and only the voice is heard. The promises and IsPlaying follow at the next
    // update.
    audio->Stop({clip, AudioGroup::Music});
    EXPECT_EQ(Heard(), 1u);
    EXPECT_TRUE(audio->IsPlaying(clip) && !first.IsCompleted());
    app.Step();
    EXPECT_TRUE(!audio->IsPlaying(clip) && first.IsCompleted());

    audio->StopChannel(AudioGroup::Fx);
    EXPECT_FALSE(voice.IsCompleted());
    audio->StopVoiceChannel();
    EXPECT_TRUE(voice.IsCompleted());
    EXPECT_EQ(Heard(), 0u);
}

TEST_F(AudioServiceTest, TerminatingStopsOnlyTheFlowsOwnSound) {
    // Terminating the flow while it awaits its first voice silences that voice at once.
    SayBoth(*audio).Terminate();
    EXPECT_EQ(Heard(), 0u);
    app.Step();

    // This voice has ended by 1.1 seconds and its source is free for the effect. Terminating the
    // old promise, even by calling its event directly, must not stop the sound that now uses the
    // source.
    const Promise<> finished = audio->PlayVoiceAsync(Clip("voice/a"));
    app.Run(1.1f);
    audio->PlayFx(Clip("sfx/c"));
    finished.Terminate();
    finished.TerminateEvent()();
    EXPECT_EQ(Heard(), 1u) << "the reused source was stopped";
}

TEST_F(AudioServiceTest, AResumedFlowMayChangeTheListThatIsBeingWalked) {
    const Promise<> older = audio->PlayAsync({Clip("sfx/c"), AudioGroup::Fx});
    const Promise<> flow = SayBoth(*audio, true);
    // Ending voice a resumes the flow in the middle of this call. The flow clears again and starts
    // voice b, which must survive the outer Clear, while the older effect ends.
    audio->Clear();
    EXPECT_TRUE(older.IsCompleted());
    EXPECT_TRUE(audio->IsPlaying(Clip("voice/b")));
    EXPECT_EQ(Heard(), 1u);
}

TEST_F(AudioServiceTest, OnlyTheLatestPauseIsResumedAndAStoppedSoundStaysStopped) {
    const Promise<> voice = audio->PlayAsync({Clip("voice/a"), AudioGroup::Ui});
    const Promise<> cancelled = audio->PlayAsync({Clip("voice/b"), AudioGroup::Ui});
    const Promise<> effect = audio->PlayAsync({Clip("sfx/c"), AudioGroup::Fx});
    app.Run(0.6f);
    // Pausing Ui replaces the pause of Fx: the effect is completed three seconds later without a
    // Resume.
    audio->PauseChannel(AudioGroup::Fx);
    audio->PauseChannel(AudioGroup::Ui);
    cancelled.Terminate();
    app.Run(3);
    EXPECT_TRUE(effect.IsCompleted());
    EXPECT_TRUE(!voice.IsCompleted() && audio->IsChannelBusy(AudioGroup::Ui));

    // The voice had played 0.6 of its second, so the 0.4 left fit into the 0.5 below. The sound
    // terminated during the pause must not come back, hence a single sound.
    audio->Resume();
    EXPECT_EQ(Heard(), 1u);
    app.Run(0.5f);
    EXPECT_TRUE(voice.IsCompleted());
}

TEST_F(AudioServiceTest, AVoiceThatStartsEndsTheOneHeardButNotWhatADialogSaysOverAPause) {
    const Promise<> task = audio->PlayVoiceAsync(Clip("voice/a"));
    audio->PlayFx(Clip("sfx/c"));
    app.Run(0.3f);
    // Takes over from the voice being heard and completes its promise, but leaves the effect in
    // the other group alone.
    audio->PlayBriefVoice(Clip("voice/b"));
    app.Step();
    EXPECT_TRUE(task.IsCompleted()) << "the touched word has the word";
    EXPECT_EQ(Heard(), 2u) << "the word and the effect beside it";
    app.Run(1);

    const Promise<> paused = audio->PlayVoiceAsync(Clip("voice/a"));
    app.Run(0.3f);
    audio->PauseChannel(AudioGroup::Voice);
    // With the voice channel paused, a new voice plays over the pause without ending the paused
    // one. A further voice is then refused: its promise completes at once and it is missing from
    // the list of started sounds.
    const Promise<> question = audio->PlayVoiceAsync(Clip("voice/b"));
    EXPECT_TRUE(audio->PlayVoiceAsync(Clip("voice/a")).IsCompleted()) << "a game's line over the question is not said";
    app.Step();
    EXPECT_FALSE(question.IsCompleted() || paused.IsCompleted());
    app.Run(1.1f);
    EXPECT_TRUE(question.IsCompleted());
    // Paused at 0.3 seconds, the voice has 0.7 left: after another 0.5 it is still going, and
    // after 0.3 more it is over.
    audio->Resume();
    app.Run(0.5f);
    EXPECT_FALSE(paused.IsCompleted()) << "resumed where it was";
    app.Run(0.3f);
    EXPECT_TRUE(paused.IsCompleted());
    EXPECT_THAT(started, ElementsAre("voice/a.ogg Voice", "sfx/c.wav Fx", "voice/b.ogg Voice", "voice/a.ogg Voice",
                                     "voice/b.ogg Voice"));
}

TEST_F(AudioServiceTest, ClearingAndDestructionReleaseWhatWaits) {
    // The lock makes the voice channel count as busy with no sound playing. Clear has to lift it
    // as well.
    audio->SetVoiceChannelLocked(true);
    EXPECT_TRUE(audio->IsVoiceChannelBusy());
    EXPECT_FALSE(audio->IsChannelBusy(AudioGroup::Fx));
    audio->Clear();
    EXPECT_FALSE(audio->IsVoiceChannelBusy());

    AudioConfig looping;
    looping.clip = Clip("music/d");
    looping.isLoop = true;
    const Promise<> music = audio->PlayAsync(looping);
    app.Run(3);
    EXPECT_FALSE(music.IsCompleted());
    // A looping sound never completes by itself, so destroying the service must release whoever
    // awaits it.
    audio->Object().DestroyImmediately();
    EXPECT_TRUE(music.IsCompleted());
}

TEST_F(AudioServiceTest, AFailingListenerIsLoggedAndTheSoundGoesOn) {
    // Throws the group's name so that the logged error shows which event reached the listener.
    audio->playAudio += [](const PlayAudioEventArgs& args) { throw std::runtime_error(EnumName(args.output)); };
    audio->PlayChannel(Clip("voice/a"), AudioGroup::IdleVoice);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("IdleVoice")));
    EXPECT_EQ(Heard(), 1u);
}

TEST_F(AudioServiceTest, AnAddressIsAWholeConfigurationInItsUsualGroup) {
    // Task gives a bare address and gets the Voice group, while Tick spells out its clip and
    // group. Tick sounds first although it is listed second, so its trigger acts before
    // _playOnStart does.
    app.Load(R"(children:
      Task: {TovuAudioSource: {audioConfig: voice/a, _playOnStart: true}}
      Tick: {TovuAudioSource: {audioConfig: {clip: sfx/c, output: ui, isLoop: true}},
             TovuAudioSourceTrigger: {_stopOnDisable: true}})");
    app.Run(2);
    EXPECT_THAT(started, ElementsAre("sfx/c.wav Ui", "voice/a.ogg Voice"));
    // After two seconds the one-second voice is over and only the loop remains, which disabling
    // the trigger then stops.
    EXPECT_EQ(Heard(), 1u);
    app.Get<TovuAudioSourceTrigger>("Tick").SetEnabled(false);
    EXPECT_EQ(Heard(), 0u);
}

TEST_F(AudioServiceTest, ControlsClickWithTheSharedSoundOrTheirOwn) {
    app.Load(R"(children:
      Audio: {TovuAudio: {}}
      Plain: {Button: {}, ButtonAudio: {_buttonAudiosConfig: config/button-audios}}
      Own: {Button: {}, ButtonAudio: {_buttonAudiosConfig: config/button-audios, _overrideAudio: sfx/c}}
      Dead: {Button: {interactable: false}, ButtonAudio: {_buttonAudiosConfig: config/button-audios}}
      Switch: {ToggleAudio: {_buttonAudiosConfig: config/button-audios, _overrideAudio: voice/a}})");
    // The clicks go straight to the objects. Four clicks give three sounds, because the button
    // that is not interactable stays silent.
    for (const char* name : {"Plain", "Own", "Dead", "Switch"})
        Input::Send(PointerMessage::Click, app.Object(name), {});
    EXPECT_THAT(started, ElementsAre(testing::MatchesRegex("sfx/click.* Ui"), "sfx/c.wav Fx", "voice/a.ogg Voice"));
}

TEST_F(AudioServiceTest, PlaylistsGoRoundInOrder) {
    // The track is marked as looping, yet a playlist must still move on from it. In 2.5 seconds
    // the two one-second tracks give d, e and d again.
    Assets::Current().Provide("config/track.yaml", "{type: AudioConfig, clip: music/e, isLoop: true}");
    for (const char* scene : {"TovuAudioPlaylist: {_audioConfigs: [music/d, config/track], _playOnStart: true}",
                              "AddressableAudioPlaylist: {_audioConfigs: [music/d, config/track]}"}) {
        started.clear();
        app.Load(scene);
        app.Run(2.5f);
        EXPECT_THAT(started, ElementsAre("music/d.ogg Music", "music/e.ogg Music", "music/d.ogg Music")) << scene;
    }
    // Play starts over from the first track, although d was only halfway through. The first three
    // entries belong to the automatic start and are skipped in the comparison.
    app.Get<AddressableAudioPlaylist>().Play();
    app.Run(1.5f);
    EXPECT_THAT(std::vector(started.begin() + 3, started.end()), ElementsAre("music/d.ogg Music", "music/e.ogg Music"));
}

TEST_F(AudioServiceTest, AMissingTrackIsSkippedAndAnEmptyListPlaysNothing) {
    app.Load("AddressableAudioPlaylist: {_audioConfigs: []}");
    app.Run(0.2f);
    EXPECT_THAT(started, IsEmpty());

    // The list goes round past the missing track to play d twice, but the error is logged only
    // once.
    app.Load("AddressableAudioPlaylist: {_audioConfigs: [music/lost, music/d]}");
    app.Run(1.5f);
    EXPECT_THAT(started, ElementsAre("music/d.ogg Music", "music/d.ogg Music"));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("music/lost")));
}

} // namespace
} // namespace Ruridid
