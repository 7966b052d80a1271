#pragma once

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Container.h"
#include "story/engine/chapter/StoryFork.h"
#include "story/engine/chapter/StoryScenario.h"
#include "story/engine/chapter/StoryTalk.h"
#include "story/engine/objects/StoryHero.h"
#include "story/engine/objects/StoryMenu.h"

#include <boost/mp11/algorithm.hpp>
#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

// What a tale chapter's header starts from: the scenario, its branches, forks and talk, the hero, the story objects
// and the close view, the names of the other pieces of the scene that a chapter holds only by reference, and what a
// chapter's installer and its tale's registration share.

namespace Ruridid {
class BoolAnimator;
class Collider;
class ParticlesTrigger;
class RenderersGroup;
class SortingGroup;
class TovuAudio;
class TriggerAnimator;
} // namespace Ruridid

namespace Ruridid::Story {
class StorySkipButton;
class StorySoundTrigger;
class StoryTriggerAnimatorArray;
namespace MiniGames {
class StoryMiniGameBranch;
class StoryMiniGameRightAnswerEffect;
} // namespace MiniGames

/// Binds each of a chapter's installer's objects by its own type, for the branches that take the chapter's one object
/// of a kind.
template <class... Objects>
void BindByType(Container& container, const Ref<Objects>&... objects) {
    (container.BindInstance(*objects), ...);
}

/// Binds the fields of a chapter's installer that `ids` names under the ids, each field named as its id with an
/// underscore before it (`_mirror` under "mirror"). An id that names no field is the installer's own mistake.
template <class Installer>
void BindByName(Container& container, const Installer& installer, std::initializer_list<std::string_view> ids) {
    namespace describe = boost::describe;
    std::vector<std::string_view> bound;
    boost::mp11::mp_for_each<describe::describe_members<Installer, describe::mod_any_access>>([&](auto member) {
        const std::string_view name = member.name + 1;
        if constexpr (requires { container.BindInstance(*(installer.*member.pointer), std::string()); })
            if (std::ranges::find(ids, name) != ids.end()) {
                container.BindInstance(*(installer.*member.pointer), std::string(name));
                bound.push_back(name);
            }
    });
    for (const std::string_view id : ids)
        if (std::ranges::find(bound, id) == bound.end())
            throw InvalidOperationError(Format("it has no object field _{0} to bind under '{0}'", id));
}

/// Binds each phrase field of a chapter's installer under the field's name without its underscore, `_heroIntroPhrase`
/// as "heroIntroPhrase", in the order of its field list; `renamed` gives the id of a field that is bound under another
/// name (field name, id; both without the underscore).
template <class Installer>
void BindPhrasesByName(Container& container, const Installer& installer,
                       std::initializer_list<std::pair<std::string_view, std::string_view>> renamed = {}) {
    namespace describe = boost::describe;
    boost::mp11::mp_for_each<describe::describe_members<Installer, describe::mod_any_access>>([&](auto member) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(installer.*member.pointer)>, Ref<StoryPhrase>>) {
            std::string_view id = member.name + 1;
            for (const auto& [field, boundAs] : renamed)
                if (field == id)
                    id = boundAs;
            container.BindInstance(*(installer.*member.pointer), std::string(id));
        }
    });
}

/// Adds a tale's chapter factories, in chapter order, under the names that the tale's scene gives them: `prefix` and
/// the chapter's number, from 1.
template <class... Factories>
void AddChapterFactories(Registry& registry, const std::string& prefix) {
    int chapter = 0;
    (registry.AddAs<Factories>(prefix + std::to_string(++chapter)), ...);
}

} // namespace Ruridid::Story

#define RURIDID_STORY_ID(r, data, id) inline constexpr std::string_view id = BOOST_PP_STRINGIZE(id);

/// The ids of a chapter's bindings that are each their own name: `RURIDID_STORY_IDS(heroIntroPhrase, crow)` stands for
/// `inline constexpr std::string_view heroIntroPhrase = "heroIntroPhrase", crow = "crow";`, for up to 64 ids.
#define RURIDID_STORY_IDS(...) BOOST_PP_SEQ_FOR_EACH(RURIDID_STORY_ID, _, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))

/// A chapter's own class of a kit branch that needs nothing but the kit class's arguments, such as an opening or a
/// shard: `RURIDID_STORY_BRANCH(PussInBootsStoryStartBranch, StoryStartBranch, Order::SpeakerFirst);`.
#define RURIDID_STORY_BRANCH(Name, Kit, ...)                                                                           \
    class Name : public Kit {                                                                                          \
    public:                                                                                                            \
        Name() : Kit(__VA_ARGS__) {}                                                                                   \
                                                                                                                       \
        BOOST_DESCRIBE_CLASS(Name, (Kit), (), (), ())                                                                  \
    }
