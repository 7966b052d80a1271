#include "engine/ui/UiLayout.h"

#include "engine/base/FetchAhead.h"
#include "engine/render/DrawScope.h"
#include "engine/scene/App.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Ruridid {

UiLayout::UiLayout() {
    App::Current().On(FramePhase::Layout) += Bind(this, &UiLayout::Step);
    // A new scene's camera is not yet enabled when its canvases are created.
    World::Current().sceneLoaded += Bind(this, &UiLayout::Step);
}

UiLayout& UiLayout::Current() {
    return App::Current().Get<UiLayout>();
}

void UiLayout::Rebuild(SceneObject& root) {
    for (Canvas* canvas : root.FindAllInChildren<Canvas>(Inactive::Include))
        canvas->Fit();
    for (LayoutGroup* group : root.FindAllInChildren<LayoutGroup>(Inactive::Include))
        if (group->IsEnabled())
            group->Arrange();
    for (UiRect* rect : root.FindAllInChildren<UiRect>(Inactive::Include))
        rect->Place();
}

Rect UiLayout::SafeArea() const {
    return {unsafeEdges.Low(), Vec2(App::Current().ScreenSize()) - unsafeEdges.High()};
}

void UiLayout::Step() {
    for (Canvas* canvas : _canvases)
        if (canvas->Object().IsActiveInHierarchy())
            canvas->Fit();
    OpenGates();
    for (size_t i = 0; i < _groups.all.size(); ++i)
        if (Shows(_groups.gates[i]) && !_groups.all[i]->IsArrangedByParent())
            _groups.all[i]->Arrange();
    // Nothing that a size depends on changes from here to the end of the step, so each is worked out only once. The
    // numbers of steps are never used twice, so no size from an earlier step is taken for this one's.
    static uint64_t steps = 0;
    UiRect::s_memoStep = ++steps;
    try {
        for (size_t i = 0; i < _rects.all.size(); ++i) {
            FetchAhead(_rects.all, i, &UiRect::Object);
            if (Shows(_rects.gates[i]))
                _rects.all[i]->Place();
        }
    } catch (...) {
        UiRect::s_memoStep = 0;
        throw;
    }
    UiRect::s_memoStep = 0;
}

template <class Piece>
void UiLayout::Pieces<Piece>::Add(Piece& piece) {
    piece._layoutIndex = all.size();
    all.push_back(&piece);
    gates.push_back(kUnknown);
    ++unknown;
}

template <class Piece>
void UiLayout::Pieces<Piece>::Remove(Piece& piece) {
    const size_t index = piece._layoutIndex;
    unknown -= gates[index] == kUnknown;
    all[index] = all.back();
    gates[index] = gates.back();
    all[index]->_layoutIndex = index;
    all.pop_back();
    gates.pop_back();
}

template struct UiLayout::Pieces<LayoutGroup>;
template struct UiLayout::Pieces<UiRect>;

void UiLayout::OpenGates() {
    // Pages faded out hold most of a scene's rectangles, and the hierarchy seldom changes: each rectangle's gate is
    // found once, and again only when something on it or above it has changed; then only the gates that hold
    // rectangles are asked each frame whether they show.
    if (const uint64_t version = World::Current().HierarchyVersion(), before = std::exchange(_gatesVersion, version);
        before != version) {
        // An object that has gone may leave its address to a new one.
        _gateOfObject.clear();
        // The gates of pieces that changed are left behind, unasked, until there are many.
        if (_gates.size() > 2 * (_groups.all.size() + _rects.all.size()) + 64) {
            _gates.clear();
            ForgetGates(_groups, 0);
            ForgetGates(_rects, 0);
        } else {
            ForgetGates(_groups, before);
            ForgetGates(_rects, before);
        }
    }
    FindGates(_groups);
    FindGates(_rects);
    _gateShows.assign(_gates.size(), kNotAsked);
}

bool UiLayout::Shows(int index) {
    if (index < 0)
        return true;
    uint8_t& shows = _gateShows[size_t(index)];
    if (shows == kNotAsked) {
        // The same rule as the pointer's: a group faded to nothing, or a canvas switched off, hides all that it holds.
        const Gate& gate = _gates[size_t(index)];
        shows =
            Shows(gate.above) && !(gate.canvas && !gate.canvas->IsEnabled()) && !(gate.group && gate.group->HidesAll());
    }
    return shows;
}

template <class Piece>
void UiLayout::ForgetGates(Pieces<Piece>& pieces, uint64_t version) {
    for (size_t i = 0; i < pieces.all.size(); ++i)
        if (int& gate = pieces.gates[i]; gate != Pieces<Piece>::kUnknown &&
                                         (version == 0 || pieces.all[i]->Object().HierarchyChangedSince(version))) {
            gate = Pieces<Piece>::kUnknown;
            ++pieces.unknown;
        }
}

template <class Piece>
void UiLayout::FindGates(Pieces<Piece>& pieces) {
    for (size_t i = 0; pieces.unknown > 0 && i < pieces.all.size(); ++i)
        if (pieces.gates[i] == Pieces<Piece>::kUnknown) {
            pieces.gates[i] = GateOf(&pieces.all[i]->Object());
            --pieces.unknown;
        }
}

int UiLayout::GateOf(const SceneObject* object) {
    if (!object)
        return -1;
    if (const auto found = _gateOfObject.find(object); found != _gateOfObject.end())
        return found->second;
    // A gate comes after the one above it, so that the gates can be asked in order.
    int gate = GateOf(object->Parent());
    const AlphaGroup* group = object->Find<AlphaGroup>();
    const Canvas* canvas = object->Find<Canvas>();
    if (group || canvas) {
        _gates.push_back({group, canvas, gate});
        gate = int(_gates.size()) - 1;
    }
    _gateOfObject.emplace(object, gate);
    return gate;
}

void RegisterUi(Registry& registry) {
    registry.Add<PhysicsRaycaster, UiRaycaster, Canvas, CanvasGroup, UiRect, UiClip, Row, Column, Grid, Image>();
    registry.Add<Button, Toggle, ToggleGroup, Slider, Dropdown, InputField, ScrollView>();
}

} // namespace Ruridid
