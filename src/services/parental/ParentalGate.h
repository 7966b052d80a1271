#pragma once

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "engine/scene/Config.h"
#include "engine/scene/Container.h"
#include "engine/text/Text.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace Ruridid {

class DialogsBlackout;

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

/// Asks random questions, with the answer buttons below its object, from OnShow until one is answered right.
template <class Base>
class ParentalQuiz : public Base {
protected:
    void OnCreate() override {
        for (UIParentalDialogButton* button : this->Object().template FindAllInChildren<UIParentalDialogButton>()) {
            _buttons.emplace_back(button);
            button->click += Bind(this, &ParentalQuiz::OnAnswer);
        }
    }

private:
    virtual void OnRightAnswer() = 0;

    void OnShow() override {
        _text->SetText(_expressionsConfig->GetRandomExpression().message);
        RunPromise(this->Object(), Bind(this, &ParentalQuiz::RefreshTaskDelayed));
    }

    void OnHide() override {
        CancelPromise(this->Object(), Bind(this, &ParentalQuiz::RefreshTaskDelayed));
        _buttonsAnimator->SetValue(false);
    }

    void OnAnswer(bool isCorrect) {
        // Hidden buttons still hold the answers to the previous question.
        if (!_buttonsAnimator->BoolValue())
            return;
        if (isCorrect)
            return OnRightAnswer();
        _noAnimator->Run();
        RunPromise(this->Object(), Bind(this, &ParentalQuiz::RefreshTaskDelayed));
    }

    Promise<> RefreshTaskDelayed() {
        _buttonsAnimator->SetValue(false);
        co_await Timeline::Delay(_refreshDelay);
        ShowExpression(_expressionsConfig->GetRandomExpression(), *_text, _buttons);
        _buttonsAnimator->SetValue(true);
    }

    Ref<Text> _text;
    Ref<ParentalExpressionsConfig> _expressionsConfig;
    Ref<TriggerAnimator> _noAnimator;
    Ref<BoolAnimator> _buttonsAnimator;
    float _refreshDelay = 0.15f;
    std::vector<Ref<UIParentalDialogButton>> _buttons;

    BOOST_DESCRIBE_CLASS(ParentalQuiz, (Base), (), (),
                         (_text, _expressionsConfig, _noAnimator, _buttonsAnimator, _refreshDelay))
};

/// The gate's dialog. It gives true for a right answer, and false when it is closed.
class UIParentalDialog : public ParentalQuiz<DialogBehaviour<bool>> {
    void OnCreate() override;
    void OnRightAnswer() override { Complete(true); }

    Ref<Button> _close;

    BOOST_DESCRIBE_CLASS(UIParentalDialog, (ParentalQuiz), (), (), (_close))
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
