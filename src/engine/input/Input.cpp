/*
 * Turns raw pointer, key and text events into handler calls on scene objects. A pointer that comes
 * down gets a Press, which fixes the objects that will take its release, click and drag; moves
 * update its hit, hover and drag state, and Release closes it. Messages reach components through
 * the kRoutes table. Handlers run in the middle of this and may call Input again or destroy
 * objects, so presses are shared pointers, objects are held as Refs, and state is changed before
 * messages go out.
 */
#include "engine/input/Input.h"

#include "engine/animation/Idle.h"
#include "engine/base/Log.h"
#include "engine/input/Raycaster.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/View.h"
#include "engine/scene/App.h"

namespace Ruridid {
namespace {

/// How one message finds and calls its handlers.
struct Route {
    // Has to be true for a component before `call` may be used on it, since `call` follows the
    // cast without a test.
    bool (*accepts)(Component*);
    void (*call)(Component*, const PointerEvent&);
};

template <class Handler, void (Handler::*method)(const PointerEvent&)>
constexpr Route kRoute{
    // An inactive or disabled component does not count as a handler, so the search goes on to the
    // object's ancestors.
    [](Component* component) { return component->IsActiveAndEnabled() && As<Handler>(component); },
    [](Component* component, const PointerEvent& event) { (As<Handler>(component)->*method)(event); }};

/// In the order of PointerMessage.
constexpr Route kRoutes[] = {
    kRoute<IPointerDownHandler, &IPointerDownHandler::OnPointerDown>,
    kRoute<IPointerUpHandler, &IPointerUpHandler::OnPointerUp>,
    kRoute<IPointerClickHandler, &IPointerClickHandler::OnPointerClick>,
    kRoute<IPointerEnterHandler, &IPointerEnterHandler::OnPointerEnter>,
    kRoute<IPointerExitHandler, &IPointerExitHandler::OnPointerExit>,
    kRoute<IBeginDragHandler, &IBeginDragHandler::OnBeginDrag>,
    kRoute<IDragHandler, &IDragHandler::OnDrag>,
    kRoute<IEndDragHandler, &IEndDragHandler::OnEndDrag>,
    kRoute<IScrollHandler, &IScrollHandler::OnScroll>,
    kRoute<ISubmitHandler, &ISubmitHandler::OnSubmit>,
};

// The nearest object wins, whichever of the messages it handles: with {Down, Up}, a child that
// handles just Up is chosen before a parent that handles Down.
SceneObject* HandlerOfAny(std::initializer_list<PointerMessage> messages, SceneObject* object) {
    for (; object; object = object->Parent())
        for (const PointerMessage message : messages)
            if (std::ranges::any_of(object->Components(), kRoutes[size_t(message)].accepts))
                return object;
    return nullptr;
}

void SendIfAlive(PointerMessage message, const Ref<SceneObject>& object, const PointerEvent& event) {
    if (object)
        Input::Send(message, *object, event);
}

// A handler that throws is logged and does not keep the remaining handlers or messages from being
// delivered.
template <class Call>
void Guarded(const Component& component, Call call) {
    try {
        call();
    } catch (...) {
        Log::Exception(component.Describe());
    }
}

// The design screen is 1280 by 720, and the smaller ratio counts: 1920 by 1080 gives 15 pixels,
// 2560 by 720 gives 10.
float DragThresholdInPixels() {
    const Vec2 screen = App::Current().ScreenSize();
    return Input::kDragThreshold * std::min(screen.x / 1280, screen.y / 720);
}

} // namespace

Input::Input() {
    App& app = App::Current();
    app.On(FramePhase::Input) += Bind(this, &Input::RefreshHovers);
    app.On(FramePhase::FrameEnd) += Bind(this, [this] {
        _pressedKeys.clear();
        ++_framesEnded;
    });
    app.focusChanged += Bind(this, [this](bool hasFocus) {
        if (!hasFocus)
            ReleaseAll();
    });
}

Input& Input::Current() {
    return App::Current().Get<Input>();
}

void Input::PointerDown(int pointerId, Vec2 position) {
    Idle::TakeOffAll();
    // A second press under the same id means that the first has had no release, so it is cancelled
    // now. It leaves the map before its handlers run.
    if (const auto unfinished = _pointers.extract(pointerId)) {
        unfinished.mapped()->event.cancelled = true;
        Release(*unfinished.mapped());
    }
    // Tested after the extraction above, so that a pointer's own unfinished press does not block
    // it. Later moves and the release of an ignored pointer find no press and do nothing.
    if (!multiTouch && !_pointers.empty())
        return;

    // This copy of the pointer keeps the press alive if a handler below ends it and so takes it
    // out of the map.
    const auto press = _pointers[pointerId] = std::make_shared<Press>();
    const PointerHit hit = HitAt(position);
    press->event = {
        .pointerId = pointerId, .position = position, .pressPosition = position, .hit = hit, .pressHit = hit};
    press->hitAfterFrames = _framesEnded;
    using enum PointerMessage;
    press->pressed = HandlerOfAny({Down, Up}, hit.object.Get());
    press->clicked = HandlerOf(Click, hit.object.Get());
    press->dragged = HandlerOfAny({BeginDrag, Drag, EndDrag}, hit.object.Get());

    // Done before Down is sent, so a component that takes the focus in its Down handler keeps it.
    if (_focus && !(hit && hit.object->IsWithin(_focus->Object())))
        SetFocus(nullptr);
    UpdateHover(*press, hit.object.Get());
    SendIfAlive(Down, press->pressed, press->event);
}

void Input::PointerMove(int pointerId, Vec2 position) {
    const auto press = FindPress(pointerId);
    if (press)
        Idle::TakeOffAll();
    if (!press || press->event.position == position)
        return;
    PointerEvent& event = press->event;
    // The exchange yields the old position: a move from (10, 10) to (14, 13) gives a delta of (4,
    // 3).
    event.delta = position - std::exchange(event.position, position);
    event.hit = HitAt(position);
    press->hitAfterFrames = _framesEnded;
    UpdateHover(*press, event.hit.object.Get());

    // Once set it stays set, so coming back to the starting point does not make the pointer count
    // as resting again.
    press->wandered = press->wandered || glm::distance(position, event.pressPosition) >= DragThresholdInPixels();
    if (press->wandered && press->dragged && !event.dragging) {
        event.dragging = true;
        press->clicked = nullptr;
        SendIfAlive(PointerMessage::BeginDrag, press->dragged, event);
        // A button inside a list that starts to drag gets a cancelled Up, since the list is not
        // within the button. The cancelled mark goes on a copy, because the drag itself continues,
        // and clearing `pressed` keeps Release from sending a second Up.
        if (press->pressed && press->dragged && !press->dragged->IsWithin(*press->pressed)) {
            PointerEvent cancellation = event;
            cancellation.cancelled = true;
            SendIfAlive(PointerMessage::Up, std::exchange(press->pressed, nullptr), cancellation);
        }
    }
    if (event.dragging)
        SendIfAlive(PointerMessage::Drag, press->dragged, event);
}

void Input::PointerUp(int pointerId, Vec2 position) {
    // The last position counts as a move first, so a jump at the release can still begin a drag
    // and rule out a click. Handlers may end the press here, and then nothing is left to extract.
    PointerMove(pointerId, position);
    if (const auto entry = _pointers.extract(pointerId)) {
        Press& press = *entry.mapped();
        press.event.delta = {};
        press.event.hit = HitAt(position);
        Release(press);
    }
}

void Input::ReleaseAll() {
    // The map is emptied before the first handler runs, so handlers that add or end presses do not
    // disturb the loop.
    for (const auto& [id, press] : std::exchange(_pointers, {})) {
        press->event.cancelled = true;
        Release(*press);
    }
}

void Input::Release(Press& press) {
    // Decided before any message goes out, as handlers may change the scene that the decision
    // reads.
    const Ref<SceneObject> clicked = EndsInClick(press) ? press.clicked : nullptr;
    const Ref<SceneObject> dragged = std::exchange(press.dragged, nullptr);
    // A cancelled press sends Exit before Up, any other one after Up, Click and EndDrag. The last
    // call below then finds nothing hovered and sends nothing.
    if (press.event.cancelled)
        UpdateHover(press, nullptr);
    SendIfAlive(PointerMessage::Up, std::exchange(press.pressed, nullptr), press.event);
    SendIfAlive(PointerMessage::Click, clicked, press.event);
    if (press.event.dragging)
        SendIfAlive(PointerMessage::EndDrag, dragged, press.event);
    UpdateHover(press, nullptr);
}

bool Input::EndsInClick(const Press& press) const {
    const PointerHit &now = press.event.hit, &then = press.event.pressHit;
    if (press.event.cancelled || !press.clicked)
        return false;
    // Comparing the takers of the click, not the objects hit, lets a press on a button's icon end
    // on its label.
    if (press.clicked == HandlerOf(PointerMessage::Click, now.object.Get()))
        return true;
    // A target that dips or drifts out from under a resting finger was still tapped.
    return !press.wandered && then && then.raycaster && then.raycaster->IsActiveAndEnabled() &&
           then.raycaster->CanReach(then) && (!now || DrawOrder::Of(*now.object) < DrawOrder::Of(*then.object));
}

void Input::Scroll(Vec2 position, Vec2 notches) {
    const PointerHit hit = HitAt(position);
    if (SceneObject* handler = HandlerOf(PointerMessage::Scroll, hit.object.Get()))
        Send(PointerMessage::Scroll, *handler, {.position = position, .delta = notches, .hit = hit});
}

void Input::PressKey(Key key) {
    IFocusHandler* handler = FocusHandler();
    if (!handler)
        _pressedKeys.insert(key);
    else if (key == Key::Escape)
        SetFocus(nullptr);
    else
        Guarded(*_focus, [&] { handler->OnKey(key); });
}

void Input::TypeText(std::string_view text) {
    if (IFocusHandler* handler = FocusHandler())
        Guarded(*_focus, [&] { handler->OnText(text); });
}

PointerHit Input::HitAt(Vec2 position) const {
    const std::vector<PointerHit> hits = HitsAt(position);
    return hits.empty() ? PointerHit() : hits.front();
}

std::vector<PointerHit> Input::HitsAt(Vec2 position) const {
    std::vector<PointerHit> hits;
    if (!Rect{{}, App::Current().ScreenSize()}.Contains(position))
        return hits;
    const Ray ray = View::Current().ScreenRay(position);
    // Raycasters add to one list that is sorted once afterwards, so the order in which they are
    // asked does not decide which hit is on top.
    for (Raycaster* raycaster : _raycasters)
        raycaster->Collect(ray, hits);
    Raycaster::Sort(hits);
    return hits;
}

SceneObject* Input::HandlerOf(PointerMessage message, SceneObject* object) {
    return HandlerOfAny({message}, object);
}

void Input::Send(PointerMessage message, SceneObject& object, const PointerEvent& event) {
    const Route& route = kRoutes[size_t(message)];
    // Gathered before the first call, because a handler may add, remove or destroy components of
    // this object.
    std::vector<Ref<Component>> handlers;
    for (Component* component : object.Components())
        if (route.accepts(component))
            handlers.emplace_back(component);
    for (const Ref<Component>& handler : handlers)
        if (handler)
            Guarded(*handler, [&] { route.call(handler.Get(), event); });
}

void Input::SetFocus(Component* component) {
    // The new focus is in place before the earlier component hears of its loss, so OnFocusLost may
    // set the focus itself. Setting the same component again tells it nothing.
    const Ref<Component> earlier = std::exchange(_focus, component);
    if (auto* handler = dynamic_cast<IFocusHandler*>(earlier.Get()); handler && earlier != component)
        Guarded(*earlier, [&] { handler->OnFocusLost(); });
}

bool Input::WantsText() const {
    const IFocusHandler* handler = FocusHandler();
    return handler && handler->WantsText();
}

// An inactive component keeps the focus but takes no input; keys then count as pressed for
// WasPressed until it is active again.
IFocusHandler* Input::FocusHandler() const {
    return _focus && _focus->IsActiveAndEnabled() ? dynamic_cast<IFocusHandler*>(_focus.Get()) : nullptr;
}

std::shared_ptr<Input::Press> Input::FindPress(int pointerId) const {
    const auto found = _pointers.find(pointerId);
    return found == _pointers.end() ? nullptr : found->second;
}

void Input::UpdateHover(Press& press, SceneObject* object) {
    std::vector<Ref<SceneObject>> now;
    for (; object; object = object->Parent())
        now.emplace_back(object);
    // Moving from an icon in a button to the panel around them sends Exit to icon and button, and
    // nothing to the panel, which is in both chains. Exits go before enters, innermost object
    // first.
    const std::vector<Ref<SceneObject>> before = std::exchange(press.hovered, now);
    for (const Ref<SceneObject>& left : before)
        if (std::ranges::find(now, left) == now.end())
            SendIfAlive(PointerMessage::Exit, left, press.event);
    for (const Ref<SceneObject>& entered : now)
        if (std::ranges::find(before, entered) == before.end())
            SendIfAlive(PointerMessage::Enter, entered, press.event);
}

void Input::RefreshHovers() {
    // Finds what has moved under a resting pointer. The loop runs over a copy of the map, as
    // handlers may add or end presses.
    for (const auto& [id, press] : std::map(_pointers)) {
        // A pointer that moved since the last frame ended has just been tested against what that frame showed.
        if (std::exchange(press->hitAfterFrames, _framesEnded) == _framesEnded)
            continue;
        press->event.hit = HitAt(press->event.position);
        UpdateHover(*press, press->event.hit.object.Get());
    }
}

} // namespace Ruridid
