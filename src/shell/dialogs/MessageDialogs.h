#pragma once

#include "engine/scene/Config.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace Ruridid {

class Text;

/// The words of a dialog or a toast.
class TextMessage : public Config {
public:
    const std::string& GetTitle() const { return _title; }
    const std::string& GetText() const { return _text; }

private:
    std::string _title = "Ура!";
    std::string _text = "Победа!";

    BOOST_DESCRIBE_CLASS(TextMessage, (Config), (), (), (_title, _text))
};

struct DialogArgs {
    DialogArgs() = default;
    DialogArgs(std::string title, std::string text) : title(std::move(title)), text(std::move(text)) {}
    explicit DialogArgs(const TextMessage& message) : DialogArgs(message.GetTitle(), message.GetText()) {}

    std::string title, text;
};

/// A dialog with no result, which either of its buttons closes. Its texts are the scene's.
template <class TArgs = VoidType>
class MessageDialog : public DialogBehaviour<VoidType, TArgs> {
protected:
    void OnCreate() override {
        this->CompleteOnClick(_ok);
        this->CompleteOnClick(_cancel);
    }

private:
    Ref<Button> _ok, _cancel;

    BOOST_DESCRIBE_CLASS(MessageDialog, (DialogBase), (), (), (_ok, _cancel))
};

/// A question with up to three buttons: `_ok`, `_cancel`, and `_close`, which gives DialogResult::None.
template <class TArgs>
class QuestionDialog : public DialogBehaviour<DialogResult, TArgs> {
protected:
    void OnCreate() override {
        this->CompleteOnClick(_ok, DialogResult::Ok);
        this->CompleteOnClick(_cancel, DialogResult::Cancel);
        this->CompleteOnClick(_close, DialogResult::None);
    }

private:
    Ref<Button> _ok, _cancel, _close;

    BOOST_DESCRIBE_CLASS(QuestionDialog, (DialogBase), (), (), (_ok, _cancel, _close))
};

/// A question whose texts are the scene's.
class OkCancelStaticDialog : public QuestionDialog<VoidType> {
    BOOST_DESCRIBE_CLASS(OkCancelStaticDialog, (QuestionDialog), (), (), ())
};

/// A question whose texts come with each show.
class OkCancelDialog : public QuestionDialog<DialogArgs> {
protected:
    void OnShow() override;

private:
    Ref<Text> _title, _text;

    BOOST_DESCRIBE_CLASS(OkCancelDialog, (QuestionDialog), (), (), (_title, _text))
};

} // namespace Ruridid
