#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Component.h"

namespace Ruridid {

class Text;

struct ToastArgsBase {
    /// How many seconds the toast stays visible.
    float duration = 1;
};

struct ToastMessageArgs : ToastArgsBase {
    ToastMessageArgs() = default;
    ToastMessageArgs(std::string message, float duration) : ToastArgsBase{duration}, message(std::move(message)) {}

    std::string message;
};

template <class TArgs>
class IToast {
public:
    virtual ~IToast() = default;

    virtual void Show(TArgs toastArgs) = 0;
};

/// The part of a toast that does not depend on its arguments: it replays the object's animation at the right speed.
class ToastBase : public Component {
protected:
    /// Called once the show state is entered; not for a show that a newer one has replaced.
    virtual void OnShow() {}
    void Restart(float duration);

private:
    void Validate() override;
    Promise<> ShowAsync(float duration);

    std::string _showState = "Show", _showTrigger = "Show", _speedParameter = "Speed";
    float _visibleStateOriginDuration = 1;

    BOOST_DESCRIBE_CLASS(ToastBase, (Component), (), (),
                         (_showState, _showTrigger, _speedParameter, _visibleStateOriginDuration))
};

/// A short message over the screen that hides by itself and blocks nothing.
template <class TArgs>
class ToastBehaviour : public ToastBase, public IToast<TArgs> {
public:
    void Show(TArgs toastArgs) override {
        _args = std::move(toastArgs);
        Restart(_args.duration);
    }

protected:
    const TArgs& Args() const { return _args; }

private:
    TArgs _args;
};

/// A toast with one line of text.
class ToastMessageBehaviour : public ToastBehaviour<ToastMessageArgs> {
protected:
    void OnShow() override;

private:
    Ref<Text> _text;

    BOOST_DESCRIBE_CLASS(ToastMessageBehaviour, (ToastBase), (), (), (_text))
};

} // namespace Ruridid
