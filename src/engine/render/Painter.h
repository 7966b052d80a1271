#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"

#include <array>
#include <map>
#include <optional>

namespace Ruridid {

struct Shader;

/// Turns draw lists into OpenGL ES calls. Its context must be current for as long as it lives.
class Painter {
public:
    /// An offscreen painter draws into a picture of its own instead of the window.
    explicit Painter(bool offscreen);
    ~Painter();

    TextureCache& Textures() { return _textures; }
    void Paint(const DrawList& list, Color background);
    /// What was last painted, made opaque.
    Bitmap ReadPixels() const;

private:
    enum class Variant { Plain, Masked, MaskWriter };

    struct Uniform {
        std::string name;
        uint32_t type = 0;
        int location = -1;
    };

    struct Program {
        /// Zero if the shader did not compile.
        uint32_t name = 0;
        int worldToClip = -1, maskSide = -1;
        std::vector<Uniform> properties;
        /// What the two uniforms were last set to, which the program keeps.
        std::optional<Mat4> worldToClipSet;
        std::optional<float> maskSideSet;
    };

    /// The state of the context as the batches so far have left it, so that only changes are passed on: each is
    /// checked by the driver again. Unknown at the start of a frame.
    static constexpr std::array kNoClip{0, 0, -1, -1};

    struct Current {
        uint32_t program = 0;
        /// The blend factor of the source, or zero for none.
        std::optional<uint32_t> blend;
        /// The scissor box, or kNoClip.
        std::optional<std::array<int, 4>> scissor;
    };

    struct Target {
        uint32_t framebuffer = 0, texture = 0;
        Vec2i size;

        void Bind(Vec2i wantedSize, uint32_t format);
        void Free();
    };

    static Program Compile(const Shader& shader, Variant variant);
    Program& ProgramFor(const DrawList::Style& style);
    void BindScreen();
    void UseProgram(Program& program, const View& view, float maskSide);
    void SetBlend(const DrawList::Style& style);
    void SetClip(const std::optional<Rect>& clip, const View& view);
    void DisableClip();
    void SetProperties(const Program& program, const DrawList::Batch& batch);
    void Draw(const DrawList::Batch& batch, const View& view);

    const bool _offscreen;
    Vec2i _size;
    TextureCache _textures;
    std::shared_ptr<Texture> _white;
    std::map<std::tuple<std::string, Variant>, Program, std::less<>> _programs;
    Target _screen, _mask;
    Current _current;
    uint32_t _vertexArray = 0, _vertexBuffer = 0, _indexBuffer = 0;
};

} // namespace Ruridid
