/*
 * Starts the app for each test, plays the first chapter of Thumbelina by tapping, and checks which
 * voice lines were heard and in what order. The constructor launches into an empty scene, sets up
 * the user and then listens to the mixer, so each voice that starts is noted in `spoken` while
 * `PlayPond` runs frames and taps. The list of names given to `PlayPond` decides between objects
 * that can be tapped at the same moment. The two tests differ in that list and in the lines they
 * expect from it.
 */
#include "app/Features.h"
#include "app/Launch.h"
#include "data/user/UserProfile.h"
#include "engine/audio/AudioMixer.h"
#include "engine/physics/Collider.h"
#include "shell/scenes/ScenesLoader.h"
#include "shell/scenes/ScenesSwitcher.h"
#include "story/engine/chapter/StoryBook.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/minigames/mosquito/StoryMosquitoGame.h"
#include "story/engine/objects/StoryObjects.h"
#include "support/TestApp.h"
#include "support/Touch.h"

namespace Ruridid::Story {
namespace {

using testing::ElementsAreArray;

/// The whole app, in Thumbelina's book, heard line by line.
class ThumbelinaTest : public testing::Test, public Tracked {
protected:
    // The order counts: the map scene is provided before the launch, the profile is resolved from
    // the scene root once the first switch is over, and the listener is in place before a story is
    // loaded.
    ThumbelinaTest() : app(RegisterFeatures) {
        Assets::Current().Provide("scenes/game-map.yaml", "{}");
        Launch("empty");
        WaitForSwitch();
        World::Current().SceneRoot().GetContainer().Resolve<UserProfileConfig>().UpdateUserProfile(UserGender::Female,
                                                                                                   {5, 6});
        // The stem drops folder and extension, so a sound at "voices/hero-shard.ogg" is kept as
        // "hero-shard". The mosquito hints are left out, so the expected lists need not name them.
        AudioMixer::Current().started += Bind(this, [this](const PlayingSound& sound) {
            if (sound.group == AudioGroup::Voice && sound.address.find("/mosquito-hint") == std::string::npos)
                spoken.push_back(std::filesystem::path(sound.address).stem());
        });
    }

    // A failed assertion here leaves this helper alone; the caller goes on with its next line.
    void WaitForSwitch() {
        app.Step();
        ASSERT_TRUE(app.RunUntil([] { return !World::Current().Find<ScenesLoader>()->IsSwitching(); }));
    }

    /// Plays the pond, tapping what is armed in the order of `taps` (by object name) whenever there is a choice.
    void PlayPond(const std::vector<std::string>& taps) {
        World::Current().SceneRoot().GetContainer().Resolve<ScenesSwitcher>().LoadStory(
            "thumbelina", RunStoryArgs({"thumbelina-1"}, 0, ""));
        WaitForSwitch();
        // The chapter is over when the scene has another name. The count is of passes, 36000 at
        // most, and a pass that taps an armed object runs at least 21 frames.
        for (int frames = 0; World::Current().SceneName() == "thumbelina"; ++frames) {
            ASSERT_LT(frames, 60 * 600) << "the chapter to end";
            app.Step();
            // Mosquitoes are tapped on each pass in which they can be hit, whatever `taps` says,
            // as the game would otherwise hold up the chapter.
            for (auto* mosquito :
                 World::Current().SceneRoot().FindAllInChildren<MiniGames::MosquitoGame::StoryMosquitoGameMosquito>())
                if (!mosquito->IsCaught() && mosquito->Object().Get<Collider>().IsEnabled())
                    Tap(mosquito->Object());
            // Gathered afresh on each pass, since a tap changes which objects are waiting.
            std::vector<StoryClickableHighlightingObject*> armed;
            for (auto* object : World::Current().SceneRoot().FindAllInChildren<StoryClickableHighlightingObject>())
                if (object->IsWaiting())
                    armed.push_back(object);
            if (armed.empty())
                continue;
            app.Step(20);
            StoryClickableHighlightingObject* chosen = armed.front();
            // The earliest name in `taps` that is armed wins. With {"Frog", "Mosquitos"} and both
            // armed the frog is tapped, and with the mosquitoes alone armed they are. If no name
            // fits, the first armed object is taken, so the chapter still moves on.
            for (const std::string& name : taps)
                if (auto found = std::ranges::find(armed, name, [](auto* each) { return each->Object().Name(); });
                    found != armed.end()) {
                    chosen = *found;
                    break;
                }
            Tap(chosen->Object());
        }
    }

    TestApp app;
    std::vector<std::string> spoken;
};

// The stretch both orders share, from the frog's greeting to the line after the mosquito game. A
// change to these lines in the chapter changes both tests.
const std::vector<std::string> kAfterFrog = {"frog-greeting", "hero-thumbelina", "frog-troll",     "hero-can-i",
                                             "frog-mosquito", "mosquito-intro",  "mosquito-outro", "frog-tasty"};

// "hero-mosquito" is missing from the expected lines because the frog is tapped first. "Mirror"
// stands before "Spoon" in the taps, hence "hero-shard" before "hero-spoon".
TEST_F(ThumbelinaTest, TheFrogFirstLeavesTheRemarkOnTheMosquitoesUnsaid) {
    PlayPond({"Frog", "Mosquitos", "TrashHeap", "Mirror", "Spoon"});
    std::vector<std::string> expected = {"speaker-intro", "speaker-intro-question"};
    expected.insert(expected.end(), kAfterFrog.begin(), kAfterFrog.end());
    expected.insert(expected.end(), {"hero-shard", "hero-spoon", "hero-question", "frog-mouse", "speaker-outro"});
    EXPECT_THAT(spoken, ElementsAreArray(expected));
}

// Here the mosquitoes are tapped while the frog is still to be had, which adds "hero-mosquito"
// once. The spoon and the mirror are swapped too, and their two lines with them.
TEST_F(ThumbelinaTest, TheMosquitoesFirstAreRemarkedOnOnceThenTheFrogSpeaks) {
    PlayPond({"Mosquitos", "Frog", "TrashHeap", "Spoon", "Mirror"});
    std::vector<std::string> expected = {"speaker-intro", "speaker-intro-question", "hero-mosquito"};
    expected.insert(expected.end(), kAfterFrog.begin(), kAfterFrog.end());
    expected.insert(expected.end(), {"hero-spoon", "hero-shard", "hero-question", "frog-mouse", "speaker-outro"});
    EXPECT_THAT(spoken, ElementsAreArray(expected));
}

} // namespace
} // namespace Ruridid::Story
