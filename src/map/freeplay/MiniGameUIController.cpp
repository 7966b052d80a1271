/*
 * Fills a free-play card from a game's catalogue entry and the child's progress in it. Init hands
 * the two records to the title, picture and run buttons, then calls ApplyState for the badge and
 * the look of the card. The view keeps pointers to the records, so it can redraw itself later
 * without being given them again.
 */
#include "map/freeplay/MiniGameUIController.h"

#include "core/components/UiHelpers.h"
#include "data/catalogue/GamesData.h"
#include "data/user/ProgressRecords.h"
#include "engine/base/Format.h"
#include "engine/text/Text.h"
#include "map/launch/MiniGameRunButton.h"

namespace Ruridid {

void MiniGameUIView::SetView(const MinigameData& minigame, const GameProgress& progress) {
    _minigame = &minigame;
    _progress = &progress;
    Refresh();
}

void MiniGameUIView::Refresh() {
    // Before the first SetView there is nothing to show, and the call does nothing.
    if (!_minigame)
        return;
    for (const Ref<Text>& title : _titles)
        title->SetText(_minigame->title);
    // With the default format, 3 stars out of a limit of 10 read "3/10".
    for (const Ref<Text>& stars : _stars)
        stars->SetText(Format(_starsFormat, _progress->GetStarsCount().GetValue(), _minigame->starsLimit));
}

void MiniGameStatusEntry::Show(std::string_view status) const {
    _statusView->SetEnabled(status == _statusName);
}

void MiniGameUIStatusView::SetView(const MinigameData& minigame) {
    const bool finished = minigame.devStatus == MinigameData::kDevStatusComplete;
    // The catalogue's own status counts only for a finished game; otherwise the badge named by
    // `kDevStatusDev` is shown. A status that matches no entry leaves every badge hidden.
    for (const MiniGameStatusEntry& entry : _entries)
        entry.Show(finished ? std::string_view(minigame.status) : MinigameData::kDevStatusDev);
}

void MiniGameUIGlow::SetGlow(bool value) {
    // The canvas and the particle trigger are switched together, so neither stays on without the
    // other.
    _glowCanvas->SetEnabled(value);
    _particlesTrigger->SetEnabled(value);
}

void UIMinigamePreview::SetView(const MinigameData& minigame) {
    SetImage(minigame.preview);
}

void MiniGameUIController::Init(const MiniGameUIInitArgs& args) {
    _minigameId = args.minigame.id;
    _view->SetView(args.minigame, args.progress);
    _minigamePreview->SetView(args.minigame);
    for (const Ref<MiniGameRunButton>& button : _gameRunButtons)
        button->SetMinigame(args.minigame, args.progress);
    ApplyState(args);
}

void MiniGameUIController::ApplyState(const MiniGameUIInitArgs& args) {
    _statusView->SetView(args.minigame);
    // Complete needs the count to equal the limit exactly: with a limit of 10, 9 stars still give
    // Default.
    const bool complete = args.progress.GetStarsCount().GetValue() == args.minigame.starsLimit;
    _stateAnimator->SetState(complete ? MiniGameUIState::Complete : MiniGameUIState::Default);
}

void RegisterGameCard(Registry& registry) {
    registry.Add<MiniGameUIController, MiniGameUIView, MiniGameUIStatusView, MiniGameUIGlow, UIMinigamePreview>();
    registry.AddAs<MiniGameUIStateAnimator>("MiniGameUIStateAnimator");
    registry.AddAs<MiniGameUIControllerFactory>("MiniGameUIControllerFactory");
}

} // namespace Ruridid
