#pragma once

#include "engine/animation/Animator.h"
#include "kit/dragdrop/DragDropReceivers.h"
#include "shell/assets/Factories.h"

namespace Ruridid::Minigames::PuzzleLetter {

/// Sets a whole letter's two flags on the animator of its object.
class PuzzleSolidAnimator : public Component {
public:
    void SetVisible(bool visible) { _animator->SetBool(_visible, visible); }
    void SetComplete(bool complete) { _animator->SetBool(_complete, complete); }

private:
    void OnCreate() override { _animator = Object().Get<Animator>(); }

    std::string _visible = "Visible", _complete = "Complete";
    Ref<Animator> _animator;

    BOOST_DESCRIBE_CLASS(PuzzleSolidAnimator, (Component), (), (), (_visible, _complete))
};

struct PuzzleSolidLetterInitArgs {
    std::string letter;
};

/// A whole letter to drag into the word. Its template has to keep it out of reach until Run, and again once accepted.
class PuzzleSolidLetterController : public Component, public IFactoryInit<PuzzleSolidLetterInitArgs> {
public:
    void Init(const PuzzleSolidLetterInitArgs& args) override { _letter = args.letter; }
    /// The letter's file name.
    const std::string& GetLetter() const { return _letter; }
    const Ref<SceneObject>& ViewRoot() const { return _viewRoot; }
    bool IsComplete() const { return _isComplete; }

    /// Shows the letter and starts judging its drops.
    void Run();
    bool CheckReceiverCallback(const DragDropReceiverEventArgs& arg) const { return arg.receiver == correctReceiver; }

    Ref<DragDropReceiver> correctReceiver;
    Event<> onComplete;
    DragDropReceiversEvent onMistake;

private:
    void ReceiversOnApplyReceiver(const DragDropReceiverEventArgs& e);
    void ReceiversOnCancelReceiver(const DragDropReceiverEventArgs& e) { onMistake(e); }

    Ref<SceneObject> _viewRoot;
    Ref<PuzzleSolidAnimator> _animator;
    std::string _letter;
    bool _isComplete = false;

    BOOST_DESCRIBE_CLASS(PuzzleSolidLetterController, (Component), (), (), (_viewRoot, _animator))
};

/// Makes whole letters by their templates' names.
class PuzzleSolidLetterFactory
    : public StaticPrefabByNameFactory<PuzzleSolidLetterInitArgs, PuzzleSolidLetterController> {
    BOOST_DESCRIBE_CLASS(PuzzleSolidLetterFactory, (StaticPrefabByNameFactory), (), (), ())
};

} // namespace Ruridid::Minigames::PuzzleLetter
