#pragma once

#include "map/visibility/RectsVisibleManager.h"
#include "shell/assets/Addressable.h"

namespace Ruridid {

class Image;

/// Shows a named picture in an image that has a UiRect: a small copy always, and the full one only while it is in
/// sight. Until either has loaded, the image keeps what the scene gave it. On a page that is closed or faded out, they
/// are decoded only once the page opens.
class StreamedPicture : public Component, public IRectNotifyVisible {
public:
    /// Lets go of the picture shown before.
    void SetImage(std::string imageName);
    std::string GetAddress() const;
    std::string GetLowAddress() const;

    const UiRect& GetRect() const override { return *_rect; }
    void BecameVisible() override;
    void BecameInvisible() override;

protected:
    void OnCreate() override;

    std::string _groupName, _lowGroupName;

private:
    std::unique_ptr<SpriteReference> MakeReference(std::string address);
    void ShowBest();
    /// Whether nothing would draw the image now: its page switched off or faded out.
    bool IsHidden() const;

    Ref<Image> _image;
    std::string _fileFormat = "{0}.png", _fileLowFormat = "{0}.png";
    Inject<RectsVisibleManager> _rectsVisibleManagers;

    std::string _imageName;
    Ref<UiRect> _rect;
    std::shared_ptr<Picture> _originSprite;
    std::unique_ptr<SpriteReference> _lowSprite, _sprite;
    bool _isVisible = false;

    BOOST_DESCRIBE_CLASS(StreamedPicture, (Component), (), (_groupName, _lowGroupName),
                         (_image, _fileFormat, _fileLowFormat, _rectsVisibleManagers))
};

} // namespace Ruridid
