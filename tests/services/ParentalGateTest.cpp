/*
 * Opens the parental gate in a small scene of its own and answers it through its buttons. The
 * promise from the controller is the verdict: true for the right answer, false for closing, and
 * open for as long as neither has happened. The tests also watch the blackout, the reported errors
 * and the shipped questions.
 */
#include "services/parental/ParentalGate.h"

#include "engine/base/Utf8.h"
#include "map/GuidanceFixture.h"
#include "shell/dialogs/DialogsBlackout.h"

namespace Ruridid {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ParentalGateTest : public GuidanceFixture {
protected:
    // Takes the path of a questions config or an inline one in braces, since the text is pasted
    // into the scene as it stands.
    void Load(const std::string& questions = "config/parental-expressions") {
        app.Load("use: templates/scene\nchildren:\n  Gate:\n    use: templates/map/parental-gate\n"
                 "    children: {ParentalGate: {UIParentalDialog: {_expressionsConfig: " +
                 questions + "}}}");
    }

    Promise<bool> Open() {
        Promise<bool> passed = Service<UIParentalController>().ShowForcedDialog();
        // Gives the gate time to come up; before that its buttons do not count.
        app.Run(1);
        return passed;
    }

    // Finds the first button of the kind asked for, and there must be one. Look it up again for
    // each tap, as a new question may move the right answer.
    Button& Answer(bool isCorrect) const {
        const auto buttons = Object("Answers").FindAllInChildren<UIParentalDialogButton>();
        return (*std::ranges::find(buttons, isCorrect, &UIParentalDialogButton::IsCorrect))->Object().Get<Button>();
    }

    bool IsDark() const { return The<DialogsBlackout>().IsVisible(); }
};

TEST_F(ParentalGateTest, OnlyTheForcedGateAsksAndClosingItRefuses) {
    Load();
    EXPECT_TRUE(Service<UIParentalController>().ShowDialog().GetResult());
    EXPECT_FALSE(IsDark());

    const Promise<bool> passed = Open();
    EXPECT_TRUE(IsDark());
    Press("Close");
    EXPECT_FALSE(passed.GetResult());
    EXPECT_FALSE(IsDark());
}

TEST_F(ParentalGateTest, HiddenButtonsDoNotPassWithThePreviousAnswer) {
    Load();
    Promise<bool> passed = Open();
    Tap(Answer(false).Object());
    // Comes straight after the wrong answer, while the buttons are hidden, and must not pass. The
    // same tap does pass once the gate has run for a second.
    Tap(Answer(true).Object());
    app.Run(1);
    EXPECT_FALSE(passed.IsCompleted());
    Tap(Answer(true).Object());
    EXPECT_TRUE(passed.GetResult());

    app.Run(1);
    passed = Service<UIParentalController>().ShowForcedDialog();
    // No time has run since the gate was opened again, so the button still carries the last
    // answer. Click calls the button itself instead of tapping its object.
    Answer(true).Click();
    EXPECT_FALSE(passed.IsCompleted());
}

TEST_F(ParentalGateTest, BadQuestionsAreReportedAndNeverPass) {
    Load("{_expressions: []}");
    Service<UIParentalController>().ShowForcedDialog().Forget();
    app.Step();
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("no questions")));
    EXPECT_FALSE(IsDark());

    // Three answers can't fill six buttons, so the gate must not pass, although one answer is
    // marked as right.
    Load("{_expressions: [{message: Два, answers: [[2, true], 3, 4]}]}");
    const Promise<bool> passed = Open();
    Tap(Object("Answer1"));
    EXPECT_FALSE(passed.IsCompleted());
    EXPECT_THAT(app.TakeErrors(), ElementsAre("answers count = 3; buttons count = 6"));
}

TEST_F(ParentalGateTest, EveryShippedQuestionMarksItsProductAndNothingElse) {
    const std::map<std::string, int> numbers = {{"три", 3},         {"четыре", 4},      {"шесть", 6},
                                                {"семь", 7},        {"восемь", 8},      {"девять", 9},
                                                {"двенадцать", 12}, {"тринадцать", 13}, {"четырнадцать", 14}};
    Load();
    for (const auto& question :
         Configs::Load<ParentalExpressionsConfig>("config/parental-expressions").GetExpressions()) {
        const std::string text = Utf8::ToLower(question.message);
        // The factors are the first and last words: "три" and "семь" make 21. A word that the map
        // lacks throws, so a new number or a closing mark fails the test.
        const int product = numbers.at(text.substr(0, text.find(' '))) * numbers.at(text.substr(text.rfind(' ') + 1));
        EXPECT_EQ(question.answers.size(), Object("Answers").Children().size()) << text;
        int right = 0;
        for (const auto& [answer, isCorrect] : question.answers) {
            EXPECT_EQ(isCorrect, answer == std::to_string(product)) << text;
            right += isCorrect;
        }
        // Catches a product listed twice, which the check of each answer would let through.
        EXPECT_EQ(right, 1) << text;
    }
}

} // namespace
} // namespace Ruridid
