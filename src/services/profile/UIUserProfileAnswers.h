/*
 * Turns a set of toggles into typed profile answers. An answer component sits on the object of a
 * toggle, and the controller above collects the toggles with their answers once, at creation.
 * After that, each toggle change rebuilds the list of checked answers and passes it to the
 * listeners, while the getters return the last list built.
 */
#pragma once

#include "core/animation/BoolAnimator.h"
#include "data/user/UserProfile.h"
#include "engine/ui/Toggle.h"

namespace Ruridid {

// Lets the controller find an answer by this interface, whatever component implements it.
template <class TAnswer>
class IUserProfileAnswer {
public:
    virtual ~IUserProfileAnswer() = default;

    virtual TAnswer GetValue() const = 0;
};

/// What the toggle on its object stands for.
template <class TAnswer>
class UIUserProfileAnswer : public Component, public IUserProfileAnswer<TAnswer> {
public:
    TAnswer GetValue() const override { return _answer; }

private:
    TAnswer _answer{};

    BOOST_DESCRIBE_CLASS(UIUserProfileAnswer, (Component), (), (), (_answer))
};

/// Reads the answers off the toggles below it. Whether several can be on is up to the toggles' group.
template <class TAnswer>
class UIUserProfileAnswersController : public Component {
public:
    /// The first checked answer, or the type's default.
    TAnswer GetAnswer() const { return _checkedAnswers.empty() ? TAnswer{} : _checkedAnswers.front(); }
    /// In hierarchy order.
    const std::vector<TAnswer>& GetAnswers() const { return _checkedAnswers; }

    /// Makes the toggles call for attention.
    void SetPing(bool value) {
        for (const AnswerPair& pair : _answers)
            if (pair.pingAnimator)
                pair.pingAnimator->SetValue(value);
    }

    // Passes the controller's own list by reference. The next change rewrites it, so a listener
    // that keeps the answers needs a copy.
    Event<const std::vector<TAnswer>&> answerChanged;

private:
    // The answer and the animator may be null: a toggle without an answer adds nothing to the
    // list, and one without an animator does not ping.
    struct AnswerPair {
        Ref<Toggle> toggle;
        Ref<IUserProfileAnswer<TAnswer>> answer;
        Ref<BoolAnimator> pingAnimator;
    };

    void OnCreate() override {
        for (Toggle* toggle : Object().template FindAllInChildren<Toggle>()) {
            SceneObject& object = toggle->Object();
            _answers.push_back({toggle, object.Find<IUserProfileAnswer<TAnswer>>(), object.Find<BoolAnimator>()});
            toggle->valueChanged += Bind(this, &UIUserProfileAnswersController::OnToggleChanged);
        }
    }

    // Reads all the toggles again instead of using the new state, which keeps the answers in
    // hierarchy order and not in click order. If the second toggle is checked before the first and
    // both stay on, GetAnswer still gives the first one's answer.
    void OnToggleChanged(bool) {
        _checkedAnswers.clear();
        for (const AnswerPair& pair : _answers)
            if (pair.toggle->IsOn() && pair.answer)
                _checkedAnswers.push_back(pair.answer->GetValue());
        answerChanged(_checkedAnswers);
    }

    std::vector<AnswerPair> _answers;
    // Empty until the first toggle change, so GetAnswer gives the default before it.
    std::vector<TAnswer> _checkedAnswers;

    BOOST_DESCRIBE_CLASS(UIUserProfileAnswersController, (Component), (), (), ())
};

using UIUserProfileGenderAnswer = UIUserProfileAnswer<UserGender>;
using UIUserProfileAgeAnswer = UIUserProfileAnswer<RangeInteger>;
using UIUserProfileSkillsAnswer = UIUserProfileAnswer<UserSkills>;
using UIUserProfileGenderAnswersController = UIUserProfileAnswersController<UserGender>;
using UIUserProfileAgeAnswersController = UIUserProfileAnswersController<RangeInteger>;
using UIUserProfileSkillsAnswersController = UIUserProfileAnswersController<UserSkills>;

} // namespace Ruridid
