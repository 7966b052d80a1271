/*
 * Loads pictures by name and puts them on screen, falling back to the authored picture when a load
 * yields nothing. Each holder remembers the current name to avoid loading it twice, and saves the
 * authored picture before its first load. Loading ends in an updateAsset callback, not in SetImage
 * itself.
 */
#include "map/rewards/RewardPreviews.h"

#include "engine/render/Picture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "imaging/sprites/JpgImages.h"

namespace Ruridid {

void UIUnpackDialogPreview::SetImage(const std::string& imageName) {
    if (imageName == _imageName)
        return;
    // The outer optional tells "not saved yet" from a saved null picture. Saving has to happen
    // before the first load replaces the image.
    if (!_originSprite)
        _originSprite = _image->image;
    // This has to precede the next line, because Clear also empties _imageName.
    Clear();
    _imageName = imageName;
    _sprite.emplace(AddressBuilder::Build(_groupName, Format(_fileFormat, imageName)));
    // The callback is attached before LoadAsset, so that a result that comes at once is not
    // missed.
    _sprite->updateAsset +=
        Bind(this, [this](std::shared_ptr<Picture> sprite) { _image->image = sprite ? sprite : *_originSprite; });
    _sprite->LoadAsset();
}

void UIUnpackDialogPreview::Clear() {
    if (_sprite)
        _sprite->Release();
    _imageName.clear();
}

void UIBookJpgIllustrationPage::Validate() {
    Object().Get<TovuUIJpgImage>();
    Object().Get<TovuUIJpgImageOptions>();
}

void UIBookJpgIllustrationPage::SetImage(const std::string& imageName, const std::string& groupName) {
    if (imageName == _imageName)
        return;
    if (!_originJpegTexture)
        _originJpegTexture = Object().Get<TovuUIJpgImageOptions>().JpgTexture();
    _imageName = imageName;
    // The old page stays up until the new one has loaded, so that a turn does not flash.
    _jpgAssetReference.emplace(AddressBuilder::Build(groupName, Format(_fileFormat, imageName)));
    _jpgAssetReference->updateAsset += Bind(this, &UIBookJpgIllustrationPage::Refresh);
    _jpgAssetReference->LoadAsset();
}

void UIBookJpgIllustrationPage::Clear() {
    if (_jpgAssetReference)
        _jpgAssetReference->Release();
    _imageName.clear();
}

// Only SetImage attaches this callback, and it saves _originJpegTexture first, so the fallback is
// set by the time it is read.
void UIBookJpgIllustrationPage::Refresh(std::shared_ptr<BytesAsset> jpg) {
    Object().Get<TovuUIJpgImageOptions>().SetJpgTexture(jpg ? jpg : *_originJpegTexture);
    Object().Get<TovuUIJpgImage>().ReloadTexture();
}

void UIBookJpgIllustration::SetImage(const std::string& imageName) {
    // Each page builds the file name with its own _fileFormat, so one name can lead to two files.
    // The default turns "fox" into "fox_L.bytes".
    _leftPage->SetImage(imageName, _groupName);
    _rightPage->SetImage(imageName, _groupName);
}

void UIBookJpgIllustration::Clear() {
    _leftPage->Clear();
    _rightPage->Clear();
}

} // namespace Ruridid
