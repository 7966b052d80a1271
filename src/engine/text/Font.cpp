#include "engine/text/Font.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb-ot.h>
#include <hb.h>

namespace Ruridid {

namespace {

constexpr float kSubpixels = 64;

constexpr hb_feature_t Off(hb_tag_t feature) {
    return {feature, 0, 0, ~0u};
}

} // namespace

struct Font::Handles {
    hb_blob_t* file = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    float emsPerUnit = 0;
    float capHeight = 0.7f;

    ~Handles() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        hb_blob_destroy(file);
    }
};

Font::Font(const std::filesystem::path& file) : _handles(std::make_unique<Handles>()) {
    Handles& h = *_handles;
    h.file = hb_blob_create_from_file(file.c_str());
    unsigned length = 0;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(h.file, &length));
    if (length == 0 || FT_Init_FreeType(&h.library) || FT_New_Memory_Face(h.library, bytes, length, 0, &h.face) ||
        !FT_IS_SCALABLE(h.face) || FT_Stroker_New(h.library, &h.stroker))
        throw ContentError(Format("Cannot read the font {0}", file.string()));

    hb_face_t* face = hb_face_create(h.file, 0);
    h.shaper = hb_font_create(face);
    h.emsPerUnit = 1.f / float(hb_face_get_upem(face));
    hb_face_destroy(face);
    if (hb_position_t height = 0; hb_ot_metrics_get_position(h.shaper, HB_OT_METRICS_TAG_CAP_HEIGHT, &height))
        h.capHeight = float(height) * h.emsPerUnit;
}

Font::~Font() = default;

float Font::CapHeight() const {
    return _handles->capHeight;
}

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_handles->shaper, character, &glyph);
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view characters) const {
    const Handles& h = *_handles;
    hb_buffer_clear_contents(h.buffer);
    hb_buffer_set_cluster_level(h.buffer, HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
    hb_buffer_set_content_type(h.buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (unsigned i = 0; i < characters.size(); ++i)
        hb_buffer_add(h.buffer, characters[i], i);
    hb_buffer_set_direction(h.buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(h.buffer, hb_language_from_string("ru", -1));
    hb_buffer_guess_segment_properties(h.buffer);
    constexpr std::array kFeatures{Off(HB_TAG('l', 'i', 'g', 'a')), Off(HB_TAG('c', 'l', 'i', 'g'))};
    hb_shape(h.shaper, h.buffer, kFeatures.data(), kFeatures.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(h.buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(h.buffer, nullptr);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        hb_glyph_extents_t ink{};
        hb_font_get_glyph_extents(h.shaper, infos[i].codepoint, &ink);
        glyphs.push_back({.id = infos[i].codepoint,
                          .character = int(infos[i].cluster),
                          .advance = float(positions[i].x_advance) * h.emsPerUnit,
                          .offset = Vec2(positions[i].x_offset, positions[i].y_offset) * h.emsPerUnit,
                          .ink = {Vec2(ink.x_bearing, ink.y_bearing + ink.height) * h.emsPerUnit,
                                  Vec2(ink.x_bearing + ink.width, ink.y_bearing) * h.emsPerUnit}});
    }
    return glyphs;
}

GlyphBitmap Font::Rasterize(uint32_t glyph, float pixelsPerEm, float growth) const {
    const Handles& h = *_handles;
    FT_Glyph image = nullptr;
    if (FT_Set_Char_Size(h.face, 0, std::lround(pixelsPerEm * kSubpixels), 72, 72) ||
        FT_Load_Glyph(h.face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(h.face->glyph, &image))
        return {};
    if (growth > 0) {
        FT_Stroker_Set(h.stroker, std::lround(growth * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        FT_Glyph_StrokeBorder(&image, h.stroker, false, true);
    }

    GlyphBitmap result;
    if (!FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(image);
        result.size = {drawn->bitmap.width, drawn->bitmap.rows};
        result.corner = {drawn->left, drawn->top - result.size.y};
        for (int y = 0; y < result.size.y; ++y) {
            const uint8_t* row = drawn->bitmap.buffer + ptrdiff_t(y) * drawn->bitmap.pitch;
            result.coverage.insert(result.coverage.end(), row, row + result.size.x);
        }
    }
    FT_Done_Glyph(image);
    return result;
}

} // namespace Ruridid
