/*
 * Finds the pictures that a scene's data names and begins decoding them before a window asks for
 * them. PicturesOf walks the data and sorts by area, and Begin spends a fixed budget of pixels in
 * that order, building the requests that a cache would build. Start stores the results, and Take
 * hands one over when an equal request arrives. Begin touches no member of the service, which is
 * why it can run on another thread, while Start, Take and LetGo share the stored list without a
 * lock.
 */
#include "engine/render/EarlyDecodings.h"

#include "engine/assets/Workers.h"
#include "engine/base/Format.h"
#include "engine/render/Picture.h"
#include "engine/render/Window.h"

#include <unordered_set>

namespace Ruridid {
namespace {

/// Every context of OpenGL ES 3 takes textures this wide; how far a wider one would be cut is known only once the
/// context is open.
constexpr int kSureSide = 2048;
/// About four screens at 1280x720: what a scene's first frame may well show, and no more is decoded before it.
constexpr int64_t kMostPixels = 4 * 1280 * 720;

// Only the literal text "false" counts; a missing key leaves the map switched on.
bool IsOff(const Data& map) {
    for (const char* key : {"active", "enabled"})
        if (const Data* value = map.Find(key); value && value->IsScalar() && value->Text() == "false")
            return true;
    return false;
}

bool IsPictureFile(std::string_view address) {
    const std::vector<std::string> extensions = Split(Picture::kExtensions, ' ');
    return std::ranges::any_of(extensions, [&](const std::string& extension) { return address.ends_with(extension); });
}

// A map that is switched off ends the walk there, so nothing nested in it is gathered. A picture
// named several times is kept once, by its file's address.
void Gather(const Data& data, Assets& assets, std::unordered_set<std::string>& seen,
            std::vector<ScenePicture>& pictures) {
    if (data.IsList()) {
        for (const Data& item : data.Items())
            Gather(item, assets, seen, pictures);
    } else if (data.IsMap()) {
        if (IsOff(data))
            return;
        for (const auto& [key, value] : data.Entries())
            if (key != "states")
                Gather(value, assets, seen, pictures);
    } else if (data.IsScalar()) {
        // No frames of an animation ("a > b") or words.
        const std::string& text = data.Text();
        if (text.find(' ') != std::string::npos)
            return;
        const AssetFile* file = assets.Find(text, Picture::kExtensions);
        if (!file || !IsPictureFile(file->address))
            return;
        const std::vector<float> size = file->Numbers("size"), border = file->Numbers("border");
        if (size.size() != 2 || !seen.insert(file->address).second)
            return;
        // Four zero borders count as a plain picture, not a nine-slice.
        const bool sliced = border.size() == 4 && std::ranges::any_of(border, [](float side) { return side != 0; });
        pictures.push_back({*file, Vec2i(glm::ceil(Vec2(size[0], size[1]))), sliced});
    }
}

} // namespace

std::vector<ScenePicture> PicturesOf(const Data& scene, Assets& assets) {
    std::unordered_set<std::string> seen;
    std::vector<ScenePicture> pictures;
    Gather(scene, assets, seen, pictures);
    // The area is taken in 64 bits so that large sides cannot overflow. Pictures of equal area
    // stay in the order the scene names them.
    std::ranges::stable_sort(pictures, std::greater(),
                             [](const ScenePicture& picture) { return int64_t(picture.size.x) * picture.size.y; });
    return pictures;
}

EarlyDecodings::Begun EarlyDecodings::Begin(std::span<const ScenePicture> pictures, Vec2i screenSize,
                                            Workers& workers) {
    Begun begun;
    const float scale = ScreenScaleOf(screenSize);
    int64_t pixels = 0;
    for (const ScenePicture& picture : pictures) {
        const Vec2 wanted = Vec2(picture.size) * scale;
        TextureCache::Request request = TextureCache::RequestFor(
            std::make_shared<AssetFile>(picture.file), picture.size, picture.sliced, wanted, kSureSide, false);
        // The size such a picture would be kept at depends on the context's own limit, so a
        // request made now might not equal the cache's.
        if (request.sizeIfBig && glm::any(glm::greaterThan(wanted, Vec2(kSureSide))))
            continue;
        const Vec2i kept = request.sizeIfBig.value_or(picture.size);
        // Skips rather than stops, so smaller pictures can still fill the budget of 3,686,400
        // pixels. After one of 2048x1500, 614,400 remain: 1024x1024 is passed over, but 512x512
        // fits.
        if (pixels + int64_t(kept.x) * kept.y > kMostPixels)
            continue;
        pixels += int64_t(kept.x) * kept.y;
        TextureCache::Decoding decoding = TextureCache::Begin(request);
        // The claim goes to the workers before the decoding is moved into the list.
        workers.Run(decoding.claim);
        begun._decodings.emplace_back(std::move(request), std::move(decoding));
    }
    return begun;
}

// Taken by value, so once closed, returning destroys the decodings. Otherwise they are added to
// those of earlier calls.
void EarlyDecodings::Start(Begun begun) {
    if (_closed)
        return;
    for (auto& started : begun._decodings)
        _started.push_back(std::move(started));
}

// A decoding is given out once: it is moved out before its entry is erased, and a repeated request
// finds nothing unless an equal one was also started.
std::optional<TextureCache::Decoding> EarlyDecodings::Take(const TextureCache::Request& request) {
    const auto found = std::ranges::find(_started, request, &decltype(_started)::value_type::first);
    if (found == _started.end())
        return std::nullopt;
    TextureCache::Decoding decoding = std::move(found->second);
    _started.erase(found);
    ++_taken;
    return decoding;
}

// Closing as well as clearing makes a Begun that arrives later from another thread be dropped by
// Start.
void EarlyDecodings::LetGo() {
    _started.clear();
    _closed = true;
}

} // namespace Ruridid
