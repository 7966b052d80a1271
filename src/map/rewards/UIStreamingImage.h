#pragma once

#include "map/visibility/StreamedPicture.h"

namespace Ruridid {

/// The preview of a reward or a book in a long list.
class UIStreamingImage : public StreamedPicture {
public:
    UIStreamingImage() {
        _groupName = "StickersPreviews";
        _lowGroupName = "StickersPreviewsLow";
    }

    BOOST_DESCRIBE_CLASS(UIStreamingImage, (StreamedPicture), (), (), ())
};

} // namespace Ruridid
