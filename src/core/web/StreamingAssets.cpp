/*
 * Fetches bytes from a plain path, a file URL or a web address, and turns the text of files into
 * UTF-8. The presence of "://" decides between reading a path directly and treating the text as a
 * URL. For files, a leading byte-order mark then picks the decoder; text without one passes
 * through unchanged.
 */
#include "core/web/StreamingAssets.h"

#include "engine/base/Utf8.h"
#include "engine/platform/Files.h"

namespace Ruridid {
namespace {

using namespace std::string_view_literals;

struct WideEncoding {
    std::string_view mark;
    bool isBigEndian;
};

// A mark is one code unit long. The UTF-32 ones come first, since one of them begins like a UTF-16 mark.
constexpr WideEncoding kWideEncodings[] = {
    {"\xFF\xFE\0\0"sv, false}, {"\0\0\xFE\xFF"sv, true}, {"\xFF\xFE"sv, false}, {"\xFE\xFF"sv, true}};

std::string DecodeWide(std::string_view bytes, const WideEncoding& encoding) {
    const size_t width = encoding.mark.size();
    std::u32string characters;
    // Starts behind the mark, and drops an incomplete unit at the end.
    for (size_t at = width; at + width <= bytes.size(); at += width) {
        char32_t unit = 0;
        // Gathers the highest byte first in either order. The little-endian bytes 41 00 are read
        // as 00, then 41, giving 0x41.
        for (size_t i = 0; i < width; ++i)
            unit = unit << 8 | uint8_t(bytes[at + (encoding.isBigEndian ? i : width - 1 - i)]);
        // A low surrogate right after a high one completes a character beyond 16 bits: D83D and
        // DE00 give 0x10000 + (0x3D << 10 | 0x200) = 0x1F600.
        const bool endsPair =
            (unit & ~0x3FF) == 0xDC00 && !characters.empty() && (characters.back() & ~0x3FF) == 0xD800;
        if (endsPair)
            characters.back() = 0x10000 + ((characters.back() & 0x3FF) << 10 | (unit & 0x3FF));
        else
            characters += unit;
    }
    // This waits until the loop is done, since a high surrogate must stay in place until its
    // partner has had a chance to come. What is left is unpaired or out of range and cannot be
    // written as UTF-8.
    std::ranges::replace_if(characters, [](char32_t c) { return c > 0x10FFFF || (c & ~0x7FF) == 0xD800; }, U'\uFFFD');
    return Utf8::Encode(characters);
}

} // namespace

Promise<std::optional<std::string>> FetchStreamingAsset(std::string url) {
    constexpr std::string_view kFileScheme = "file://";
    if (url.find("://") == url.npos)
        co_return Files::Read(url);
    if (url.starts_with(kFileScheme)) {
        try {
            co_return Files::Read(url.substr(kFileScheme.size()));
        } catch (const IoError&) {
            co_return std::nullopt;
        }
    }
    const HttpResponse response = co_await SendHttpRequest({.url = url});
    co_return response.result == HttpResult::Success ? std::optional(response.body) : std::nullopt;
}

std::string StreamingAssetsTextLoader::GetResultFromFile(const std::string& contents) const {
    for (const WideEncoding& encoding : kWideEncodings)
        if (contents.starts_with(encoding.mark))
            return DecodeWide(contents, encoding);
    return contents.substr(contents.starts_with("\xEF\xBB\xBF") ? 3 : 0);
}

Promise<std::optional<std::string>> StreamingAssetsHelper::LoadText(std::string path) {
    // Load is a coroutine that uses its loader after waiting, so the loader is static and outlives
    // the promise.
    static const StreamingAssetsTextLoader loader;
    return loader.Load(std::move(path));
}

Promise<std::optional<std::vector<uint8_t>>> StreamingAssetsHelper::LoadBytes(std::string path) {
    static const StreamingAssetsBytesLoader loader;
    return loader.Load(std::move(path));
}

} // namespace Ruridid
