/*
 * Sizes a sample label's background and supplies the texts and images for looking over a picture's
 * labels. SetText leaves the background as it is until the next refresh, which comes from OnUpdate
 * or the chain that KeepRefreshing posts.
 */
#include "imaging/sprites/ColoringTextsEditing.h"

#include "engine/scene/App.h"
#include "engine/text/Text.h"

namespace Ruridid {

void ColoringTextEditing::SetText(std::string text) {
    Object().Get<Text>().SetText(std::move(text));
}

void ColoringTextEditing::RefreshBackground() {
    if (!_background || !_background->image)
        return;
    const Picture& picture = *_background->image;
    // Dividing by the pixels per unit brings the border into the text's units: 40 pixels at a
    // scale of 0.25 and 100 pixels per unit add 0.1.
    _background->size = Object().Get<Text>().RenderedSize() +
                        Vec2(picture.Border()) * Vec2(_borderScaleX, _borderScaleY) / picture.PixelsPerUnit();
}

// Posts itself again after each run until the component is gone. A second call would start a
// second chain.
void ColoringTextEditing::KeepRefreshing() {
    RefreshBackground();
    App::Current().Post([self = Ref(this)] {
        if (self)
            self->KeepRefreshing();
    });
}

// An index outside the list, such as -1, gives the default text.
const std::string& ColoringTextsEditing::GetTextForAspect() const {
    return _aspectIndex >= 0 && _aspectIndex < std::ssize(_aspectTexts) ? _aspectTexts[size_t(_aspectIndex)]
                                                                        : _defaultText;
}

void ColoringTextsEditing::LoadImages() {
    if (!_config || !_outline)
        return;
    // Checked before anything is changed, so this failure leaves the earlier outline and image in
    // place.
    if (!_config->Coloring())
        throw ContentError("The colouring picture '" + _config->Name() + "' has no image");
    _outline->SetRLETexture(_config->Outline());
    _coloringImage.emplace(_config->Coloring()->bytes);
}

} // namespace Ruridid
