#pragma once

#include "engine/ui/UiRect.h"

#include <unordered_map>

namespace Ruridid {

class AlphaGroup;
class Canvas;
class LayoutGroup;

/// Knows the live pieces of the interface and puts them in their places once a frame, after everything that animates.
/// What can be neither seen nor reached (under a group faded to nothing, or a switched-off canvas) keeps its places
/// until the frame in which it shows; `Rebuild` places it at once.
class UiLayout : public Tracked {
public:
    UiLayout();

    static UiLayout& Current();
    /// Lays out an object and everything below it at once, active or not.
    static void Rebuild(SceneObject& root);

    /// What a notch or rounded corners take from the screen, in pixels.
    Insets unsafeEdges;
    /// The rest of the screen, in pixels from the lower left.
    Rect SafeArea() const;

private:
    friend class Canvas;
    friend class LayoutGroup;
    friend class UiRect;

    /// An object whose group or canvas can hide what it holds, and the nearest such object above it.
    struct Gate {
        const AlphaGroup* group;
        const Canvas* canvas;
        int above;
    };

    /// The live rectangles or groups, each with the gate nearest above it. Each knows its own place in the list, so
    /// that it comes and goes at once.
    template <class Piece>
    struct Pieces {
        static constexpr int kUnknown = -2;
        std::vector<Piece*> all;
        std::vector<int> gates;
        int unknown = 0;

        void Add(Piece& piece);
        void Remove(Piece& piece);
    };

    void Step();
    /// Works out, for this frame, which gates let what they hold be seen.
    void OpenGates();
    /// Makes the pieces look for their gates again: all of them, or those that changed since `version`.
    template <class Piece>
    void ForgetGates(Pieces<Piece>& pieces, uint64_t version);
    template <class Piece>
    void FindGates(Pieces<Piece>& pieces);
    int GateOf(const SceneObject* object);
    /// Worked out once a frame for each gate that holds something.
    bool Shows(int gate);

    std::vector<Canvas*> _canvases;
    Pieces<LayoutGroup> _groups;
    Pieces<UiRect> _rects;

    /// Kept while the hierarchy stays the same; only the pieces that came since are looked up otherwise.
    std::vector<Gate> _gates;
    std::unordered_map<const SceneObject*, int> _gateOfObject;
    uint64_t _gatesVersion = 0;
    static constexpr uint8_t kNotAsked = 2;
    std::vector<uint8_t> _gateShows;
};

/// Registers the input and interface components.
void RegisterUi(Registry& registry);

} // namespace Ruridid
