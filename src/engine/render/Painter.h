#pragma once

#include "engine/render/ChangedAreas.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelSteps.h"
#include "engine/render/SharedPasses.h"
#include "engine/render/StillLayers.h"
#include "engine/render/TextureCache.h"

#include <array>
#include <map>
#include <optional>

namespace Ruridid {

struct Shader;

/// Turns draw lists into OpenGL ES calls. Its context must be current for as long as it lives. It keeps the last
/// frame and draws again only the boxes in which the next one differs.
class Painter {
public:
    enum class Output {
        /// A picture of its own, which the painter does not show: offscreen, or read back by the window.
        Own,
        /// The window, whose back buffer is undefined once shown: the frame is kept in a picture and copied to it.
        Window,
        /// The window, which keeps its back buffer as it was drawn.
        KeptWindow,
    };

    /// The order of the channels in the pictures that the painter draws into, the frame and the still layers: that
    /// of the window, when its pixels are read back to be shown.
    enum class PixelOrder { Rgba, Bgra };

    /// Programs compiled before the painter is made, by the thread on which the context is current then.
    class Compiled;

    explicit Painter(Output output, PixelOrder order = PixelOrder::Rgba);
    /// With the programs compiled ahead, which it need not compile when it first draws with them.
    Painter(Output output, PixelOrder order, Compiled compiled);
    ~Painter();

    TextureCache& Textures() { return _textures; }
    /// False when the frame is as it was, and nothing was drawn. A slow motion in the list is moved back to where it
    /// was drawn until it has come a pixel away (PixelSteps).
    bool Paint(DrawList& list, Color background);
    /// Compiles one of the programs that the first scenes seldom draw with and that later ones soon do, as the veil
    /// behind a dialog, which would otherwise be compiled in the frame that first draws with it. False once there is
    /// none left to compile.
    bool CompileAhead();
    /// Copies the frame to the window's back buffer.
    void Present();
    /// The boxes in which the last frame painted differs from the one before; outside them it is as it was.
    std::span<const PixelBox> Drawn() const { return _changes.Boxes(); }
    /// Makes the next frame be drawn whole.
    void Forget() {
        _changes.Forget();
        _still.Forget();
        _steps.Forget();
    }
    /// What was last painted, made opaque.
    Bitmap ReadPixels() const;

    /// What the last frame painted cost: its draw calls, and the boxes drawn (each a pass over what lies in it) with
    /// their pixels.
    struct Counts {
        int drawCalls = 0, passes = 0;
        int64_t pixels = 0;
    };
    const Counts& FrameCounts() const { return _counts; }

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
    /// checked by the driver again. Unknown at the start of a pass.
    struct Current {
        uint32_t program = 0;
        /// The blend factor of the source, or zero for none.
        std::optional<uint32_t> blend;
        /// The scissor box.
        std::optional<std::array<int, 4>> scissor;
    };

    struct Target {
        uint32_t framebuffer = 0, texture = 0;
        Vec2i size;

        /// Makes it anew at that size and kind of pixels unless it is so already, which leaves it bound. True when it
        /// was made anew, and holds nothing yet.
        bool Make(Vec2i wantedSize, uint32_t format);
        void Free();
    };

    static Program Compile(const Shader& shader, Variant variant);
    /// Draws into the target from here on, made anew when its size is not that one; true when it was.
    bool Bind(Target& target, Vec2i size, uint32_t format);
    /// The program that copies the kept still layers to the screen.
    static uint32_t CompileCopy();
    Program& ProgramFor(const DrawList::Style& style);
    void BindScreen();
    /// Binds the kept still layers when `kept` is set, the screen otherwise.
    void BindTarget(bool kept);
    uint64_t LookOf(const DrawList::Batch& batch) const;
    /// Draws the batches of the list from `from` to `to` within one box, over the kept still layers or, from the
    /// first, over the background; into the kept still layers when `kept` is set. With `copied`, the still layers
    /// have been copied into the box already.
    void PaintBox(const DrawList& list, Color background, const PixelBox& box, size_t from, size_t to, bool kept,
                  bool copied = false);
    /// Draws the kept still layers into the box, which the scissor holds.
    void CopyStillLayers();

    /// The batches from `from` to `to` that one box draws, into the kept still layers when `kept` is set.
    struct BoxPass {
        const DrawList& list;
        const PixelBox& box;
        size_t from;
        size_t to;
        bool kept;
    };
    /// Whether some of the batch shows in the box.
    bool Shows(const BoxPass& pass, size_t i) const;
    /// The box of what shows of the batch in the pass's box, which an opaque picture over it may cover in part, as
    /// the scenery covers much of the sky behind it. Empty when none of it shows.
    PixelBox SeenOf(const BoxPass& pass, size_t i);
    /// Draws the batch within the box of what shows of it, or within the pass's box where that spares too little.
    void DrawWithin(const BoxPass& pass, size_t i, const PixelBox& seen, const DrawList::Batch& batch);
    /// Draws the batch where it shows, if anywhere.
    void DrawSeen(const BoxPass& pass, size_t i, const DrawList::Batch& batch);
    /// The batch as drawn with no mask.
    static DrawList::Batch Unmasked(const DrawList::Batch& batch);
    /// Draws the pass when the frame's masks were painted over all its boxes at once, reading them only.
    void PaintOverWrittenMasks(const BoxPass& pass);
    /// Draws the pass and paints the masks that it reads into the box as it goes.
    void PaintWritingMasks(const BoxPass& pass);
    /// Paints the mask that the batches from `first` to `end` write, for what reads it from `end` or the pass's
    /// first on; false when it is empty in the box, or nothing there reads it.
    bool PaintMask(const BoxPass& pass, size_t first, size_t end);
    /// True when some shape of a batch that writes a mask lies within the box.
    bool WritesInto(size_t batch, const PixelBox& box) const;
    /// Draws the masks of a frame that has few, each once and into a picture of its own, over all that the plan
    /// draws, so that the boxes only read them: written box by box, each box's drawing would wait for the mask and
    /// the mask for the box before. False when the frame writes none or too many, which are then written box by box.
    bool WriteMasksOnce(const DrawList& list, std::span<const StillLayers::Region> plan);
    /// Binds for reading the mask that the batch reads, of those written once for the frame; false when the frame
    /// writes none of that mask.
    bool BindWrittenMask(const DrawList::Batch& batch);
    void UseProgram(Program& program, const View& view, float maskSide);
    void SetBlend(const DrawList::Style& style);
    /// Limits drawing to the box being drawn and the clip; false when they do not meet.
    bool SetClip(const std::optional<Rect>& clip, const View& view);
    void SetScissor(const PixelBox& box);
    void SetProperties(const Program& program, const DrawList::Batch& batch);
    void Draw(const DrawList::Batch& batch, const View& view);
    /// Counts a draw call, and keeps what the driver holds of the frame's calls that it has not yet carried out within
    /// bounds (see kDrawsInFlight).
    void Pace();
    /// Ends the group of calls so far, if it holds any, before drawing elsewhere.
    void EndGroup();
    /// Marks the end of a group of calls and waits for the one before it to be done.
    void Mark();
    /// Lets go of the mark of the calls under way, once the frame is done.
    void EndPacing();

    const Output _output;
    const uint32_t _pixelFormat;
    Vec2i _size, _windowSize;
    TextureCache _textures;
    std::shared_ptr<Texture> _white;
    std::map<std::tuple<std::string, Variant>, Program, std::less<>> _programs;
    Target _screen, _mask, _stillPicture;
    /// The size of the screen that the still layers were last kept for.
    Vec2i _stillFor;
    ChangedAreas _changes;
    StillLayers _still;
    SharedPasses _shared;
    PixelSteps _steps;
    /// The box being drawn again.
    PixelBox _box;
    Current _current;
    uint32_t _vertexArray = 0, _vertexBuffer = 0, _indexBuffer = 0;
    uint32_t _copy = 0, _copyArray = 0, _copyBuffer = 0;
    /// Draw calls since the last mark, and the mark (a fence) set after the calls before them.
    int _drawsSinceMark = 0;
    /// The framebuffer that the calls draw into.
    uint32_t _drawingInto = 0;
    void* _mark = nullptr;
    /// Set while the frame's masks have been written for all of it: each mask that it writes, and the picture that
    /// holds it, the first being `_mask`.
    bool _maskWritten = false;
    std::vector<int> _writtenMasks;
    std::vector<Target> _moreMasks;
    /// The written mask that is bound for reading, if any.
    std::optional<int> _boundMask;
    /// Frames since a program was last compiled, until the compiler is released.
    std::optional<int> _framesSinceCompile;
    Counts _counts;
};

class Painter::Compiled {
public:
    /// The program of plain pictures, which nearly every frame draws with, the first one too.
    static Compiled Common();

private:
    friend class Painter;
    std::vector<std::pair<std::tuple<std::string, Variant>, Program>> _programs;
};

} // namespace Ruridid
