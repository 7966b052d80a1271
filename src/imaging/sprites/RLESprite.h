#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace Ruridid {

/// Shows a palette image's file with the Sprite on its object, centred, at 100 design pixels to a unit.
class RLESprite : public Component {
public:
    const std::shared_ptr<Picture>& GetSprite() const { return _sprite; }

    /// Reads the file anew, if there is one. A broken file throws ContentError and leaves nothing shown.
    void LoadImage();
    void SetRLETexture(std::shared_ptr<BytesAsset> rleTexture);
    /// Empties the Sprite, and lets go of the picture too.
    void ClearImage();
    /// Only empties the Sprite.
    void ClearSprite();

protected:
    void OnCreate() override { LoadImage(); }
    void OnDestroy() override { Release(); }

private:
    void Release();

    std::shared_ptr<BytesAsset> _rleTexture;
    /// Keeps only the file's alpha, so that the Sprite's colour tints it.
    bool _replaceWhiteColor = false;
    std::shared_ptr<Picture> _sprite;

    BOOST_DESCRIBE_CLASS(RLESprite, (Component), (), (), (_rleTexture, _replaceWhiteColor))
};

} // namespace Ruridid
