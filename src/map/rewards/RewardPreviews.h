#pragma once

#include "engine/scene/Component.h"
#include "shell/assets/Addressable.h"

namespace Ruridid {

class Image;

/// A picture that is chosen by name. It holds one at a time, and shows its authored one when it has none.
class UIUnpackDialogPreviewBase : public Component {
public:
    virtual void SetImage(const std::string& imageName) = 0;
    virtual void Clear() = 0;
};

/// The preview of a sticker, a track, a chapter or a book.
class UIUnpackDialogPreview : public UIUnpackDialogPreviewBase {
public:
    void SetImage(const std::string& imageName) override;
    void Clear() override;

private:
    Ref<Image> _image;
    std::string _groupName = "StickersPreviews";
    std::string _fileFormat = "{0}.png";
    std::optional<std::shared_ptr<Picture>> _originSprite;
    std::optional<SpriteReference> _sprite;
    std::string _imageName;

    BOOST_DESCRIBE_CLASS(UIUnpackDialogPreview, (Component), (), (), (_image, _groupName, _fileFormat))
};

/// One page of an illustration. Its object carries a TovuUIJpgImage with its options.
class UIBookJpgIllustrationPage : public Component {
public:
    void SetImage(const std::string& imageName, const std::string& groupName);
    void Clear();

private:
    void Validate() override;
    void Refresh(std::shared_ptr<BytesAsset> jpg);

    std::string _fileFormat = "{0}_L.bytes";
    std::optional<std::shared_ptr<BytesAsset>> _originJpegTexture;
    std::optional<TovuAssetReference<BytesAsset>> _jpgAssetReference;
    std::string _imageName;

    BOOST_DESCRIBE_CLASS(UIBookJpgIllustrationPage, (Component), (), (), (_fileFormat))
};

/// An illustration across both pages of the open book.
class UIBookJpgIllustration : public UIUnpackDialogPreviewBase {
public:
    void SetImage(const std::string& imageName) override;
    void Clear() override;

private:
    std::string _groupName = "AudioIllustrationsFull";
    Ref<UIBookJpgIllustrationPage> _leftPage, _rightPage;

    BOOST_DESCRIBE_CLASS(UIBookJpgIllustration, (Component), (), (), (_groupName, _leftPage, _rightPage))
};

} // namespace Ruridid
