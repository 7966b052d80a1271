#pragma once

#include "data/catalogue/CatalogueConfigs.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "map/stickers/AssetReferenceCreator.h"
#include "map/stickers/StickerEvents.h"
#include "shell/audio/TovuAudio.h"
#include "shell/dialogs/DialogBehaviour.h"
#include "shell/events/EventBus.h"

namespace Ruridid {

/// A sticker's picture and its name, written and spoken. A missing picture leaves the placeholder, and a missing sound
/// silence.
class UIStickerReadingView : public Component {
public:
    void ClearSticker();
    /// Both throw ContentError for an id that the album's table lacks.
    void Load(const std::string& id);
    int GetStickerIndexById(std::string_view id) const;
    void SetSticker(const std::string& id) { Load(id); }
    void Speak();

    static std::string GetAddress(std::string_view group, std::string_view format, std::string_view id);

private:
    void RefreshSprite(std::shared_ptr<Picture> sprite);

    std::string _groupSpriteName = "StickersPreviews", _fileSpriteFormat = "{0}.png";
    Ref<Image> _image;
    std::shared_ptr<Picture> _originSprite;
    std::string _groupAudioName = "StickersSounds", _fileAudioFormat = "{0}.wav";
    std::shared_ptr<AudioClip> _audioClip;
    Ref<Text> _stickerNameUI;
    Inject<RewardStickersSheet> _rewardStickersSheet;
    Inject<TovuAudio> _tovuAudio;
    std::optional<AssetReferenceCreator<Picture>> _spriteCreator;
    std::optional<AssetReferenceCreator<AudioClip>> _audioCreator;
    int _stickerIndex = 0;

    BOOST_DESCRIBE_CLASS(UIStickerReadingView, (Component), (Speak), (),
                         (_groupSpriteName, _fileSpriteFormat, _image, _originSprite, _groupAudioName, _fileAudioFormat,
                          _audioClip, _stickerNameUI, _rewardStickersSheet, _tovuAudio))
};

struct StickerReadingArgs {
    std::string stickerId;
};

/// Shows one sticker to be read and heard.
class StickerReadingDialog : public DialogBehaviour<VoidType, StickerReadingArgs> {
    void OnCreate() override;
    void OnShow() override;

    Ref<Button> _buttonClose;
    std::vector<Ref<Button>> _buttonsSpeak;
    Ref<UIStickerReadingView> _stickerReadingView;

    BOOST_DESCRIBE_CLASS(StickerReadingDialog, (DialogBase), (), (), (_buttonClose, _buttonsSpeak, _stickerReadingView))
};

/// Opens the reading dialog for a placed sticker that is tapped.
class StickerReadingController : public Component {
    void OnCreate() override;
    Promise<> ReadAsync(std::string stickerId);

    Ref<StickerReadingDialog> _readingDialog;
    Inject<EventBus> _eventBus;

    BOOST_DESCRIBE_CLASS(StickerReadingController, (Component), (), (), (_readingDialog, _eventBus))
};

} // namespace Ruridid
