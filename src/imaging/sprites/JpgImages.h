#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

// Large pictures ship as JPEG files in byte assets, and are decoded on a worker once they are first drawn. A file whose
// header does not read is logged, and its component then shows nothing; one that breaks further on is logged when it
// is decoded, and shows nothing.

namespace Ruridid {

/// Tells the TovuUIJpgImage on its object which picture to show, and under which property of the material.
class TovuUIJpgImageOptions : public Component {
public:
    const std::shared_ptr<BytesAsset>& JpgTexture() const { return _jpgTexture; }
    /// Shows only after TovuUIJpgImage::ReloadTexture.
    void SetJpgTexture(std::shared_ptr<BytesAsset> jpgTexture) { _jpgTexture = std::move(jpgTexture); }
    /// The property's name as it was when first asked for.
    const std::string& TexturePropertyId();

private:
    std::shared_ptr<BytesAsset> _jpgTexture;
    std::string _texturePropertyName = "_Texture";
    std::optional<std::string> _texturePropertyId;

    BOOST_DESCRIBE_CLASS(TovuUIJpgImageOptions, (Component), (), (), (_jpgTexture, _texturePropertyName))
};

/// An interface image whose own copy of its material receives a JPEG. Without a material it takes the `cut-out` shader,
/// which cuts the JPEG to the shape of the image's picture. It draws only while it has a JPEG.
class TovuUIJpgImage : public Image {
public:
    /// Drops the present texture and decodes the one that the options now name.
    void ReloadTexture();
    /// Decodes on demand: ahead while the image is shown, else once it is drawn. Null when the options name no
    /// picture, or a broken one.
    const std::shared_ptr<Texture>& GetTexture();
    TovuUIJpgImageOptions& Options();
    /// The image's own material: copied at the first request, then kept.
    Material& RenderingMaterial();

    void Draw(DrawList& list) override;

protected:
    void OnCreate() override { ReloadTexture(); }
    void OnDestroy() override;

private:
    /// Whether it was drawn in the last frame or this one.
    bool IsShown() const;

    std::shared_ptr<Texture> _texture;
    std::shared_ptr<Material> _materialInstance;
    Ref<TovuUIJpgImageOptions> _options;
    std::optional<uint64_t> _lastDrawnFrame;
    bool _isBroken = false;
    /// Whether its picture has been announced to be decoded ahead.
    bool _announced = false;

    BOOST_DESCRIBE_CLASS(TovuUIJpgImage, (Image), (), (), ())
};

/// Gives the Sprite on its object an opaque picture made from a JPEG, centred on the object.
class TovuSpriteJpg : public Component {
public:
    /// Builds the picture anew.
    void Show();

protected:
    void OnCreate() override { Show(); }
    void OnDestroy() override;

private:
    std::shared_ptr<BytesAsset> _jpgTexture;
    float _pixelsPerUnit = 100;
    Ref<Sprite> _spriteRenderer;

    BOOST_DESCRIBE_CLASS(TovuSpriteJpg, (Component), (Show), (), (_jpgTexture, _pixelsPerUnit))
};

/// Hands a JPEG to the material of the Sprite on its object, which keeps its own picture.
class TovuSpriteAdditionalJpgTexture : public Component {
protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnBeforeRender() override;

    std::shared_ptr<BytesAsset> _jpgTexture;
    std::string _texturePropertyName = "_Texture";
    std::shared_ptr<Texture> _texture;
    Ref<Sprite> _spriteRenderer;

    BOOST_DESCRIBE_CLASS(TovuSpriteAdditionalJpgTexture, (Component), (), (), (_jpgTexture, _texturePropertyName))
};

} // namespace Ruridid
