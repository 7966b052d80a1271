#pragma once

#include "engine/scene/Container.h"

namespace Ruridid {
class TriggerAnimator;
}

namespace Ruridid::Story {

class StoryClickableHighlightingObject;
class StoryCloseViewObject;
class StoryPhrase;

/// A chapter's phrase and the id under which its branches find it.
struct StoryPhraseBinding {
    std::string id;
    Ref<StoryPhrase> phrase;
};
BOOST_DESCRIBE_STRUCT(StoryPhraseBinding, (), (id, phrase))

struct StoryCloseViewObjectBinding {
    std::string id;
    Ref<StoryCloseViewObject> object;
};
BOOST_DESCRIBE_STRUCT(StoryCloseViewObjectBinding, (), (id, object))

struct StoryObjectBinding {
    std::string id;
    Ref<StoryClickableHighlightingObject> object;
};
BOOST_DESCRIBE_STRUCT(StoryObjectBinding, (), (id, object))

struct StoryAnimatorBinding {
    std::string id;
    Ref<TriggerAnimator> animator;
};
BOOST_DESCRIBE_STRUCT(StoryAnimatorBinding, (), (id, animator))

/// A row of one-shot animations that a branch takes as one, by type, such as the flames of the candles on a table.
class StoryTriggerAnimatorArray : public Component {
public:
    const std::vector<Ref<TriggerAnimator>>& Animators() const { return _animators; }

private:
    std::vector<Ref<TriggerAnimator>> _animators;

    BOOST_DESCRIBE_CLASS(StoryTriggerAnimatorArray, (Component), (), (), (_animators))
};

/// Binds a chapter's phrases and the objects that its branches take by id, from tables in the chapter's template, in
/// the chapter's own scope: ids repeat from chapter to chapter. What a chapter holds one of, its branches find by type
/// without a binding.
class StoryChapterInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

private:
    std::vector<StoryPhraseBinding> _phrases;
    std::vector<StoryCloseViewObjectBinding> _closeViewObjects;
    std::vector<StoryObjectBinding> _objects;
    std::vector<StoryAnimatorBinding> _animators;

    BOOST_DESCRIBE_CLASS(StoryChapterInstaller, (Installer), (), (),
                         (_phrases, _closeViewObjects, _objects, _animators))
};

} // namespace Ruridid::Story
