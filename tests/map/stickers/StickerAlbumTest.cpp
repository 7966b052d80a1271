/*
 * Opens sticker albums, drops, taps and scrolls stickers in them, and checks the camera, the
 * pages, the saved rewards and the textures given back. The fixture first adds the stars and
 * applies the rewards, so the user's data is ready before a test opens a scene. Most tests then
 * pass run arguments naming the placed and the waiting stickers, act by touch, click or bus event,
 * and run the app for a set time before they look. Those times matter, since several checks read a
 * moment in the middle of an animation.
 */
#include "data/catalogue/RewardsOrder.h"
#include "map/MapFixture.h"
#include "map/stickers/StickerProgress.h"
#include "map/stickers/StickerReading.h"
#include "map/stickers/StickerRewardController.h"
#include "support/Touch.h"

namespace Ruridid {
namespace {

using testing::ElementsAre;
using Ids = std::vector<std::string>;

const std::string kHedgehog = "forest-hedgehog", kOwl = "forest-owl", kMouse = "forest-mouse";

class StickerAlbum : public MapFixture {
protected:
    StickerAlbum() {
        Start();
        // The maximum comes from the reward order itself, so the stars reach its end however long
        // it grows. They are applied before the rewards.
        Progress().AddBonusStars(Service<RewardsOrder>().GetMaxStars());
        Progress().ApplyStars();
        Progress().ApplyRewards(Service<RewardsOrder>());
    }

    void Open(const StickerBookRunArgs& args, const std::string& scene = "stickers-forest") {
        Service<ScenesSwitcher>().LoadStickers(scene, args);
        WaitForSwitch();
        // The switch being over does not mean the opening motion is, so a second more lets the
        // camera and the album settle.
        app.Run(1);
    }

    // Presses the item, nudges it by 20 pixels, then carries it to the target and holds it there
    // for half a second. The target's position is read anew at the release, as frames have passed
    // since the last move. No frame runs after the release, so a caller sees what the drop did at
    // once.
    void DropSticker() {
        Input::Current().PointerDown(0, OnScreen(app.Object("Item")));
        Input::Current().PointerMove(0, OnScreen(app.Object("Item")) + Vec2(20, 0));
        Input::Current().PointerMove(0, OnScreen(app.Object("Target")));
        app.Run(0.5f);
        Input::Current().PointerUp(0, OnScreen(app.Object("Target")));
    }

    StickerRewardController& Window() const { return The<StickerRewardController>(); }
    InfinityScroll& Scroll() const { return The<InfinityScroll>(); }
    // Dereferences the search result, so the id must belong to the album that is open.
    SceneObject& Place(const std::string& id) const { return Scroll().FindSticker(id)->Object(); }
    bool IsStored(const std::string& id) const {
        return Progress().GetUserData().FindReward(id)->GetStatus() == UserRewardStatus::Completed;
    }
};

TEST_F(StickerAlbum, EveryAlbumHasAPlaceForEachOfItsStickersWithinTheZoomsReach) {
    std::map<std::string, Ids> albums;
    // Groups the sticker rewards by the scene of their book, so a new album in the reward order is
    // tested without a change here.
    for (const RewardOrderData& entry : Service<RewardsOrder>().GetRewardOrder())
        if (entry.reward->book->type == RewardType::Sticker)
            albums[entry.reward->book->sceneName].push_back(entry.reward->id);
    ASSERT_GE(albums.size(), 3u);
    app->SetScreenSize({1024, 768});
    for (const auto& [scene, ids] : albums) {
        Open({"", "", {}, ids}, scene);
        // The equal count and the search for each id below together rule out both a missing place
        // and a spare one.
        EXPECT_EQ(app.Object("Pages").FindAllInChildren<StickerController>().size(), ids.size()) << scene;
        for (const std::string& id : ids) {
            ASSERT_TRUE(Scroll().FindSticker(id)) << id;
            Service<EventBus>().Send(StickersForceApplyBusEvent{id});
            app.Run(0.6f);
            // Page1's lower edge serves for both bounds, mirrored for the upper one: with a lower
            // edge at -6, the view would have to stay between -6 and 6.
            const Rect seen = View::Current().VisibleRect(), painted = app.Get<Sprite>("Page1").LocalRect();
            EXPECT_GE(seen.min.y, painted.min.y) << id;
            EXPECT_LE(seen.max.y, -painted.min.y) << id;
        }
    }
}

TEST_F(StickerAlbum, NothingDisturbsAStickerWhileItIsCelebrated) {
    Open({kHedgehog, "", {}, {kHedgehog, kOwl, kMouse}});
    const auto completions = Count<StickersCompleteBusEvent>();
    DropSticker();
    // Progress is read back before another frame runs, so the reward must have been saved during
    // the release of the finger itself.
    Progress().Load();
    EXPECT_TRUE(IsStored(kHedgehog)) << "saved before any animation";

    // Three disturbances follow within the celebration: a request for another sticker, a second
    // completion of the drop, and a click on the close button. One second after the drop the
    // window must still be open.
    Service<EventBus>().Send(StickersForceApplyBusEvent{kMouse});
    app.Run(0.2f);
    The<StickerDragDropReceivers>().complete();
    Click("CloseButton");
    app.Run(0.8f);
    EXPECT_TRUE(Window().IsOpen());
    EXPECT_LT(Camera::Main()->Object().Position().y, 0) << "the camera is only on its way back";
    EXPECT_EQ(The<VirtualFingerController>().GetState(), VirtualFingerState::None);

    app.Run(1);
    // The completion forced by hand above must not add a second event to that of the real drop.
    EXPECT_EQ(*completions, 1);
    EXPECT_THAT(Window().RewardStickers(), ElementsAre(kOwl, kMouse));
    EXPECT_FALSE(IsStored(kMouse) || IsStored(kOwl) || Window().IsOpen());
    EXPECT_FLOAT_EQ(app.Get<Slider>("Progress").GetValue(), 1.f / 12);
    // The number matches the two stickers still waiting, the owl and the mouse.
    EXPECT_EQ(app.Get<Text>("Number").GetText(), "+2");
    EXPECT_EQ(The<VirtualFingerController>().GetState(), VirtualFingerState::Touch);

    // Once the celebration is over, the same event that was ignored before moves the mouse to the
    // front. No frame runs in between, so the new order must be there as soon as the event is
    // sent.
    Service<EventBus>().Send(StickersForceApplyBusEvent{kMouse});
    EXPECT_THAT(Window().RewardStickers(), ElementsAre(kMouse, kOwl));
    EXPECT_EQ(The<VirtualFingerController>().GetState(), VirtualFingerState::None);
}

TEST_F(StickerAlbum, AStickerGivesBackTheLooksThatItHasLeftBehind) {
    // The owl is already placed, the hedgehog waits, and the mouse is in neither list, which gives
    // one sticker for each state.
    Open({kHedgehog, "", {kOwl}, {kHedgehog}});
    const auto givenBack = [](const std::string& look) {
        return Assets::Current().Load<Picture>("stickers/" + look)->GetTexture()->givenBack;
    };
    EXPECT_TRUE(givenBack(kOwl + "-locked")) << "placed before";
    EXPECT_TRUE(givenBack(kHedgehog + "-locked")) << "waiting";
    EXPECT_FALSE(givenBack(kMouse + "-locked")) << "still locked";
    EXPECT_FALSE(givenBack(kHedgehog + "-waiting"));

    DropSticker();
    app.Run(1);
    EXPECT_TRUE(IsStored(kHedgehog));
    // Placing the sticker ends the need for its waiting look, while the mouse, still locked, must
    // keep its own.
    EXPECT_TRUE(givenBack(kHedgehog + "-waiting"));
    EXPECT_FALSE(givenBack(kMouse + "-locked"));
    EXPECT_EQ(Scroll().FindSticker(kHedgehog)->Object().FindChild("Sway/Look")->Get<Sprite>().image->Name(),
              "StickersPreviews/forest-hedgehog.png");
}

TEST_F(StickerAlbum, ReopeningTheWindowAtOnceKeepsTheZoomAndTheAlbumStill) {
    Open({kOwl, "", {}, {kOwl}});
    const float zoomed = Camera::Main()->fieldOfView;
    EXPECT_NEAR(zoomed, 35.42f, 0.01f);
    // The camera stands level with the sticker, so its height is compared with the camera's and
    // not with a fixed number.
    EXPECT_THAT(Place(kOwl).Position(), IsAt(2.667, Camera::Main()->Object().Position().y));
    Click("CloseButton");
    // A tenth of a second leaves the window in the middle of closing when it is opened again.
    app.Run(0.1f);
    Click("OpenButton");
    app.Run(1);
    // The comparison is exact on purpose: a zoom worked out from the half-closed view would end
    // near this value but not on it.
    EXPECT_EQ(Camera::Main()->fieldOfView, zoomed);
    EXPECT_FALSE(The<InfinityScrollMotion>().IsEnabled());
    Click("CloseButton");
    app.Run(1);
    EXPECT_NEAR(Camera::Main()->fieldOfView, 53.13f, 0.01f);
    EXPECT_TRUE(The<InfinityScrollMotion>().IsEnabled());
}

TEST_F(StickerAlbum, PagesComeRoundAndAGlideTakesTheShortWay) {
    Open({"unknown", "", {}, {}});
    EXPECT_FALSE(Window().IsOpen());
    The<InfinityScrollMotion>().SetEnabled(false);
    // The pages lie 20 apart and come round after 60, so cursors 58 and -2 mean the same place.
    // For Page1, 0 - 58 + 60 = 2 and 0 - (-2) = 2; for Page3, 40 - 58 = -18 and 40 + 2 - 60 = -18.
    for (const float cursor : {58.f, -2.f}) {
        Scroll().SetCursor(cursor);
        app.Step();
        EXPECT_THAT(app.Object("Page1").Position(), IsAt(2, 0));
        EXPECT_THAT(app.Object("Page2").Position(), IsAt(22, 0));
        EXPECT_THAT(app.Object("Page3").Position(), IsAt(-18, 0));
    }
    const float start = Place(kMouse).Position().x;
    Scroll().ScrollToSicker(kMouse, 1, 0.3f);
    for (int frame = 0; frame < 25; ++frame) {
        app.Step();
        // A glide the long way round would first carry the sticker further from the middle than it
        // started, so its distance may not grow in any frame.
        ASSERT_LE(std::abs(Place(kMouse).Position().x), std::abs(start) + 0.01f);
    }
    EXPECT_NEAR(Place(kMouse).Position().x, -1, 0.01f);
}

TEST_F(StickerAlbum, ADragFromAStickerMovesTheAlbumAndGlidesOnInsteadOfTapping) {
    Open({"", kOwl, {kOwl}, {kOwl}});
    const auto readings = Count<StickersReadingBusEvent>();
    Vec2 finger = OnScreen(Place(kOwl));
    Input::Current().PointerDown(0, finger);
    for (int frame = 0; frame < 10; ++frame) {
        Input::Current().PointerMove(0, finger -= Vec2(18, 0));
        app.Step();
    }
    Input::Current().PointerUp(0, finger);
    const float released = Place(kOwl).Position().x;
    // Ten moves of 18 pixels shift the album by only nine of them, 162 pixels, so one move's worth
    // is not passed on.
    EXPECT_NEAR(released, -9 * 18 / kPixelsPerUnit, 0.05f);
    app.Run(3);
    const float rested = Place(kOwl).Position().x;
    // A speed of 15 that dies away exponentially at a rate of 4 covers 15 / 4 = 3.75 units before
    // it rests.
    EXPECT_NEAR(rested - released, -15.f / 4, 0.15f) << "its speed over the inertia";

    Input::Current().PointerDown(0, OnScreen(Place(kOwl)));
    Input::Current().ReleaseAll();
    // Neither the drag nor the press dropped by ReleaseAll may count as a tap.
    EXPECT_EQ(*readings, 0);
    Tap(Place(kOwl));
    EXPECT_EQ(*readings, 1) << "placed wins over waiting";
}

TEST_F(StickerAlbum, AStickerWithoutPictureOrSoundStillShowsItsName) {
    app.Load(R"(
RewardStickersSheetInstaller: config/stickers/forest
Image: {}
Text: {}
UIStickerReadingView:
  {_image: ., _stickerNameUI: ., _originSprite: ui/star, _groupSpriteName: Lost, _groupAudioName: Lost}
)");
    // Both group names lead to nothing, so the view must fall back to its origin sprite, stay
    // silent and still show the name from the sheet.
    auto& view = The<UIStickerReadingView>();
    view.Load(kOwl);
    app.Step(2);
    view.Speak();
    EXPECT_EQ(app.Get<Text>().GetText(), "сова");
    EXPECT_EQ(app.Get<Image>().image->Name(), "ui/star.png");
    EXPECT_FALSE(Service<TovuAudio>().IsVoiceChannelBusy());
    EXPECT_THAT([&] { view.Load("sea-crab"); },
                testing::ThrowsMessage<ContentError>("There is no sticker with Id \"sea-crab\" in \"forest\""));
}

TEST_F(StickerAlbum, ShadowsFallAlongTheLightAndGroupsShareAPicture) {
    app.Load(R"(
SpritesShadowsManager: {_planeZ: 1, _directionalLight: Light}
UIShadowsManager: {}
SpriteGroup: {_sprite: ui/star, _sprites: [Ball]}
UIImageGroup: {_sprite: ui/star, _images: [Card]}
children:
  Light: {rotation: [0, 45, 0]}
  Ball: {at: [1, 2, -1], rotation: 30, Sprite: {}, SpriteShadow: {_item: ., _shadow: Spot}}
  Spot: {SpriteShadow: {}}
  Card: {scale: 2, UiRect: {pos: [100, 100]}, Image: {}, UIImageShadow: {_item: ., _shadow: Shade}}
  Shade: {UiRect: {}}
)");
    app.Step();
    // The light is turned by 45 degrees, so it moves as far along x as along z. From z = -1 to the
    // plane at 1 is 2, which takes x from 1 to 3 and leaves y at 2.
    EXPECT_LT(glm::distance(app.Object("Spot").Position(), Vec3(3, 2, 1)), 1e-4f);
    EXPECT_NEAR(app.Object("Spot").LocalAngle(), 30, 1e-3f);
    // The shade lies 60 left of and 40 below the card at (100, 100), and takes on its scale of 2.
    EXPECT_EQ(app.Get<UiRect>("Shade").AnchoredPosition(), Vec2(40, 60));
    EXPECT_EQ(app.Object("Shade").LocalScale().x, 2);
    EXPECT_EQ(app.Get<Sprite>("Ball").image->Name(), "ui/star.png");
    EXPECT_EQ(app.Get<Image>("Card").image->Name(), "ui/star.png");
}

} // namespace
} // namespace Ruridid
