#pragma once

#include "core/async/Promise.h"
#include "core/util/VoidType.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace Ruridid {

enum class DialogResult { None, Ok, Cancel };
BOOST_DESCRIBE_ENUM(DialogResult, None, Ok, Cancel)

struct DialogsVisibleEventArgs {
    /// The identity of one show, the same in its two notifications.
    uint64_t syncLock;
    bool visible;

    static uint64_t NewSyncLock();
};

/// Something that shows dialogs and says so, for the blackout behind them.
class IDialogVisibleEvent {
public:
    virtual ~IDialogVisibleEvent() = default;

    Event<Component&, DialogsVisibleEventArgs> visibleChanged;
};

template <class TResult, class TArgs>
class IDialog {
public:
    virtual ~IDialog() = default;

    virtual Promise<TResult> ShowDialog(TArgs dialogArgs) = 0;
};

/// The part of a dialog that does not depend on its result and arguments. Its object carries a BoolAnimator.
class DialogBase : public Component, public IDialogVisibleEvent {
public:
    /// From the start of a show until it has hidden.
    bool IsShowing() const { return _syncLock != 0; }

protected:
    /// Runs first in a show, once the arguments are stored.
    virtual void OnShow() {}
    /// Runs last in a show, after the hidden notification.
    virtual void OnHide() {}

    /// Takes over from a show that is still open, whose lock is released. Gives the new show's lock.
    uint64_t BeginShow(bool immediately);
    /// Both do nothing for a show that has been overtaken.
    Promise<> EndShow(uint64_t syncLock);
    void AbortShow(uint64_t syncLock);

private:
    /// Whether a show ends only when the hidden state is reached.
    bool _asyncHide = false;
    uint64_t _syncLock = 0;

    BOOST_DESCRIBE_CLASS(DialogBase, (Component), (), (), (_asyncHide))
};

/// A dialog that a flow awaits: ShowDialog shows it, and its buttons end the show through Complete. It serves one show
/// at a time; a second one takes over, and the first then never ends. Terminating the flow leaves it shown.
template <class TResult = VoidType, class TArgs = VoidType>
class DialogBehaviour : public DialogBase, public IDialog<TResult, TArgs> {
public:
    Promise<TResult> ShowDialog(TArgs dialogArgs) override { return ShowDialog(std::move(dialogArgs), false); }

    Promise<TResult> ShowDialog(TArgs dialogArgs, bool immediately) {
        _args = std::move(dialogArgs);
        OnShow();
        const uint64_t syncLock = BeginShow(immediately);
        try {
            TResult result = co_await OnRun();
            co_await EndShow(syncLock);
            co_return result;
        } catch (...) {
            AbortShow(syncLock);
            throw;
        }
    }

protected:
    const TArgs& Args() const { return _args; }

    /// Ends the show that waits in the default OnRun, if there is one.
    void Complete(TResult result = {}) { SafeCompleteAndNull(_completionSource, std::move(result)); }

    /// Makes a click of the button, if it is set, complete the show with that result.
    void CompleteOnClick(const Ref<Button>& button, TResult result = {}) {
        if (button)
            button->click += Bind(this, [this, result] { Complete(result); });
    }

    /// The body of a show.
    virtual Promise<TResult> OnRun() { return _completionSource.emplace().promise; }

private:
    TArgs _args{};
    std::optional<PromiseCompletionSource<TResult>> _completionSource;

    BOOST_DESCRIBE_CLASS(DialogBehaviour, (DialogBase), (), (), ())
};

/// A callback with its result fixed.
template <class TDialogResult>
struct DialogAction {
    void Invoke() const { callback(result); }

    TDialogResult result;
    Delegate<void(TDialogResult)> callback;
};

/// A button that stands for one result of a ButtonsDialog.
template <class TResult>
class DialogButton : public Component {
public:
    const TResult& Result() const { return _result; }

    Event<TResult> click;

protected:
    void OnCreate() override {
        _button->click += Bind(this, [this] { click(_result); });
    }

private:
    TResult _result{};
    Inject<Button> _button;

    BOOST_DESCRIBE_CLASS(DialogButton, (Component), (), (), (_result, _button))
};

/// A dialog that ends with the result of whichever of its buttons is pressed.
template <class TButton, class TResult, class TArgs = VoidType>
class ButtonsDialog : public DialogBehaviour<TResult, TArgs> {
protected:
    void OnCreate() override {
        for (const Ref<TButton>& button : _buttons)
            button->click += Bind(this, &ButtonsDialog::ButtonOnClick);
    }

private:
    void ButtonOnClick(TResult result) { this->Complete(std::move(result)); }

    std::vector<Ref<TButton>> _buttons;

    BOOST_DESCRIBE_CLASS(ButtonsDialog, (DialogBase), (), (), (_buttons))
};

} // namespace Ruridid
