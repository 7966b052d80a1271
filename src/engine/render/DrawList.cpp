/*
 * Gathers what a frame draws as world-space vertices, indices into them, and batches of one style
 * each. Begin sets the transform, style, tint and alpha that the Add calls after it use, so it
 * must come before them. These turn rectangles, pictures and meshes into triangles, packing
 * colours and moving points as they go, and OpenBatch lengthens the last batch or starts another
 * when the style differs. Alongside, shares mark where the triangles of one owner start,
 * regardless of batches. Opaque parts of big pictures are split from blended ones, so that filling
 * and blending cost less.
 */
#include "engine/render/DrawList.h"

#include "engine/base/Errors.h"
#include "engine/render/Coverage.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Picture.h"

#include <algorithm>
#include <numbers>

namespace Ruridid {
namespace {

// The most quads that one AddTiled call may add: 128 by 128 tiles just fit.
constexpr int kMostTiles = 1 << 14;
/// A nine-slice's solid middle is drawn without blending, and so hides what lies beneath, from this many screen pixels
/// on: below it, the batches that it would split cost more than it saves.
constexpr float kSmallestSolidMiddle = 300 * 300;

// `share` is in fractions of `whole`: 0.25 to 0.5 of a side from 0 to 200 gives 50 to 100. A
// mirrored rectangle, whose max is below its min, stays mirrored.
Rect Part(const Rect& whole, const Rect& share) {
    return {glm::mix(whole.min, whole.max, share.min), glm::mix(whole.min, whole.max, share.max)};
}

/// The four cuts along one axis of a nine-slice, whose borders shrink together when they do not fit.
std::array<float, 4> Cuts(float from, float to, float lowBorder, float highBorder) {
    // Borders of 8 and 12 on a length of 10 are halved, which gives 0, 4, 4, 10 and leaves no
    // middle. The scale takes the sign of the length, so a mirrored side from 10 to 0 with borders
    // 2 and 3 gives 10, 8, 3, 0. The division is reached only when the borders exceed the length,
    // so they are not zero then.
    const float length = to - from, borders = lowBorder + highBorder;
    const float scale = std::copysign(borders > std::abs(length) ? std::abs(length) / borders : 1, length);
    return {from, from + lowBorder * scale, to - highBorder * scale, to};
}

} // namespace

// `coverage` decides which pictures are split into solid and blended parts; `uploaded` serves
// EmptyCorners alone. Either may be empty, which turns its part off.
DrawList::DrawList(const View& view, CoverageSource coverage, CoverageSource uploaded)
    : _view(view), _coverage(std::move(coverage)), _uploadedCoverage(std::move(uploaded)) {}

// Transform, tint, alpha and style are left as they were, for Begin to set. The round quads hold
// vertex numbers, so they must go together with the vertices.
void DrawList::Reset(const View& view) {
    _view = view;
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _pieces.clear();
    _firstVertices.clear();
    _owners.clear();
    _roundQuads.clear();
}

void DrawList::StartShare(const void* owner) {
    // A share that added no triangles gives way to the next.
    if (_pieces.empty() || _pieces.back() != _indices.size()) {
        // The three lists grow together, so that one number finds a share's first index, first
        // vertex and owner.
        _pieces.push_back(uint32_t(_indices.size()));
        _firstVertices.emplace_back();
        _owners.emplace_back();
    }
    _firstVertices.back() = uint32_t(_vertices.size());
    _owners.back() = owner;
}

// What is added next keeps the transform, style and tint, and may go on in the same batch, but it
// counts as a share without an owner.
void DrawList::Split() {
    StartShare(nullptr);
}

void DrawList::Begin(const Mat4& transform, const Material* material, Color tint, float alpha, const Style* style,
                     const void* owner) {
    StartShare(owner);
    _transform = transform;
    // The style must be in place before SetMaterial, which replaces its material and fills in its
    // texture when it has none.
    _style = style ? *style : Style();
    _tint = tint;
    _alpha = alpha;
    SetMaterial(material);
}

// The share must exist, or `at` throws, and `drawn` must not reach beyond the end of the vertices,
// as the copy does not check. Indices and what the batches have measured stay as they are.
void DrawList::PutBack(size_t share, std::span<const PackedVertex> drawn) {
    std::ranges::copy(drawn, _vertices.begin() + _firstVertices.at(share));
}

void DrawList::SetTexture(const Texture* texture) {
    _style.texture = texture ? texture : _materialTexture;
}

void DrawList::SetMaterial(const Material* material) {
    // A plain material is left out of the style, so that its triangles can share batches with
    // those that have none; its colour, texture and blending still count through the fields below.
    _style.material = material && !material->IsPlain() ? material : nullptr;
    _materialColor = material ? material->GetColor(Material::kColor) : Color();
    _materialTexture = material ? material->GetTexture(Material::kMainTexture).get() : nullptr;
    _additive = material && material->blend == Blend::Add;
    // A texture that is already set stays; the material's own steps in when there is none.
    SetTexture(_style.texture);
}

void DrawList::SetTint(Color tint) {
    _tint = tint;
}

// White at alpha 0.5 with a white tint and an `_alpha` of 0.5 packs as 0.25 in all four channels.
// Additive colours pack with alpha 0, so they fail the tests for 255 by which quads are taken as
// opaque.
Color32 DrawList::Pack(const Color& color) const {
    const Color tinted = color * _tint * _materialColor;
    const float alpha = Clamp01(tinted.a) * _alpha;
    // Premultiplied colour with no alpha adds its light, so glows share batches with everything else.
    return Color32::From({tinted.r * alpha, tinted.g * alpha, tinted.b * alpha, _additive ? 0 : alpha});
}

// The bottom row of the transform is ignored and nothing is divided by w, so the transform must be
// affine.
Vec3 DrawList::ToWorld(Vec3 local) const {
    return Vec3(_transform[0] * local.x + _transform[1] * local.y + _transform[2] * local.z + _transform[3]);
}

// Measured along the local y axis at the depth of the origin: with 10 units of view height on 1080
// pixels, an axis of length 2 gives 216. The least distance guards against dividing by zero at the
// eye.
float DrawList::PixelsPerLocalUnit() const {
    const float height = _view.SizeAt(std::max(_view.DistanceTo(Vec3(_transform[3])), 1e-3f)).y;
    return glm::length(Vec3(_transform[1])) * _view.ScreenSize().y / height;
}

// Must run before the indices are added, since a new batch starts at the present end of the index
// list. Only the last batch can be continued, which keeps the order of drawing. The reference
// holds until another batch is added.
DrawList::Batch& DrawList::OpenBatch(uint32_t indexCount, std::span<const PackedVertex> vertices) {
    if (_batches.empty() || _batches.back().style != _style)
        _batches.push_back({_style, uint32_t(_indices.size())});
    Batch& batch = _batches.back();
    batch.indexCount += indexCount;
    for (const PackedVertex& vertex : vertices)
        batch.strongest = std::max(batch.strongest, StrengthOf(vertex.color));
    return batch;
}

// Takes the last four vertices, which must go round the quad, and cuts it from the first corner to
// the third.
void DrawList::CloseQuad() {
    const auto first = uint32_t(_vertices.size() - 4);
    Batch& batch = OpenBatch(6, std::span(_vertices).last(4));
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});

    const PackedVertex* corners = &_vertices[first];
    const float unitsPerPixel = _view.SizeAt(_view.DistanceTo(corners->position)).y / _view.ScreenSize().y;
    // The two sides that meet at the first corner tell how fast the texture runs. If a side 2
    // units long spans 0.5 of the texture and a pixel is 0.01 units, that is 0.0025 per pixel; the
    // batch keeps the highest.
    for (const int next : {1, 3}) {
        const float length = glm::length(Vec2(corners[next].position - corners->position));
        if (length > 1e-6f)
            batch.uvPerPixel =
                glm::max(batch.uvPerPixel, glm::abs(corners[next].uv - corners->uv) * (unitsPerPixel / length));
    }
}

void DrawList::AddQuad(const std::array<Vertex, 4>& corners) {
    for (const Vertex& corner : corners)
        _vertices.push_back({ToWorld(corner.position), corner.uv, Pack(corner.color)});
    // Without a texture, material or mask, the corners' alpha alone decides whether the quad
    // covers what lies beneath.
    _style.opaque = !_style.texture && !_style.material && _style.maskUse == MaskUse::None &&
                    std::all_of(_vertices.end() - 4, _vertices.end(), [](auto& each) { return each.color.a == 255; });
    CloseQuad();
    _style.opaque = false;
}

void DrawList::AddQuad(const Rect& rect, const Rect& uv, Color color) {
    // Callers rely on this to drop empty slices. Negative sizes pass, as they mirror the quad.
    if (rect.Width() == 0 || rect.Height() == 0)
        return;
    const Color32 packed = Pack(color);
    _vertices.push_back({ToWorld({rect.min, 0}), uv.min, packed});
    _vertices.push_back({ToWorld({rect.max.x, rect.min.y, 0}), {uv.max.x, uv.min.y}, packed});
    _vertices.push_back({ToWorld({rect.max, 0}), uv.max, packed});
    _vertices.push_back({ToWorld({rect.min.x, rect.max.y, 0}), {uv.min.x, uv.max.y}, packed});
    CloseQuad();
}

void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const int> indices) {
    // Indices that do not make up a whole triangle are dropped: of 7, the first 6 count.
    indices = indices.first(indices.size() / 3 * 3);
    if (indices.empty())
        return;
    // Checked before anything is added, so a bad index cannot leave half a mesh in the list. It
    // also means that there is at least one vertex to measure from below.
    for (const int index : indices)
        At(vertices, index, "the vertices of a mesh");

    const auto first = uint32_t(_vertices.size());
    for (const Vertex& vertex : vertices)
        _vertices.push_back({ToWorld(vertex.position), vertex.uv, Pack(vertex.color)});
    Batch& batch = OpenBatch(uint32_t(indices.size()), std::span(_vertices).subspan(first));
    for (const int index : indices)
        _indices.push_back(first + uint32_t(index));

    const float unitsPerPixel = _view.SizeAt(_view.DistanceTo(_vertices[first].position)).y / _view.ScreenSize().y;
    for (size_t i = 0; i < indices.size(); ++i) {
        const PackedVertex& from = _vertices[first + indices[i]];
        // The next corner of the same triangle: from index 5 back to 3.
        const PackedVertex& to = _vertices[first + indices[i % 3 == 2 ? i - 2 : i + 1]];
        const float length = glm::length(Vec2(to.position - from.position));
        // Sides shorter than a pixel are passed over, as their steep ratios would swamp the
        // measure.
        if (length > unitsPerPixel)
            batch.uvPerPixel = glm::max(batch.uvPerPixel, glm::abs(to.uv - from.uv) * (unitsPerPixel / length));
    }
}

void DrawList::AddMesh(const Mesh& mesh) {
    std::vector<Vertex> vertices(mesh.vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {mesh.vertices[i], i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(),
                       i < mesh.colors.size() ? mesh.colors[i] : Color()};
    AddTriangles(vertices, mesh.triangles);
}

void DrawList::AddPicture(const Picture& picture, const Rect& rect, Color color) {
    SetTexture(picture.GetTexture().get());
    if (AddByCoverage(picture, rect, color))
        return;
    const size_t first = _vertices.size();
    AddQuad(rect, picture.Uv(), color);
    // A rectangle without width or height has added no quad, so there is nothing to trim.
    if (_vertices.size() == first + 4)
        if (const std::optional<Vec2> cut = EmptyCorners(picture, rect))
            _roundQuads.push_back({uint32_t(first), *cut});
}

std::optional<Vec2> DrawList::EmptyCorners(const Picture& picture, const Rect& rect) const {
    // Upright, the box of the quad is that of its content. A material's shader may draw where the picture is empty.
    const bool upright = _transform[0].y == 0 && _transform[1].x == 0;
    if (upright || !_uploadedCoverage || _style.material || picture.Uv() != Rect{{0, 0}, {1, 1}} ||
        picture.Border() != Vec4())
        return std::nullopt;
    const Coverage* coverage = _uploadedCoverage(*picture.GetTexture());
    if (!coverage || coverage->size.x <= 0 || coverage->size.y <= 0)
        return std::nullopt;
    const Vec2 worldSize =
        glm::abs(rect.Size()) * Vec2(glm::length(Vec3(_transform[0])), glm::length(Vec3(_transform[1])));
    const Vec2 onScreen = worldSize * _view.ScreenSize() / _view.SizeAt(_view.DistanceTo(Vec3(_transform[3])));
    if (!(onScreen.x >= 1 && onScreen.y >= 1))
        return std::nullopt;
    // Filtering reads a texel or so about each sample, and a picture drawn smaller is read from its smaller copies,
    // each of which spreads what it shows by a texel of its own: beyond this, every texel read is empty.
    const Vec2 texels(coverage->size);
    const float texelsPerPixel = std::max({texels.x / onScreen.x, texels.y / onScreen.y, 1.f});
    const float reach = coverage->reach + 2 + 8 * texelsPerPixel;
    // The corners beyond the lines that touch that circle at 45 degrees, from the middle: a turned quad's box is most
    // of all theirs.
    const Vec2 half = texels / 2.f;
    // A picture of 256 by 256 texels drawn at that size with a reach of 100 gives 100 + 2 + 8 =
    // 110 here, and a cut of 256 - 155.6 = 100.4 texels, returned as about 0.39 of each side. Cuts
    // under a tenth of the half side gain little; beyond the half side, those of two neighbouring
    // corners would cross.
    const float cut = half.x + half.y - reach * std::numbers::sqrt2_v<float>;
    if (cut < 0.1f * std::min(half.x, half.y) || cut > std::min(half.x, half.y))
        return std::nullopt;
    return Vec2(cut) / texels;
}

// Reads only the diagonal of the transform, so callers must first make sure that it is upright.
Vec2 DrawList::ScreenSizeOf(const Rect& rect) const {
    const Vec2 worldSize = glm::abs(rect.Size() * Vec2(_transform[0].x, _transform[1].y));
    return worldSize * _view.ScreenSize() / _view.SizeAt(_view.DistanceTo(Vec3(_transform[3])));
}

// Returns the coverage when the middle can be drawn without blending, so that AddSliced can also
// ask it how far the sides are solid; otherwise null.
const Coverage* DrawList::SolidMiddle(const Picture& picture, const Rect& rect, const Rect& uv, Color color) {
    const bool upright = _transform[0].y == 0 && _transform[1].x == 0 && _transform[0].z == 0 && _transform[1].z == 0;
    if (!_coverage || _style.material || _style.maskUse != MaskUse::None || !upright || Pack(color).a != 255)
        return nullptr;
    const Vec2 screenSize = ScreenSizeOf(rect);
    if (screenSize.x * screenSize.y < kSmallestSolidMiddle)
        return nullptr;
    const Coverage* coverage = _coverage(*picture.GetTexture());
    // Shrunk on the screen, the middle would be drawn from smaller copies of the picture, like its border.
    const bool solid = coverage &&
                       !glm::any(glm::greaterThan(glm::abs(uv.Size()) * Vec2(coverage->size),
                                                  screenSize * kMostTexelsWithoutMipmaps)) &&
                       coverage->IsSolid(uv);
    return solid ? coverage : nullptr;
}

// True means that the picture is dealt with, even if it was wholly empty and added nothing. The
// texture must be set beforehand.
bool DrawList::AddByCoverage(const Picture& picture, const Rect& rect, Color color) {
    // Pieces of a turned picture would not meet exactly.
    const bool upright = _transform[0].y == 0 && _transform[1].x == 0 && _transform[0].z == 0 && _transform[1].z == 0;
    if (!_coverage || _style.material || !upright || picture.Uv() != Rect{{0, 0}, {1, 1}})
        return false;
    const Color32 packed = Pack(color);
    // A nine-slice's coverage serves its middle.
    if (picture.Border() != Vec4())
        return false;
    const Coverage* coverage = _coverage(*picture.GetTexture());
    if (!coverage)
        return false;
    // A picture 1000 texels wide must cover at least 667 pixels across to be split.
    if (glm::any(glm::greaterThan(Vec2(coverage->size), ScreenSizeOf(rect) * kMostTexelsWithoutMipmaps)))
        return false;

    // With a translucent colour or a mask, even the solid parts must be blended.
    _style.opaque = packed.a == 255 && _style.maskUse == MaskUse::None;
    for (const Rect& uv : coverage->solid)
        AddQuad(Part(rect, uv), uv, color);
    _style.opaque = false;
    for (const Rect& uv : coverage->translucent)
        AddQuad(Part(rect, uv), uv, color);
    return true;
}

void DrawList::AddSliced(const Picture& picture, const Rect& rect, float unitsPerPixel, Color color) {
    if (picture.Border() == Vec4())
        return AddPicture(picture, rect, color);
    SetTexture(picture.GetTexture().get());
    // The border holds left, bottom, right and top, in pixels of the picture.
    const Vec4 border = picture.Border() * unitsPerPixel;
    const Rect uv = picture.Uv();
    const Vec2 uvPerPixel = uv.Size() / picture.PixelSize();
    // Not shrunk along with the rectangle's borders: 16 pixels of a 64 pixel picture stay 0.25 of
    // its texture, squeezed into whatever room there is.
    const Vec4 uvBorder = picture.Border() * Vec4(uvPerPixel, uvPerPixel);
    const auto x = Cuts(rect.min.x, rect.max.x, border.x, border.z),
               u = Cuts(uv.min.x, uv.max.x, uvBorder.x, uvBorder.z);
    const auto y = Cuts(rect.min.y, rect.max.y, border.y, border.w),
               v = Cuts(uv.min.y, uv.max.y, uvBorder.y, uvBorder.w);
    const Coverage* solid = SolidMiddle(picture, {{x[1], y[1]}, {x[2], y[2]}}, {{u[1], v[1]}, {u[2], v[2]}}, color);
    if (!solid) {
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                AddQuad({{x[column], y[row]}, {x[column + 1], y[row + 1]}},
                        {{u[column], v[row]}, {u[column + 1], v[row + 1]}}, color);
        return;
    }
    // The middle, and as much of each side beside it as is solid too, are drawn first and without blending; then the
    // rest. No two of the parts meet, so their order does not show.
    struct Part {
        Rect rect, uv;
    };
    // At most 5 parts are opaque, the middle and four sides, and at most 8 blended, four corners
    // and four sides.
    std::array<Part, 13> opaque, blended;
    size_t opaqueCount = 0, blendedCount = 0;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const Part part{{{x[column], y[row]}, {x[column + 1], y[row + 1]}},
                            {{u[column], v[row]}, {u[column + 1], v[row + 1]}}};
            if (row == 1 && column == 1) {
                opaque[opaqueCount++] = part;
                continue;
            }
            // The middle has been dealt with, so this holds for the corners.
            if ((row == 1) == (column == 1)) {
                blended[blendedCount++] = part;
                continue;
            }
            // A side, solid from the middle outwards as far as `cut`.
            const int axis = column != 1 ? 0 : 1;
            // The left and bottom sides touch the middle with their higher edge.
            const bool fromMax = (axis == 0 ? column : row) == 0;
            const float length = part.uv.max[axis] - part.uv.min[axis];
            // A border of no width has no texels to ask about, and nothing to divide by below.
            const float cut = length == 0 ? part.uv.max[axis] : solid->SolidFrom(part.uv, axis, fromMax);
            // Carries the cut over to the rectangle: for texture 0 to 0.25 on 0 to 40, a cut at
            // 0.1 falls at 16. On a left side, 16 to 40 is then opaque and 0 to 16 blended. When
            // nothing is solid, the inner part has no width and AddQuad drops it.
            const float at =
                length == 0 ? part.rect.max[axis]
                            : glm::mix(part.rect.min[axis], part.rect.max[axis], (cut - part.uv.min[axis]) / length);
            Part inner = part, outer = part;
            (fromMax ? inner.rect.min : inner.rect.max)[axis] = at;
            (fromMax ? inner.uv.min : inner.uv.max)[axis] = cut;
            (fromMax ? outer.rect.max : outer.rect.min)[axis] = at;
            (fromMax ? outer.uv.max : outer.uv.min)[axis] = cut;
            opaque[opaqueCount++] = inner;
            blended[blendedCount++] = outer;
        }
    _style.opaque = true;
    for (size_t i = 0; i < opaqueCount; ++i)
        AddQuad(opaque[i].rect, opaque[i].uv, color);
    // Must be cleared before the rest, or the see-through borders would be drawn without blending
    // and taken to hide what is beneath.
    _style.opaque = false;
    for (size_t i = 0; i < blendedCount; ++i)
        AddQuad(blended[i].rect, blended[i].uv, color);
}

void DrawList::AddTiled(const Picture& picture, const Rect& rect, float unitsPerPixel, Color color) {
    const Vec2 tiles = glm::abs(rect.Size()) / (picture.PixelSize() * unitsPerPixel);
    // Written as a negation so that a count that is not a number, as from a picture of no size, is
    // refused too.
    if (!(std::ceil(tiles.x) * std::ceil(tiles.y) <= kMostTiles))
        throw ArgumentOutOfRangeError("The picture " + picture.Name() + " is tiled too many times");
    SetTexture(picture.GetTexture().get());
    for (int row = 0; float(row) < tiles.y; ++row) {
        for (int column = 0; float(column) < tiles.x; ++column) {
            // The last tile may be partial: 100 units of a 40 unit picture make 2.5 tiles, and the
            // third covers 0.8 to 1 of the rectangle with the first half of the picture. Cutting
            // the coordinates this way needs no repeating texture.
            const Vec2 first(column, row), last = glm::min(first + 1.f, tiles);
            AddQuad(Part(rect, {first / tiles, last / tiles}), Part(picture.Uv(), {{0, 0}, last - first}), color);
        }
    }
}

} // namespace Ruridid
