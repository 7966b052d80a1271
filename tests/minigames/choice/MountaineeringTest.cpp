#include "minigames/choice/mountaineering/Mountaineering.h"

#include "data/content/ContentData.h"
#include "engine/text/Text.h"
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

    panel.SetRound({{words[0], words[1]}, {words[2], words[3]}});
    EXPECT_EQ(shown().size(), 3u);
    panel.SetRound({{words[4]}, {words[5]}});
    EXPECT_THAT(shown(), testing::UnorderedElementsAre(testing::Pair(words[4]->GetValue(), true),
                                                       testing::Pair(words[5]->GetValue(), false)));
    EXPECT_EQ(panel.CorrectTarget()->Get<Text>().GetText(), words[4]->GetValue());
}

} // namespace
} // namespace Ruridid::Minigames::Mountaineering
