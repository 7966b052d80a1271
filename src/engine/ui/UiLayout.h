#pragma once

#include "engine/ui/UiRect.h"

namespace Ruridid {

class Canvas;
class LayoutGroup;

/// Knows the live pieces of the interface and puts them in their places once a frame, after everything that animates.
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

    void Step();
    /// Lets the rectangles' sizes follow their fields again.
    void Forget();

    std::vector<Canvas*> _canvases;
    std::vector<LayoutGroup*> _groups;
    std::vector<UiRect*> _rects;
};

/// Registers the input and interface components.
void RegisterUi(Registry& registry);

} // namespace Ruridid
