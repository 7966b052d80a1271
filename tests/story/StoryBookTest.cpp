#include "app/Features.h"
#include "app/Launch.h"
#include "data/user/UserProfile.h"
#include "data/user/UserProgress.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Config.h"
#include "engine/scene/Container.h"
#include "shell/scenes/ScenesLoader.h"
#include "shell/scenes/ScenesSwitcher.h"
#include "story/engine/chapter/StoryScenario.h"
#include "story/engine/objects/StoryAnimator.h"
#include "support/StubMap.h"
#include "support/TestApp.h"
#include "support/Touch.h"

namespace Ruridid::Story {
namespace {

class StoryBookTest : public testing::Test {
protected:
    StoryBookTest()
        : app([](Registry& registry) {
              RegisterFeatures(registry);
              registry.Add<StubMap>();
          }) {
        Assets::Current().Provide("scenes/game-map.yaml", "StubMap: {}");
        // The book of a tale that is not told yet.
        Assets::Current().Provide("scenes/untold.yaml", "use: templates/story/placeholder\ntale: fisherman\n");
        // A book of two chapters that only promise themselves, each speaking as it begins.
        for (const char* chapter : {"first", "second"})
            Assets::Current().Provide(Format("templates/test/{0}.yaml", chapter),
                                      "use: templates/story/kit/soon\nchapter: fisherman-2\n");
        Assets::Current().Provide("scenes/promises.yaml", R"(use: templates/story/book
chapters: [fisherman-2, fisherman-3]
children:
  Page/Chapters:
    children:
      First: {StoryDelayScenarioAsyncFactory: {_prototype: templates/test/first}}
      Second: {StoryDelayScenarioAsyncFactory: {_prototype: templates/test/second}}
)");
        Launch("empty");
        WaitForSwitch();
    }

    void WaitForSwitch() {
        app.Step();
        ASSERT_TRUE(app.RunUntil([] { return !World::Current().Find<ScenesLoader>()->IsSwitching(); }));
    }

    template <class T>
    T& Service() const {
        return World::Current().SceneRoot().GetContainer().Resolve<T>();
    }

    TestApp app;
};

TEST_F(StoryBookTest, APlaceholderOpenedWithoutARewardSaysSoAndStillLeaves) {
    struct Case {
        RunStoryArgs args;
        std::string path;
    };
    for (const Case& test : {Case{{{}, 0, ""}, "Rewards/Stars"},
                             Case{{{"no-such-chapter"}, 0, "fisherman"}, "Rewards/Stories/fisherman"}}) {
        Service<ScenesSwitcher>().LoadStory("untold", test.args);
        WaitForSwitch();
        app.Run(1);
        Tap(app.Object("Done"));
        WaitForSwitch();
        ASSERT_TRUE(app.RunUntil([] { return World::Current().SceneName() == "game-map"; }));
        EXPECT_EQ(app.Get<StubMap>("/").args.GetNavigationPath(), test.path);
        EXPECT_TRUE(std::ranges::any_of(app.log, [](const std::string& line) {
            return line.find("nothing is marked as read") != std::string::npos;
        }));
        EXPECT_EQ(Service<UserProgressConfig>().GetUserData().FindReward("no-such-chapter"), nullptr);
        app.log.clear();
    }
}

// A child who asks to leave as one chapter has ended and the page turns: the next chapter waits for the answer, so
// that its first words do not play over the question.
TEST_F(StoryBookTest, TheNextChapterBeginsOnlyOnceTheLeaveQuestionIsAnswered) {
    Service<ScenesSwitcher>().LoadStory("promises", {{"fisherman-2", "fisherman-3"}, 0, "fisherman"});
    WaitForSwitch();
    std::vector<std::string> voices;
    AudioMixer::Current().started += [&](const PlayingSound& sound) {
        if (sound.group == AudioGroup::Voice)
            voices.push_back(std::filesystem::path(sound.address).stem());
    };
    const auto shown = [] { return World::Current().SceneRoot().FindAllInChildren<StoryDelayScenario>().size(); };
    ASSERT_TRUE(app.RunUntil([&] { return !voices.empty(); }, 5));
    ASSERT_TRUE(app.RunUntil([&] { return shown() == 0; }, 15)) << "the first chapter to end and leave the page";
    voices.clear();
    Tap(app.Object("LeaveButton"));
    Tap(app.Object("LeaveButton"));
    app.Run(3);
    EXPECT_EQ(voices, std::vector<std::string>{"leave"});
    EXPECT_EQ(shown(), 0u);
    Tap(*app.Object("LeaveDialog").FindDescendant("Cancel"));
    ASSERT_TRUE(app.RunUntil([&] { return shown() == 1; }, 3));
    app.Run(1);
    EXPECT_EQ(voices, (std::vector<std::string>{"leave", "chapter-soon"}));
}

// A page's layers are drawn through the transition's material only while it takes some of them away: a chapter comes
// in on its own ground and background, which stand from the first frame, and each layer goes as its turn comes.
TEST_F(StoryBookTest, APageTurnGivesALayerTheTransitionsMaterialOnlyWhileItTakesSomeOfItAway) {
    Service<ScenesSwitcher>().LoadStory("promises", {{"fisherman-2", "fisherman-3"}, 0, "fisherman"});
    WaitForSwitch();
    const Animator& page = app.Get<Animator>("Page");
    // For each layer of the first chapter and each state of the page, whether its sprites had the transition's
    // material in some frame, and whether they had their own in some frame.
    std::map<std::pair<StoryLayer, std::string>, std::pair<bool, bool>> seen;
    Ref<StoryDelayScenario> first;
    bool started = false;
    ASSERT_TRUE(app.RunUntil(
        [&] {
            const auto chapters = World::Current().SceneRoot().FindAllInChildren<StoryDelayScenario>();
            if (!started && !chapters.empty())
                first = chapters.front(), started = true;
            if (!started)
                return false;
            if (!first)
                return !chapters.empty();
            for (const StoryAnimatorLayer* layer : first->Object().FindAllInChildren<StoryAnimatorLayer>())
                for (const Sprite* sprite : layer->Object().FindAllInChildren<Sprite>()) {
                    auto& [transition, own] = seen[{layer->Layer(), page.GetCurrentStateName()}];
                    (sprite->material ? transition : own) = true;
                }
            return false;
        },
        20))
        << "the first chapter to be shown, told, taken away and followed by the second";
    using Seen = std::pair<bool, bool>;
    const auto at = [&](StoryLayer layer, const char* state) { return seen[{layer, state}]; };
    for (const StoryLayer layer : {StoryLayer::Ground, StoryLayer::Background}) {
        EXPECT_EQ(at(layer, "Show"), Seen(false, true)) << EnumName(layer);
        EXPECT_EQ(at(layer, "HideLeft"), Seen(true, true)) << EnumName(layer);
    }
    // The picture of the promised chapter.
    EXPECT_TRUE(at(StoryLayer::Default, "Show").first);
    EXPECT_TRUE(at(StoryLayer::Default, "HideLeft").first);
    for (const StoryLayer layer : {StoryLayer::Ground, StoryLayer::Background, StoryLayer::Default})
        EXPECT_EQ(at(layer, "Shown"), Seen(false, true)) << EnumName(layer);
}

// A thing that a chapter shows while it is told (a bush picked bare, a dog's cross face) goes with the rest of the
// picture as the page turns, rather than standing on over the empty book until the chapter is gone.
TEST_F(StoryBookTest, APageTurnTakesAwayWhatTheChapterShowedAfterItCameIn) {
    Service<ScenesSwitcher>().LoadStory("promises", {{"fisherman-2", "fisherman-3"}, 0, "fisherman"});
    WaitForSwitch();
    const Animator& page = app.Get<Animator>("Page");
    Ref<StoryDelayScenario> first;
    Ref<Sprite> late;
    bool hidden = false, taken = false;
    ASSERT_TRUE(app.RunUntil(
        [&] {
            if (!first) {
                const auto chapters = World::Current().SceneRoot().FindAllInChildren<StoryDelayScenario>();
                if (!chapters.empty())
                    first = chapters.front();
                return false;
            }
            const std::string state = page.GetCurrentStateName();
            if (!late && state == "Shown") {
                SceneObject& picture = *first->Object().FindDescendant("Picture");
                late = &picture.AddChild("Late").Add<Sprite>();
            }
            if (late && state == "HideLeft") {
                hidden = true;
                taken = taken || late->material != nullptr;
            }
            return hidden && state != "HideLeft";
        },
        20))
        << "the first chapter to be shown, told and taken away";
    EXPECT_TRUE(taken) << "the sprite shown after the chapter came in to take the transition's material";
}

// As the developers' scene list and the content check open a book: with a profile whose questionnaire is not answered.
TEST_F(StoryBookTest, OpenedOnItsOwnItDrawsAHeroAndLeavesAnEmptyProfileEmpty) {
    Service<UserProfileConfig>().UpdateUserProfile(UserGender::None, {});
    World::Current().LoadScene("story-sample");
    app.Run(1);
    EXPECT_EQ(app.Get<Sprite>("Hero/Child/Figure/Head").image,
              Configs::Load<HeroGenderConfig>("config/hero-girl").GetBodySprite());

    World::Current().LoadScene("empty");
    app.Run(1);
    EXPECT_TRUE(Service<UserProfileConfig>().NeedUserProfileDialog());
}

} // namespace
} // namespace Ruridid::Story
