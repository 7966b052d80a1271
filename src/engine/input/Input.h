#pragma once

#include "engine/base/Event.h"
#include "engine/input/Pointer.h"

#include <map>
#include <set>

namespace Ruridid {

class Component;

/// Escape is the back key.
enum class Key { Escape, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End };

enum class PointerMessage { Down, Up, Click, Enter, Exit, BeginDrag, Drag, EndDrag, Scroll, Submit };

/// A component that can hold the keyboard; see Input::SetFocus.
class IFocusHandler {
public:
    virtual ~IFocusHandler() = default;
    virtual bool WantsText() const { return false; }
    virtual void OnText(std::string_view) {}
    virtual void OnKey(Key) {}
    virtual void OnFocusLost() = 0;
};

/// Turns the raw pointer, key and text events of a window or a script into calls of the handlers in the scene. Events
/// are delivered at once; an exception from a handler is logged. Positions are screen pixels from the lower left.
class Input : public Tracked {
public:
    /// How far a pointer must move, in design pixels, before a drag begins.
    static constexpr float kDragThreshold = 10;

    Input();

    static Input& Current();

    /// When false, a finger that comes down while another is held is ignored.
    bool multiTouch = true;

    void PointerDown(int pointerId, Vec2 position);
    /// Does nothing for a pointer that is not down.
    void PointerMove(int pointerId, Vec2 position);
    void PointerUp(int pointerId, Vec2 position);
    /// Ends every press and drag without a click.
    void ReleaseAll();
    /// `notches` is positive for a wheel turned up or to the right.
    void Scroll(Vec2 position, Vec2 notches);
    void PressKey(Key key);
    void TypeText(std::string_view text);

    /// True from the press to the end of the next frame that runs. Keys taken by the focus do not count.
    bool WasPressed(Key key) const { return _pressedKeys.contains(key); }
    int PointerCount() const { return int(_pointers.size()); }

    /// What a pointer there would hit; empty when nothing.
    PointerHit HitAt(Vec2 position) const;
    /// The same with everything beneath it, topmost first.
    std::vector<PointerHit> HitsAt(Vec2 position) const;
    /// The object that would take a message aimed at `object`: itself, an ancestor, or null.
    static SceneObject* HandlerOf(PointerMessage message, SceneObject* object);
    /// Calls the handlers on exactly this object, as if a pointer had.
    static void Send(PointerMessage message, SceneObject& object, const PointerEvent& event = {});

    /// Gives the keyboard to a component that is an IFocusHandler, or to none. It loses it at the back key and at a
    /// press outside its object.
    void SetFocus(Component* component);
    Component* Focus() const { return _focus.Get(); }
    /// Whether the window should offer text entry.
    bool WantsText() const;

private:
    friend class Raycaster;

    struct Press {
        PointerEvent event;
        Ref<SceneObject> pressed, clicked, dragged;
        /// The hit object and its ancestors.
        std::vector<Ref<SceneObject>> hovered;
        bool wandered = false;
        /// How many frames had ended when `event.hit` was found.
        uint64_t hitAfterFrames = 0;
    };

    std::shared_ptr<Press> FindPress(int pointerId) const;
    void UpdateHover(Press& press, SceneObject* object);
    void RefreshHovers();
    bool EndsInClick(const Press& press) const;
    void Release(Press& press);
    IFocusHandler* FocusHandler() const;

    std::vector<Raycaster*> _raycasters;
    std::map<int, std::shared_ptr<Press>> _pointers;
    uint64_t _framesEnded = 0;
    std::set<Key> _pressedKeys;
    Ref<Component> _focus;
};

} // namespace Ruridid
