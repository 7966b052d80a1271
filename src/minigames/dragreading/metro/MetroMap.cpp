/*
 * Animates a metro map's stations and reports taps on them. The controller activates one layout
 * and gives each station a slot, whose position the station passes on to its tween. A tap goes
 * from the pointer handler to the station, which plays a sound, starts a bounce and raises
 * Clicked. The animator shows or hides a whole list together, but pulses one station at a time in
 * a loop that has no exit of its own and runs until its token is cancelled.
 */
#include "minigames/dragreading/metro/MetroMap.h"

#include "core/async/PromiseExtension.h"
#include "core/async/TweenAwaiter.h"
#include "core/util/Collections.h"
#include "engine/animation/Tween.h"
#include "engine/base/Format.h"
#include "engine/render/DrawScope.h"
#include "engine/render/Sprite.h"
#include "minigames/framework/units/ContentUnitChildViews.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::Metro {

Vec3 MetroMapSlot::Position() const {
    return Object().Position();
}

// Must come before the first Show, which moves the station to the place kept here; until then that
// place is the origin.
void MetroMapStationTween::Initialize(Vec3 slotPosition) {
    _slotPosition = slotPosition;
    Object().SetLocalScale(0.f);
}

Promise<> MetroMapStationTween::MoveToTarget(Vec3 targetPosition) {
    // Read before the flight starts, because Show brings the station back to this point;
    // afterwards the position would be the target's.
    _slotPosition = Object().Position();
    _sorting->order = _correctAnswerSortingOrder;
    co_await ToPromise(Tween::Move(Object(), targetPosition, _moveDuration).SetEase(_easing));
}

Promise<> MetroMapStationTween::Click() {
    // Scales the view and leaves the object's own scale to Show and HideAsync. By default it takes
    // 0.25 seconds up to 1.1 and 0.25 back to 1.
    const Tween bounce = Tween::Sequence()
                             .Append(Tween::Scale(*_view, _clickedScale, _clickDuration / 2))
                             .Append(Tween::Scale(*_view, 1.f, _clickDuration / 2))
                             .SetTarget(*_view);
    co_await ToPromise(bounce);
}

Promise<> MetroMapStationTween::Show() {
    Object().SetPosition(_slotPosition);
    _sorting->order = _defaultSortingOrder;
    co_await ToPromise(Tween::Scale(Object(), 1.f, _showDuration).SetEase(_showEase));
}

Promise<> MetroMapStationTween::HideAsync() {
    // An OutBack entrance leaves with InBack, its mirror image; another ease serves both ways
    // unchanged.
    co_await ToPromise(
        Tween::Scale(Object(), 0.f, _showDuration).SetEase(_showEase == Ease::OutBack ? Ease::InBack : _showEase));
}

Promise<> MetroMapStationTween::FlashWrong() {
    // By default 3 flashes of 0.2 seconds out and 0.2 back, 1.2 seconds in total.
    for (int i = 0; i < _flashCount; ++i) {
        co_await ToPromise(Tween::Tint(*_pictureRenderer, _wrongAnswerColor, _flashDelay));
        co_await ToPromise(Tween::Tint(*_pictureRenderer, Color(), _flashDelay));
    }
}

Promise<> MetroMapStationTween::Pulse() {
    co_await ToPromise(Tween::Scale(*_view, _pulseScale, _pulseDuration).SetEase(Ease::InOutSine));
    co_await ToPromise(Tween::Scale(*_view, 1.f, _pulseDuration).SetEase(Ease::InOutSine));
}

void MetroMapStationTween::RunWrong() {
    RunPromise(Object(), Bind(this, &MetroMapStationTween::FlashWrong));
}

void MetroMapStationTween::SetDefault() {
    // The promises go first, since a flash loop still alive could start its next tint after the
    // kill. Colour and scale are written last, so that no running tween overwrites them.
    CancelAllPromises(Object());
    Tween::KillAll(*_pictureRenderer);
    Tween::KillAll(*_view);
    _pictureRenderer->color = Color();
    _view->SetLocalScale(1.f);
}

void MetroMapStationTween::OnDestroy() {
    Tween::KillAll(Object());
    if (_view)
        Tween::KillAll(*_view);
    if (_pictureRenderer)
        Tween::KillAll(*_pictureRenderer);
}

void MetroMapStation::OnCreate() {
    _contentUnitChildViews = Object().Get<ContentUnitChildViews>();
    _pointerHandler = Object().Get<PointerHandler>();
    _pointerHandler->clicked += Bind(this, &MetroMapStation::OnPointerClicked);
}

void MetroMapStation::OnDestroy() {
    if (_pointerHandler)
        _pointerHandler->clicked -= Bind(this, &MetroMapStation::OnPointerClicked);
}

void MetroMapStation::SetSlot(const MetroMapSlot& slot) {
    _slotSprite->image = slot.FrameSprite();
    Object().SetPosition(slot.Position());
    _tween->Initialize(slot.Position());
}

void MetroMapStation::SetAnswer(RoundAnswerPtr answer) {
    _answer = std::move(answer);
    _contentUnitChildViews->SetContentUnit(_answer ? _answer->GetUnit() : nullptr);
}

Promise<> MetroMapStation::RunCorrectAnswer(Vec3 target) {
    _token.Cancel();
    co_await _tween->MoveToTarget(target);
}

Promise<> MetroMapStation::Pulse() {
    co_await _tween->Pulse().WithToken(_token);
}

void MetroMapStation::RunWrongAnswer() {
    _token.Cancel();
    _tween->RunWrong();
}

Promise<> MetroMapStation::ShowAsync() {
    co_await _tween->Show();
}

Promise<> MetroMapStation::HideAsync() {
    // A station hidden in the middle of a flash or bounce gets its colour and view scale back
    // first, so the next show doesn't inherit them.
    _tween->SetDefault();
    _token.Cancel();
    co_await _tween->HideAsync();
}

void MetroMapStation::OnPointerClicked() {
    _audio->Play(_clickSound);
    // The bounce is started, not awaited, so listeners of Clicked hear the tap at once.
    RunPromise(Object(), Bind(this, &MetroMapStation::ClickBounce));
    Clicked(*this);
}

Promise<> MetroMapStation::ClickBounce() {
    co_await _tween->Click();
}

// LoadRandom pairs station i with slot i, so a map may have spare slots but never too few: 5
// stations accept 6 slots, leaving the last unused, and reject 4.
void MetroMapController::Validate() {
    for (const auto& map : _maps)
        if (map->Slots().size() < _stations.size())
            throw ContentError(
                Format("{0} has {1} places for {2} stations", map->Describe(), map->Slots().size(), _stations.size()));
}

void MetroMapController::LoadRandom() {
    if (_maps.empty())
        throw ContentError(Format("{0} has no maps", Describe()));
    const Ref<MetroMap>& map = At(_maps, Random::Shared().Range(0, int(_maps.size())), "maps");
    map->Object().SetActive(true);
    for (size_t i = 0; i < _stations.size(); ++i)
        _stations[i]->SetSlot(*At(map->Slots(), static_cast<long long>(i), "the map's places"));
}

Promise<> MetroStationsAnimator::ShowAsync(const Stations* stations) {
    _audio->Play(_showSound);
    std::vector<PromiseFunction> shows;
    for (const auto& station : *stations)
        shows.push_back(Bind(station.Get(), &MetroMapStation::ShowAsync));
    co_await PromiseAll(Object(), shows);
}

Promise<> MetroStationsAnimator::HideAsync(const Stations* stations) {
    _audio->Play(_hideSound);
    std::vector<PromiseFunction> hides;
    for (const auto& station : *stations)
        hides.push_back(Bind(station.Get(), &MetroMapStation::HideAsync));
    co_await PromiseAll(Object(), hides);
}

void MetroStationsAnimator::RunPulse(const Stations* stations) {
    Pulsating(stations).WithToken(_token).Forget();
}

void MetroStationsAnimator::StopPulse() {
    _token.Cancel();
}

Promise<> MetroStationsAnimator::Pulsating(const Stations* stations) {
    while (true) {
        // Works on a copy because a right tap erases a station from the caller's list while a
        // pulse is being awaited, which would invalidate the iteration. The copy also keeps the
        // shuffle out of the caller's order.
        Stations cycle = *stations;
        Shuffle(cycle);
        for (const auto& station : cycle)
            if (station)
                co_await station->Pulse();
        // A cycle with nothing to pulse would never wait.
        if (cycle.empty())
            co_await Promise<>::Yield();
    }
}

void ClickPointView::OnCreate() {
    _contentUnitChildViews = Object().Get<ContentUnitChildViews>();
    _pointerHandler = Object().Get<PointerHandler>();
    _pointerHandler->clicked += Bind(this, &ClickPointView::OnPointerClicked);
}

void ClickPointView::SetAnswer(RoundAnswerPtr answer) {
    _answer = std::move(answer);
    _contentUnitChildViews->SetContentUnit(_answer ? _answer->GetUnit() : nullptr);
}

void ClickPointView::OnPointerClicked() {
    // Listeners that answer this event with OnCorrectClick or OnWrongClick therefore report right
    // or wrong before the plain click event is raised.
    AnswerClicked(*this);
    _clicked();
}

} // namespace Ruridid::Minigames::Metro
