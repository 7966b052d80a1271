#include "imaging/pixels/RGBAPaletteImage.h"

#include <cstdlib>

using namespace Ruridid;

/// Any bytes are either refused with a ContentError, or are an image that survives being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span bytes(data, size);
    std::optional<RGBAPaletteImage> image;
    try {
        image.emplace(bytes);
    } catch (const ContentError&) {
        return 0;
    }
    if (RGBAPaletteImage(image->EncodeToRLE(RLEFormat(BinaryReader(bytes).ReadInt32()))) != *image)
        std::abort();
    return 0;
}
