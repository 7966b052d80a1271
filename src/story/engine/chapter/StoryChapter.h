#pragma once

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
