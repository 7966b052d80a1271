#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Component.h"

namespace Ruridid {
class Template;
}

namespace Ruridid::Story {

class StoryCloseViewMenu;
class StorySoundTrigger;

/// One linear piece of a chapter's script. It counts as done only once it says so with EndBranch; a branch that never
/// does may be played again and again (a remark on a wrong object).
class StoryScenarioBranch : public Component {
public:
    virtual Promise<> Play() = 0;

    bool IsEnded() const { return _isEnded; }
    /// Makes the branch count as not done, without telling anyone. A fork that has dropped it does not take it back.
    void ResetBranch() { _isEnded = false; }

    /// Raised by EndBranch, once IsEnded is already true.
    Event<> ended;

protected:
    void EndBranch();

private:
    bool _isEnded = false;

    BOOST_DESCRIBE_CLASS(StoryScenarioBranch, (Component), (ResetBranch), (), ())
};

/// A branch that only lets a frame pass, and never ends.
class StoryScenarioEmptyBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

    BOOST_DESCRIBE_CLASS(StoryScenarioEmptyBranch, (StoryScenarioBranch), (), (), ())
};

/// A chapter: the root of the chapter's template. Its outline is always the same: background sounds, the start branch,
/// the chapter's own sequence, the exit branch. The book cuts it off by terminating PlayScenarioAsync; its background
/// sounds stop then too, and when the chapter is destroyed.
class StoryScenario : public Component {
public:
    Promise<> PlayScenarioAsync();
    virtual Promise<> PlaySequence() = 0;

    /// The branch that the chapter's script chose last.
    Ref<StoryScenarioBranch> currentBranch;

    /// A chapter plays from its first branch to its last, and can neither begin nor end without them.
    static constexpr const char* kRequiredFields[] = {"_startBranch", "_exitBranch"};

protected:
    void PlayBackgroundSound();
    void StopBackgroundSound();
    void SetBackgroundMusic(StorySoundTrigger& music);
    StoryCloseViewMenu& CloseViewMenu() const { return *_closeViewMenu; }
    bool HasCloseViewMenu() const { return bool(_closeViewMenu); }

private:
    void OnDestroy() override { StopBackgroundSound(); }
    Promise<> PlayOutline();

    Ref<StorySoundTrigger> _backgroundMusic, _backgroundSound;
    Ref<StoryScenarioBranch> _startBranch, _exitBranch;
    Ref<StoryCloseViewMenu> _closeViewMenu;

    BOOST_DESCRIBE_CLASS(StoryScenario, (Component), (currentBranch), (),
                         (_backgroundMusic, _backgroundSound, _startBranch, _exitBranch, _closeViewMenu))
};

/// Makes a new chapter each time it is asked. One stands in the story scene for each chapter, in chapter order.
class StoryScenarioAsyncFactory : public Component {
public:
    virtual Promise<Ref<StoryScenario>> CreateStoryScenario() = 0;
};

/// Copies its chapter template under itself, always a frame later, through the scene's container, so that the
/// chapter's own installers and every injected field are filled. A chapter's factory is this template for its chapter,
/// under the chapter's own name (`using ...AsyncFactory1 = StoryScenarioDefaultAsyncFactory<...>`, added to the
/// registry with `AddAs`), so that the scene file says which chapter it makes.
template <class T>
class StoryScenarioDefaultAsyncFactory : public StoryScenarioAsyncFactory {
public:
    Promise<Ref<StoryScenario>> CreateStoryScenario() override;

private:
    Ref<T> _prototype;

    BOOST_DESCRIBE_CLASS(StoryScenarioDefaultAsyncFactory, (StoryScenarioAsyncFactory), (), (), (_prototype))
};

/// Makes a copy of the template `prototype` under `parent` and gives its root's chapter. Shared by the factories.
Promise<Ref<StoryScenario>> CreateChapter(Ref<SceneObject> prototype, Ref<SceneObject> parent);

template <class T>
Promise<Ref<StoryScenario>> StoryScenarioDefaultAsyncFactory<T>::CreateStoryScenario() {
    return CreateChapter(_prototype ? &_prototype->Object() : nullptr, &Object());
}

/// The smallest chapter: it only waits.
class StoryDelayScenario : public StoryScenario {
public:
    Promise<> PlaySequence() override;

private:
    float _delay = 2;

    BOOST_DESCRIBE_CLASS(StoryDelayScenario, (StoryScenario), (), (), (_delay))
};

class StoryDelayScenarioAsyncFactory : public StoryScenarioDefaultAsyncFactory<StoryDelayScenario> {
    BOOST_DESCRIBE_CLASS(StoryDelayScenarioAsyncFactory, (StoryScenarioDefaultAsyncFactory), (), (), ())
};

/// A factory whose template is given as a run argument's address, for a scene that plays one chapter of any kind.
class StoryScenarioAddressFactory : public StoryScenarioAsyncFactory {
public:
    Promise<Ref<StoryScenario>> CreateStoryScenario() override;
    void SetTemplate(std::string address) { _template = std::move(address); }

private:
    std::string _template;
    std::shared_ptr<Template> _loaded;

    BOOST_DESCRIBE_CLASS(StoryScenarioAddressFactory, (StoryScenarioAsyncFactory), (), (), (_template))
};

} // namespace Ruridid::Story
