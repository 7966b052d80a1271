#pragma once

#include "engine/scene/Config.h"
#include "engine/scene/Container.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace Ruridid {

class BoolAnimator;
class DialogsBlackout;
class Text;
class TriggerAnimator;

/// The questions of the parental gate, which a young child cannot answer.
class ParentalExpressionsConfig : public Config {
public:
    struct ParentalExpressionAnswer {
        std::string answer;
        bool isCorrect = false;

        BOOST_DESCRIBE_CLASS(ParentalExpressionAnswer, (), (answer, isCorrect), (), ())
    };

    struct ParentalExpression {
        std::string message;
        /// In the order of the buttons.
        std::vector<ParentalExpressionAnswer> answers;

        BOOST_DESCRIBE_CLASS(ParentalExpression, (), (message, answers), (), ())
    };

    const std::vector<ParentalExpression>& GetExpressions() const { return _expressions; }
    /// Throws InvalidOperationError when there is none.
    const ParentalExpression& GetRandomExpression() const;

private:
    std::vector<ParentalExpression> _expressions;

    BOOST_DESCRIBE_CLASS(ParentalExpressionsConfig, (Config), (), (), (_expressions))
};

/// One answer of the gate, on the object of its Button.
class UIParentalDialogButton : public Component {
public:
    void SetAnswer(const ParentalExpressionsConfig::ParentalExpressionAnswer& answer);
    bool IsCorrect() const { return _isCorrect; }

    /// Carries whether the answer is the right one.
    Event<bool> click;

private:
    void OnCreate() override;

    Ref<Text> _text;
    bool _isCorrect = false;

    BOOST_DESCRIBE_CLASS(UIParentalDialogButton, (Component), (), (), (_text))
};

/// Shows the question and deals its answers to the buttons, which an unequal count leaves as they were.
void ShowExpression(const ParentalExpressionsConfig::ParentalExpression& expression, Text& text,
                    const std::vector<Ref<UIParentalDialogButton>>& buttons);

/// Asks random questions until one is answered right, which gives true, or until it is closed.
class UIParentalDialog : public DialogBehaviour<bool> {
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    void OnAnswer(bool isCorrect);
    Promise<> RefreshTaskDelayed();

    Ref<Text> _text;
    Ref<ParentalExpressionsConfig> _expressionsConfig;
    Ref<Button> _close;
    Ref<TriggerAnimator> _noAnimator;
    Ref<BoolAnimator> _buttonsAnimator;
    float _refreshDelay = 0.15f;
    std::vector<Ref<UIParentalDialogButton>> _buttons;

    BOOST_DESCRIBE_CLASS(UIParentalDialog, (DialogBase), (), (),
                         (_text, _expressionsConfig, _close, _noAnimator, _buttonsAnimator, _refreshDelay))
};

/// Keeps a child away from what is for parents only. It shares its object with the dialog.
class UIParentalController : public Component {
public:
    /// The gate of harmless actions, which passes without asking.
    Promise<bool> ShowDialog();
    /// True after the right answer, false when the gate is closed.
    Promise<bool> ShowForcedDialog();

private:
    void Validate() override { Object().Get<UIParentalDialog>(); }

    Inject<DialogsBlackout> _blackout;

    BOOST_DESCRIBE_CLASS(UIParentalController, (Component), (), (), (_blackout))
};

class UIParentalInstaller : public Installer {
    void InstallBindings(Container& container) override { container.BindInstance(*_parentalController); }

    Ref<UIParentalController> _parentalController;

    BOOST_DESCRIBE_CLASS(UIParentalInstaller, (Installer), (), (), (_parentalController))
};

void RegisterParentalGate(Registry& registry);

} // namespace Ruridid
