#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Config.h"
#include "imaging/pixels/TovuSdfGenerator.h"

namespace Ruridid {

/// A sprite's picture and its distance field, which has the same pivot and a margin all round.
class TovuSdfSpriteConfig : public Config {
public:
    const std::shared_ptr<Picture>& GetSprite() const { return _sprite; }
    const std::shared_ptr<Picture>& SdfSprite() const { return _sdfSprite; }

private:
    std::shared_ptr<Picture> _sprite, _sdfSprite;

    BOOST_DESCRIBE_CLASS(TovuSdfSpriteConfig, (Config), (), (), (_sprite, _sdfSprite))
};

/// The pairs of one place or tale, as the content build makes them.
class TovuSdfFolderConfig : public Config {
public:
    const std::vector<Ref<TovuSdfSpriteConfig>>& SdfSprites() const { return _sdfSprites; }

private:
    std::vector<Ref<TovuSdfSpriteConfig>> _sdfSprites;

    BOOST_DESCRIBE_CLASS(TovuSdfFolderConfig, (Config), (), (), (_sdfSprites))
};

/// A step that prepares a picture for its distance field.
class TovuSdfPreProcessorConfig : public Config {
public:
    virtual RGBAImage Process(const RGBAImage& image) const = 0;

protected:
    float _alphaCutoff = 0.9f;

    BOOST_DESCRIBE_CLASS(TovuSdfPreProcessorConfig, (Config), (), (_alphaCutoff), ())
};

/// See WithSolidAlpha.
class TovuSdfSolidAlpha : public TovuSdfPreProcessorConfig {
public:
    RGBAImage Process(const RGBAImage& image) const override { return WithSolidAlpha(image, _alphaCutoff); }

    BOOST_DESCRIBE_CLASS(TovuSdfSolidAlpha, (TovuSdfPreProcessorConfig), (), (), ())
};

/// See WithFilledTransparency.
class TovuFillTransparentColor : public TovuSdfPreProcessorConfig {
public:
    RGBAImage Process(const RGBAImage& image) const override { return WithFilledTransparency(image, _alphaCutoff); }

    BOOST_DESCRIBE_CLASS(TovuFillTransparentColor, (TovuSdfPreProcessorConfig), (), (), ())
};

/// Leaves the picture as it is.
class TovuAntiAliasingTransparentColor : public TovuSdfPreProcessorConfig {
public:
    RGBAImage Process(const RGBAImage& image) const override { return image; }

    BOOST_DESCRIBE_CLASS(TovuAntiAliasingTransparentColor, (TovuSdfPreProcessorConfig), (), (), ())
};

/// Trims the picture and gives it a margin of transparent white for the field to spread into.
class TovuSdfExpand : public TovuSdfPreProcessorConfig {
public:
    int ExpandSize() const { return _expandSize; }

    RGBAImage Process(const RGBAImage& image, ContentBounds& bounds) const {
        return image.SetTransparentPaddings(_expandSize, _alphaCutoff, {1, 1, 1, 0}, _crop, bounds);
    }
    RGBAImage Process(const RGBAImage& image) const override {
        ContentBounds bounds;
        return Process(image, bounds);
    }

private:
    int _expandSize = 32;
    bool _crop = true;

    BOOST_DESCRIBE_CLASS(TovuSdfExpand, (TovuSdfPreProcessorConfig), (), (), (_expandSize, _crop))
};

/// What the settings of every distance-field import have in common. Distances are in pixels.
class TovuSdfSettings : public Config {
public:
    const std::vector<Ref<TovuSdfPreProcessorConfig>>& PreProcessors() const { return _preProcessors; }
    float InsideDistance() const { return _insideDistance; }
    float OutsideDistance() const { return _outsideDistance; }
    float PostProcessDistance() const { return _postProcessDistance; }
    const std::string& PostFix() const { return _postFix; }

private:
    std::vector<Ref<TovuSdfPreProcessorConfig>> _preProcessors;
    float _insideDistance = 32, _outsideDistance = 32, _postProcessDistance = 32;
    std::string _postFix = "Sdf.png";

    BOOST_DESCRIBE_CLASS(TovuSdfSettings, (Config), (), (),
                         (_preProcessors, _insideDistance, _outsideDistance, _postProcessDistance, _postFix))
};

/// The settings for importing one sprite's distance field.
class TovuSdfConfig : public TovuSdfSettings {
public:
    const Ref<TovuSdfExpand>& ExpandProcessor() const { return _expandProcessor; }

private:
    Ref<TovuSdfExpand> _expandProcessor;

    BOOST_DESCRIBE_CLASS(TovuSdfConfig, (TovuSdfSettings), (), (), (_expandProcessor))
};

/// The settings for importing a folder of them.
class TovuSdfCreationConfig : public TovuSdfSettings {
public:
    static constexpr std::string_view kDefaultName = "_SdfCreationConfig";

    const std::string& ImportFolder() const { return _importFolder; }
    const std::string& ImportSearchPattern() const { return _importSearchPattern; }

private:
    std::string _importFolder = "SdfSprites", _importSearchPattern = "*.png";

    BOOST_DESCRIBE_CLASS(TovuSdfCreationConfig, (TovuSdfSettings), (), (), (_importFolder, _importSearchPattern))
};

} // namespace Ruridid
