#pragma once

#include "map/visibility/RectsVisibleManager.h"
#include "shell/assets/Addressable.h"

namespace Ruridid {

class Image;

/// Whether nothing draws the image now, or will once the animators above it have first played: it or its page is
/// switched off or faded out, or the state that an animator on it or above it is in begins with them so.
bool NothingShows(const Image& image);

/// Shows a named picture in an image that has a UiRect: a small copy from when it first comes within a screen of sight,
/// and the full one only while it is in sight. Until either has loaded, the image keeps what the scene gave it. On a
/// page that is closed or faded out, they are decoded only once the page opens.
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
    /// Tells the picture when it comes within reach of sight, so that its small copy is at hand before it shows.
    class Approach : public Tracked, public IRectNotifyVisible {
    public:
        explicit Approach(StreamedPicture& picture) : _picture(picture) {}
        const UiRect& GetRect() const override { return _picture.GetRect(); }
        float Reach() const override { return kReach; }
        void BecameVisible() override { _picture.CameNear(); }
        void BecameInvisible() override {}

    private:
        StreamedPicture& _picture;
    };

    /// In screens past each edge.
    static constexpr float kReach = 1;

    std::unique_ptr<SpriteReference> MakeReference(std::string address);
    void LaidOut();
    void CameNear();
    void ShowBest();

    Ref<Image> _image;
    std::string _fileFormat = "{0}.png", _fileLowFormat = "{0}.png";
    Inject<RectsVisibleManager> _rectsVisibleManagers;

    std::string _imageName;
    Ref<UiRect> _rect;
    std::shared_ptr<Picture> _originSprite;
    std::unique_ptr<SpriteReference> _lowSprite, _sprite;
    std::unique_ptr<Approach> _approach;
    bool _isVisible = false, _isNear = false;

    BOOST_DESCRIBE_CLASS(StreamedPicture, (Component), (), (_groupName, _lowGroupName),
                         (_image, _fileFormat, _fileLowFormat, _rectsVisibleManagers))
};

} // namespace Ruridid
