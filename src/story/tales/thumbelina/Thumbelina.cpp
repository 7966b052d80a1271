/*
 * Registers the branches, helpers and scenarios of the tale's three chapters, and then the
 * factories of the chapters. The classes are handed over as template arguments, chapter by
 * chapter, so a class renamed or removed in a chapter's header must be changed here too. The
 * factories come last and are registered under a name given as text.
 */
#include "story/tales/thumbelina/Thumbelina.h"

#include "core/animation/TriggerAnimator.h"
#include "engine/physics/Collider.h"
#include "story/engine/chapter/StoryChapterKit.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryGlow.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"
#include "story/engine/objects/StorySound.h"
#include "story/tales/thumbelina/scenario1/ThumbelinaScenario1.h"
#include "story/tales/thumbelina/scenario2/ThumbelinaScenario2.h"
#include "story/tales/thumbelina/scenario3/ThumbelinaScenario3.h"

namespace Ruridid {

void RegisterThumbelina(Registry& registry) {
    using namespace Story::Thumbelina;
    using namespace Story::Thumbelina::Scenario1;
    // Scenario1 is opened by the using directive above, so its branches stand without a prefix;
    // the scenario class itself lives one namespace further out.
    registry.Add<ThumbelinaStory1StartBranch, ThumbelinaStoryFrogBranch, ThumbelinaStoryMosquitoFirstBranch,
                 ThumbelinaStoryMosquitoSecondBranch, ThumbelinaStoryAfterGameBranch, ThumbelinaStorySpoonBranch,
                 ThumbelinaStory1ShardBranch, ThumbelinaStory1ExitBranch, ThumbelinaStoryScenario1>();
    registry
        .Add<Scenario2::ThumbelinaStory2StartBranch, Scenario2::ThumbelinaStoryMouseBranch,
             Scenario2::ThumbelinaStoryTableBranch, Scenario2::ThumbelinaStory2AfterGameBranch,
             Scenario2::ThumbelinaStory2ShardBranch, Scenario2::ThumbelinaStory2ExitBranch, ThumbelinaStoryScenario2>();
    // This chapter also lists an installer and helper components of its own beside its branches.
    registry
        .Add<Scenario3::StoryClickableObjectColliderControl, Scenario3::ThumbelinaStoryCaterpillars,
             Scenario3::ThumbelinaStoryHoleController, Scenario3::ThumbelinaStoryScenarioInstaller,
             Scenario3::ThumbelinaStory3StartBranch, Scenario3::ThumbelinaStoryCaterpillarsBranch,
             Scenario3::ThumbelinaStoryCastleFirstBranch, Scenario3::ThumbelinaStoryRoadBranch,
             Scenario3::ThumbelinaStory3AfterGameBranch, Scenario3::ThumbelinaStoryCastleSecondBranch,
             Scenario3::ThumbelinaStory3ShardBranch, Scenario3::ThumbelinaStory3ExitBranch, ThumbelinaStoryScenario3>();
    // ThumbelinaStoryScenarioAsyncFactory1 is only an alias of a template instance, so its name
    // has to be passed as text. The text is the qualified alias name without its number, and must
    // follow if the aliases are renamed.
    Story::AddChapterFactories<ThumbelinaStoryScenarioAsyncFactory1, ThumbelinaStoryScenarioAsyncFactory2,
                               ThumbelinaStoryScenarioAsyncFactory3>(
        registry, "Ruridid::Story::Thumbelina::ThumbelinaStoryScenarioAsyncFactory");
}

} // namespace Ruridid
