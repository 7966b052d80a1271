#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Config.h"
#include "imaging/pixels/AreaInfo.h"
#include "imaging/pixels/RGBAColor.h"

namespace Ruridid {

/// One colouring picture, as the content build makes it: a palette image in which each area has an index of its own,
/// its outline, a record for each index, and the colours that take no part in play.
class TovuColoringRLEConfig : public Config {
public:
    const std::shared_ptr<BytesAsset>& Coloring() const { return _coloring; }
    const std::shared_ptr<BytesAsset>& Outline() const { return _outline; }
    const std::vector<AreaInfo>& Areas() const { return _areas; }
    const std::vector<Color>& IgnoreColors() const { return _ignoreColors; }

    /// By value, premultiplied. A colour that is listed twice counts once.
    std::map<uint32_t, RGBAColor> GetIgnoreColorsMap() const;
    /// By id: the areas of an ignored colour, and those no wider or no higher than `minSize`. Throws ContentError when
    /// two of them have one id.
    std::map<int, const AreaInfo*> GetIgnoreAreasMap(Vec2i minSize) const;

private:
    std::shared_ptr<BytesAsset> _coloring, _outline;
    std::vector<AreaInfo> _areas;
    std::vector<Color> _ignoreColors;

    BOOST_DESCRIBE_CLASS(TovuColoringRLEConfig, (Config), (), (), (_coloring, _outline, _areas, _ignoreColors))
};

enum class TovuColoringDownSample { Default, X1, X2 };
BOOST_DESCRIBE_ENUM(TovuColoringDownSample, Default, X1, X2)

enum class TovuOutlineRLECompression { Default, RLEAdaptive2Bpp, RLEAdaptive4Bpp };
BOOST_DESCRIBE_ENUM(TovuOutlineRLECompression, Default, RLEAdaptive2Bpp, RLEAdaptive4Bpp)

/// Names a pipeline that imports such pictures.
class TovuColoringImportRLEPipeline : public Config {
    BOOST_DESCRIBE_CLASS(TovuColoringImportRLEPipeline, (Config), (), (), ())
};

/// Names an importer of such pictures.
class TovuColoringImporterRLE : public Config {
    BOOST_DESCRIBE_CLASS(TovuColoringImporterRLE, (Config), (), (), ())
};

} // namespace Ruridid
