#pragma once

#include "services/profile/UIUserProfileAnswers.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace Ruridid {

class Slider;
class Text;

/// A question with one answer. Next gives the checked one, or the type's default while there is none.
template <class TResult, class TAnswersController>
class UIUserAnswersDialog : public DialogBehaviour<TResult> {
    void OnCreate() override {
        _nextButton->click += Bind(this, [this] { this->Complete(_answersController->GetAnswer()); });
        _answersController->answerChanged += Bind(this, &UIUserAnswersDialog::OnAnswerChanged);
    }

    void OnShow() override {
        _contentFinish->SetValueImmediately(false);
        _answersController->SetPing(true);
        _nextButtonPing->SetValue(false);
    }

    void OnHide() override {
        _answersController->SetPing(false);
        _nextButtonPing->SetValue(false);
    }

    void OnAnswerChanged(const std::vector<TResult>&) {
        _contentFinish->SetValue(true);
        _answersController->SetPing(false);
        _nextButtonPing->SetValue(true);
    }

    Ref<Button> _nextButton;
    /// Marks the question as answered.
    Ref<BoolAnimator> _contentFinish;
    Ref<BoolAnimator> _nextButtonPing;
    Ref<TAnswersController> _answersController;

    BOOST_DESCRIBE_CLASS(UIUserAnswersDialog, (DialogBase), (), (),
                         (_nextButton, _contentFinish, _nextButtonPing, _answersController))
};

using UIUserGenderDialog = UIUserAnswersDialog<UserGender, UIUserProfileGenderAnswersController>;
using UIUserAgeDialog = UIUserAnswersDialog<RangeInteger, UIUserProfileAgeAnswersController>;

/// Asks what the child can read already. Next gives all the checked skills, which may be none.
class UIUserSkillsDialog : public DialogBehaviour<UserSkills> {
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnNext();
    Promise<> PingNextButtonDelayed();

    Ref<Button> _nextButton;
    Ref<BoolAnimator> _nextButtonPing;
    float _nextButtonTimeout = 0.5f;
    Ref<UIUserProfileSkillsAnswersController> _answersController;

    BOOST_DESCRIBE_CLASS(UIUserSkillsDialog, (DialogBase), (), (),
                         (_nextButton, _nextButtonPing, _nextButtonTimeout, _answersController))
};

/// A bar from 0 to 1 with its value written in per cent.
class UIUserProcessSlider : public Component {
public:
    void SetValue(float value);
    float GetValue() const;
    Promise<> SetValueAsync(float value, float duration);

private:
    Ref<Slider> _slider;
    Ref<Text> _text;
    std::string _textFormat = "{0}%";

    BOOST_DESCRIBE_CLASS(UIUserProcessSlider, (Component), (), (), (_slider, _text, _textFormat))
};

/// The questionnaire's last screen: a bar fills, and only then does Next close it.
class UIUserProcessDialog : public DialogBehaviour<> {
    void OnCreate() override { CompleteOnClick(_nextButton); }
    void OnShow() override;
    void OnHide() override { _nextButtonPing->SetValue(false); }
    Promise<VoidType> OnRun() override;

    Ref<Button> _nextButton;
    Ref<BoolAnimator> _contentFinish;
    Ref<BoolAnimator> _nextButtonPing;
    Ref<UIUserProcessSlider> _slider;
    float _startDelay = 0.5f;
    float _finishDelay = 0.5f;
    /// The bar's stops: x is the value, y the seconds taken to reach it.
    std::vector<Vec2> _sliderKeys = {{0.3f, 0.3f}, {0.3f, 0.1f}, {0.75f, 0.3f}, {1, 0.3f}};

    BOOST_DESCRIBE_CLASS(UIUserProcessDialog, (DialogBase), (), (),
                         (_nextButton, _contentFinish, _nextButtonPing, _slider, _startDelay, _finishDelay,
                          _sliderKeys))
};

} // namespace Ruridid
