/*
 * Answers a tap on a placed sticker with a dialog that loads its picture and sound by addresses
 * built from its id. Both arrive through handlers, so the view starts from a placeholder and an
 * empty name, and fills in as they come.
 */
#include "map/stickers/StickerReading.h"

#include "core/async/PromiseExtension.h"

namespace Ruridid {

std::string UIStickerReadingView::GetAddress(std::string_view group, std::string_view format, std::string_view id) {
    return AddressBuilder::Build(group, Format(format, id));
}

int UIStickerReadingView::GetStickerIndexById(std::string_view id) const {
    const std::vector<RewardStickersRow>& rows = _rewardStickersSheet->GetData();
    const auto found = std::ranges::find(rows, id, &RewardStickersRow::id);
    if (found == rows.end())
        throw ContentError(
            Format("There is no sticker with Id \"{0}\" in \"{1}\"", id, _rewardStickersSheet->GetSheetName()));
    // The row's place in the table, which RefreshSprite later uses to find the title.
    return int(found - rows.begin());
}

void UIStickerReadingView::ClearSticker() {
    _image->image = _originSprite;
    _stickerNameUI->SetText("");
}

void UIStickerReadingView::Load(const std::string& id) {
    // Looked up first: an unknown id throws before the former assets are released, and
    // RefreshSprite needs the new index as soon as it is called.
    _stickerIndex = GetStickerIndexById(id);
    if (_spriteCreator)
        _spriteCreator->Destroy();
    if (_audioCreator)
        _audioCreator->Destroy();
    const auto keepClip = Bind(this, [this](std::shared_ptr<AudioClip> clip) { _audioClip = std::move(clip); });
    _audioCreator.emplace(GetAddress(_groupAudioName, _fileAudioFormat, id), keepClip).LoadAssetReference();
    _spriteCreator
        .emplace(GetAddress(_groupSpriteName, _fileSpriteFormat, id), Bind(this, &UIStickerReadingView::RefreshSprite))
        .LoadAssetReference();
}

void UIStickerReadingView::RefreshSprite(std::shared_ptr<Picture> sprite) {
    // The title is set for a null picture too, so a sticker without one still shows its name.
    _image->image = sprite ? sprite : _originSprite;
    _stickerNameUI->SetText(At(_rewardStickersSheet->GetData(), _stickerIndex, "the album's stickers").title);
}

void UIStickerReadingView::Speak() {
    // Without a clip, a voice already playing is left alone.
    if (!_audioClip)
        return;
    _tovuAudio->StopVoiceChannel();
    _tovuAudio->PlayVoice(_audioClip);
}

void StickerReadingDialog::OnCreate() {
    CompleteOnClick(_buttonClose);
    for (const Ref<Button>& button : _buttonsSpeak)
        button->click += Bind(this, [this] { _stickerReadingView->Speak(); });
}

void StickerReadingDialog::OnShow() {
    // The dialog's view is reused, so the last sticker's picture and name are cleared before the
    // load begins.
    _stickerReadingView->ClearSticker();
    _stickerReadingView->Load(Args().stickerId);
}

void StickerReadingController::OnCreate() {
    _eventBus->Subscribe<StickersReadingBusEvent>(Bind(this, [this](const StickersReadingBusEvent& event) {
        RunPromise(Object(), Bind(this, &StickerReadingController::ReadAsync), event.stickerId);
    }));
}

// The id is taken by value, so the coroutine owns its copy after the event is gone.
Promise<> StickerReadingController::ReadAsync(std::string stickerId) {
    co_await _readingDialog->ShowDialog({std::move(stickerId)});
}

} // namespace Ruridid
