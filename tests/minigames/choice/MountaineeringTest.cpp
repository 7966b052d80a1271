/*
 * Tests the mountaineering game at two levels. The first test loads a bare panel with three
 * variants and hands it rounds directly; the second plays the real scene by tapping the right
 * answer and follows the voices through `VoiceLog`. In both, `CorrectTarget` tells which variant
 * holds the right answer.
 */
#include "minigames/choice/mountaineering/Mountaineering.h"

#include "data/content/ContentData.h"
#include "engine/text/Text.h"
#include "minigames/MinigameFixture.h"
#include "minigames/choice/mountaineering/MountaineeringTaskController.h"
#include "minigames/framework/Framework.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace Ruridid::Minigames::Mountaineering {
namespace {

TEST(Mountaineering, AShortRoundClearsAndHidesTheUnusedVariants) {
    TestApp app([](Registry& registry) {
        RegisterFramework(registry);
        RegisterMountaineering(registry);
    });
    auto& panel = app.Load(R"(
TovuAudio: {}
MountaineeringTaskController: {}
Animator: {use: animators/pop-visible}
BoolAnimator: {}
repeat: {count: 3, Text: {}, MountaineeringVariantAnimator: {}, MountaineeringVariantController: {_text: .}})")
                      .Get<MountaineeringTaskController>();
    const std::string values[] = {"кот", "дом", "лук", "сыр", "мяч", "кит"};
    const auto words = Configs::Load<ContentData>("config/content").GetOrCreateContent().GetWordsByValues(values);
    ASSERT_EQ(words.size(), 6u);
    const auto shown = [&] {
        std::vector<std::pair<std::string, bool>> variants;
        for (auto* variant : panel.Object().FindAllInChildren<MountaineeringVariantController>())
            variants.emplace_back(variant->Object().Get<Text>().GetText(), variant->IsCorrect());
        return variants;
    };

    // Four answers meet three variants, so the three are all in use. The next round has two
    // answers, and the variant left over from this one must no longer be found.
    panel.SetRound({{words[0], words[1]}, {words[2], words[3]}});
    EXPECT_EQ(shown().size(), 3u);
    panel.SetRound({{words[4]}, {words[5]}});
    EXPECT_THAT(shown(), testing::UnorderedElementsAre(testing::Pair(words[4]->GetValue(), true),
                                                       testing::Pair(words[5]->GetValue(), false)));
    EXPECT_EQ(panel.CorrectTarget()->Get<Text>().GetText(), words[4]->GetValue());
}

class MountaineeringGame : public MinigameFixture {};

TEST_F(MountaineeringGame, AnAnswerHushesTheInstructorSoThatTheWordAndThePraiseAreHeardAlone) {
    EnterScene("mountaineering", Lesson({"м", "а"}, "Syllables"));
    const auto& panel = The<MountaineeringTaskController>();
    VoiceLog voices;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // The answer comes while the instructor is still saying the task, or the syllable after it.
        ASSERT_TRUE(app.RunUntil([&] { return panel.IsWaiting(); }));
        // The first answer comes after a second and the later ones after 0.2, so the speech is
        // interrupted at different points.
        app.Run(round == 0 ? 1 : 0.2f);
        // Hushing the instructor is expected while the child acts, so the flag covers the tap and
        // one step after it; `cutLines` must still be empty at the end.
        voices.childActing = true;
        const auto* right = &Ref(panel.CorrectTarget())->Get<MountaineeringVariantController>();
        Tap(right->Object());
        app.Step();
        voices.childActing = false;
        // The panel has to leave its waiting state first, or the next pass could take this round's
        // waiting for its own.
        ASSERT_TRUE(app.RunUntil([&] { return !panel.IsWaiting(); }));
        app.Run(3);
    }
    EXPECT_THAT(voices.cutLines, testing::IsEmpty());
    EXPECT_LE(voices.longestClash, 9) << voices.clash;
}

} // namespace
} // namespace Ruridid::Minigames::Mountaineering
