/*
 * Walks through the settings pages in one long run, first on an untouched profile and then with 12
 * stars and three links configured. The steps share that state: the links feed the help checks,
 * the stars feed the statistics, and the gender answered in the questionnaire must survive the
 * reset. The reset therefore comes last, since it wipes the progress the earlier checks rely on.
 */
#include "data/user/UserProgress.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "play/steps/Guidance.h"
#include "play/steps/Map.h"
#include "play/steps/Parents.h"
#include "services/bonus/DailyBonusConfig.h"

namespace Ruridid::Play {
namespace {

/// Whether music and sounds are really heard, judged by what plays while a tab clicks.
void ExpectHeard(Player& player, bool sound, bool music) {
    // The tap makes the click to be measured, but it also leaves the options page, so the function
    // ends by reopening the settings for the caller's next switch.
    player.Tap("HelpTab");
    // Starting at -1 tells a group with nothing playing from one playing at volume 0. A muted
    // group must still be present with volume 0, otherwise the silence would prove nothing.
    float loudestSound = -1, loudestMusic = -1;
    for (const PlayingSound& playing : AudioMixer::Current().Playing()) {
        float& loudest = playing.group == AudioGroup::Music ? loudestMusic : loudestSound;
        loudest = std::max(loudest, playing.volume);
    }
    player.Expect(loudestSound >= 0 && loudestMusic >= 0, "a click and the map's music to be playing");
    player.Expect((loudestSound > 0) == sound, sound ? "sounds to be heard" : "sounds to be silent");
    player.Expect((loudestMusic > 0) == music, music ? "music to be heard" : "music to be silent");
    OpenSettings(player);
}

void PlaySwitches(Player& player) {
    ExpectHeard(player, true, true);
    player.Tap("MusicSwitch");
    ExpectHeard(player, true, false);
    player.Tap("SoundSwitch");
    ExpectHeard(player, false, false);
    // Music goes back on while sound stays off, so the relaunch has to restore two different
    // values. A reset to defaults or a single shared flag would fail the check.
    player.Tap("MusicSwitch");

    LaunchToMap(player);
    OpenSettings(player);
    player.Expect(!player.Object("SoundSwitch").Get<Toggle>().IsOn(), "the switch to be remembered");
    ExpectHeard(player, false, true);
    player.Tap("SoundSwitch");
}

void PlayHelp(Player& player) {
    OpenSettings(player, "Help");
    const auto height = [&](std::string_view question) { return player.Object(question).Get<UiRect>().Size().y; };
    // The closed height is the baseline for both checks: opening the first question must exceed
    // it, and opening the second must bring the first back to exactly this value.
    const float closed = height("Help1");
    player.Tap("Help1");
    player.Wait(1.2f);
    player.Expect(height("Help1") > closed, "the question to open");
    player.Tap("Help2");
    player.Wait(1.2f);
    player.Expect(height("Help1") == closed && height("Help2") > closed, "one question to be open at a time");
    player.Shot("help");

    // Must exist before the taps, because its list is compared with both addresses in tap order.
    const OpenedLinks links;
    player.Tap("PrivacyLink");
    player.Tap("SiteLink");
    player.Expect(links.all == std::vector<std::string>{"https://example.org/privacy", "https://example.org/"},
                  "the pages of the settings to open");
    player.Expect(!player.CanTap(player.Object("TermsLink")), "no button for a page without an address");
}

/// Random input on the pages that only show things, away from the tabs and the way to the feedback form.
void PlayMonkey(Player& player) {
    // The element type is a string rather than a character pointer so that the sheet's name can be
    // joined from it, as in "StatisticsSheet".
    for (const std::string tab : {"Statistics", "Help"}) {
        OpenSettings(player, tab);
        const SceneObject& sheet = player.Object(tab + "Sheet");
        const SceneObject& ask = player.Object("AskButton");
        player.Monkey(
            15, [&] { return !MenuPath(player).starts_with("Settings"); },
            [&](const SceneObject& hit) { return !hit.IsWithin(sheet) || hit.IsWithin(ask); });
    }
}

void PlayReset(Player& player) {
    OpenSettings(player);
    // The clumsy player first backs out at the question itself; everyone then backs out one step
    // later, at the parental gate. Neither may cost any stars.
    if (player.IsClumsy()) {
        TapEagerly(player, "ResetButton");
        AnswerMessage(player, "SadDialog", "Начать заново?", "Cancel");
    }
    player.Tap("ResetButton");
    AnswerMessage(player, "SadDialog", "Начать заново?");
    player.Tap("ParentalGate/Close");
    player.Wait(1);
    player.Expect(Stars(player) == 12 && !player.IsSwitching(), "a closed gate to reset nothing");

    player.Tap("ResetButton");
    AnswerMessage(player, "SadDialog", "Начать заново?");
    ExpectMapReload(player, [&] { PassParentalGate(player); });
    // The outcome is judged after a fresh launch, and the bonus is loaded anew from its config.
    player.Launch();
    auto& bonus = Configs::Load<DailyBonusConfig>("config/daily-bonus");
    bonus.Load();
    player.Expect(Stars(player) == 0 && !bonus.AllBonusesTaken(), "the progress and the bonus to start over");
    player.Expect(player.Service<UserProfileConfig>().GetUserData().GetGender() == UserGender::Male,
                  "the profile to be kept");
}

void PlaySettings(Player& player) {
    LaunchIntroduced(player);
    SettleOnMap(player);
    OpenSettings(player, "Statistics");
    player.Shot("no-statistics");
    player.Expect(TextOf(player, "Total/Percent") == "освоено 0,0% контента", "nothing to be mastered at first");
    OpenSettings(player);
    player.Shot("options-offline");
    player.Expect(!player.CanTap(player.Object("RateButton")), "no rating without a page for it");

    // Stars and links are set before the launch that follows. No address is given for the terms,
    // which the help checks count on.
    StoreStars(player, 12);
    player.UseSettings("links.privacy: https://example.org/privacy\n"
                       "links.site: https://example.org/\n"
                       "links.rate: https://example.org/rate\n");
    LaunchToMap(player);
    OpenSettings(player);
    player.Shot("options");
    PlaySwitches(player);

    OpenSettings(player, "Statistics");
    player.Shot("statistics");
    player.Expect(TextOf(player, "StickersLeaf/Count").starts_with("2 из "), "the stickers to be counted");
    player.Expect(TextOf(player, "Total/Percent") != "освоено 0,0% контента", "the stars to be counted");
    PlayHelp(player);
    if (player.IsMonkey())
        PlayMonkey(player);

    OpenSettings(player);
    player.Tap("ProfileButton");
    AnswerQuestionnaire(player, UserGender::Male);
    PlayReset(player);
}

const Listed kSettings("settings", PlaySettings);

} // namespace
} // namespace Ruridid::Play
