#pragma once

#include "kit/ShowAnimator.h"
#include "kit/splines/TovuSpline.h"

namespace Ruridid {

class WriteTargetPartPresenter;
class WriteTargetView;

/// Plays a traced letter's entrance, exit and finale.
class WriteTargetAnimator : public ShowAnimator {
public:
    Promise<> Hide() { return PlayFlag(_visible, false, _hideState); }
    Promise<> Finish();

private:
    void Validate() override;

    bool _lowercase = false;
    std::string _hideState = "Hide";
    std::string _finishLowercase = "FinishLowercase", _finishLowercaseState = "FinishLowercase";
    std::string _finishUppercase = "FinishUppercase", _finishUppercaseState = "FinishUppercase";

    BOOST_DESCRIBE_CLASS(WriteTargetAnimator, (ShowAnimator), (), (),
                         (_lowercase, _hideState, _finishLowercase, _finishLowercaseState, _finishUppercase,
                          _finishUppercaseState))
};

/// How far the tracing of a letter has come.
struct WriteTargetModel {
    std::vector<Ref<WriteTargetPartPresenter>> parts;
    int completePartsCount = 0;
};

/// Leads a child through a letter, stroke by stroke. A game calls Show, RunScenarioByParts and Finish in turn; without
/// a WriteTargetAnimator the animations complete at once.
class WriteTargetPresenter : public Tracked {
public:
    explicit WriteTargetPresenter(WriteTargetView& view);

    Promise<> Show() { return _animator ? _animator->Show() : Promise<>(); }
    Promise<> Hide() { return _animator ? _animator->Hide() : Promise<>(); }
    Promise<> Finish() { return _animator ? _animator->Finish() : Promise<>(); }
    /// Offers each active stroke in hierarchy order, and completes when the last has been traced.
    Promise<> RunScenarioByParts();
    int GetLinesCount() const;
    void Complete() const { complete.SetResult(); }

    WriteTargetView& view;
    WriteTargetModel model;
    PromiseCompletionSource<> complete;
    /// The amount of some stroke changed.
    Event<> updateSlider;
    Event<TovuSpline&> startPart;
    /// True for the last stroke.
    Event<bool> completePart;

private:
    Ref<WriteTargetAnimator> _animator;
};

/// A letter to trace, with a WriteTargetPartView for each stroke below it.
class WriteTargetView : public Component {
public:
    WriteTargetPresenter& GetPresenter() { return _presenter ? *_presenter : _presenter.emplace(*this); }

private:
    void OnCreate() override { GetPresenter(); }

    std::optional<WriteTargetPresenter> _presenter;

    BOOST_DESCRIBE_CLASS(WriteTargetView, (Component), (), (), ())
};

/// Says which letter an object is.
class WriteTargetName : public Component {
public:
    const std::string& Name() const { return _name; }

private:
    std::string _name;

    BOOST_DESCRIBE_CLASS(WriteTargetName, (Component), (), (), (_name))
};

} // namespace Ruridid
