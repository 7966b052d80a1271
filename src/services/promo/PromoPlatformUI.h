#pragma once

#include "core/config/BuildInfo.h"
#include "services/parental/ParentalGate.h"

namespace Ruridid {

/// A promotion's screen for one platform, on the object of its canvas. The map has none; they are kept for builds whose
/// store asks for a screen of its own.
class PromoPlatformUI : public Component {
public:
    virtual TovuPlatform GetPlatform() const = 0;
    void Show();
    void Hide();

    Event<> linkClicked;

protected:
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    void CallLinkClick() { linkClicked(); }

    BOOST_DESCRIBE_CLASS(PromoPlatformUI, (Component), (), (), ())
};

class PromoAndroidUI : public PromoPlatformUI {
public:
    TovuPlatform GetPlatform() const override { return TovuPlatform::Android; }

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    Ref<Button> _linkButton;
    Ref<BoolAnimator> _animator;

    BOOST_DESCRIBE_CLASS(PromoAndroidUI, (Component), (), (), (_linkButton, _animator))
};

/// Gives the link only for the right answer to a parental question.
class PromoIosUI : public ParentalQuiz<PromoPlatformUI> {
public:
    TovuPlatform GetPlatform() const override { return TovuPlatform::iOS; }

private:
    void OnRightAnswer() override { CallLinkClick(); }

    BOOST_DESCRIBE_CLASS(PromoIosUI, (ParentalQuiz), (), (), ())
};

} // namespace Ruridid
