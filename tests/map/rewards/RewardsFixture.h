#pragma once

#include "app/Features.h"
#include "app/Launch.h"
#include "data/catalogue/RewardsOrder.h"
#include "data/user/UserProfile.h"
#include "data/user/UserProgress.h"
#include "engine/scene/Container.h"
#include "engine/text/Text.h"
#include "map/menu/GameMapNavigation.h"
#include "map/rewards/BookShelf.h"
#include "map/rewards/RewardUIController.h"
#include "map/rewards/RewardsUIController.h"
#include "shell/dialogs/DialogsBlackout.h"
#include "shell/scenes/Scenario.h"
#include "shell/scenes/ScenesLoader.h"
#include "shell/scenes/ScenesSwitcher.h"
#include "support/TestApp.h"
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
class RewardsFixture : public testing::Test {
protected:
    using Status = UserRewardStatus;

    explicit RewardsFixture(const std::string& order = "Sticker,1\nSticker,2\nStory,3\nStory,4\nAudio,5\nAudio,6\n"
                                                       "Story,20\nAudio,30\n") {
        Assets& assets = Assets::Current();
        assets.Provide("tables/rewards/order.csv", "Reward,Stars\n" + order);
        assets.Provide("tables/rewards/story-books.csv", "Book,Title,Preview,Scene\ntale,Сказка,forest,story\n");
        assets.Provide("tables/rewards/chapters.csv", "Story,StoryBook,Title,Preview\none,tale,Раз,turnip\n"
                                                      "two,tale,Два,kolobok\nthree,tale,Три,teremok\n"
                                                      "four,tale,Четыре,teremok\n");
        assets.Provide("scenes/story.yaml", "StubStory: {}");
        assets.Provide("scenes/stickers-forest.yaml", "StubAlbum: {}");
        Launch("empty");
        WaitForSwitch();
        Service<UserProfileConfig>().UpdateUserProfile(UserGender::Female, {5, 6}, UserSkills::Letters);
        for (const char* id : {"FirstRun", "GameFlow", "FirstReward", "FirstSkin"})
            Service<UserProgressConfig>().CompleteTutorial(id);
    }

    /// Adds stars that the map has already shown, with their rewards.
    void Earn(int stars) {
        Progress().AddBonusStars(stars);
        Progress().ApplyStars();
        Progress().ApplyRewards(Service<RewardsOrder>());
    }

    void EnterMap(const std::string& path = "Rewards/Stars", const std::string& gameId = "") {
        Service<ScenesSwitcher>().LoadGameMap({path, gameId});
        WaitForSwitch();
    }

    /// Earns the stars, and waits on that page of the rewards until the bar has reached them.
    void EnterWith(int stars, const std::string& path = "Rewards/Stars") {
        Earn(stars);
        EnterMap(path);
        app.Run(2);
    }

    void WaitForSwitch() {
        app.Step();
        EXPECT_TRUE(app.RunUntil([] { return !World::Current().Find<ScenesLoader>()->IsSwitching(); }));
    }

    template <class TArgs>
    TArgs WaitForScene(const std::string& scene) {
        EXPECT_TRUE(app.RunUntil([&] { return World::Current().SceneName() == scene; }));
        WaitForSwitch();
        return The<StubRewardScene<TArgs>>().args;
    }

    template <class T>
    T& Service() const {
        return World::Current().SceneRoot().GetContainer().Resolve<T>();
    }

    template <class T>
    T& The() const {
        return *Ref(World::Current().SceneRoot().FindInChildren<T>(Inactive::Include));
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

    UserProgress& Progress() const { return Service<UserProgressConfig>().GetUserData(); }
    /// As it is stored.
    Status SavedStatus(std::string_view id) const {
        Service<UserProgressConfig>().Load();
        return Progress().FindReward(id) ? Progress().FindReward(id)->GetStatus() : Status::None;
    }
    RewardUIController& Card(std::string_view id) const {
        return *Ref(The<RewardsUIController>().FindRewardController(id));
    }
    Status Look(std::string_view id) const { return Card(id).Object().Get<RewardUIAnimator>().GetState(); }
    SceneObject& FirstBook(const std::string& shelf) const { return *Find(shelf + "/Books").Children().at(0); }
    std::string TextOf(std::string_view path) const { return Find(path).Get<Text>().GetText(); }
    bool IsDark() const { return Find("Dialogs/Blackout").Get<DialogsBlackout>().IsVisible(); }

    TestApp app{[](Registry& registry) {
        RegisterFeatures(registry);
        registry.AddAs<StubRewardScene<RunStoryArgs>>("StubStory");
        registry.AddAs<StubRewardScene<StickerBookRunArgs>>("StubAlbum");
    }};
};

} // namespace Ruridid
