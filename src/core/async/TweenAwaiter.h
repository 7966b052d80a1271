#pragma once

#include "core/async/AsyncAwaiter.h"

namespace Ruridid {

class Tween;
template <class T>
class Promise;

/// What `co_await tween` waits on: the flow resumes in the drain of posted work after the tween completes, at once if
/// it already has, and never if it is killed. Terminating the flow kills the tween, and those that share its id.
AsyncAwaiterPtr<> GetAwaiter(const Tween& tween);

/// Completes as soon as the tween completes or is killed. Terminating it kills the tween, and those that share its id.
Promise<void> ToPromise(const Tween& tween);

/// Says that nobody waits for the tween, which plays on by itself.
inline void Forget(const Tween&) {}

} // namespace Ruridid
