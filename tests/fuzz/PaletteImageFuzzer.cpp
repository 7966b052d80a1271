#include "imaging/pixels/RGBAPaletteImage.h"

#include <cstdlib>
#include <random>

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

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

/// Chance alone seldom makes a sound header, so now and then a mutation starts afresh from a small, sound file.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    std::minstd_rand random(seed);
    if (random() % 16 == 0) {
        RGBAPaletteImage image(int(1 + random() % 20), int(1 + random() % 4), std::vector<RGBAColor>(4));
        for (uint8_t& pixel : image.Cells())
            pixel = uint8_t(random() % 3 == 0 ? random() % 4 : 0);
        const std::vector<uint8_t> file = image.EncodeToRLE(RLEFormat(random() % 6));
        size = std::min(file.size(), maxSize);
        std::copy_n(file.begin(), size, data);
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
