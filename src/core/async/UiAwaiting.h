#pragma once

#include "core/async/Promise.h"
#include "core/util/Disposable.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"

namespace Ruridid {

/// Completes at the next tap on the collider's object. The wait stays pending if the object goes away.
Promise<> WaitClick(Collider& collider);
/// Completes at the button's next click.
Promise<> WaitClickAsync(Ref<Button> button);

namespace UIPromise {

/// Completes with the first of the buttons to be clicked.
Promise<Ref<Button>> WaitClickAsync(std::vector<Ref<Button>> buttons);

} // namespace UIPromise

/// Holds the waits for a tap on its object, and takes clicks only while there are some.
class TovuAsyncCollider2DPointerClickHandlerProxy : public Component, public IPointerClickHandler {
public:
    Promise<> AddPromise();
    /// Completes the pending waits, the latest first.
    void OnPointerClick(const PointerEvent& event) override;

private:
    std::vector<PromiseCompletionSource<>> _promiseSources;
};

/// Lets a flow wait for any collider to enter a trigger of this object.
class TriggerEnter2DProxy : public Component, public ITriggerHandler {
public:
    /// Takes the place of a pending wait, which then never completes.
    Promise<> WaitTriggerAsync() { return _promiseCompletionSource.emplace().promise; }

    void OnTriggerEnter(Collider&) override { SafeCompleteAndNull(_promiseCompletionSource); }

private:
    std::optional<PromiseCompletionSource<>> _promiseCompletionSource;

    BOOST_DESCRIBE_CLASS(TriggerEnter2DProxy, (Component), (), (), ())
};

/// The same, under the name that the minigames' scenes use.
class TriggerWaitProxy : public TriggerEnter2DProxy {
    BOOST_DESCRIBE_CLASS(TriggerWaitProxy, (TriggerEnter2DProxy), (), (), ())
};

/// Completes a source with a button when that is clicked, until it is disposed or destroyed.
class PromiseButtonListener final : public IDisposable, public Tracked {
public:
    PromiseButtonListener(Button& button, PromiseCompletionSource<Ref<Button>> completionSource);
    PromiseButtonListener(const PromiseButtonListener&) = delete;
    ~PromiseButtonListener() override { Dispose(); }

    void Dispose() override;

private:
    void OnClick();

    Ref<Button> _button;
    PromiseCompletionSource<Ref<Button>> _completionSource;
};

} // namespace Ruridid
