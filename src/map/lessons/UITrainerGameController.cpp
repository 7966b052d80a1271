/*
 * Fills one slot of the lesson panel with a game: its buttons, stars, titles, state and streamed
 * preview picture. SetGame hands the game to the parts and Clear empties and hides the slot, so
 * slots can be reused from lesson to lesson. The slot keeps a pointer to the game, which must
 * therefore outlive its stay there.
 */
#include "map/lessons/UITrainerGameController.h"

#include "core/animation/TriggerAnimator.h"
#include "engine/base/Format.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "map/MapEvents.h"
#include "map/launch/MiniGameRunButton.h"
#include "map/visibility/StreamedPicture.h"
#include "shell/events/EventBus.h"

namespace Ruridid {

void UITrainerLockedButton::OnCreate() {
    _button->click += Bind(this, [this] { _eventBus->Send(UIClickLockedTrainerBusEvent{_gameData->id}); });
}

void UITrainerGamePreview::OnCreate() {
    // Kept before a preview replaces it, so that Show has something to fall back on.
    _originSprite = _image->image;
}

void UITrainerGamePreview::SetView(const MinigameData& minigame) {
    // The panel sets its slots again at each refresh, and the same picture must not be released
    // and loaded anew.
    if (minigame.preview == _imageName)
        return;
    _imageName = minigame.preview;
    if (_sprite)
        _sprite->Release();
    _sprite = std::make_unique<SpriteReference>(AddressBuilder::Build(_groupName, Format(_fileFormat, _imageName)));
    // Bound before loading starts, so that a picture delivered at once would not be missed.
    _sprite->updateAsset += Bind(this, &UITrainerGamePreview::Show);
    // The board of a lesson that is not open costs nothing until it opens.
    _sprite->LoadAsset(NothingShows(*_image));
}

void UITrainerGamePreview::Show(std::shared_ptr<Picture> picture) {
    // Without a picture the original image returns, so the slot doesn't keep showing the previous
    // game's preview.
    _image->image = picture ? std::move(picture) : _originSprite;
}

void UITrainerGameStarsView::SetView(const GameProgress& progress) {
    // Two stars switch on the toggles 0 and 1 and switch off the rest, so a reused slot keeps no
    // stars of its last game.
    for (int index = 0; const Ref<Toggle>& toggle : _toggles)
        toggle->SetOn(index++ < progress.GetStarsCount().GetValue());
}

void MiniGameTitleUIView::SetView(const MinigameData& minigame) {
    _title->SetText(minigame.title);
}

void UITrainerGameController::SetGame(const RuntimeTrainerGame& game, bool isHighlighted) {
    // Both fields are set before RefreshState, since GetAnimatorState answers from them.
    _game = &game;
    _isHighlighted = isHighlighted;
    Object().SetActive(true);
    _runButton->SetMinigame(game.minigame, game.progress);
    _lockedButton->SetMinigame(game.minigame);
    RefreshState();
    _stars->SetView(game.progress);
    _preview->SetView(game.minigame);
    for (const Ref<MiniGameTitleUIView>& title : _titles)
        title->SetView(game.minigame);
}

void UITrainerGameController::Clear() {
    // GetAnimatorState then gives None, and no pointer is left to a game of the former lesson.
    _game = nullptr;
    _isHighlighted = false;
    Object().SetActive(false);
}

UiRect& UITrainerGameController::GetRect() const {
    return Object().Get<UiRect>();
}

MiniGameState UITrainerGameController::GetAnimatorState() const {
    // The highlight goes before the game's own state: a completed game that is short of stars is
    // shown as the current one.
    if (_isHighlighted)
        return MiniGameState::Current;
    return _game ? _game->state : MiniGameState::None;
}

Promise<> UITrainerGameController::RunFx() {
    return _unlockFx->RunAsync();
}

void RegisterTrainerGameSlot(Registry& registry) {
    registry.Add<UITrainerGameController, UITrainerLockedButton, UITrainerGamePreview, UITrainerGameStarsView,
                 MiniGameTitleUIView>();
    registry.AddAs<MiniGameStateAnimator>("MiniGameStateAnimator");
}

} // namespace Ruridid
