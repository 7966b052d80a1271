#include "imaging/sprites/PictureEdge.h"

#include "engine/base/Errors.h"

namespace Ruridid {

void PictureEdge::OnCreate() {
    for (SceneObject* above = Object().Parent(); above && !_source; above = above->Parent())
        _source = above->Find<Sprite>();
    if (!_source)
        throw ContentError(Describe() + " has no picture above it");
    _color = Object().Get<Sprite>().color;
    OnLateUpdate();
}

void PictureEdge::OnLateUpdate() {
    Sprite& own = Object().Get<Sprite>();
    // An edge that found no picture, or whose picture is gone, shows nothing rather than failing every frame.
    if (!_source) {
        own.image = nullptr;
        return;
    }
    const Sprite& source = *_source;
    own.image = source.IsEnabled() ? source.image : nullptr;
    own.size = source.size;
    own.fit = source.fit;
    own.flipX = source.flipX;
    own.flipY = source.flipY;
    own.color = _color.WithAlpha(_color.a * source.color.a);
}

} // namespace Ruridid
