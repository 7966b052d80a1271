/*
 * Lets flows wait for tweens in two ways. TweenAwaiter serves co_await and listens for completion
 * only, while TweenCompletionSource backs a promise that a kill completes too. Both clear their
 * tween when the wait ends and share KillUnheard for termination.
 */
#include "core/async/TweenAwaiter.h"

#include "core/async/Promise.h"
#include "engine/animation/Tween.h"

namespace Ruridid {
namespace {

void KillUnheard(const Tween& tween, const Action& handler) {
    // The handler goes first, or killing the tween would report an end to a wait that is being
    // terminated. Handler() binds afresh on each call, so removal relies on equal bindings
    // comparing equal.
    tween.RemoveCallback(handler);
    tween.KillById();
    tween.Kill();
}

class TweenAwaiter : public AsyncAwaiter<> {
public:
    explicit TweenAwaiter(const Tween& tween) : _tween(tween) {
        if (!tween || tween.IsCompleted())
            Complete();
        else
            tween.OnComplete(Handler());
    }

    void OnTerminatePromise() override {
        AsyncAwaiter::OnTerminatePromise();
        KillUnheard(std::exchange(_tween, {}), Handler());
    }

private:
    Action Handler() { return Bind(this, &TweenAwaiter::OnTweenCompleted); }
    void OnTweenCompleted() { Complete(); }
    void Completed() override { std::exchange(_tween, {}).RemoveCallback(Handler()); }

    Tween _tween;
};

/// Owned by the tween's callback lists, and so gone with them.
class TweenCompletionSource : public Tracked {
public:
    static Promise<> Watch(const Tween& tween) {
        const auto source = std::make_shared<TweenCompletionSource>();
        source->_tween = tween;
        // The handler is bound to a bare pointer. The empty callback is there for its capture,
        // which keeps the source alive as long as the tween keeps its kill callbacks.
        tween.OnComplete(source->Handler()).OnKill(source->Handler()).OnKill([source] {});
        source->_source.TerminateEvent() += Bind(source.get(), &TweenCompletionSource::OnTerminate);
        return source->_source.promise;
    }

private:
    Action Handler() { return Bind(this, &TweenCompletionSource::OnTweenEnded); }

    void OnTweenEnded() {
        // A tween that completes and is then killed may report twice; taking the tween out makes
        // the second report do nothing.
        if (const Tween tween = std::exchange(_tween, {})) {
            tween.RemoveCallback(Handler());
            Promise<>(_source.promise).SetResult();
        }
    }

    void OnTerminate() { KillUnheard(std::exchange(_tween, {}), Handler()); }

    PromiseCompletionSource<> _source;
    Tween _tween;
};

} // namespace

AsyncAwaiterPtr<> GetAwaiter(const Tween& tween) {
    return std::make_shared<TweenAwaiter>(tween);
}

Promise<> ToPromise(const Tween& tween) {
    return tween.IsAlive() ? TweenCompletionSource::Watch(tween) : Promise<>();
}

} // namespace Ruridid
