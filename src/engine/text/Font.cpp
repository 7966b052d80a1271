/*
 * Opens font files with HarfBuzz and FreeType, both reached through one table of function pointers
 * that the first use fills. A font keeps its file in a blob whose bytes both libraries read. Shape
 * has HarfBuzz turn characters into glyph ids and em measures, and Rasterize has FreeType draw one
 * such id as coverage. The HarfBuzz buffer, the FreeType face and the stroker belong to the font
 * and are changed even by const methods, so calls on one font must not overlap.
 */
#include "engine/text/Font.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/platform/LoadedLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb-ot.h>
#include <hb.h>

namespace Ruridid {

namespace {

// FreeType takes sizes and distances in 26.6 fixed point, 64 units to the pixel: 20.5 pixels are
// passed as 1312.
constexpr float kSubpixels = 64;

/// The names under which the system keeps the libraries' present versions.
constexpr const char* kFreeType = "libfreetype.so.6";
constexpr const char* kShaper = "libharfbuzz.so.0";

/// The functions of the libraries that read fonts and shape text, bound when the first font is opened. Between them
/// they bring seven libraries, which every start would otherwise map and bind before anything else could begin, the
/// window included.
struct TextLibraries {
    // decltype takes only the type from the header and calls nothing, so these members do not make
    // the program link to the libraries.
    decltype(&::FT_Init_FreeType) initFreeType;
    decltype(&::FT_Done_FreeType) doneFreeType;
    decltype(&::FT_New_Memory_Face) newMemoryFace;
    decltype(&::FT_Set_Char_Size) setCharSize;
    decltype(&::FT_Load_Glyph) loadGlyph;
    decltype(&::FT_Get_Glyph) getGlyph;
    decltype(&::FT_Done_Glyph) doneGlyph;
    decltype(&::FT_Glyph_To_Bitmap) glyphToBitmap;
    decltype(&::FT_Glyph_StrokeBorder) glyphStrokeBorder;
    decltype(&::FT_Stroker_New) strokerNew;
    decltype(&::FT_Stroker_Set) strokerSet;
    decltype(&::FT_Stroker_Done) strokerDone;
    decltype(&::hb_blob_create_from_file) blobCreateFromFile;
    decltype(&::hb_blob_destroy) blobDestroy;
    decltype(&::hb_blob_get_data) blobGetData;
    decltype(&::hb_face_create) faceCreate;
    decltype(&::hb_face_destroy) faceDestroy;
    decltype(&::hb_face_get_upem) faceGetUpem;
    decltype(&::hb_font_create) fontCreate;
    decltype(&::hb_font_destroy) fontDestroy;
    decltype(&::hb_font_get_nominal_glyph) fontGetNominalGlyph;
    decltype(&::hb_font_get_glyph_extents) fontGetGlyphExtents;
    decltype(&::hb_ot_metrics_get_position) otMetricsGetPosition;
    decltype(&::hb_buffer_create) bufferCreate;
    decltype(&::hb_buffer_destroy) bufferDestroy;
    decltype(&::hb_buffer_clear_contents) bufferClearContents;
    decltype(&::hb_buffer_set_cluster_level) bufferSetClusterLevel;
    decltype(&::hb_buffer_set_content_type) bufferSetContentType;
    decltype(&::hb_buffer_add) bufferAdd;
    decltype(&::hb_buffer_set_direction) bufferSetDirection;
    decltype(&::hb_buffer_set_language) bufferSetLanguage;
    decltype(&::hb_language_from_string) languageFromString;
    decltype(&::hb_buffer_guess_segment_properties) bufferGuessSegmentProperties;
    decltype(&::hb_shape) shape;
    decltype(&::hb_buffer_get_glyph_infos) bufferGetGlyphInfos;
    decltype(&::hb_buffer_get_glyph_positions) bufferGetGlyphPositions;
};

// Each member of TextLibraries needs a Find line here. The symbol is given as a string, which the
// compiler cannot compare with the member, so a wrong pair shows up only at run time.
TextLibraries Bind() {
    // Kept for the rest of the run, as the fonts are.
    LoadedLibrary freeType(kFreeType, "The font library");
    LoadedLibrary shaper(kShaper, "The text shaping library");
    // The braces null every pointer, so a member without its Find line would be a null call and
    // not a random one.
    TextLibraries bound{};
    freeType.Find(bound.initFreeType, "FT_Init_FreeType");
    freeType.Find(bound.doneFreeType, "FT_Done_FreeType");
    freeType.Find(bound.newMemoryFace, "FT_New_Memory_Face");
    freeType.Find(bound.setCharSize, "FT_Set_Char_Size");
    freeType.Find(bound.loadGlyph, "FT_Load_Glyph");
    freeType.Find(bound.getGlyph, "FT_Get_Glyph");
    freeType.Find(bound.doneGlyph, "FT_Done_Glyph");
    freeType.Find(bound.glyphToBitmap, "FT_Glyph_To_Bitmap");
    freeType.Find(bound.glyphStrokeBorder, "FT_Glyph_StrokeBorder");
    freeType.Find(bound.strokerNew, "FT_Stroker_New");
    freeType.Find(bound.strokerSet, "FT_Stroker_Set");
    freeType.Find(bound.strokerDone, "FT_Stroker_Done");
    shaper.Find(bound.blobCreateFromFile, "hb_blob_create_from_file");
    shaper.Find(bound.blobDestroy, "hb_blob_destroy");
    shaper.Find(bound.blobGetData, "hb_blob_get_data");
    shaper.Find(bound.faceCreate, "hb_face_create");
    shaper.Find(bound.faceDestroy, "hb_face_destroy");
    shaper.Find(bound.faceGetUpem, "hb_face_get_upem");
    shaper.Find(bound.fontCreate, "hb_font_create");
    shaper.Find(bound.fontDestroy, "hb_font_destroy");
    shaper.Find(bound.fontGetNominalGlyph, "hb_font_get_nominal_glyph");
    shaper.Find(bound.fontGetGlyphExtents, "hb_font_get_glyph_extents");
    shaper.Find(bound.otMetricsGetPosition, "hb_ot_metrics_get_position");
    shaper.Find(bound.bufferCreate, "hb_buffer_create");
    shaper.Find(bound.bufferDestroy, "hb_buffer_destroy");
    shaper.Find(bound.bufferClearContents, "hb_buffer_clear_contents");
    shaper.Find(bound.bufferSetClusterLevel, "hb_buffer_set_cluster_level");
    shaper.Find(bound.bufferSetContentType, "hb_buffer_set_content_type");
    shaper.Find(bound.bufferAdd, "hb_buffer_add");
    shaper.Find(bound.bufferSetDirection, "hb_buffer_set_direction");
    shaper.Find(bound.bufferSetLanguage, "hb_buffer_set_language");
    shaper.Find(bound.languageFromString, "hb_language_from_string");
    shaper.Find(bound.bufferGuessSegmentProperties, "hb_buffer_guess_segment_properties");
    shaper.Find(bound.shape, "hb_shape");
    shaper.Find(bound.bufferGetGlyphInfos, "hb_buffer_get_glyph_infos");
    shaper.Find(bound.bufferGetGlyphPositions, "hb_buffer_get_glyph_positions");
    return bound;
}

/// Loads the libraries on the first call. Throws InvalidOperationError when one is missing or lacks a function.
const TextLibraries& Text() {
    // A failed load leaves this unset, and is tried and reported again at the next call.
    static const TextLibraries bound = Bind();
    return bound;
}

// Value 0 switches the feature off, and the range from 0 to the largest unsigned covers the whole
// buffer.
constexpr hb_feature_t Off(hb_tag_t feature) {
    return {feature, 0, 0, ~0u};
}

} // namespace

// Owns what the two libraries hand out. It is complete before the Font constructor's body starts,
// so when that throws halfway, the destructor still releases whatever was obtained, and the rest
// is null.
struct Font::Handles {
    // Must outlive `face`: FT_New_Memory_Face reads from these bytes and makes no copy.
    hb_blob_t* file = nullptr;
    hb_font_t* shaper = nullptr;
    // This is the first use of the libraries by a font. If one is missing, it throws here, before
    // there is anything to release, and the destructor can rely on Text() being bound already.
    hb_buffer_t* buffer = Text().bufferCreate();
    FT_Library library = nullptr;
    // Has no release of its own, since FT_Done_FreeType also discards the faces of its library.
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    // Turns font units into ems: with 1000 units to the em, an advance of 600 becomes 0.6.
    float emsPerUnit = 0;
    // Stays at this value when the font states no height for its capitals.
    float capHeight = 0.7f;

    // The stroker goes before the library, whose memory it was allocated from, and the blob goes
    // last, after the face that reads it.
    ~Handles() {
        Text().strokerDone(stroker);
        Text().doneFreeType(library);
        Text().bufferDestroy(buffer);
        Text().fontDestroy(shaper);
        Text().blobDestroy(file);
    }
};

Font::Font(const std::filesystem::path& file) : _handles(std::make_unique<Handles>()) {
    Handles& h = *_handles;
    // HarfBuzz answers a file that it cannot open with an empty blob, not with null, so a missing
    // file shows as a length of 0 below.
    h.file = Text().blobCreateFromFile(file.c_str());
    unsigned length = 0;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(Text().blobGetData(h.file, &length));
    // The order matters, as each step uses what the one before it made, and the first failure ends
    // the chain. FreeType returns nonzero for an error. A font that holds only bitmaps is refused
    // too, because Rasterize works on outlines.
    if (length == 0 || Text().initFreeType(&h.library) || Text().newMemoryFace(h.library, bytes, length, 0, &h.face) ||
        !FT_IS_SCALABLE(h.face) || Text().strokerNew(h.library, &h.stroker))
        throw ContentError(Format("Cannot read the font {0}", file.string()));

    hb_face_t* face = Text().faceCreate(h.file, 0);
    // The font holds its own reference to the face, so the one from faceCreate can be dropped
    // below. With no scale set, HarfBuzz measures in the face's own units, which is why
    // `emsPerUnit` fits all that it returns.
    h.shaper = Text().fontCreate(face);
    h.emsPerUnit = 1.f / float(Text().faceGetUpem(face));
    Text().faceDestroy(face);
    if (hb_position_t height = 0; Text().otMetricsGetPosition(h.shaper, HB_OT_METRICS_TAG_CAP_HEIGHT, &height))
        h.capHeight = float(height) * h.emsPerUnit;
}

// Stands here because unique_ptr needs the whole of Handles to delete it, and the header only
// declares that type.
Font::~Font() = default;

// The table is dropped; the call matters for filling it. Once that has worked, further calls do
// nothing.
void Font::LoadLibraries() {
    Text();
}

float Font::CapHeight() const {
    return _handles->capHeight;
}

// Looks only in the font's character map, without shaping, so it leaves the shared buffer alone.
bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return Text().fontGetNominalGlyph(_handles->shaper, character, &glyph);
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view characters) const {
    const Handles& h = *_handles;
    // Characters are appended, so without this the glyphs of the previous call would still be in
    // front of them.
    Text().bufferClearContents(h.buffer);
    // By default a letter and its combining accent share one cluster. At this level an accent that
    // gets its own glyph also keeps its own index.
    Text().bufferSetClusterLevel(h.buffer, HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
    // hb_buffer_add does not set the content type itself, and shaping insists on Unicode input.
    Text().bufferSetContentType(h.buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index goes in as the cluster and comes back with each glyph, which is how a glyph finds
    // its character again.
    for (unsigned i = 0; i < characters.size(); ++i)
        Text().bufferAdd(h.buffer, characters[i], i);
    Text().bufferSetDirection(h.buffer, HB_DIRECTION_LTR);
    Text().bufferSetLanguage(h.buffer, Text().languageFromString("ru", -1));
    // Fills in only what is still unset, here the script. The language has to be set before it, or
    // it would come from the system's locale.
    Text().bufferGuessSegmentProperties(h.buffer);
    constexpr std::array kFeatures{Off(HB_TAG('l', 'i', 'g', 'a')), Off(HB_TAG('c', 'l', 'i', 'g'))};
    Text().shape(h.shaper, h.buffer, kFeatures.data(), kFeatures.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = Text().bufferGetGlyphInfos(h.buffer, &count);
    const hb_glyph_position_t* positions = Text().bufferGetGlyphPositions(h.buffer, nullptr);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // Remains all zero, an empty rectangle, if the font gives no extents for the glyph.
        hb_glyph_extents_t ink{};
        Text().fontGetGlyphExtents(h.shaper, infos[i].codepoint, &ink);
        // HarfBuzz measures ink from the top left, with a negative height as y goes up. A
        // y_bearing of 700 and a height of -710 give a bottom of -10 and a top of 700, still in
        // font units.
        glyphs.push_back({.id = infos[i].codepoint,
                          .character = int(infos[i].cluster),
                          .advance = float(positions[i].x_advance) * h.emsPerUnit,
                          .offset = Vec2(positions[i].x_offset, positions[i].y_offset) * h.emsPerUnit,
                          .ink = {Vec2(ink.x_bearing, ink.y_bearing + ink.height) * h.emsPerUnit,
                                  Vec2(ink.x_bearing + ink.width, ink.y_bearing) * h.emsPerUnit}});
    }
    return glyphs;
}

// Gives an empty bitmap when a FreeType step fails, just as for a glyph without ink, so a caller
// cannot tell the two apart.
GlyphBitmap Font::Rasterize(uint32_t glyph, float pixelsPerEm, float growth) const {
    const Handles& h = *_handles;
    FT_Glyph image = nullptr;
    // At 72 dots per inch a point is a pixel, so the size counts in pixels; a width of 0 means the
    // same as the height. Hinting is off because it would bend outlines to the pixel grid, away
    // from the unhinted measures that Shape gives.
    if (Text().setCharSize(h.face, 0, std::lround(pixelsPerEm * kSubpixels), 72, 72) ||
        Text().loadGlyph(h.face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        Text().getGlyph(h.face->glyph, &image))
        return {};
    if (growth > 0) {
        // The stroker takes a radius, not a full pen width, so the edge moves outwards by exactly
        // `growth`.
        Text().strokerSet(h.stroker, std::lround(growth * kSubpixels), FT_STROKER_LINECAP_ROUND,
                          FT_STROKER_LINEJOIN_ROUND, 0);
        // The two flags ask for the outer border, not the inner, and for the plain glyph to be
        // freed once `image` is replaced.
        Text().glyphStrokeBorder(&image, h.stroker, false, true);
    }

    GlyphBitmap result;
    // On success the bitmap takes the outline's place in `image` and the outline is freed. On
    // failure `image` is still the outline, so the one doneGlyph below fits both cases.
    if (!Text().glyphToBitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(image);
        result.size = {drawn->bitmap.width, drawn->bitmap.rows};
        // FreeType gives the top edge above the baseline. With a top of 15 and 18 rows, the bottom
        // lies at -3.
        result.corner = {drawn->left, drawn->top - result.size.y};
        for (int y = 0; y < result.size.y; ++y) {
            // Rows are `pitch` bytes apart, which may be more than the width, so they are copied
            // one by one to leave the coverage tightly packed.
            const uint8_t* row = drawn->bitmap.buffer + ptrdiff_t(y) * drawn->bitmap.pitch;
            result.coverage.insert(result.coverage.end(), row, row + result.size.x);
        }
    }
    Text().doneGlyph(image);
    return result;
}

} // namespace Ruridid
