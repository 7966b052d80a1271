#pragma once

#include "core/async/PromiseExtension.h"
#include "story/engine/chapter/StoryScenario.h"
#include "story/engine/objects/StoryObjects.h"

#include <memory>

namespace Ruridid::Story {

class StoryHero;
class StoryPhrase;

/// One tappable object and the branch that its tap plays.
template <class T>
class StoryObjectBranchPair {
public:
    T& ClickableObject() const { return *_clickableObject; }
    StoryScenarioBranch& RelatedBranch() const { return *_relatedBranch; }
    bool IsSet() const { return _clickableObject && _relatedBranch; }

    /// Waits for the tap, then plays the branch, whether or not it has ended before.
    Promise<> WaitForClickAndPlay();

private:
    Ref<T> _clickableObject;
    Ref<StoryScenarioBranch> _relatedBranch;

    BOOST_DESCRIBE_CLASS(StoryObjectBranchPair, (), (), (), (_clickableObject, _relatedBranch))
};

using StoryClickObjectBranchPair = StoryObjectBranchPair<StoryClickableHighlightingObject>;

/// Listens for one object's activation on behalf of a wait for the first of several.
template <class T>
class StoryObjectPromise final : public Tracked {
public:
    StoryObjectPromise(T& object, PromiseCompletionSource<Ref<T>> completionSource)
        : _object(&object), _completionSource(std::move(completionSource)) {
        object.activated += Bind(this, &StoryObjectPromise::OnClick);
    }
    StoryObjectPromise(const StoryObjectPromise&) = delete;
    ~StoryObjectPromise() override { Dispose(); }

    void Dispose() {
        if (_object)
            _object->activated -= Bind(this, &StoryObjectPromise::OnClick);
        _object = nullptr;
    }

private:
    void OnClick() {
        if (!_completionSource.promise.IsCompleted())
            _completionSource.SetResult(_object);
    }

    Ref<T> _object;
    PromiseCompletionSource<Ref<T>> _completionSource;
};

/// Waits until the first of the objects is activated, and gives it. The waits run on `owner`, and the first to end
/// cuts off the others, whose glows go. Over no objects it never completes.
template <class T>
Promise<Ref<T>> PromiseAnyGetResult(Ref<SceneObject> owner, std::vector<Ref<T>> storyObjects) {
    PromiseCompletionSource<Ref<T>> result;
    std::vector<std::unique_ptr<StoryObjectPromise<T>>> listeners;
    std::vector<PromiseFunction> waits;
    for (const Ref<T>& each : storyObjects) {
        waits.emplace_back(Bind(each.Get(), &T::WaitActivate));
        listeners.push_back(std::make_unique<StoryObjectPromise<T>>(*each, result));
    }
    co_await PromiseAnyWithCancelOthers(*owner, waits);
    const Ref<T> chosen = co_await result.promise;
    co_return chosen;
}

/// An idle hint that shows every few seconds while the chapter waits for a tap, until it is stopped.
class StoryScenarioHint : public Component {
public:
    /// Restarts the loop.
    void Run();
    virtual void Stop();
    /// The pause before each showing.
    virtual Promise<> WaitActivate();
    /// One showing.
    virtual Promise<> Play() = 0;

protected:
    /// A showing has been cut off.
    virtual void OnCancel() = 0;

private:
    Promise<> RunAsync();
    void Cancelled() { OnCancel(); }

    float _delay = 4;

    BOOST_DESCRIBE_CLASS(StoryScenarioHint, (Component), (Run, Stop), (), (_delay))
};

/// A hint in which a hero says a line.
class StoryCharacterHint : public StoryScenarioHint {
public:
    Promise<> Play() override;
    void Stop() override;

protected:
    void OnCancel() override {}

private:
    /// The owl, unless the scene names another.
    Inject<StoryHero> _helper{"speaker"};
    Ref<StoryPhrase> _phrase;

    BOOST_DESCRIBE_CLASS(StoryCharacterHint, (StoryScenarioHint), (), (), (_helper, _phrase))
};

/// Offers several objects at once: the child taps one and its branch plays. A branch that has ended leaves the fork.
class StoryScenarioFork : public Component {
public:
    using Branches = std::vector<std::pair<Ref<StoryClickableHighlightingObject>, Ref<StoryScenarioBranch>>>;

    Promise<Ref<StoryScenarioBranch>> ChooseBranch();
    Promise<Ref<StoryScenarioBranch>> ChooseBranchWithHint(Ref<StoryScenarioHint> hint);
    /// True also for an empty fork.
    bool AllBranchesEnded() const;
    /// The objects still offered and their branches, in the scene's order.
    const Branches& BranchesRelated() const { return _branchesRelated; }
    /// Every object of the fork, also those whose branch has left it.
    std::vector<Ref<StoryClickableHighlightingObject>> ClickableObjects() const;

private:
    void OnCreate() override;
    Promise<Ref<StoryScenarioBranch>> Choose(Ref<StoryScenarioHint> hint);

    std::vector<StoryClickObjectBranchPair> _pairs;
    Branches _branchesRelated;

    BOOST_DESCRIBE_CLASS(StoryScenarioFork, (Component), (), (), (_pairs))
};

/// Waits for the pair's tap with the hint running, stops the hint, then plays the branch.
Promise<> PromiseBranchClickWithHint(StoryClickObjectBranchPair pair, Ref<StoryCharacterHint> hint);

template <class T>
Promise<> StoryObjectBranchPair<T>::WaitForClickAndPlay() {
    co_await _clickableObject->WaitActivate();
    co_await _relatedBranch->Play();
}

} // namespace Ruridid::Story
