#pragma once

#include "core/async/Promise.h"
#include "engine/animation/Animator.h"

namespace Ruridid {

/// Takes the animator beside it through the stages of a unit that hangs and falls.
class ContentUnitFallAnimator : public Component {
public:
    void Show() { GetAnimator().SetTrigger(_showTrigger); }
    void Prepare() { GetAnimator().SetTrigger(_prepareTrigger); }
    void Fall() { GetAnimator().SetTrigger(_fallTrigger); }
    void Fallen() { GetAnimator().SetTrigger(_fallenTrigger); }
    void Caught() { GetAnimator().SetTrigger(_caughtTrigger); }
    void Fail() { GetAnimator().SetTrigger(_failTrigger); }

    // These complete when their state has been entered and left.
    virtual Promise<> FailAsync();
    Promise<> HideAsync();

protected:
    void Validate() override;
    Animator& GetAnimator() const { return Object().Get<Animator>(); }

private:
    std::string _showTrigger = "Show", _prepareTrigger = "Prepare", _fallTrigger = "Fall", _fallenTrigger = "Fallen",
                _caughtTrigger = "Caught", _failTrigger = "Fail", _hideTrigger = "Hide";
    std::string _hideState = "Hide", _failState = "Fail";

    BOOST_DESCRIBE_CLASS(ContentUnitFallAnimator, (Component), (), (),
                         (_showTrigger, _prepareTrigger, _fallTrigger, _fallenTrigger, _caughtTrigger, _failTrigger,
                          _hideTrigger, _hideState, _failState))
};

/// The same for a FallingUnit, whose failure lasts until it is out of sight.
class FallingUnitAnimator : public ContentUnitFallAnimator {
public:
    Promise<> FailAsync() override;

private:
    void Validate() override;

    std::string _hiddenState = "Hidden";

    BOOST_DESCRIBE_CLASS(FallingUnitAnimator, (ContentUnitFallAnimator), (), (), (_hiddenState))
};

} // namespace Ruridid
