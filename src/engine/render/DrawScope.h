#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Ruridid {

/// Back to front. Things are in World unless they say otherwise.
enum class SortingLayer { Background, World, Foreground, Interface, Dialog, Overlay };
BOOST_DESCRIBE_ENUM(SortingLayer, Background, World, Foreground, Interface, Dialog, Overlay)

/// What an object inherits from the scopes on it and above it.
struct DrawState {
    float alpha = 1;
    /// Nothing is drawn, whatever the alpha.
    bool hidden = false;
    /// In world space. Nothing is drawn outside it.
    std::optional<Rect> clip;

    /// The state of any object, worked out without drawing.
    static DrawState Of(const SceneObject& object);
    /// Takes in the scopes on the object itself: the state above it becomes its own.
    void Enter(const SceneObject& object);

    /// Narrows the clip to a rectangle in world space.
    void ClipTo(const Rect& rect);
};

/// A component that changes how its object and everything below it are drawn.
class DrawScope : public Component {
public:
    /// Called whether or not the component is enabled, so that a disabled one can hide what it holds.
    virtual void Apply(DrawState&) const {}

    BOOST_DESCRIBE_CLASS(DrawScope, (Component), (), (), ())
};

/// While enabled, makes its object and everything below it one item in the draw order; layers and orders inside count
/// only against each other.
class SortingGroup : public DrawScope {
public:
    /// Whether the nearer of two members with the same layer and order is drawn on top. Otherwise the hierarchy
    /// decides.
    virtual bool SortsByDistance() const { return true; }

    SortingLayer layer = SortingLayer::World;
    int order = 0;
    /// Sorts against the whole scene rather than within the groups above.
    bool detached = false;

    BOOST_DESCRIBE_CLASS(SortingGroup, (DrawScope), (layer, order, detached), (), ())
};

/// While enabled, fades its object and everything below it.
class AlphaGroup : public DrawScope {
public:
    void Apply(DrawState& state) const override;
    /// Enabled and faded to nothing: what it holds can be neither seen nor reached by the pointer.
    bool HidesAll() const { return IsEnabled() && alpha <= 0; }

    float alpha = 1;

    BOOST_DESCRIBE_CLASS(AlphaGroup, (DrawScope), (alpha), (), ())
};

} // namespace Ruridid
