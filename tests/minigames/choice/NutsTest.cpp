/*
 * Tests how the nuts game deals a row of letters into rounds, and how caught nuts settle in the
 * basket. `Deal` loads the content component beside `FixedRow`, which supplies the row, waits for
 * the rounds and writes each as a string that can be compared.
 */
#include "minigames/choice/nuts/Nuts.h"

#include "data/content/ContentData.h"
#include "engine/base/Errors.h"
#include "kit/dragdrop/DragDropPosition.h"
#include "kit/dragdrop/DragDropReceivers.h"
#include "minigames/choice/nuts/NutsScenario.h"
#include "minigames/framework/Framework.h"
#include "minigames/framework/queue/ContentQueues.h"
#include "support/Await.h"

#include <gmock/gmock.h>

namespace Ruridid::Minigames::Nuts {
namespace {

// Supplies the letters named in yaml whatever the arguments of the run, which makes the row known
// in advance.
struct FixedRow : ContentUnitsQuery {
    Promise<IChooseCorrectRound> RunQuery(RunMinigameArgs) override {
        const Content& content = Configs::Load<ContentData>("config/content").GetOrCreateContent();
        co_return {AsUnits(content.GetLettersByValues(right)), AsUnits(content.GetLettersByValues(wrong))};
    }

    std::vector<std::string> right, wrong;

    BOOST_DESCRIBE_CLASS(FixedRow, (Component), (right, wrong), (), ())
};

class NutsTest : public testing::Test {
protected:
    /// Each round as its letters, the right ones first and the wrong ones sorted.
    std::vector<std::string> Deal(const std::string& row) {
        auto& content = app.Load("NutsAnswersContent: {}\nFixedRow: " + row).Get<NutsAnswersContent>();
        std::vector<std::string> rounds;
        for (const RoundAnswers& round : Await(app, content.GetRoundsAsync({}))) {
            std::vector<std::string> letters;
            for (const RoundAnswerPtr& answer : round.GetAll())
                letters.push_back(answer->GetUnit()->GetValue());
            // Sorting starts after the right answers, so the order in which the wrong ones were
            // dealt doesn't affect the result.
            std::sort(letters.begin() + std::ssize(round.GetCorrect()), letters.end());
            rounds.push_back(Join(letters, ""));
        }
        return rounds;
    }

    TestApp app{[](Registry& registry) {
        RegisterFramework(registry);
        RegisterNuts(registry);
        registry.Add<FixedRow>();
    }};
};

TEST_F(NutsTest, DealsTheRowOverTheRoundsHoweverShortItIs) {
    // A round has five nuts here. The first two rounds take two copies of one right letter and the
    // three wrong ones; the third takes а again and four wrong ones, so one of б, в and г appears
    // twice.
    EXPECT_THAT(Deal("{right: [а, у], wrong: [б, в, г]}"),
                testing::ElementsAre("аабвг", "уубвг", testing::AnyOf("аббвг", "абввг", "абвгг")));
    // With one right letter and no wrong ones, the rounds keep their 2, 2 and 1 right answers and
    // go without the rest. A row with no right letter is an error.
    EXPECT_THAT(Deal("{right: а}"), testing::ElementsAre("аа", "аа", "а"));
    EXPECT_THROW(Deal("{wrong: б}"), ContentError);
}

TEST_F(NutsTest, AQuickSecondCatchLetsTheFirstFinish) {
    app.Load(R"(
TovuAudio: {}
BasketAnimationHandler: {}
children:
  Places: {NutsPlaces: {}, repeat: {count: 2, step: [1, 0], NutPlace: {}, Sprite: {enabled: false}}}
  Nuts: {repeat: {count: 2, at: [5, 5], use: templates/kit/draggable, DragDropPositionOnApplyReceiver: ~, BasketNutAnchor: .}})");
    for (auto* nut : app.Object("Nuts").FindAllInChildren<DragDropReceivers>()) {
        // Calls the receiver as a drop would, without a pointer. The next nut is caught 0.4
        // seconds later, and the longer run after the loop gives both time to settle.
        nut->applyReceiver({nut->Object().Get<DragDrop>(), nullptr});
        app.Run(0.4f);
    }
    app.Run(1);
    for (const auto* position : app.Object("Nuts").FindAllInChildren<DragDropPosition>())
        EXPECT_TRUE(position->IsEnabled());
    for (const SceneObject* place : app.Object("Places").Children())
        EXPECT_EQ(place->Position(), Vec3(place->SiblingIndex(), 0, 0));
}

} // namespace
} // namespace Ruridid::Minigames::Nuts
