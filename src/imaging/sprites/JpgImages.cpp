#include "imaging/sprites/JpgImages.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/scene/App.h"

namespace Ruridid {
namespace {

/// The picture is decoded on a worker once something draws it; only its header is read now, for its size. Given the
/// size at which it is shown, in design pixels, it is decoded no larger than that until it is shown larger. Announced,
/// it is decoded ahead, as soon as it is loaded.
std::shared_ptr<Texture> DecodeOrLog(const BytesAsset* asset, const Component& owner, Vec2 shown = {},
                                     bool announced = true) {
    if (!asset) {
        Log::Error("{0} has no picture", owner.Describe());
        return nullptr;
    }
    const std::span bytes(reinterpret_cast<const uint8_t*>(asset->bytes.data()), asset->bytes.size());
    const std::optional<Vec2i> size = Bitmap::SizeOf(bytes);
    if (!size) {
        Log::Error("The picture of {0} cannot be read: it is no PNG or JPEG", owner.Describe());
        return nullptr;
    }
    AssetFile file{.address = "the picture of " + owner.Describe(),
                   .bytes = std::make_shared<const std::string>(asset->bytes)};
    const bool fits = shown.x >= 1 && shown.y >= 1 && shown.x < float(size->x) && shown.y < float(size->y);
    auto texture = std::make_shared<Texture>(file, fits ? Vec2i(glm::ceil(shown)) : *size);
    if (announced)
        App::Current().Get<PictureLoads>().loaded(*texture);
    return texture;
}

} // namespace

const std::string& TovuUIJpgImageOptions::TexturePropertyId() {
    if (!_texturePropertyId)
        _texturePropertyId = _texturePropertyName;
    return *_texturePropertyId;
}

void TovuUIJpgImage::ReloadTexture() {
    _texture = nullptr;
    _isBroken = false;
    if (_materialInstance)
        _materialInstance->SetTexture(Options().TexturePropertyId(), nullptr);
    if (Options().JpgTexture())
        RenderingMaterial().SetTexture(Options().TexturePropertyId(), GetTexture());
}

bool TovuUIJpgImage::IsShown() const {
    return _lastDrawnFrame && *_lastDrawnFrame + 1 >= Time::Frame();
}

const std::shared_ptr<Texture>& TovuUIJpgImage::GetTexture() {
    if (!_texture && !_isBroken && Options().JpgTexture()) {
        // A page that is not shown, such as the closed contents of a book whose cover is up, waits to be drawn: decoded
        // ahead, its picture would be held though nobody sees it.
        _announced = IsShown();
        _texture = DecodeOrLog(Options().JpgTexture().get(), *this, LocalRect().Size(), _announced);
        _isBroken = !_texture;
    }
    return _texture;
}

TovuUIJpgImageOptions& TovuUIJpgImage::Options() {
    if (!_options)
        _options = &Object().Get<TovuUIJpgImageOptions>();
    return *_options;
}

Material& TovuUIJpgImage::RenderingMaterial() {
    if (!_materialInstance) {
        _materialInstance =
            material ? std::make_shared<Material>(*material) : std::make_shared<Material>(Shader::Find("cut-out"));
        _materialInstance->SetTexture(Options().TexturePropertyId(), GetTexture());
    }
    return *_materialInstance;
}

void TovuUIJpgImage::Draw(DrawList& list) {
    _lastDrawnFrame = Time::Frame();
    if (!_materialInstance || !_materialInstance->GetTexture(Options().TexturePropertyId()))
        return;
    if (_texture && !std::exchange(_announced, true))
        App::Current().Get<PictureLoads>().loaded(*_texture);
    list.SetMaterial(_materialInstance.get());
    if (image)
        Image::Draw(list);
    else
        list.AddQuad(LocalRect(), {{0, 0}, {1, 1}});
}

void TovuUIJpgImage::OnDestroy() {
    _texture = nullptr;
    _materialInstance = nullptr;
}

void TovuSpriteJpg::Show() {
    _spriteRenderer = &Object().Get<Sprite>();
    _spriteRenderer->image = nullptr;
    if (auto texture = DecodeOrLog(_jpgTexture.get(), *this))
        _spriteRenderer->image =
            std::make_shared<Picture>(std::move(texture), std::nullopt, Vec2(0.5f), _pixelsPerUnit);
}

void TovuSpriteJpg::OnDestroy() {
    if (_spriteRenderer)
        _spriteRenderer->image = nullptr;
}

void TovuSpriteAdditionalJpgTexture::OnCreate() {
    _spriteRenderer = &Object().Get<Sprite>();
    _texture = DecodeOrLog(_jpgTexture.get(), *this);
    if (!_texture)
        _spriteRenderer->SetEnabled(false);
}

void TovuSpriteAdditionalJpgTexture::OnBeforeRender() {
    if (_spriteRenderer)
        _spriteRenderer->OwnMaterial().SetTexture(_texturePropertyName, _texture);
}

void TovuSpriteAdditionalJpgTexture::OnDestroy() {
    _texture = nullptr;
    OnBeforeRender();
}

} // namespace Ruridid
