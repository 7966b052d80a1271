/*
 * Turns clicks on colliders and buttons into promises. A collider's waits gather in a proxy
 * component on its object, and one click releases them all. For buttons, one listener per button
 * shares a single source, so the first click decides the result.
 */
#include "core/async/UiAwaiting.h"

#include <list>

namespace Ruridid {

Promise<> WaitClick(Collider& collider) {
    return collider.Object().GetOrAdd<TovuAsyncCollider2DPointerClickHandlerProxy>().AddPromise();
}

Promise<> WaitClickAsync(Ref<Button> button) {
    co_await UIPromise::WaitClickAsync({button});
}

Promise<Ref<Button>> UIPromise::WaitClickAsync(std::vector<Ref<Button>> buttons) {
    const PromiseCompletionSource<Ref<Button>> source;
    // A listener is bound by its address and cannot be copied, so it needs a container that never
    // relocates its elements. With no buttons there is no listener to complete the source.
    std::list<PromiseButtonListener> listeners;
    for (const Ref<Button>& button : buttons)
        listeners.emplace_back(*button, source);
    const Ref<Button> clicked = co_await source.promise;
    // Unsubscribes from all the buttons before the caller gets the result.
    listeners.clear();
    co_return clicked;
}

Promise<> TovuAsyncCollider2DPointerClickHandlerProxy::AddPromise() {
    SetEnabled(true);
    return _promiseSources.emplace_back().promise;
}

void TovuAsyncCollider2DPointerClickHandlerProxy::OnPointerClick(const PointerEvent&) {
    // The waits are taken out first, so one added by a flow that resumes here is kept for the next
    // click. The check below then leaves the component enabled for it.
    const auto completed = std::exchange(_promiseSources, {});
    for (auto source = completed.rbegin(); source != completed.rend(); ++source)
        source->SetResult();
    if (_promiseSources.empty())
        SetEnabled(false);
}

PromiseButtonListener::PromiseButtonListener(Button& button, PromiseCompletionSource<Ref<Button>> completionSource)
    : _button(button), _completionSource(std::move(completionSource)) {
    button.click += Bind(this, &PromiseButtonListener::OnClick);
}

void PromiseButtonListener::Dispose() {
    if (_button)
        _button->click -= Bind(this, &PromiseButtonListener::OnClick);
}

void PromiseButtonListener::OnClick() {
    // The continuation may destroy this listener.
    const auto source = _completionSource;
    source.SetResult(Ref(_button));
}

} // namespace Ruridid
