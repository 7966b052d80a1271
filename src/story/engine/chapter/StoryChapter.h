#pragma once

#include "story/engine/chapter/StoryFork.h"
#include "story/engine/chapter/StoryScenario.h"
#include "story/engine/chapter/StoryTalk.h"
#include "story/engine/objects/StoryHero.h"

#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

// What a tale chapter's header starts from: the scenario, its branches, forks and talk, the hero, and the names of the
// scene's pieces that a chapter holds only by reference.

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
class Story2StatesClickableObject;
class StoryCloseViewMenu;
class StoryCloseViewMenuTemplate;
class StoryCloseViewObject;
class StorySoundTrigger;
class StoryTriggerAnimatorArray;
class WizardEyeFx;
namespace MiniGames {
class StoryMiniGameBranch;
class StoryMiniGameRightAnswerEffect;
} // namespace MiniGames
} // namespace Ruridid::Story

#define RURIDID_STORY_ID(r, data, id) inline constexpr std::string_view id = BOOST_PP_STRINGIZE(id);

/// The ids of a chapter's bindings that are each their own name: `RURIDID_STORY_IDS(heroIntroPhrase, crow)` stands for
/// `inline constexpr std::string_view heroIntroPhrase = "heroIntroPhrase", crow = "crow";`, for up to 64 ids.
#define RURIDID_STORY_IDS(...) BOOST_PP_SEQ_FOR_EACH(RURIDID_STORY_ID, _, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))
