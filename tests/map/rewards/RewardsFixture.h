#pragma once

#include "data/catalogue/RewardsOrder.h"
#include "engine/text/Text.h"
#include "map/MapFixture.h"
#include "map/rewards/BookShelf.h"
#include "map/rewards/RewardUIController.h"
#include "map/rewards/RewardsUIController.h"
#include "shell/dialogs/DialogsBlackout.h"
#include "shell/scenes/Scenario.h"
#include "support/Touch.h"

namespace Ruridid {

/// Stands in for the scene of a story or an album, and keeps what it was opened with.
template <class TArgs>
class StubRewardScene : public Component, public IScenarioRunner<TArgs> {
public:
    Promise<> LoadAsync(TArgs runArgs) override {
        args = std::move(runArgs);
        return {};
    }
    void RunScenario() override {}

    TArgs args;

    BOOST_DESCRIBE_CLASS(StubRewardScene, (Component), (), (), ())
};

/// The real map over a small catalogue: stickers at 1 and 2 stars, chapters at 3, 4 and 20, tracks at 5, 6 and 30, and
/// a fourth chapter and track that have no price and so no record.
class RewardsFixture : public MapFixture {
protected:
    using Status = UserRewardStatus;

    explicit RewardsFixture(const std::string& order = "Sticker,1\nSticker,2\nStory,3\nStory,4\nAudio,5\nAudio,6\n"
                                                       "Story,20\nAudio,30\n")
        : MapFixture([](Registry& registry) {
              registry.AddAs<StubRewardScene<RunStoryArgs>>("StubStory");
              registry.AddAs<StubRewardScene<StickerBookRunArgs>>("StubAlbum");
          }) {
        Assets& assets = Assets::Current();
        assets.Provide("tables/rewards/order.csv", "Reward,Stars\n" + order);
        assets.Provide("tables/rewards/story-books.csv", "Book,Title,Preview,Scene\ntale,Сказка,forest,story\n");
        assets.Provide("tables/rewards/chapters.csv", "Story,StoryBook,Title,Preview\none,tale,Раз,turnip\n"
                                                      "two,tale,Два,kolobok\nthree,tale,Три,teremok\n"
                                                      "four,tale,Четыре,teremok\n");
        assets.Provide("scenes/story.yaml", "StubStory: {}");
        assets.Provide("scenes/stickers-forest.yaml", "StubAlbum: {}");
        Start();
    }

    /// Adds stars that the map has already shown, with their rewards.
    void Earn(int stars) {
        Child().AddBonusStars(stars);
        Child().ApplyStars();
        Child().ApplyRewards(Service<RewardsOrder>());
    }

    /// Earns the stars, and waits on that page of the rewards until the bar has reached them.
    void EnterWith(int stars, const std::string& path = "Rewards/Stars") {
        Earn(stars);
        Arrive(path);
        app.Run(2);
    }

    template <class TArgs>
    TArgs WaitForScene(const std::string& scene) {
        EXPECT_TRUE(app.RunUntil([&] { return World::Current().SceneName() == scene; }));
        WaitForSwitch();
        return The<StubRewardScene<TArgs>>().args;
    }

    /// "A/B" is the nearest B within the nearest A.
    SceneObject& Find(std::string_view path) const {
        Ref<SceneObject> found = World::Current().SceneRoot();
        for (const std::string& name : Split(path, '/'))
            if (!(found = found->FindDescendant(name)))
                throw std::runtime_error(Format("{0} has no {1}", World::Current().SceneName(), path));
        return *found;
    }

    void TapAndRun(const SceneObject& object, float seconds) {
        Tap(object);
        app.Run(seconds);
    }

    UserProgress& Child() const { return Progress().GetUserData(); }
    /// As it is stored.
    Status SavedStatus(std::string_view id) const {
        Progress().Load();
        return Child().FindReward(id) ? Child().FindReward(id)->GetStatus() : Status::None;
    }
    RewardUIController& Card(std::string_view id) const {
        return *Ref(The<RewardsUIController>().FindRewardController(id));
    }
    Status Look(std::string_view id) const { return Card(id).Object().Get<RewardUIAnimator>().GetState(); }
    SceneObject& FirstBook(const std::string& shelf) const { return *Find(shelf + "/Books").Children().at(0); }
    std::string TextOf(std::string_view path) const { return Find(path).Get<Text>().GetText(); }
    bool IsDark() const { return Find("Dialogs/Blackout").Get<DialogsBlackout>().IsVisible(); }
};

} // namespace Ruridid
