#include "engine/ui/UiLayout.h"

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
    for (LayoutGroup* group : _groups)
        if (!group->IsArrangedByParent())
            group->Arrange();
    // Nothing that a size depends on changes from here to the end of the step, so each is worked out only once.
    for (UiRect* rect : _rects)
        rect->_memo = UiRect::Memo::Open;
    try {
        for (UiRect* rect : _rects)
            rect->Place();
    } catch (...) {
        Forget();
        throw;
    }
    Forget();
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
