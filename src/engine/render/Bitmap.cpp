#include "engine/render/Bitmap.h"
#include "engine/render/ShrunkDecoding.h"

#include "engine/assets/Assets.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/platform/LoadedLibrary.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <memory>
// After <cstdio>, whose FILE it names.
#include <jpeglib.h>

namespace Ruridid {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// No picture of ours is wider or taller than this; a file that says it is has been damaged.
constexpr uint32_t kLargestSide = 1 << 15;

/// The picture library's functions, bound the first time that any is wanted: it reads JPEGs and writes files, while
/// the content's pictures are PNGs, which libpng reads. It brings a dozen libraries with it, which every start would
/// otherwise spend time loading.
struct PictureLibrary {
    decltype(&::IMG_isJPG) isJpeg;
    decltype(&::IMG_LoadJPG_RW) loadJpeg;
    decltype(&::IMG_SavePNG_RW) savePng;
    decltype(&::IMG_SaveJPG_RW) saveJpeg;
};

/// The name under which the system keeps the library's present version.
constexpr const char* kPictureLibrary = "libSDL2_image-2.0.so.0";

PictureLibrary BindPictureLibrary() {
    LoadedLibrary library(kPictureLibrary, "The picture library");
    const auto find = [&](auto& function, const char* name) { library.Find(function, name); };
    PictureLibrary bound{};
    decltype(&::IMG_Init) init = nullptr;
    find(init, "IMG_Init");
    find(bound.isJpeg, "IMG_isJPG");
    find(bound.loadJpeg, "IMG_LoadJPG_RW");
    find(bound.savePng, "IMG_SavePNG_RW");
    find(bound.saveJpeg, "IMG_SaveJPG_RW");
    // The codecs load themselves on first use, which must not happen on two threads at once.
    init(IMG_INIT_PNG | IMG_INIT_JPG);
    return bound;
}

/// Loads the library on the first call, once for all threads. Throws InvalidOperationError when it is missing or
/// lacks a function, and tries again at the next call.
const PictureLibrary& Pictures() {
    static const PictureLibrary bound = BindPictureLibrary();
    return bound;
}

/// The JPEG library's functions for reading a file a row at a time, bound the first time that one is read so. The
/// picture library reads JPEGs through it too, but only whole, beside a second copy of every pixel.
struct JpegLibrary {
    decltype(&::jpeg_std_error) standardErrors;
    decltype(&::jpeg_CreateDecompress) create;
    decltype(&::jpeg_mem_src) readFrom;
    decltype(&::jpeg_read_header) readHeader;
    decltype(&::jpeg_start_decompress) start;
    decltype(&::jpeg_read_scanlines) readRows;
    decltype(&::jpeg_destroy_decompress) destroy;
};

/// The name of the version whose interface the header describes.
constexpr const char* kJpegLibrary = "libjpeg.so.62";

JpegLibrary BindJpegLibrary() {
    LoadedLibrary library(kJpegLibrary, "The JPEG library");
    JpegLibrary bound{};
    library.Find(bound.standardErrors, "jpeg_std_error");
    library.Find(bound.create, "jpeg_CreateDecompress");
    library.Find(bound.readFrom, "jpeg_mem_src");
    library.Find(bound.readHeader, "jpeg_read_header");
    library.Find(bound.start, "jpeg_start_decompress");
    library.Find(bound.readRows, "jpeg_read_scanlines");
    library.Find(bound.destroy, "jpeg_destroy_decompress");
    return bound;
}

/// Null when the library is missing or lacks a function; then it is tried again at the next call.
const JpegLibrary* Jpegs() {
    try {
        static const JpegLibrary bound = BindJpegLibrary();
        return &bound;
    } catch (const InvalidOperationError&) {
        return nullptr;
    }
}

ContentError Broken(std::string_view name, std::string_view reason) {
    return ContentError(Format("The picture {0} cannot be read: {1}", name, reason));
}

/// A PNG decodes straight into the bitmap's rows, bottom row first, in whatever kind of pixels it holds. Going through
/// an SDL surface would hold a second copy of every pixel while it is copied across, and the pictures that decode at
/// once would set the app's peak of memory.
Bitmap ReadPng(std::span<const uint8_t> bytes, std::string_view name) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const std::unique_ptr<png_image, decltype(&png_image_free)> freed(&image, png_image_free);
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        throw Broken(name, image.message);
    image.format = PNG_FORMAT_RGBA;
    if (image.width > kLargestSide || image.height > kLargestSide)
        throw Broken(name, Format("it is {0}x{1} pixels", image.width, image.height));
    Bitmap bitmap = Bitmap::Unfilled({int(image.width), int(image.height)});
    // A negative stride lays the rows out from the bottom up, as a bitmap keeps them.
    if (!png_image_finish_read(&image, nullptr, bitmap.Bytes().data(), -png_int_32(PNG_IMAGE_ROW_STRIDE(image)),
                               nullptr))
        throw Broken(name, image.message);
    return bitmap;
}

Bitmap Read(SDL_RWops* source, std::string_view name) {
    const auto broken = [&](std::string_view reason) {
        const ContentError error = Broken(name, reason);
        // SDL keeps its last error for each thread, and frees it by itself only for threads of its own.
        SDL_TLSCleanup();
        return error;
    };
    if (!source)
        throw broken(SDL_GetError());
    const PictureLibrary* library = nullptr;
    try {
        library = &Pictures();
    } catch (const InvalidOperationError& error) {
        SDL_RWclose(source);
        throw broken(error.what());
    }
    const bool isJpeg = library->isJpeg(source);
    Surface surface(isJpeg ? library->loadJpeg(source) : nullptr, SDL_FreeSurface);
    SDL_RWclose(source);
    if (!isJpeg)
        throw broken("it is neither a PNG nor a JPEG");
    // A JPEG comes as three bytes a pixel, which are spread into the bitmap's rows as they are copied, rather than
    // through a converted copy of the whole picture.
    const bool threeBytes = surface && surface->format->format == SDL_PIXELFORMAT_RGB24;
    if (surface && !threeBytes && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        throw broken(SDL_GetError());

    Bitmap bitmap = Bitmap::Unfilled({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        const std::span<uint8_t> row = bitmap.Row(surface->h - 1 - y);
        const uint8_t* source = static_cast<uint8_t*>(surface->pixels) + ptrdiff_t(y) * surface->pitch;
        if (!threeBytes) {
            std::memcpy(row.data(), source, row.size());
            continue;
        }
        for (size_t x = 0; x < size_t(surface->w); ++x) {
            std::memcpy(&row[x * 4], source + x * 3, 3);
            row[x * 4 + 3] = 255;
        }
    }
    return bitmap;
}

Surface ToSurface(const Bitmap& bitmap) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.Width(), bitmap.Height(), 32, SDL_PIXELFORMAT_RGBA32),
                    SDL_FreeSurface);
    if (!surface)
        throw InvalidOperationError(Format("A picture cannot be encoded: {0}", SDL_GetError()));
    for (int y = 0; y < surface->h; ++y) {
        const std::span<const uint8_t> row = bitmap.Row(surface->h - 1 - y);
        uint8_t* target = static_cast<uint8_t*>(surface->pixels) + ptrdiff_t(y) * surface->pitch;
        if (bitmap.GetFormat() == PixelFormat::Rgba) {
            std::memcpy(target, row.data(), row.size());
            continue;
        }
        std::memset(target, 255, row.size() * 4);
        for (size_t x = 0; x < row.size(); ++x)
            target[x * 4 + 3] = row[x];
    }
    return surface;
}

template <class Save>
std::vector<uint8_t> Encode(const Bitmap& bitmap, Save save) {
    std::vector<uint8_t> bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        auto& written = *static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const uint8_t*>(data);
        written.insert(written.end(), first, first + size * count);
        return count;
    };
    sink.seek = [](SDL_RWops* self, Sint64, int) {
        return Sint64(static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    if (save(ToSurface(bitmap).get(), &sink) != 0)
        throw InvalidOperationError(Format("A picture cannot be encoded: {0}", SDL_GetError()));
    return bytes;
}

/// The source pixels that one shrunk pixel covers, with shares that add up to one.
struct Footprint {
    int first = 0;
    std::vector<float> shares;
};

std::vector<Footprint> Footprints(int from, int to) {
    std::vector<Footprint> footprints(to);
    for (int64_t i = 0; i < to; ++i) {
        const int64_t begin = i * from, end = begin + from;
        const auto shareUpTo = [&](int64_t at) { return double(std::clamp(at, begin, end) - begin) / double(from); };
        footprints[i].first = int(begin / to);
        for (int64_t source = begin / to; source * to < end; ++source)
            footprints[i].shares.push_back(float(shareUpTo((source + 1) * to) - shareUpTo(source * to)));
    }
    return footprints;
}

// The loops over every pixel run without sanitizer checks, which would make each screenshot take seconds.

__attribute__((no_sanitize("address", "undefined"))) void SetRow(float* __restrict sums, const uint8_t* __restrict row,
                                                                 size_t count, float share) {
    for (size_t i = 0; i < count; ++i)
        sums[i] = float(row[i]) * share;
}

__attribute__((no_sanitize("address", "undefined"))) void AddRow(float* __restrict sums, const uint8_t* __restrict row,
                                                                 size_t count, float share) {
    for (size_t i = 0; i < count; ++i)
        sums[i] += float(row[i]) * share;
}

/// Sums the rows that one row of a shrunk picture stands for, each by its share. The first is set rather than added to
/// zeros, which gives the same bits and spares clearing the sums for every row.
template <typename RowAt>
void AddRows(std::span<float> sums, int first, const std::vector<float>& shares, const RowAt& rowAt) {
    if (shares.empty()) {
        std::ranges::fill(sums, 0.f);
        return;
    }
    SetRow(sums.data(), rowAt(first), sums.size(), shares.front());
    for (size_t i = 1; i < shares.size(); ++i)
        AddRow(sums.data(), rowAt(first + int(i)), sums.size(), shares[i]);
}

/// One row of the shrunk picture from the sums of its source rows, each pixel from the columns that it covers.
template <size_t kChannels>
__attribute__((no_sanitize("address", "undefined"))) void
AverageRow(uint8_t* __restrict target, const float* __restrict sums, const std::vector<Footprint>& columns) {
    for (const Footprint& column : columns) {
        std::array<float, kChannels> totals;
        totals.fill(0.5f);
        const float* sum = sums + size_t(column.first) * kChannels;
        for (const float share : column.shares) {
            for (size_t channel = 0; channel < kChannels; ++channel)
                totals[channel] += sum[channel] * share;
            sum += kChannels;
        }
        for (size_t channel = 0; channel < kChannels; ++channel)
            target[channel] = uint8_t(std::min(totals[channel], 255.f));
        target += kChannels;
    }
}

/// One row of a picture exactly half as large: each byte is the rounded mean of the four below it, as the area
/// average gives, at a fraction of its cost. Every mipmap level is made this way.
__attribute__((no_sanitize("address", "undefined"))) void HalveRows(uint8_t* __restrict target,
                                                                    const uint8_t* __restrict upper,
                                                                    const uint8_t* __restrict lower, int width,
                                                                    size_t channels) {
    for (int x = 0; x < width; ++x, upper += channels, lower += channels)
        for (size_t channel = 0; channel < channels; ++channel, ++target, ++upper, ++lower)
            *target = uint8_t((upper[0] + upper[channels] + lower[0] + lower[channels] + 2) >> 2);
}

__attribute__((no_sanitize("address", "undefined"))) void Premultiply(uint8_t* pixel, const uint8_t* end) {
    for (; pixel != end; pixel += 4)
        if (pixel[3] != 255)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = uint8_t((pixel[channel] * pixel[3] + 127) / 255);
}

/// Reads a plain PNG's rows, top row first, each straight after its predecessor into `row` (of width * 4 bytes), and
/// hands each to `take` with its number from the bottom. False when the file is of another kind, and then it has
/// read no row; `error` tells a broken file. Kept free of C++ objects, since the library leaves by a long jump.
bool ReadPlainRows(std::span<const uint8_t> bytes, uint8_t* row, Vec2i size, void (*take)(void*, int), void* context,
                   const char*& error) {
    struct Source {
        std::span<const uint8_t> bytes;
        size_t at = 0;
    } source{bytes};
    png_structp png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, &error,
        [](png_structp png, png_const_charp message) {
            *static_cast<const char**>(png_get_error_ptr(png)) = message;
            png_longjmp(png, 1);
        },
        [](png_structp, png_const_charp) {});
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "out of memory";
        return true;
    }
    // Set once the rows are known to be plain; read only after the jump, so kept where the jump cannot undo it.
    volatile bool plain = false;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return plain;
    }
    png_set_read_fn(png, &source, [](png_structp png, png_bytep data, size_t length) {
        auto& from = *static_cast<Source*>(png_get_io_ptr(png));
        if (length > from.bytes.size() - from.at)
            png_error(png, "it ends too soon");
        std::memcpy(data, from.bytes.data() + from.at, length);
        from.at += length;
    });
    png_read_info(png, info);
    const int type = png_get_color_type(png, info);
    const bool chunks = png_get_valid(png, info,
                                      PNG_INFO_tRNS | PNG_INFO_gAMA | PNG_INFO_sRGB | PNG_INFO_iCCP | PNG_INFO_cHRM |
                                          PNG_INFO_sBIT) != 0;
    if (png_get_bit_depth(png, info) != 8 || (type != PNG_COLOR_TYPE_RGB && type != PNG_COLOR_TYPE_RGB_ALPHA) ||
        png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || chunks ||
        Vec2i(int(png_get_image_width(png, info)), int(png_get_image_height(png, info))) != size) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    plain = true;
    if (type == PNG_COLOR_TYPE_RGB)
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    for (int y = size.y; y-- > 0;) {
        png_read_row(png, row, nullptr);
        take(context, y);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    error = nullptr;
    return true;
}

/// What the JPEG library is given to report with: a failure jumps back to where the reading began, with its message.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

/// Reads a JPEG of three colour channels as ReadPlainRows reads a PNG, each row made opaque RGBA in `row`: the same
/// pixels as the picture library gives for it, since it asks the JPEG library for them in the same way. False when
/// the file is of another kind or of another size, or the library is missing. Kept free of C++ objects, since the
/// library leaves by a long jump.
bool ReadJpegRows(std::span<const uint8_t> bytes, uint8_t* row, Vec2i size, void (*take)(void*, int), void* context,
                  JpegErrors& errors, const char*& error) {
    const JpegLibrary* jpeg = Jpegs();
    if (!jpeg)
        return false;
    jpeg_decompress_struct reading{};
    reading.err = jpeg->standardErrors(&errors.manager);
    errors.manager.error_exit = [](j_common_ptr common) {
        auto& errors = *reinterpret_cast<JpegErrors*>(common->err);
        errors.manager.format_message(common, errors.message);
        std::longjmp(errors.back, 1);
    };
    // Warnings, such as of a file that ends too soon and is filled out with grey, are not printed.
    errors.manager.output_message = [](j_common_ptr) {};
    volatile bool plain = false;
    if (setjmp(errors.back)) {
        jpeg->destroy(&reading);
        error = errors.message;
        return plain;
    }
    jpeg->create(&reading, JPEG_LIB_VERSION, sizeof reading);
    jpeg->readFrom(&reading, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg->readHeader(&reading, TRUE);
    if (reading.num_components != 3 || reading.image_width != JDIMENSION(size.x) ||
        reading.image_height != JDIMENSION(size.y)) {
        jpeg->destroy(&reading);
        return false;
    }
    plain = true;
    reading.out_color_space = JCS_RGB;
    reading.quantize_colors = FALSE;
    jpeg->start(&reading);
    for (int y = size.y; y-- > 0;) {
        JSAMPROW rows[] = {row};
        jpeg->readRows(&reading, rows, 1);
        // Spread from the right, where the three bytes of a pixel never lie ahead of the four that they become.
        for (int x = size.x; x-- > 0;) {
            row[x * 4 + 3] = 255;
            row[x * 4 + 2] = row[x * 3 + 2];
            row[x * 4 + 1] = row[x * 3 + 1];
            row[x * 4] = row[x * 3];
        }
        take(context, y);
    }
    jpeg->destroy(&reading);
    error = nullptr;
    return true;
}

} // namespace

std::optional<Bitmap> DecodeShrunkPremultiplied(std::span<const uint8_t> bytes, std::string_view name, Vec2i size) {
    const std::optional<Vec2i> whole = Bitmap::SizeOf(bytes);
    if (!whole)
        return std::nullopt;
    const bool png = png_sig_cmp(bytes.data(), 0, std::min<size_t>(bytes.size(), 8)) == 0;
    size = glm::clamp(size, Vec2i(1), *whole);
    const bool halves = size * 2 == *whole;
    const std::vector<Footprint> columns = Footprints(whole->x, size.x), rows = Footprints(whole->y, size.y);
    // The last rows read, as many as a shrunk row stands for, kept by their number from the bottom.
    size_t kept = 2;
    for (const Footprint& footprint : rows)
        kept = std::max(kept, footprint.shares.size());
    const size_t rowBytes = size_t(whole->x) * 4;
    struct Reading {
        Bitmap result;
        std::vector<uint8_t> rows, row;
        std::vector<float> sums;
        size_t kept, rowBytes;
        int next;
        bool halves;
        const std::vector<Footprint>&columns, &sources;

        uint8_t* Kept(int y) { return rows.data() + size_t(y) % kept * rowBytes; }
        // Each shrunk row is made as soon as its lowest row is read, from its rows in the order in which Shrunk adds
        // them, so that it comes out the same to the bit.
        void Take(int y) {
            Premultiply(row.data(), row.data() + rowBytes);
            std::memcpy(Kept(y), row.data(), rowBytes);
            for (; next >= 0 && (halves ? 2 * next : sources[size_t(next)].first) >= y; --next) {
                uint8_t* target = result.Row(next).data();
                if (halves) {
                    HalveRows(target, Kept(2 * next), Kept(2 * next + 1), result.Width(), 4);
                    continue;
                }
                AddRows(sums, sources[size_t(next)].first, sources[size_t(next)].shares,
                        [this](int row) -> const uint8_t* { return Kept(row); });
                AverageRow<4>(target, sums.data(), columns);
            }
        }
    } reading{Bitmap::Unfilled(size),
              std::vector<uint8_t>(kept * rowBytes),
              std::vector<uint8_t>(rowBytes),
              std::vector<float>(rowBytes),
              kept,
              rowBytes,
              size.y - 1,
              halves,
              columns,
              rows};
    const char* error = nullptr;
    const auto take = [](void* context, int y) { static_cast<Reading*>(context)->Take(y); };
    JpegErrors jpegErrors{};
    if (png ? !ReadPlainRows(bytes, reading.row.data(), *whole, take, &reading, error)
            : !ReadJpegRows(bytes, reading.row.data(), *whole, take, &reading, jpegErrors, error))
        return std::nullopt;
    if (error)
        throw Broken(name, error);
    return std::move(reading.result);
}

Color32 Color32::From(const Color& color) {
    const auto byte = [](float value) { return uint8_t(value > 0 ? std::min(value, 1.f) * 255 + 0.5f : 0); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap::Bitmap(int width, int height, PixelFormat format) : Bitmap(Unfilled({width, height}, format)) {
    std::ranges::fill(_bytes, 0);
}

Bitmap Bitmap::Unfilled(Vec2i size, PixelFormat format) {
    if (size.x < 0 || size.y < 0)
        throw ArgumentOutOfRangeError(Format("A bitmap cannot be {0}x{1}", size.x, size.y));
    Bitmap bitmap;
    bitmap._size = size;
    bitmap._format = format;
    bitmap._bytes.resize(bitmap.RowBytes() * size_t(size.y));
    return bitmap;
}

Bitmap Bitmap::Decode(std::span<const uint8_t> bytes, std::string_view name) {
    if (bytes.empty())
        throw Broken(name, "it is empty");
    if (png_sig_cmp(bytes.data(), 0, std::min<size_t>(bytes.size(), 8)) == 0)
        return ReadPng(bytes, name);
    return Read(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), name);
}

std::optional<Vec2i> Bitmap::SizeOf(std::span<const uint8_t> bytes) {
    const auto number = [&](size_t at, size_t length) {
        uint32_t value = 0;
        for (size_t i = 0; i < length; ++i)
            value = value << 8 | bytes[at + i];
        return value;
    };
    const auto sensible = [](uint32_t width, uint32_t height) -> std::optional<Vec2i> {
        if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide)
            return std::nullopt;
        return Vec2i(int(width), int(height));
    };
    constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() >= 24 && std::ranges::equal(bytes.first(8), kPngSignature))
        return sensible(number(16, 4), number(20, 4));
    if (bytes.size() < 4 || number(0, 2) != 0xFFD8)
        return std::nullopt;
    // A JPEG is a chain of marked segments; the frame header gives the size.
    for (size_t at = 2; at + 9 <= bytes.size();) {
        if (bytes[at] != 0xFF)
            return std::nullopt;
        const uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame)
            return sensible(number(at + 7, 2), number(at + 5, 2));
        if (marker == 0xD9 || marker == 0xDA)
            return std::nullopt;
        at += 2 + number(at + 2, 2);
    }
    return std::nullopt;
}

Bitmap Bitmap::Load(const AssetFile& file) {
    const std::string bytes = file.Read();
    return Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, file.address);
}

std::vector<uint8_t> Bitmap::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* sink) { return Pictures().savePng(surface, sink, 0); });
}

std::vector<uint8_t> Bitmap::EncodeJpeg(int quality) const {
    return Encode(*this, [&](SDL_Surface* surface, SDL_RWops* sink) {
        return Pictures().saveJpeg(surface, sink, 0, std::clamp(quality, 1, 100));
    });
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const std::vector<uint8_t> bytes = EncodePng();
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream stream(file, std::ios::binary);
    if (!stream.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size())).flush())
        throw InvalidOperationError(Format("The picture {0} cannot be written", file.native()));
}

size_t Bitmap::Offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= _size.x || y >= _size.y)
        throw ArgumentOutOfRangeError(Format("Pixel {0}, {1} is outside a {2}x{3} bitmap", x, y, _size.x, _size.y));
    return size_t(y) * RowBytes() + size_t(x) * size_t(_format);
}

Color32 Bitmap::Get(int x, int y) const {
    const uint8_t* pixel = &_bytes[Offset(x, y)];
    if (_format == PixelFormat::Alpha)
        return {255, 255, 255, *pixel};
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Bitmap::Set(int x, int y, Color32 color) {
    if (_format == PixelFormat::Alpha)
        _bytes[Offset(x, y)] = color.a;
    else
        std::memcpy(&_bytes[Offset(x, y)], &color, sizeof color);
}

void Bitmap::PremultiplyAlpha() {
    if (_format == PixelFormat::Rgba)
        Premultiply(_bytes.data(), _bytes.data() + _bytes.size());
}

std::optional<Bitmap> Bitmap::AlphaOfWhite() const {
    if (_format != PixelFormat::Rgba)
        return std::nullopt;
    for (size_t i = 0; i < _bytes.size(); i += 4)
        if (_bytes[i] != _bytes[i + 3] || _bytes[i + 1] != _bytes[i + 3] || _bytes[i + 2] != _bytes[i + 3])
            return std::nullopt;
    Bitmap alpha = Unfilled(_size, PixelFormat::Alpha);
    for (size_t i = 0; i < alpha._bytes.size(); ++i)
        alpha._bytes[i] = _bytes[i * 4 + 3];
    return alpha;
}

Bitmap Bitmap::Shrunk(Vec2i size) const {
    size = glm::clamp(size, Vec2i(1), _size);
    Bitmap result = Unfilled(size, _format);
    const auto channels = size_t(_format);
    if (size * 2 == _size) {
        for (int y = 0; y < size.y; ++y)
            HalveRows(result.Row(y).data(), Row(2 * y).data(), Row(2 * y + 1).data(), size.x, channels);
        return result;
    }
    const std::vector<Footprint> columns = Footprints(_size.x, size.x), rows = Footprints(_size.y, size.y);
    std::vector<float> sums(RowBytes());
    for (int y = 0; y < size.y; ++y) {
        AddRows(sums, rows[size_t(y)].first, rows[size_t(y)].shares, [this](int row) { return Row(row).data(); });
        if (_format == PixelFormat::Rgba)
            AverageRow<4>(result.Row(y).data(), sums.data(), columns);
        else
            AverageRow<1>(result.Row(y).data(), sums.data(), columns);
    }
    return result;
}

} // namespace Ruridid
