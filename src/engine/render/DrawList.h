#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/View.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace Ruridid {

class Material;
class Picture;
class Texture;
struct Coverage;
struct Mesh;

/// A corner of a triangle in the local space of the renderer that is drawing.
struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

/// The triangles of one frame, back to front, joined into as few batches as their textures and materials allow.
/// A renderer finds it set up with its own transform, material, colour, inherited alpha, clip and mask, and with a
/// plain white texture. Textures and materials given to it must live until the frame has been drawn.
class DrawList {
public:
    /// In world space, with premultiplied colour.
    struct PackedVertex {
        Vec3 position;
        Vec2 uv;
        Color32 color;
    };

    enum class MaskUse { None, Inside, Outside, Write };

    /// Everything that triangles must share to be drawn in one call.
    struct Style {
        const Texture* texture = nullptr;
        /// Null when the plain sprite shader and blending will do.
        const Material* material = nullptr;
        /// In world space.
        std::optional<Rect> clip;
        MaskUse maskUse = MaskUse::None;
        /// Which set of masks is written or read.
        int mask = 0;
        bool opaque = false;

        bool operator==(const Style&) const = default;
    };

    struct Batch {
        Style style;
        uint32_t firstIndex = 0, indexCount = 0;
        /// The most that the texture coordinates change from one screen pixel to the next.
        Vec2 uvPerPixel;
        /// The strongest vertex colour (StrengthOf).
        uint8_t strongest = 0;
    };

    /// A turned quad of a picture whose content lies in a circle, as rays and glows do: its corners, as far as `cut`
    /// along each side (in texture coordinates), are empty and draw nothing.
    struct RoundQuad {
        uint32_t firstVertex = 0;
        Vec2 cut;
    };

    /// Up to this strength a batch is fading in or out, and a picture that is still being decoded is left out of the
    /// frame rather than hold it up.
    static constexpr uint8_t kFaint = 96;
    /// How much a premultiplied colour can change the screen: its largest channel, which for a glow is not alpha.
    static uint8_t StrengthOf(Color32 color) { return std::max({color.r, color.g, color.b, color.a}); }

    /// Tells where a big texture is solid and where it is empty; null when it is not worth knowing, or while the
    /// texture is on its first decoding. Such a picture is drawn whole in that frame, which waits for all its pictures
    /// together, and cut up from the next.
    using CoverageSource = std::function<const Coverage*(const Texture&)>;

    /// `uploaded` tells the coverage of a picture only once it is there, without asking for it.
    explicit DrawList(const View& view, CoverageSource coverage = {}, CoverageSource uploaded = {});

    /// Empties the list for another frame, keeping its memory.
    void Reset(const View& view);
    /// Starts one renderer's triangles. `owner` (the renderer or mask) tells its share apart from one frame to the
    /// next; a share without one is always drawn exactly where it is.
    void Begin(const Mat4& transform, const Material* material, Color tint, float alpha = 1, const Style* style = {},
               const void* owner = nullptr);
    /// Starts another share of the renderer that is drawing, set up as its last one was: a part of it that moves or
    /// changes apart from the rest, such as one particle of many, so that a frame draws again only the parts that
    /// changed rather than the box of all of them. Such a share has no owner.
    void Split();

    /// Null is plain white, or the material's "_MainTex" if it has one.
    void SetTexture(const Texture* texture);
    void SetMaterial(const Material* material);
    /// Replaces the renderer's colour, by which every vertex colour is multiplied. Inherited alpha still applies.
    void SetTint(Color tint);
    void SetTransform(const Mat4& localToWorld) { _transform = localToWorld; }

    /// Corners in order round the quad.
    void AddQuad(const std::array<Vertex, 4>& corners);
    /// A rectangle whose `min` lies beyond its `max` is drawn mirrored.
    void AddQuad(const Rect& rect, const Rect& uv, Color color = {});
    /// Throws for an index that has no vertex.
    void AddTriangles(std::span<const Vertex> vertices, std::span<const int> indices);
    void AddMesh(const Mesh& mesh);

    /// The three below set the picture's texture themselves. This one stretches the picture over `rect`.
    void AddPicture(const Picture& picture, const Rect& rect, Color color = {});
    /// Nine-slice: the border keeps its size, `unitsPerPixel` local units to a pixel, unless `rect` is too small for
    /// it. A big middle that is solid in the picture is drawn without blending, and hides what lies beneath.
    void AddSliced(const Picture& picture, const Rect& rect, float unitsPerPixel, Color color = {});
    /// Repeats the picture from the lower left corner of `rect`.
    void AddTiled(const Picture& picture, const Rect& rect, float unitsPerPixel, Color color = {});

    const View& GetView() const { return _view; }
    /// How many screen pixels one local unit of height covers.
    float PixelsPerLocalUnit() const;

    std::span<const PackedVertex> Vertices() const { return _vertices; }
    std::span<const uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }
    /// Where each Begin's triangles start among the indices, in order: a renderer's share of the frame.
    std::span<const uint32_t> Pieces() const { return _pieces; }
    /// For each share, what drew it, and where its vertices start: a share's triangles use its own vertices alone.
    std::span<const void* const> Owners() const { return _owners; }
    std::span<const uint32_t> FirstVertices() const { return _firstVertices; }
    /// The quads whose corners are empty, in the order of their vertices.
    std::span<const RoundQuad> RoundQuads() const { return _roundQuads; }
    /// Moves a share's vertices back to where they were drawn before, vertex for vertex: `drawn` has as many as it.
    void PutBack(size_t share, std::span<const PackedVertex> drawn);

private:
    void StartShare(const void* owner);
    Color32 Pack(const Color& color) const;
    Vec3 ToWorld(Vec3 local) const;
    Batch& OpenBatch(uint32_t indexCount, std::span<const PackedVertex> vertices);
    void CloseQuad();
    bool AddByCoverage(const Picture& picture, const Rect& rect, Color color);
    /// How far along each side, in texture coordinates, the corners of the turned picture over `rect` are empty, as
    /// its filtering reads it; none when they are not, or when that is not worth knowing.
    std::optional<Vec2> EmptyCorners(const Picture& picture, const Rect& rect) const;
    /// The size on the screen of an upright local rectangle.
    Vec2 ScreenSizeOf(const Rect& rect) const;
    /// The picture's coverage, when a nine-slice's middle is opaque and big enough to be drawn without blending.
    const Coverage* SolidMiddle(const Picture& picture, const Rect& rect, const Rect& uv, Color color);

    View _view;
    CoverageSource _coverage, _uploadedCoverage;
    Mat4 _transform;
    Style _style;
    const Texture* _materialTexture = nullptr;
    Color _tint, _materialColor;
    float _alpha = 1;
    bool _additive = false;

    std::vector<PackedVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
    std::vector<uint32_t> _pieces, _firstVertices;
    std::vector<const void*> _owners;
    std::vector<RoundQuad> _roundQuads;
};

} // namespace Ruridid
