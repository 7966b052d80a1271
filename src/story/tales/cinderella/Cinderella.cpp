/*
 * Makes the tale's three chapters known to the registry passed in. One Add call per chapter lists
 * its installer, its branches and the scenario class, and a last call adds one factory per
 * chapter. At play time the installers bind phrases and scene objects, the branches inject them,
 * and each scenario's PlaySequence sets the order of play.
 */
#include "story/tales/cinderella/Cinderella.h"

#include "core/animation/TriggerAnimator.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryGlow.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"
#include "story/engine/objects/StorySound.h"
#include "story/tales/cinderella/scenario1/CinderellaScenario1.h"
#include "story/tales/cinderella/scenario2/CinderellaScenario2.h"
#include "story/tales/cinderella/scenario3/CinderellaScenario3.h"

namespace Ruridid {

void RegisterCinderella(Registry& registry) {
    using namespace Story::Cinderella;
    // The ScenarioN qualifiers are needed because the chapters reuse names: each has a
    // CinderellaStoryScenarioInstaller, and both this chapter and the next have a
    // CinderellaStoryAfterGameBranch.
    registry.Add<Scenario1::CinderellaStoryScenarioInstaller, Scenario1::CinderellaStory1StartBranch,
                 Scenario1::CinderellaStoryRatBranch, Scenario1::CinderellaStoryPumpkinChangeBranch,
                 Scenario1::CinderellaStoryAfterGameBranch, Scenario1::CinderellaStoryMirrorBranch,
                 Scenario1::CinderellaStory1ExitBranch, CinderellaStoryScenario1>();
    registry.Add<Scenario2::CinderellaStoryScenarioInstaller, Scenario2::CinderellaStory2StartBranch,
                 Scenario2::CinderellaStoryGuardBranch, Scenario2::CinderellaStoryPrinceBranch,
                 Scenario2::CinderellaStoryPrinceHappyBranch, Scenario2::CinderellaStoryPrinceAfraidBranch,
                 Scenario2::CinderellaStoryLieBranch, Scenario2::CinderellaStoryTruthBranch,
                 Scenario2::CinderellaStoryShardBranch, Scenario2::CinderellaStoryShardClickBranch,
                 Scenario2::CinderellaStoryGuardShardBranch, Scenario2::CinderellaStoryDoorOpenBranch,
                 Scenario2::CinderellaStoryAfterGameBranch, Scenario2::CinderellaStoryLetterBranch,
                 Scenario2::CinderellaStory2ExitBranch, CinderellaStoryScenario2>();
    // This list also holds CinderellaStoryOwl, a scene object with behaviour of its own; the other
    // two chapters use engine types for their characters and props.
    registry
        .Add<Scenario3::CinderellaStoryOwl, Scenario3::CinderellaStoryScenarioInstaller,
             Scenario3::CinderellaStory3StartBranch, Scenario3::CinderellaStoryOwl1Branch,
             Scenario3::CinderellaStoryTable1Branch, Scenario3::CinderellaStoryBookcaseBranch,
             Scenario3::CinderellaStoryDresser1Branch, Scenario3::CinderellaStoryTable2Branch,
             Scenario3::CinderellaStoryDresser2Branch, Scenario3::CinderellaStoryOwl2Branch,
             Scenario3::CinderellaStoryShardBranch, Scenario3::CinderellaStory3ExitBranch, CinderellaStoryScenario3>();
    // The factories are aliases of a template, so their short names are not type names in C++. The
    // string spells out the name they share, without the closing 1, 2 or 3.
    Story::AddChapterFactories<CinderellaStoryScenarioAsyncFactory1, CinderellaStoryScenarioAsyncFactory2,
                               CinderellaStoryScenarioAsyncFactory3>(
        registry, "Ruridid::Story::Cinderella::CinderellaStoryScenarioAsyncFactory");
}

} // namespace Ruridid
