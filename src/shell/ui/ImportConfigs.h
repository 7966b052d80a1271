#pragma once

#include "engine/scene/Config.h"

namespace Ruridid {

/// Settings for the authoring step that imports sprite pictures.
class TovuSpritesImportConfig : public Config {
public:
    std::string defaultName;

private:
    bool _fileNamesTransliteration = true;
    std::string _importFolder = "SdfSprites", _importSearchPattern = "*.png", _postFix = ".png";

    BOOST_DESCRIBE_CLASS(TovuSpritesImportConfig, (Config), (defaultName), (),
                         (_fileNamesTransliteration, _importFolder, _importSearchPattern, _postFix))
};

/// In pixels.
struct BookPageSize {
    int x = 0, y = 0;
};
BOOST_DESCRIBE_STRUCT(BookPageSize, (), (x, y))

/// Settings for the authoring step that imports the pages of illustrated audio books.
class BooksImportConfig : public Config {
    BookPageSize _leftPageSize{734, 1024}, _rightPageSize{367, 512};
    int _leftPageCompression = 50, _rightPageCompression = 50;
    std::string _leftPagePostFix = "_L.bytes", _rightPagePostFix = "_R.bytes";
    bool _blurRightPage = true;
    std::string _importFolder = "Imports/Rewards/AudioBooksFull", _importSearchPattern = "*.png";

    BOOST_DESCRIBE_CLASS(BooksImportConfig, (Config), (), (),
                         (_leftPageSize, _leftPageCompression, _rightPageSize, _rightPageCompression, _leftPagePostFix,
                          _rightPagePostFix, _blurRightPage, _importFolder, _importSearchPattern))
};

} // namespace Ruridid
