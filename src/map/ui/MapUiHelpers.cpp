/*
 * Small, independent components that tie a part of the interface to a signal: an event on the bus,
 * a dialog becoming visible, or a new safe area. Those driven by events subscribe as they are
 * created; the fade and the safe area are looked at every frame.
 */
#include "map/ui/MapUiHelpers.h"

#include "core/animation/BoolAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "core/config/BuildInfo.h"
#include "data/hero/HeroSkins.h"
#include "data/user/UserProgress.h"
#include "engine/scene/App.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiLayout.h"
#include "map/MapEvents.h"
#include "map/ui/Decoration.h"
#include "map/ui/HeroViews.h"
#include "map/ui/LookupConfigs.h"
#include "shell/audio/TovuAudio.h"
#include "shell/dialogs/DialogBehaviour.h"
#include "shell/dialogs/DialogsBlackout.h"
#include "shell/events/EventBus.h"

namespace Ruridid {

void MainUIFadeController::OnCreate() {
    _eventBus->Subscribe(this, &MainUIFadeController::OnVisibleChanged);
}

void MainUIFadeController::OnVisibleChanged(const MainUIVisibleBusEvent& event) {
    // Stops a fade still under way, so that two tweens don't write `_blend` at once. The new one
    // is given only its target, so a fade reversed halfway goes on from there.
    _tween.Kill();
    _tween = Tween::Field(*this, _blend, event.visible ? 1.f : 0.f, _duration);
}

void MainUIFadeController::OnLateUpdate() {
    // The canvases stay enabled through the whole fade, at a blend of 0.5 for instance, and go off
    // only at 0.001 or below.
    for (const Ref<Canvas>& canvas : _canvases)
        canvas->SetEnabled(_blend > 0.001f);
    for (const Ref<CanvasGroup>& group : _fadeGroups)
        group->alpha = _blend;
}

void BlackoutEventsSender::OnCreate() {
    Object().Get<DialogsBlackout>().visibleChanged +=
        Bind(this, [this](BlackoutVisibleEvenArgs args) { _eventBus->Send(UIBlackoutBusEvent{args.isVisible}); });
}

void AnimatorStateSwitcher::OnCreate() {
    // At speed 0 the animator does not advance by itself, so a pose set by Play holds until the
    // next call.
    Object().Get<Animator>().SetSpeed(0);
}

void AnimatorStateSwitcher::Play(std::string_view stateName, float normalizedTime) {
    auto& animator = Object().Get<Animator>();
    const AnimatorStateInfo current = animator.GetCurrentState(_layerIndex);
    // Skips a request for the pose already held: at 0.5, asking for 0.50005 in the same state does
    // nothing, while 0.501 is applied.
    if (!current.IsName(stateName) || std::abs(current.normalizedTime - normalizedTime) >= kTimeEps)
        animator.Play(stateName, _layerIndex, normalizedTime);
}

void ScaleRectToSafeArea::OnUpdate() {
    const Rect safe = UiLayout::Current().SafeArea();
    if (safe.min == _lastSafeArea.min && safe.max == _lastSafeArea.max)
        return;
    _lastSafeArea = safe;
    const Vec2 screen(App::Current().ScreenSize());
    // Turns screen units into canvas units. With a screen 1000 wide and a canvas 500 wide the
    // scale is 0.5, so a safe area that starts at 40 gives a left margin of 20.
    const Vec2 scale = Object().FindInParents<Canvas>()->Root().GetRect().Size() / screen;
    const Vec2 low = safe.min * scale, high = (screen - safe.max) * scale;
    Object().Get<UiRect>().margin = {.left = low.x, .bottom = -low.y, .right = high.x, .top = -high.y};
}

void SequentDialogObjects::OnCreate() {
    // Hidden from the start, so the objects are not seen at full size before the first show
    // begins.
    HideObjects();
    Object().Get<IDialogVisibleEvent>().visibleChanged += Bind(this, [this](Component&, DialogsVisibleEventArgs args) {
        if (args.visible)
            RunPromise(Object(), Bind(this, &SequentDialogObjects::ShowAsync));
    });
}

void SequentDialogObjects::HideObjects() {
    for (const Ref<SceneObject>& object : _objects)
        object->SetLocalScale(0);
}

Promise<> SequentDialogObjects::ShowAsync() {
    // An earlier show has left the objects at full scale, so they are hidden again before the
    // delay.
    HideObjects();
    co_await Timeline::Delay(_showDelay);
    for (const Ref<SceneObject>& object : _objects) {
        TovuAudioExtensions::Play(*_tovuAudio, _showSound);
        // Waiting for each tween makes the objects follow one another: with the default times,
        // three of them reach the end sound after 0.5 + 3 × 0.2 = 1.1 seconds.
        co_await Tween::Scale(*object, 1.f, _showDuration);
    }
    TovuAudioExtensions::Play(*_tovuAudio, _endSound);
}

void VersionView::OnStart() {
    Object().Get<Text>().SetText(_buildInfo->GetFullVersionName());
}

void RegisterMapUi(Registry& registry) {
    registry.Add<MainUIFadeController, BlackoutEventsSender, AnimatorStateSwitcher, ScaleRectToSafeArea,
                 SequentDialogObjects, VersionView>();
    registry.Add<SpritesByNameConfig, IntFormatConfig, UIHeroView, SkinsUpdater, WardrobeNotification>();
    registry.Add<ThemedPicture, ThemedVoice, ScrollFollower>();
}

} // namespace Ruridid
