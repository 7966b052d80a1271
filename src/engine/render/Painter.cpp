#include "engine/render/Painter.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <GLES3/gl3.h>
// After the core header, whose types it uses.
#include <GLES2/gl2ext.h>

#include <bit>

namespace Ruridid {
namespace {

using MaskUse = DrawList::MaskUse;

constexpr int kMaskUnit = 1, kFirstPropertyUnit = 2;

/// The most masks of a frame that are each written once for the whole frame, into a picture of the screen's size.
constexpr size_t kMostMasksWrittenOnce = 3;

/// A software driver keeps a copy of the whole drawing state for each call whose state differs from the last one's,
/// some 30 KiB, until it has carried the calls out, which it begins only when they are flushed. A frame that draws
/// again many boxes over the kept still layers makes hundreds of such calls, and would hold tens of MiB at once. So
/// the calls are sent on in groups of this many, and a group waits for the one before the last to be done. Drawing
/// into another picture, such as a mask, flushes the calls too and so also ends a group: else every mask of every box
/// would leave one more group under way, and the driver keeps for good as many groups' copies as it ever had under way
/// at once, which a chapter with masks left behind on the map by the tens of MiB. The copies fill the driver's blocks
/// of 64 KiB about one to a call, and the heap keeps what a frame once held. Each flush costs the driver a pass over
/// the tiles it draws into, and each wait stops the frame until the driver catches up: in groups of 64 a lesson's page
/// held some 13 MiB more than in groups of 16, and in groups of 16 a tale's slowest frames took 4-5 ms longer than in
/// groups of 64. Groups of 32 keep most of both: 1.5-2 MiB over 16, and 3-4 ms of a chapter's slowest frames back.
constexpr int kDrawsInFlight = 32;

/// The driver keeps what it needs to compile shaders, some 6 MiB, for as long as it is not told that no more are
/// coming. So it is told once this many frames have passed since the last program was compiled; another compiles as
/// before.
constexpr int kFramesBeforeReleasingCompiler = 120;

constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform mat4 worldToClip;
out vec2 uv;
out vec3 world;
out vec4 tint;
void main() {
    uv = vertexUv;
    world = position;
    tint = vertexColor;
    gl_Position = worldToClip * vec4(position, 1.0);
})";

// The bias keeps pictures that are drawn small as crisp as those drawn at their own size.
constexpr const char* kFragmentHead = R"(#version 300 es
precision highp float;
precision highp sampler2D;
in vec2 uv;
in vec4 tint;
in vec3 world;
out vec4 fragment;
uniform sampler2D _MainTex;
uniform sampler2D maskTexture;
uniform float maskSide;
#define Sample(sampler, at) texture(sampler, at, -0.5)
#line 1
)";

constexpr std::array kFragmentTails = {
    "\nvoid main() { fragment = Shade(); }",
    "\nvoid main() { fragment = Shade() * abs(maskSide - texelFetch(maskTexture, ivec2(gl_FragCoord.xy), 0).r); }",
    "\nvoid main() { fragment = Shade().aaaa; }",
};

const Shader kTextured{"(textured)", "vec4 Shade() { return Sample(_MainTex, uv) * tint; }"};
const Shader kFlat{"(flat)", "vec4 Shade() { return tint; }"};

/// Returns the compiler's complaint, or nothing.
std::string Attach(GLuint program, GLenum stage, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, GLsizei(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> complaint{};
    if (!compiled)
        glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);
    return complaint.data();
}

/// Links the program and gives back its stages: once linked it needs them no more, and the driver keeps what each
/// compiled to for as long as one is attached.
void LinkAlone(GLuint program) {
    glLinkProgram(program);
    std::array<GLuint, 2> stages{};
    GLsizei count = 0;
    glGetAttachedShaders(program, GLsizei(stages.size()), &count, stages.data());
    for (GLsizei i = 0; i < count; ++i)
        glDetachShader(program, stages[size_t(i)]);
}

void SetAttribute(GLuint index, GLint size, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(DrawList::PackedVertex),
                          reinterpret_cast<const void*>(offset));
}

} // namespace

bool Painter::Target::Make(Vec2i wantedSize, uint32_t format) {
    const bool anew = size != wantedSize;
    if (anew) {
        Free();
        size = wantedSize;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        if (format == GL_BGRA_EXT)
            glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, size.x, size.y, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
        else
            glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
    return anew;
}

void Painter::Target::Free() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
}

uint32_t Painter::CompileCopy() {
    constexpr const char* kCopyVertex = R"(#version 300 es
layout(location = 0) in vec2 position;
void main() { gl_Position = vec4(position, 0.0, 1.0); })";
    constexpr const char* kCopyFragment = R"(#version 300 es
precision highp float;
uniform highp sampler2D still;
out vec4 fragment;
void main() { fragment = texelFetch(still, ivec2(gl_FragCoord.xy), 0); })";
    const GLuint program = glCreateProgram();
    const std::string complaint =
        Attach(program, GL_VERTEX_SHADER, {kCopyVertex}) + Attach(program, GL_FRAGMENT_SHADER, {kCopyFragment});
    LinkAlone(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        throw InvalidOperationError(Format("The copy of the still layers does not compile: {0}", Trim(complaint)));
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "still"), 0);
    return program;
}

Painter::Compiled Painter::Compiled::Common() {
    Compiled compiled;
    compiled._programs.emplace_back(std::tuple(kTextured.name, Variant::Plain), Compile(kTextured, Variant::Plain));
    return compiled;
}

Painter::Painter(Output output, PixelOrder order, Compiled compiled) : Painter(output, order) {
    for (auto& [key, program] : compiled._programs)
        _programs.insert_or_assign(key, std::move(program));
    if (!compiled._programs.empty())
        _framesSinceCompile = 0;
}

Painter::Painter(Output output, PixelOrder order)
    : _output(output),
      _pixelFormat(order == PixelOrder::Bgra ? GL_BGRA_EXT : GL_RGBA8),
      _white(std::make_shared<Texture>(Bitmap(1, 1))) {
    _white->Edit().Set(0, 0, {255, 255, 255, 255});
    glDisable(GL_DITHER);
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    SetAttribute(0, 3, GL_FLOAT, offsetof(DrawList::PackedVertex, position));
    SetAttribute(1, 2, GL_FLOAT, offsetof(DrawList::PackedVertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::PackedVertex, color));

    // The whole screen, which the scissor cuts down to the box that is copied.
    constexpr std::array<float, 8> kCorners{-1, -1, 1, -1, -1, 1, 1, 1};
    glGenVertexArrays(1, &_copyArray);
    glBindVertexArray(_copyArray);
    glGenBuffers(1, &_copyBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _copyBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
}

Painter::~Painter() {
    EndPacing();
    for (const auto& [key, program] : _programs)
        glDeleteProgram(program.name);
    _screen.Free();
    _mask.Free();
    for (Target& mask : _moreMasks)
        mask.Free();
    _stillPicture.Free();
    glDeleteProgram(_copy);
    glDeleteBuffers(1, &_copyBuffer);
    glDeleteVertexArrays(1, &_copyArray);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

Painter::Program Painter::Compile(const Shader& shader, Variant variant) {
    Trace::Scope scope("frame", "compile a program");
    if (scope) {
        scope.Arg("shader", shader.name);
        scope.Arg("variant", std::array{"plain", "masked", "mask writer"}[int(variant)]);
    }
    Program program{glCreateProgram()};
    const std::string complaint =
        Attach(program.name, GL_VERTEX_SHADER, {kVertexSource}) +
        Attach(program.name, GL_FRAGMENT_SHADER, {kFragmentHead, shader.source.c_str(), kFragmentTails[int(variant)]});
    LinkAlone(program.name);
    GLint linked = 0, uniforms = 0;
    glGetProgramiv(program.name, GL_LINK_STATUS, &linked);
    if (!linked) {
        Log::Error("The shader {0} does not compile: {1}", shader.name, Trim(complaint));
        glDeleteProgram(program.name);
        return {};
    }

    glUseProgram(program.name);
    glGetProgramiv(program.name, GL_ACTIVE_UNIFORMS, &uniforms);
    for (GLint i = 0; i < uniforms; ++i) {
        std::array<char, 128> text{};
        GLint count = 0;
        GLenum type = 0;
        glGetActiveUniform(program.name, GLuint(i), text.size(), nullptr, &count, &type, text.data());
        const std::string name = text.data();
        const GLint location = glGetUniformLocation(program.name, text.data());
        if (name == "worldToClip")
            program.worldToClip = location;
        else if (name == "maskSide")
            program.maskSide = location;
        else if (name == "maskTexture")
            glUniform1i(location, kMaskUnit);
        else if (name != Material::kMainTexture)
            program.properties.push_back({name, type, location});
    }
    return program;
}

bool Painter::CompileAhead() {
    const std::tuple<std::string, Variant> flat(kFlat.name, Variant::Plain);
    if (_programs.contains(flat))
        return false;
    _programs.emplace(flat, Compile(kFlat, Variant::Plain));
    _framesSinceCompile = 0;
    return false;
}

Painter::Program& Painter::ProgramFor(const DrawList::Style& style) {
    const Shader* own = style.material ? style.material->GetShader() : nullptr;
    const Shader& shader = own ? *own : style.texture ? kTextured : kFlat;
    const Variant variant = style.maskUse == MaskUse::None    ? Variant::Plain
                            : style.maskUse == MaskUse::Write ? Variant::MaskWriter
                                                              : Variant::Masked;
    auto found = _programs.find(std::tie(shader.name, variant));
    if (found == _programs.end()) {
        found = _programs.emplace(std::tuple(shader.name, variant), Compile(shader, variant)).first;
        _framesSinceCompile = 0;
    }
    return found->second;
}

bool Painter::Bind(Target& target, Vec2i size, uint32_t format) {
    if (target.framebuffer != _drawingInto || target.size != size)
        EndGroup();
    const bool anew = target.Make(size, format);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    _drawingInto = target.framebuffer;
    return anew;
}

void Painter::BindScreen() {
    if (_output != Output::KeptWindow) {
        if (Bind(_screen, _size, _pixelFormat))
            _changes.Forget();
        return;
    }
    if (_drawingInto != 0)
        EndGroup();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _drawingInto = 0;
    if (std::exchange(_windowSize, _size) != _size)
        _changes.Forget();
}

uint64_t Painter::LookOf(const DrawList::Batch& batch) const {
    const DrawList::Style& style = batch.style;
    const bool repeat = style.material && style.material->repeat;
    uint64_t look = style.texture ? _textures.LookOf(*style.texture, batch.uvPerPixel, repeat) : 0;
    if (style.material)
        for (const auto& [name, texture] : style.material->Textures())
            if (texture)
                look = look * 31 + _textures.LookOf(*texture, batch.uvPerPixel, repeat);
    return look;
}

void Painter::UseProgram(Program& program, const View& view, float maskSide) {
    if (std::exchange(_current.program, program.name) != program.name)
        glUseProgram(program.name);
    if (const Mat4& worldToClip = view.WorldToClip(); program.worldToClipSet != worldToClip) {
        glUniformMatrix4fv(program.worldToClip, 1, GL_FALSE, &worldToClip[0][0]);
        program.worldToClipSet = worldToClip;
    }
    if (program.maskSideSet != maskSide) {
        glUniform1f(program.maskSide, maskSide);
        program.maskSideSet = maskSide;
    }
}

void Painter::SetBlend(const DrawList::Style& style) {
    const uint32_t source = style.opaque                                                 ? 0
                            : style.material && style.material->blend == Blend::Multiply ? GL_DST_COLOR
                                                                                         : GL_ONE;
    if (std::exchange(_current.blend, source) == source)
        return;
    if (source == 0)
        return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendFunc(source, GL_ONE_MINUS_SRC_ALPHA);
}

bool Painter::SetClip(const std::optional<Rect>& clip, const View& view) {
    PixelBox box = _box;
    if (clip) {
        const auto toPixel = [&](Vec2 point) {
            return Vec2i(glm::round(glm::clamp(Vec2(view.WorldToScreen({point, 0})), Vec2(0), Vec2(_size))));
        };
        box = box.Overlap({toPixel(clip->min), toPixel(clip->max)});
    }
    if (box.IsEmpty())
        return false;
    SetScissor(box);
    return true;
}

void Painter::SetScissor(const PixelBox& box) {
    const std::array scissor{box.min.x, box.min.y, box.max.x - box.min.x, box.max.y - box.min.y};
    if (std::exchange(_current.scissor, scissor) != scissor)
        glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
}

void Painter::SetProperties(const Program& program, const DrawList::Batch& batch) {
    int unit = kFirstPropertyUnit;
    for (const Uniform& uniform : program.properties) {
        const Material& material = *batch.style.material;
        if (uniform.type == GL_SAMPLER_2D) {
            const std::shared_ptr<Texture>& texture = material.GetTexture(uniform.name);
            glActiveTexture(GL_TEXTURE0 + unit);
            _textures.Bind(texture ? *texture : *_white, batch.uvPerPixel, material.repeat);
            glUniform1i(uniform.location, unit++);
            continue;
        }
        const Vec4 value = material.GetVector(uniform.name);
        switch (uniform.type) {
            case GL_FLOAT: glUniform1f(uniform.location, value.x); break;
            case GL_FLOAT_VEC2: glUniform2f(uniform.location, value.x, value.y); break;
            case GL_FLOAT_VEC3: glUniform3f(uniform.location, value.x, value.y, value.z); break;
            case GL_FLOAT_VEC4: glUniform4f(uniform.location, value.x, value.y, value.z, value.w); break;
            case GL_FLOAT_MAT4:
                glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &material.GetMatrix(uniform.name)[0][0]);
                break;
            default: break;
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

void Painter::Draw(const DrawList::Batch& batch, const View& view) {
    const DrawList::Style& style = batch.style;
    // Colours of nothing add nothing to what lies beneath, whatever the picture and the blending: a page or a veil in
    // the first frame of its fade. A shader of a material's own may not use them, unless it is known to scale by them.
    const Shader* own = style.material ? style.material->GetShader() : nullptr;
    if (batch.strongest == 0 && (!own || own->nothingWithoutTint) && style.maskUse != MaskUse::Write)
        return;
    // A plain picture that is just fading in shows from a later frame on, once it is decoded.
    if (batch.strongest <= DrawList::kFaint && style.texture && !style.material && style.maskUse != MaskUse::Write &&
        _textures.IsDecoding(*style.texture))
        return;
    Program& program = ProgramFor(style);
    if (program.name == 0 || !SetClip(style.clip, view))
        return;
    UseProgram(program, view, style.maskUse == MaskUse::Outside ? 1 : 0);
    SetProperties(program, batch);
    _textures.Bind(style.texture ? *style.texture : *_white, batch.uvPerPixel,
                   style.material && style.material->repeat);
    SetBlend(style);
    glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
    Pace();
}

void Painter::Pace() {
    ++_counts.drawCalls;
    if (++_drawsSinceMark >= kDrawsInFlight)
        Mark();
}

void Painter::EndGroup() {
    if (_drawsSinceMark > 0)
        Mark();
}

void Painter::Mark() {
    _drawsSinceMark = 0;
    void* const last = std::exchange(_mark, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
    if (!last)
        return;
    constexpr GLuint64 kSecond = 1'000'000'000;
    const Trace::Scope scope("frame", "wait for the driver");
    while (glClientWaitSync(static_cast<GLsync>(last), 0, kSecond) == GL_TIMEOUT_EXPIRED) {
    }
    glDeleteSync(static_cast<GLsync>(last));
}

void Painter::EndPacing() {
    if (_mark)
        glDeleteSync(static_cast<GLsync>(std::exchange(_mark, nullptr)));
    _drawsSinceMark = 0;
}

bool Painter::Paint(DrawList& list, Color background) {
    _counts = {};
    if (_framesSinceCompile && ++*_framesSinceCompile > kFramesBeforeReleasingCompiler) {
        glReleaseShaderCompiler();
        _framesSinceCompile.reset();
    }
    {
        const Trace::Scope scope("frame", "ask for the pictures");
        for (const DrawList::Batch& batch : list.Batches())
            if (batch.style.texture)
                _textures.PrefetchDrawn(*batch.style.texture, batch.uvPerPixel);
        _textures.GiveBackClosedPages();
    }

    const View& view = list.GetView();
    _size = Vec2i(view.ScreenSize());
    BindScreen();
    // What every pixel depends on.
    uint64_t whole = uint64_t(_size.x) << 32 | uint32_t(_size.y);
    for (const float value : std::span(&view.WorldToClip()[0][0], 16))
        whole = whole * 1099511628211u ^ std::bit_cast<uint32_t>(value);
    for (const float value : {background.r, background.g, background.b})
        whole = whole * 1099511628211u ^ std::bit_cast<uint32_t>(value);
    const auto lookOf = [this](const DrawList::Batch& batch) { return LookOf(batch); };
    {
        const Trace::Scope scope("frame", "compare with the last frame");
        _steps.Hold(list, whole, lookOf);
        _changes.Compare(list, whole, lookOf);
    }
    if (_changes.Boxes().empty()) {
        _still.Follow(_changes);
        return false;
    }

    glViewport(0, 0, _size.x, _size.y);
    {
        const Trace::Scope scope("frame", "hand over the vertices");
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.Vertices().size_bytes()), list.Vertices().data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.Indices().size_bytes()), list.Indices().data(),
                     GL_STREAM_DRAW);
    }
    // The picture of the kept layers is made only as a layer is first kept in it, some frames after the first: the
    // driver clears each picture that it makes, and the first frame need not wait for a screenful that it leaves
    // unused. Made for another size, it holds nothing that this one can use.
    if (_stillFor != _size) {
        _stillFor = _size;
        _stillPicture.Free();
        _stillPicture = {};
        _still.Forget();
    }
    const size_t count = list.Batches().size();
    glEnable(GL_SCISSOR_TEST);
    const auto& plan = [&]() -> const auto& {
        const Trace::Scope scope("frame", "plan the kept layers");
        return _still.Plan(_changes, list.Batches(), _size);
    }();
    _maskWritten = WriteMasksOnce(list, plan);
    {
        const Trace::Scope scope("frame", "keep layers");
        // All that is kept first: the driver finishes drawing into a picture before it is first read.
        for (std::optional<PixelBox> kept; const StillLayers::Region& region : plan)
            if (region.keep && std::exchange(kept, region.tiles) != region.tiles)
                PaintBox(list, background, region.tiles, 0, region.from, true);
    }
    // Between two pictures of one format, a copy moves the rows as they are, where drawing one into the other costs
    // as much as drawing a picture; the window's own buffer is of another kind. The boxes do not meet, so every copy
    // can come before the drawing.
    const bool copied = _output != Output::KeptWindow;
    if (copied) {
        const Trace::Scope scope("frame", "copy the kept layers");
        glDisable(GL_SCISSOR_TEST);
        BindScreen();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _stillPicture.framebuffer);
        for (const StillLayers::Region& region : plan)
            if (region.from > 0)
                glBlitFramebuffer(region.box.min.x, region.box.min.y, region.box.max.x, region.box.max.y,
                                  region.box.min.x, region.box.min.y, region.box.max.x, region.box.max.y,
                                  GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glEnable(GL_SCISSOR_TEST);
    }
    // What lies above the kept layers of regions that together make up one box is drawn once over the whole box: each
    // of them draws up to there, and the rest goes on over the box in one pass. Each pixel is drawn as it would be
    // region by region, but a layer that spans many regions, as a page or a veil over the screen does, is one call
    // rather than one for each.
    const Trace::Scope scope("frame", "draw the boxes");
    _shared.Plan(plan, _changes.BatchBoxes());
    for (size_t r = 0; r < plan.size(); ++r) {
        const StillLayers::Region& region = plan[r];
        const uint32_t end = _shared.Ends()[r];
        // Nothing of its own to draw, when the still layers are in place or the pass over its group clears it.
        if (end < count && region.from == end && (copied || region.from == 0))
            continue;
        PaintBox(list, background, region.box, region.from, std::max(end, region.from), false, copied);
    }
    for (const SharedPasses::Pass& pass : _shared.Passes())
        PaintBox(list, background, pass.box, pass.from, count, false, true);
    glDisable(GL_SCISSOR_TEST);
    BindScreen();
    EndPacing();
    return true;
}

bool Painter::WriteMasksOnce(const DrawList& list, std::span<const StillLayers::Region> plan) {
    _writtenMasks.clear();
    _boundMask.reset();
    const std::span batches = list.Batches();
    for (const DrawList::Batch& batch : batches)
        if (batch.style.maskUse == MaskUse::Write &&
            std::ranges::find(_writtenMasks, batch.style.mask) == _writtenMasks.end()) {
            if (_writtenMasks.size() == kMostMasksWrittenOnce)
                return false;
            _writtenMasks.push_back(batch.style.mask);
        }
    // The pictures of masks that no frame writes any more are given back.
    for (size_t i = std::max<size_t>(_writtenMasks.size(), 1) - 1; i < _moreMasks.size(); ++i)
        _moreMasks[i].Free();
    _moreMasks.resize(std::max<size_t>(_writtenMasks.size(), 1) - 1);
    if (_writtenMasks.empty())
        return false;
    PixelBox all;
    for (const StillLayers::Region& region : plan)
        all = all.Joined(region.keep ? region.box.Joined(region.tiles) : region.box);
    if (all.IsEmpty())
        return false;
    // A mask must not be read while it is drawn into.
    glActiveTexture(GL_TEXTURE0 + kMaskUnit);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    for (size_t m = 0; m < _writtenMasks.size(); ++m) {
        _current = {};
        _box = all;
        Bind(m == 0 ? _mask : _moreMasks[m - 1], _size, GL_R8);
        SetScissor(all);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        for (size_t i = 0; i < batches.size(); ++i)
            if (batches[i].style.maskUse == MaskUse::Write && batches[i].style.mask == _writtenMasks[m] &&
                _changes.BatchBoxes()[i].Overlaps(all))
                Draw(batches[i], list.GetView());
    }
    return true;
}

bool Painter::BindWrittenMask(const DrawList::Batch& batch) {
    if (batch.style.maskUse != MaskUse::Inside && batch.style.maskUse != MaskUse::Outside)
        return true;
    const auto found = std::ranges::find(_writtenMasks, batch.style.mask);
    if (found == _writtenMasks.end())
        return false;
    if (std::exchange(_boundMask, *found) != *found) {
        const auto index = size_t(found - _writtenMasks.begin());
        glActiveTexture(GL_TEXTURE0 + kMaskUnit);
        glBindTexture(GL_TEXTURE_2D, index == 0 ? _mask.texture : _moreMasks[index - 1].texture);
        glActiveTexture(GL_TEXTURE0);
    }
    return true;
}

void Painter::BindTarget(bool kept) {
    if (kept)
        Bind(_stillPicture, _size, _pixelFormat);
    else
        BindScreen();
}

void Painter::PaintBox(const DrawList& list, Color background, const PixelBox& box, size_t from, size_t to, bool kept,
                       bool copied) {
    ++_counts.passes;
    _counts.pixels += int64_t(box.max.x - box.min.x) * (box.max.y - box.min.y);
    _current = {};
    _box = box;
    BindTarget(kept);
    SetScissor(box);
    if (copied && from > 0) {
        // The still layers are in place already.
    } else if (from == 0) {
        glClearColor(background.r, background.g, background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    } else {
        CopyStillLayers();
    }

    // Masks are painted into a texture of their own, which gives them smooth edges. Each pass into it makes the driver
    // finish the calls before it, so a mask is painted into a box only where some of it lies there and what reads it
    // shows there. Elsewhere it would be empty: what draws outside it draws as it is, and what draws inside it, not.
    const BoxPass pass{list, box, from, to, kept};
    if (_maskWritten)
        PaintOverWrittenMasks(pass);
    else
        PaintWritingMasks(pass);
    BindTarget(kept);
}

void Painter::CopyStillLayers() {
    // The scissor holds the copy to the box. A copy between framebuffers would make the driver finish all drawing so
    // far each time; a picture drawn from is finished once.
    if (!_copy) {
        _copy = CompileCopy();
        _framesSinceCompile = 0;
    }
    glUseProgram(_copy);
    _current.program = _copy;
    SetBlend({.opaque = true});
    glBindTexture(GL_TEXTURE_2D, _stillPicture.texture);
    glBindVertexArray(_copyArray);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(_vertexArray);
    Pace();
}

bool Painter::Shows(const BoxPass& pass, size_t i) const {
    // What is kept must not count on what covers it from above.
    return !_changes.IsHidden(i, pass.box, pass.kept ? pass.to : SIZE_MAX);
}

PixelBox Painter::SeenOf(const BoxPass& pass, size_t i) {
    return _changes.SeenOf(i, pass.box, pass.kept ? pass.to : SIZE_MAX);
}

void Painter::DrawWithin(const BoxPass& pass, size_t i, const PixelBox& seen, const DrawList::Batch& batch) {
    // A box of its own costs a change of state, worth it only when it spares a tile or more.
    const int64_t spared = _changes.BatchBoxes()[i].Overlap(pass.box).Area() - seen.Area();
    _box = spared >= int64_t(StillLayers::kTile) * StillLayers::kTile ? seen : pass.box;
    Draw(batch, pass.list.GetView());
    _box = pass.box;
}

void Painter::DrawSeen(const BoxPass& pass, size_t i, const DrawList::Batch& batch) {
    if (const PixelBox seen = SeenOf(pass, i); !seen.IsEmpty())
        DrawWithin(pass, i, seen, batch);
}

DrawList::Batch Painter::Unmasked(const DrawList::Batch& batch) {
    DrawList::Batch plain = batch;
    plain.style.maskUse = MaskUse::None;
    return plain;
}

void Painter::PaintOverWrittenMasks(const BoxPass& pass) {
    const std::span batches = pass.list.Batches();
    _boundMask.reset();
    // What shows only inside a mask shows nowhere in a box that none of the mask's shapes reach.
    const auto reached = [&](int mask) {
        for (size_t j = 0; j < batches.size(); ++j)
            if (batches[j].style.maskUse == MaskUse::Write && batches[j].style.mask == mask && WritesInto(j, pass.box))
                return true;
        return false;
    };
    for (size_t i = pass.from; i < pass.to; ++i) {
        if (batches[i].style.maskUse == MaskUse::Write ||
            (batches[i].style.maskUse == MaskUse::Inside && !reached(batches[i].style.mask)))
            continue;
        const PixelBox seen = SeenOf(pass, i);
        if (seen.IsEmpty())
            continue;
        if (BindWrittenMask(batches[i]))
            DrawWithin(pass, i, seen, batches[i]);
        else if (batches[i].style.maskUse == MaskUse::Outside)
            // A mask that the frame does not write is empty throughout: what lies outside it is all there is.
            DrawWithin(pass, i, seen, Unmasked(batches[i]));
    }
}

bool Painter::PaintMask(const BoxPass& pass, size_t first, size_t end) {
    const std::span batches = pass.list.Batches();
    const int mask = batches[first].style.mask;
    bool written = false, read = false;
    for (size_t i = first; i < end; ++i)
        written = WritesInto(i, pass.box) || written;
    for (size_t j = std::max(end, pass.from);
         written && !read && j < pass.to && batches[j].style.maskUse != MaskUse::Write; ++j)
        read = batches[j].style.maskUse != MaskUse::None && batches[j].style.mask == mask && Shows(pass, j);
    if (!read)
        return false;
    glActiveTexture(GL_TEXTURE0 + kMaskUnit);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    Bind(_mask, _size, GL_R8);
    SetScissor(pass.box);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    for (size_t i = first; i < end; ++i)
        if (WritesInto(i, pass.box))
            Draw(batches[i], pass.list.GetView());
    BindTarget(pass.kept);
    glActiveTexture(GL_TEXTURE0 + kMaskUnit);
    glBindTexture(GL_TEXTURE_2D, _mask.texture);
    glActiveTexture(GL_TEXTURE0);
    return true;
}

void Painter::PaintWritingMasks(const BoxPass& pass) {
    const std::span batches = pass.list.Batches();
    // The batches that write one mask one after another.
    const auto writesAt = [&](size_t i, int mask) {
        return batches[i].style.maskUse == MaskUse::Write && batches[i].style.mask == mask;
    };
    // What the first batches read may have been written below them, among the kept layers.
    bool masked = false;
    for (size_t last = pass.from; last-- > 0;)
        if (batches[last].style.maskUse == MaskUse::Write) {
            size_t first = last;
            while (first > 0 && writesAt(first - 1, batches[last].style.mask))
                --first;
            masked = PaintMask(pass, first, last + 1);
            break;
        }
    for (size_t i = pass.from; i < pass.to; ++i) {
        const DrawList::Batch& batch = batches[i];
        if (batch.style.maskUse == MaskUse::Write) {
            size_t end = i + 1;
            while (end < pass.to && writesAt(end, batch.style.mask))
                ++end;
            masked = PaintMask(pass, i, end);
            i = end - 1;
        } else if (batch.style.maskUse == MaskUse::None || masked) {
            DrawSeen(pass, i, batch);
        } else if (batch.style.maskUse == MaskUse::Outside) {
            // Drawn as it is, it gives the pixels that it gives over a mask that is empty throughout.
            DrawSeen(pass, i, Unmasked(batch));
        }
    }
}

bool Painter::WritesInto(size_t batch, const PixelBox& box) const {
    // The shares of a mask's batch are its shapes, which may lie far apart, as the bites of a cake do.
    const auto shares = std::ranges::equal_range(_changes.Pieces(), uint32_t(batch), {}, &ChangedAreas::Piece::batch);
    return std::ranges::any_of(shares, [&](const ChangedAreas::Piece& piece) { return piece.box.Overlaps(box); });
}

void Painter::Present() {
    if (_output != Output::Window)
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _screen.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, _screen.framebuffer);
}

Bitmap Painter::ReadPixels() const {
    Bitmap pixels(_size.x, _size.y);
    const std::span<uint8_t> bytes = pixels.Bytes();
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    for (size_t alpha = 3; alpha < bytes.size(); alpha += 4)
        bytes[alpha] = 255;
    return pixels;
}

} // namespace Ruridid
