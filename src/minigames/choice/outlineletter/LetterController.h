#pragma once

#include "kit/learnwrite/WriteTarget.h"
#include "shell/assets/Factories.h"

namespace Ruridid::Minigames::OutlineLetter {

struct LetterInitArgs {};

/// The game's handle on the letter to trace on its object.
class LetterController : public Component, public IFactoryInit<LetterInitArgs> {
public:
    void Init(const LetterInitArgs&) override {}

    Promise<> Show() { return _presenter->Show(); }
    Promise<> RunScenarioByParts() { return _presenter->RunScenarioByParts(); }
    Promise<> Finish() { return _presenter->Finish(); }
    /// The three above in turn.
    Promise<> Learn();
    int GetLinesCount() const { return _presenter->GetLinesCount(); }

    Event<TovuSpline&> startPart;
    Event<> updateSlider;
    /// True for the last stroke.
    Event<bool> completePart;

private:
    void OnCreate() override;

    Ref<WriteTargetPresenter> _presenter;

    BOOST_DESCRIBE_CLASS(LetterController, (Component), (), (), ())
};

/// Makes letters to trace by their templates' names.
class LetterFactory : public StaticPrefabByNameFactory<LetterInitArgs, LetterController> {
    BOOST_DESCRIBE_CLASS(LetterFactory, (StaticPrefabByNameFactory), (), (), ())
};

} // namespace Ruridid::Minigames::OutlineLetter
