#include "engine/ui/UiLayout.h"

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
    for (size_t i = 0; i < _groups.size(); ++i)
        if (Shows(_groupGates[i]) && !_groups[i]->IsArrangedByParent())
            _groups[i]->Arrange();
    // Nothing that a size depends on changes from here to the end of the step, so each is worked out only once.
    for (UiRect* rect : _rects)
        rect->_memo = UiRect::Memo::Open;
    try {
        for (size_t i = 0; i < _rects.size(); ++i)
            if (Shows(_rectGates[i]))
                _rects[i]->Place();
    } catch (...) {
        Forget();
        throw;
    }
    Forget();
}

void UiLayout::OpenGates() {
    // Pages faded out hold most of a scene's rectangles, and the hierarchy seldom changes: each rectangle's gate is
    // found once, and then only the gates are asked each frame whether they show.
    if (const uint64_t version = World::Current().HierarchyVersion();
        std::exchange(_gatesVersion, version) != version || std::exchange(_listsChanged, false)) {
        _gates.clear();
        std::unordered_map<const SceneObject*, int> known;
        _groupGates.clear();
        for (const LayoutGroup* group : _groups)
            _groupGates.push_back(GateOf(&group->Object(), known));
        _rectGates.clear();
        for (const UiRect* rect : _rects)
            _rectGates.push_back(GateOf(&rect->Object(), known));
    }
    // The same rule as the pointer's: a group faded to nothing, or a canvas switched off, hides all that it holds.
    _gateShows.resize(_gates.size());
    for (size_t i = 0; i < _gates.size(); ++i) {
        const Gate& gate = _gates[i];
        _gateShows[i] = Shows(gate.above) && !(gate.canvas && !gate.canvas->IsEnabled()) &&
                        !(gate.group && gate.group->IsEnabled() && gate.group->alpha <= 0);
    }
}

int UiLayout::GateOf(const SceneObject* object, std::unordered_map<const SceneObject*, int>& known) {
    if (!object)
        return -1;
    if (const auto found = known.find(object); found != known.end())
        return found->second;
    // A gate comes after the one above it, so that the gates can be asked in order.
    int gate = GateOf(object->Parent(), known);
    const AlphaGroup* group = object->Find<AlphaGroup>();
    const Canvas* canvas = object->Find<Canvas>();
    if (group || canvas) {
        _gates.push_back({group, canvas, gate});
        gate = int(_gates.size()) - 1;
    }
    known.emplace(object, gate);
    return gate;
}

void UiLayout::Forget() {
    for (UiRect* rect : _rects)
        rect->_memo = UiRect::Memo::Off;
}

void RegisterUi(Registry& registry) {
    registry.Add<PhysicsRaycaster, UiRaycaster, Canvas, CanvasGroup, UiRect, UiClip, Row, Column, Grid, Image>();
    registry.Add<Button, Toggle, ToggleGroup, Slider, Dropdown, InputField, ScrollView>();
}

} // namespace Ruridid
