/*
 * Plays through what happens when a child opens a reward: the locked hint, the sticker packs and
 * album, stories, the audio book, and the small scenes of the runners and previews. Most tests
 * earn stars through the fixture, tap a card or a book on the map, and then compare the stored
 * status, the card's look and the arguments handed to the next scene. Stories and the album are
 * stub scenes that only keep their arguments, so a status such as Completed has to be set by the
 * test itself. The later tests load bare scenes and call one component directly.
 */
#include "core/animation/BoolAnimator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/Picture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "map/MapEvents.h"
#include "map/rewards/AudioBookPlayer.h"
#include "map/rewards/RewardPreviews.h"
#include "map/rewards/RewardUnpackStickerDialog.h"
#include "map/rewards/RewardsFixture.h"
#include "shell/events/EventBus.h"
#include "support/Await.h"

namespace Ruridid {

namespace {

using testing::ElementsAre;

class RewardRunners : public RewardsFixture {
protected:
    const RewardData& Reward(std::string_view id) const { return Service<RewardsData>().GetRewardById(id); }

    // ASSERT_TRUE leaves only this helper when it fails: the calling test records the failure and
    // goes on.
    void OpenBook(const std::string& shelf) {
        TapAndRun(FirstBook(shelf), 2.5f);
        ASSERT_TRUE(IsDark());
    }

    // Only sounds whose address begins with the tracks' folder count, so a click or an effect that
    // is still playing is not taken for the story.
    static bool IsTelling() {
        return std::ranges::any_of(AudioMixer::Current().Playing(),
                                   [](const PlayingSound& sound) { return sound.address.starts_with("AudioTracks"); });
    }
};

TEST_F(RewardRunners, ALockedRewardIsExplainedBetweenTwoBusEvents) {
    // One star earns the first sticker only. Chapter "one" costs 3, so it is still locked.
    EnterWith(1);
    std::vector<bool> running;
    Service<EventBus>().Subscribe<UIDialogBusEvent>(
        Bind(this, [&](const UIDialogBusEvent& event) { running.push_back(event.isRunning); }));
    TapAndRun(Card("one").Object(), 1);
    EXPECT_THAT(running, ElementsAre(true));
    TapAndRun(Find("FlowHint/Ok"), 1);
    EXPECT_THAT(running, ElementsAre(true, false));
    // Being explained must not earn or open the reward, so it still has no status in the stored
    // progress.
    EXPECT_EQ(SavedStatus("one"), Status::None);
}

TEST_F(RewardRunners, AStickerGoesThroughItsPackToItsAlbum) {
    EnterWith(2);
    TapAndRun(Card("forest-hedgehog").Object(), 0.5f);
    TapAndRun(Find("Pack1"), 3);
    Tap(Find("ToAlbum"));
    // A sticker fresh from its pack reaches the album as the one to place. Once completed it is
    // only focused on, and a book opened from the shelf names no sticker at all.
    EXPECT_EQ(WaitForScene<StickerBookRunArgs>("stickers-forest").GetForceSticker(), "forest-hedgehog");
    EXPECT_EQ(SavedStatus("forest-hedgehog"), Status::Unpacked);
    // The albums page counts the sticker that waits to be placed, as the album's own badge does.
    EnterWith(0, "Rewards/Stickers");
    EXPECT_EQ(TextOf("StickerShelf/Waiting/Count"), "+1");
    EXPECT_TRUE(Find("StickerShelf/Waiting").Get<BoolAnimator>().BoolValue());

    // The album here is a stub that places nothing, so the placing is done by hand.
    Child().FindReward("forest-hedgehog")->Complete();
    EnterWith(0, "Rewards/Stickers");
    EXPECT_FALSE(Find("StickerShelf/Waiting").Get<BoolAnimator>().BoolValue()) << "nothing waits once it is placed";
    EnterWith(0);
    Tap(Card("forest-hedgehog").Object());
    EXPECT_EQ(WaitForScene<StickerBookRunArgs>("stickers-forest").GetFocusSticker(), "forest-hedgehog");

    EnterWith(0, "Rewards/Stickers");
    EXPECT_EQ(TextOf("StickerShelf/Label"), "Заполнено 1/1");
    Tap(FirstBook("StickerShelf"));
    EXPECT_EQ(WaitForScene<StickerBookRunArgs>("stickers-forest").GetFocusSticker(), "");
}

TEST_F(RewardRunners, TheAlbumsPageCountsAStickerUnpackedOnTheStripAtOnce) {
    EnterWith(2);
    // An owned sticker still in its pack is not waiting: the count starts only with unpacking.
    EXPECT_FALSE(Find("StickerShelf/Waiting").Get<BoolAnimator>().BoolValue());
    TapAndRun(Card("forest-hedgehog").Object(), 0.5f);
    TapAndRun(Find("Pack1"), 3);
    TapAndRun(Find("UnpackSticker/Close"), 1);
    ASSERT_EQ(SavedStatus("forest-hedgehog"), Status::Unpacked);
    // The shelf was made before the sticker was unpacked, and counts it as the album's own badge does.
    EXPECT_EQ(TextOf("StickerShelf/Waiting/Count"), "+1");
    EXPECT_TRUE(Find("StickerShelf/Waiting").Get<BoolAnimator>().BoolValue());
    // The label counts the sticker as soon as it is unpacked, before it is placed in the album.
    EXPECT_EQ(TextOf("StickerShelf/Label"), "Заполнено 1/1");
}

TEST_F(RewardRunners, ClosingTheUnpackDialogEarlyLeavesNothingForTheNextShow) {
    EnterWith(2);
    const auto isRevealed = [&](const std::string& pack) {
        return Find(pack + "/Inside").Get<BoolAnimator>().BoolValue();
    };
    const Vec2 home = Find("Pack1").Get<UiRect>().AnchoredPosition();
    // Closed 0.1 seconds after the pick, the sticker stays Owned; after 1.1 seconds it is already
    // Unpacked. The Owned case has to come first, because the second pass goes through the same
    // sticker's pack again.
    const std::pair<float, Status> cases[] = {{0.1f, Status::Owned}, {1.1f, Status::Unpacked}};
    for (const auto& [secondsAfterPick, status] : cases) {
        TapAndRun(Card("forest-hedgehog").Object(), 0.5f);
        TapAndRun(Find("Pack1"), secondsAfterPick);
        TapAndRun(Find("UnpackSticker/Close"), 0.3f);
        EXPECT_EQ(SavedStatus("forest-hedgehog"), status);
        EXPECT_EQ(Look("forest-hedgehog"), status);

        // The next show is for another sticker, and it must find the pack closed and back in its
        // place, whatever moment the last show was cut off at.
        Card("sea-whale").GetButton().Click();
        app.Run(2);
        EXPECT_FALSE(isRevealed("Pack1"));
        EXPECT_THAT(Find("Pack1").Get<UiRect>().AnchoredPosition(), IsAt(home.x, home.y));
        TapAndRun(Find("UnpackSticker/Close"), 1);
        // No pack was picked for the whale, so opening and closing the dialog must not unpack it.
        EXPECT_EQ(SavedStatus("sea-whale"), Status::Owned);
    }

    Find("Pack2").Get<Button>().Click();
    app.Run(1.5f);
    EXPECT_FALSE(isRevealed("Pack2")) << "a closed dialog still listens to its slots";
}

TEST_F(RewardRunners, AChapterOpensItsStoryWithOnlyTheEarnedChapters) {
    EnterWith(4);
    Tap(Card("two").Object());
    const auto args = WaitForScene<RunStoryArgs>("story");
    // Four stars earn the chapters priced 3 and 4. The other two places stay in the list as empty
    // ids, so an index still matches the chapter's place in its book.
    EXPECT_THAT(args.GetStoryIds(), ElementsAre("one", "two", "", ""));
    EXPECT_EQ(args.GetIndex(), 1);
    EXPECT_EQ(args.GetSourceStoryBookId(), "");
    // Coming from a card, only the chapter that was tapped is unpacked. From a book, as the next
    // test shows, the earlier earned one is unpacked too.
    EXPECT_EQ(SavedStatus("one"), Status::Owned);
    EXPECT_EQ(SavedStatus("two"), Status::Unpacked);
}

TEST_F(RewardRunners, AStoryBookIgnoresLockedRowsAndOpensEveryEarnedChapter) {
    EnterWith(4, "Rewards/Stories");
    // The book has four chapters, but the fourth has no price and is left out of the total. The
    // next one costs 20, so 20 - 4 = 16 stars are missing.
    EXPECT_EQ(TextOf("StoryShelf/Count"), "2/3");
    EXPECT_EQ(TextOf("StoryShelf/Label"), "До новой главы 16<sprite=0 tint=0>");
    OpenBook("StoryShelf");
    TapAndRun(Find("CloseBook"), 1.5f);
    EXPECT_FALSE(IsDark());
    EXPECT_EQ(SavedStatus("one"), Status::Owned);

    OpenBook("StoryShelf");
    EXPECT_EQ(TextOf("Row3/Price"), "20<sprite=0 tint=0>");
    // Rows beyond the book's four chapters are hidden, while the unpriced fourth is shown as
    // locked.
    EXPECT_FALSE(Find("Row5").Get<Canvas>().IsEnabled());
    for (const std::string row : {"Row3", "Row4"}) {
        EXPECT_TRUE(Find(row + "/Locked").Get<Canvas>().IsEnabled());
        // Tapping a locked row must neither leave the map nor close the book.
        TapAndRun(Find(row + "/Run"), 1);
        ASSERT_EQ(World::Current().SceneName(), "game-map");
        ASSERT_TRUE(IsDark());
    }
    Tap(Find("Row2/Run"));
    const auto args = WaitForScene<RunStoryArgs>("story");
    EXPECT_EQ(args.GetStoryId(), "two");
    EXPECT_EQ(args.GetSourceStoryBookId(), "tale");
    // Chapter two was chosen, yet one is unpacked as well, since the story receives all the earned
    // chapters of the book.
    EXPECT_EQ(SavedStatus("one"), Status::Unpacked);
}

TEST_F(RewardRunners, TheAudioBookPlaysOnFromTheChosenTrackButOpensOnlyThat) {
    EnterWith(6, "Rewards/Audio");
    OpenBook("AudioShelf");
    TapAndRun(Find("Row1/Run"), 1);
    EXPECT_TRUE(IsTelling());
    EXPECT_THAT(TextOf("Reading/Words"), testing::StartsWith("Посадил дед репку. Выросла"));
    EXPECT_EQ(Look("turnip"), Status::Unpacked);
    // Six stars earn the tracks at 5 and 6. The first has none before it, and the second none
    // after it, as the third track costs 30 and is still locked.
    EXPECT_FALSE(Find("PrevTrack").Get<Button>().interactable);

    TapAndRun(Find("NextTrack"), 1);
    EXPECT_EQ(TextOf("Reading/Title"), "Курочка Ряба");
    EXPECT_FALSE(Find("NextTrack").Get<Button>().interactable);
    TapAndRun(Find("CloseBook"), 1);
    EXPECT_FALSE(IsTelling());
    EXPECT_FALSE(IsDark());
    // The second track was reached by playing on and not chosen in the list, so it keeps its
    // status.
    EXPECT_EQ(SavedStatus("speckled-hen"), Status::Owned);
}

TEST_F(RewardRunners, ThePlayerOutlastsAMissingClipAndHearsAPressWhileLoading) {
    EnterWith(0);
    auto& player = The<AudioBookPlayer>();
    // "one" is a chapter and has no track to play. The player has to finish within a few frames
    // instead of waiting for a sound that never comes.
    const Promise<AudioBookPlayerResult> silent = player.Play(&Reward("one"), false, false);
    app.Step(3);
    ASSERT_TRUE(silent.IsCompleted());
    EXPECT_EQ(silent.GetResult(), AudioBookPlayerResult::Complete);
    EXPECT_EQ(TextOf("Reading/Words"), "");

    const Promise<AudioBookPlayerResult> hurried = player.Play(&Reward("turnip"), true, false);
    // Pressed before a single frame has passed, while the track is still loading. The press has to
    // be kept and end the playing, with no sound left behind.
    Find("NextTrack").Get<Button>().Click();
    app.Step(3);
    ASSERT_TRUE(hurried.IsCompleted());
    EXPECT_EQ(hurried.GetResult(), AudioBookPlayerResult::Next);
    EXPECT_FALSE(IsTelling());

    // The list holds a track and a null. The indexes point before it, at the null and past its
    // end, and each run has to be over at once.
    for (const int index : {-1, 1, 2})
        EXPECT_TRUE(The<AudioBookScenario>().RunScenario({{&Reward("turnip"), nullptr}, index}).IsCompleted());
}

TEST_F(RewardRunners, TheMockRunnerNeverLowersAStatus) {
    app.Load(R"(
RewardMockRunner: .
MessageDialog: {_ok: .}
Button: {}
Animator: {use: animators/dialog}
BoolAnimator: {})");
    const std::pair<Status, Status> cases[] = {
        {Status::None, Status::None}, {Status::Owned, Status::Unpacked}, {Status::Completed, Status::Completed}};
    for (const auto& [before, after] : cases) {
        UserReward record("one");
        record.SetStatus(before);
        const Promise<bool> run = The<RewardMockRunner>().Run({&Reward("one"), &record});
        // A reward that is not earned ends at once without waiting for the button, while the
        // others wait for the click below.
        EXPECT_EQ(run.IsCompleted(), before == Status::None);
        The<Button>().Click();
        EXPECT_TRUE(Await(app, run));
        EXPECT_EQ(record.GetStatus(), after);
    }
}

TEST_F(RewardRunners, TheUnpackAnimatorShowsItsRewardWhileItPlays) {
    app.Load(R"(
RewardUnpackAnimator: {_preview: ., _title: Title}
Image: ui/star
UIUnpackDialogPreview: .
Animator: {use: animators/bounce}
TriggerAnimator: {}
children: {Title: {Text: {}}})");
    const Promise<> run = The<RewardUnpackAnimator>().RunAsync({&Reward("sea-crab"), nullptr});
    app.Step(3);
    // Three frames are enough for the picture to load but not for the animation to end, so title
    // and picture are checked while it plays.
    EXPECT_FALSE(run.IsCompleted());
    EXPECT_EQ(TextOf("Title"), "краб");
    EXPECT_EQ(The<Image>().image, Assets::Current().Load<Picture>("StickersPreviews/sea-crab"));
    Await(app, run);
}

TEST_F(RewardRunners, APreviewHoldsOnlyItsLatestPicture) {
    app.Load("Image: ui/star\nUIUnpackDialogPreview: .");
    auto& preview = The<UIUnpackDialogPreview>();
    // This is a reference to the image's own pointer, so it follows each change, while the copy
    // below keeps the first picture for comparison.
    const std::shared_ptr<Picture>& shown = The<Image>().image;
    const std::shared_ptr<Picture> origin = shown;
    preview.SetImage("sea-crab");
    app.Step(2);
    // Held weakly, so that the test itself does not keep the picture alive and expired() can tell
    // whether the preview has let it go.
    const std::weak_ptr<Picture> crab = shown;
    ASSERT_NE(shown, origin);

    preview.SetImage("sea-seal");
    // The seal is replaced before a frame has passed, so only the cow may appear, however the two
    // loads finish.
    preview.SetImage("farm-cow");
    app.Step(2);
    EXPECT_TRUE(crab.expired());
    EXPECT_EQ(shown, Assets::Current().Load<Picture>("StickersPreviews/farm-cow"));
    preview.Clear();
    EXPECT_EQ(shown, origin);
}

TEST_F(RewardRunners, ATracksOwnSceneCompletesOnlyAnEarnedTrack) {
    Earn(5);
    const std::pair<const char*, Status> cases[] = {
        {"turnip", Status::Completed}, {"kolobok", Status::None}, {"unknown", Status::None}};
    for (const auto& [track, status] : cases) {
        // The loader is looked up again on each pass, because the scene has been switched twice
        // since the last one.
        World::Current().Find<ScenesLoader>()->LoadScene("audio-book", RunAudioTrackArgs(track));
        WaitForSwitch();
        Tap(Find("Done"));
        WaitForSwitch();
        EXPECT_EQ(Path(), "Rewards/Stars");
        // Five stars earn the turnip at 5 but not the kolobok at 30, and the last id is not in the
        // catalogue. Finishing the scene must give neither of these a status.
        EXPECT_EQ(SavedStatus(track), status) << track;
    }
}

} // namespace

} // namespace Ruridid
