/*
 * Gets a player past what comes before free use of the map, either by storing a profile and
 * finished tutorials directly or by answering with taps. Each question runs through BeginQuestion,
 * Tick and EndQuestion, in the order of kQuestionnaire. Tutorial steps are told apart by the
 * button that a TutorialClick awaits: once that button is no longer the awaited one, the step is
 * over.
 */
#include "play/steps/Guidance.h"

#include "data/user/UserProgress.h"
#include "map/tutorial/TutorialClicks.h"
#include "map/tutorial/UIGameFlowHintDialog.h"
#include "play/steps/Parents.h"
#include "services/parental/ParentalGate.h"
#include "services/profile/UIUserProfileDialogs.h"

#include <array>
#include <span>

namespace Ruridid::Play {
namespace {

bool IsShowing(const Player& player, std::string_view dialog) {
    return player.Object(dialog).Get<DialogBase>().IsShowing();
}

void Tick(Player& player, std::string_view answer, bool on = true) {
    const Toggle& toggle = player.Object(answer).Get<Toggle>();
    // Random taps in BeginQuestion may have set the toggle already, so it is tapped only when its
    // state differs from the wanted one.
    if (toggle.IsOn() != on)
        player.Tap(toggle.Object());
    player.Expect(toggle.IsOn() == on, Format("{0} to answer the tap", answer));
}

void BeginQuestion(Player& player, const std::string& dialog) {
    player.WaitUntil(dialog, [&] { return IsShowing(player, dialog); });
    player.Wait(0.5f);
    const SceneObject& next = player.Object(dialog + "/Next");
    if (player.IsClumsy())
        player.Monkey(player.IsMonkey() ? 4 : 1, {}, [&](const SceneObject& hit) { return hit.IsWithin(next); });
}

void EndQuestion(Player& player, const std::string& dialog) {
    // The point is kept, so a slip taps the same spot again even while the dialog is closing.
    const Vec2 next = player.WaitToReach(player.Object(dialog + "/Next"));
    player.Wait(0.4f);
    player.Shot(dialog);
    player.TapAt(next);
    if (player.Slips())
        player.TapAt(next);
    player.Expect(!IsShowing(player, dialog), Format("{0} to close", dialog));
}

/// The questionnaire's dialogs in the order in which they come.
constexpr std::array kQuestionnaire{"GenderQuestion", "AgeQuestion", "SkillsQuestion", "ProfileProcess"};

Button* AwaitedButton(const Player& player) {
    // Clicks that await no button are passed over; null means that no tutorial is waiting.
    for (const TutorialClick* click : player.All<TutorialClick>())
        if (Button* button = click->GetAwaitedButton())
            return button;
    return nullptr;
}

} // namespace

void SkipIntroduction(Player& player, UserGender gender) {
    player.Service<UserProfileConfig>().UpdateUserProfile(gender, {5, 6}, UserSkills::Letters);
    for (const char* id : {"FirstRun", "GameFlow", "FirstReward", "FirstSkin"})
        player.Service<UserProgressConfig>().CompleteTutorial(id);
    AllowDailyBonus(false);
}

void LaunchIntroduced(Player& player, UserGender gender) {
    // The first launch only gets the services running, so that the profile can be stored; the
    // second then starts with that profile in place.
    player.Launch("empty");
    SkipIntroduction(player, gender);
    player.Launch();
    player.WaitForScene("game-map");
}

bool IsQuestionnaireShowing(const Player& player) {
    return std::ranges::any_of(kQuestionnaire, [&](const char* dialog) { return IsShowing(player, dialog); });
}

void AnswerQuestionnaire(Player& player, UserGender gender) {
    // Random taps may have answered the first questions already.
    const auto isPast = [&](size_t step) {
        // A question is past when a later one is showing. With AgeQuestion on screen, isPast(0) is
        // true and isPast(1) false, so the answers begin at the age.
        return std::ranges::any_of(std::span(kQuestionnaire).subspan(step + 1),
                                   [&](const char* dialog) { return IsShowing(player, dialog); });
    };
    if (!isPast(0)) {
        BeginQuestion(player, "GenderQuestion");
        Tick(player, gender == UserGender::Male ? "GenderQuestion/Boy" : "GenderQuestion/Girl");
        EndQuestion(player, "GenderQuestion");
    }
    if (!isPast(1)) {
        BeginQuestion(player, "AgeQuestion");
        Tick(player, "AgeQuestion/Middle");
        EndQuestion(player, "AgeQuestion");
    }

    // The short questionnaire has no skills question, so wait until one of the two possible
    // screens shows before choosing the branch.
    player.WaitUntil("the next screen",
                     [&] { return IsShowing(player, "SkillsQuestion") || IsShowing(player, "ProfileProcess"); });
    if (IsShowing(player, "SkillsQuestion") && !isPast(2)) {
        BeginQuestion(player, "SkillsQuestion");
        Tick(player, "SkillsQuestion/Letters");
        // Letters must be the only skill, so the others are switched off whether they came on by
        // default or by a random tap.
        Tick(player, "SkillsQuestion/Syllables", false);
        Tick(player, "SkillsQuestion/Words", false);
        EndQuestion(player, "SkillsQuestion");
    }

    BeginQuestion(player, "ProfileProcess");
    player.WaitUntil("the bar to fill",
                     [&] { return player.Object("ProfileProcess/Finish").Get<BoolAnimator>().BoolValue(); });
    EndQuestion(player, "ProfileProcess");
    // The last dialog closes before the scenery behind it has gone, so its closing alone doesn't
    // end the questionnaire.
    player.WaitUntil("the questionnaire to go", [&] { return !player.Object("ProfileBackground/Scenery").IsActive(); });
}

bool IsTutorialWaiting(const Player& player) {
    return AwaitedButton(player) != nullptr;
}

void FollowTutorialStep(Player& player, std::string_view stage) {
    player.WaitUntil("a step of a tutorial", [&] { return IsTutorialWaiting(player); });
    // Remembered for comparison: no awaited button, or a different one, both mean that the step
    // has moved on.
    const Ref<Button> button = AwaitedButton(player);
    player.Wait(0.5f);
    if (!stage.empty())
        player.Shot(stage);
    const SceneObject& hole = player.Object("TutorialBlackout/SingleHole");
    if (player.IsClumsy()) {
        player.Monkey(
            player.IsMonkey() ? 5 : 1.5f, [&] { return AwaitedButton(player) != button.Get(); },
            [&](const SceneObject& hit) { return hit.IsWithin(hole); });
        // A swipe that ends in the hole counts as a tap.
        if (AwaitedButton(player) != button.Get())
            return;
    }
    // Worked out before the tap, because the anchor may move with the next step and a slip should
    // land where the first tap did.
    const Vec2 finger = Player::ScreenPoint(player.Object("TutorialAnchor"));
    player.TapAt(finger);
    player.Expect(AwaitedButton(player) != button.Get(), "a tap under the tutorial's finger to press its button");
    if (player.Slips())
        player.TapAt(finger);
}

void FollowTutorials(Player& player, const std::function<bool()>& done) {
    // The scene is tested first, so `done` isn't asked once the map has been left. The hint dialog
    // below is likewise looked up only while this is false.
    const auto isOver = [&] { return !player.IsIn("game-map") || done(); };
    const auto isExplaining = [&] { return player.The<UIGameFlowHintDialog>().IsShowing(); };
    while (true) {
        player.WaitUntil("the tutorials to go on",
                         [&] { return isOver() || IsTutorialWaiting(player) || isExplaining(); });
        // The wait doesn't tell which condition ended it, so each is asked again, with the end
        // taking precedence over a hint or a step.
        if (isOver())
            return;
        if (isExplaining())
            player.Tap("FlowHint/Ok");
        else
            FollowTutorialStep(player);
    }
}

void PassParentalGate(Player& player) {
    const auto answer = [&](bool isCorrect) {
        const SceneObject& answers = player.Object("ParentalGate/Answers");
        player.WaitUntil("the gate's answers", [&] { return answers.Get<BoolAnimator>().BoolValue(); });
        player.Wait(0.3f);
        if (isCorrect)
            player.Shot("gate");
        // The buttons are searched anew for each answer, so the right one after a mistake doesn't
        // depend on the earlier list.
        const auto buttons = answers.FindAllInChildren<UIParentalDialogButton>();
        const auto found = std::ranges::find(buttons, isCorrect, &UIParentalDialogButton::IsCorrect);
        player.Expect(found != buttons.end(), "right and wrong answers at the gate");
        player.Tap((*found)->Object());
        // One comparison covers both cases: after a right answer the gate must be gone, after a
        // wrong one it must still be showing.
        player.Expect(IsShowing(player, "ParentalGate") != isCorrect, "only the right answer to pass the gate");
    };
    if (player.IsClumsy())
        answer(false);
    answer(true);
}

} // namespace Ruridid::Play
