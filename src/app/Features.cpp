/*
 * Gathers the registration of the whole app in one call, passing the same registry to one function
 * per feature. The calls match the included headers one to one, so a new feature needs both its
 * header and its call here. Nothing is conditional and nothing is kept here: the registry holds
 * the whole result. Callers fill it this way before they build an App on it, as the render
 * benchmarks do.
 */
#include "app/Features.h"

#include "app/HeadphonesController.h"
#include "app/gallery/Gallery.h"
#include "coloring/Coloring.h"
#include "imaging/Imaging.h"
#include "map/Map.h"
#include "map/rewards/Rewards.h"
#include "map/tutorial/GameMapTutorial.h"
#include "map/wardrobe/Wardrobe.h"
#include "minigames/building/BuildingFixture.h"
#include "minigames/building/addingsyllables/AddingSyllables.h"
#include "minigames/building/alien/Alien.h"
#include "minigames/building/buildletter/BuildLetter.h"
#include "minigames/building/radizaziza/Radizaziza.h"
#include "minigames/choice/mountaineering/Mountaineering.h"
#include "minigames/choice/nuts/Nuts.h"
#include "minigames/choice/outlineletter/OutlineLetter.h"
#include "minigames/choice/potions/Potions.h"
#include "minigames/choice/puzzleletter/PuzzleLetter.h"
#include "minigames/choice/railway/Railway.h"
#include "minigames/choice/robotcharges/RobotCharges.h"
#include "minigames/choice/shopping/Shopping.h"
#include "minigames/choice/squirrels/Squirrels.h"
#include "minigames/choice/starfalls/Starfalls.h"
#include "minigames/choice/stars/Stars.h"
#include "minigames/choice/transportation/Transportation.h"
#include "minigames/dragreading/ReadingFixture.h"
#include "minigames/dragreading/archaeologist/Archaeologist.h"
#include "minigames/dragreading/bythecells/ByTheCells.h"
#include "minigames/dragreading/chestletters/ChestLetters.h"
#include "minigames/dragreading/feedshark/FeedShark.h"
#include "minigames/dragreading/island/IslandGame.h"
#include "minigames/dragreading/metro/Metro.h"
#include "minigames/dragreading/milkshake/Milkshake.h"
#include "minigames/dragreading/vedevavozo/VedevaVozo.h"
#include "minigames/framework/Framework.h"
#include "services/Services.h"
#include "story/engine/Story.h"
#include "story/tales/cinderella/Cinderella.h"
#include "story/tales/fisherman/Fisherman.h"
#include "story/tales/pussinboots/PussInBoots.h"
#include "story/tales/redhead/RedHeadStory.h"
#include "story/tales/snowqueen/SnowQueen.h"
#include "story/tales/thumbelina/Thumbelina.h"

namespace Ruridid {

// The registration functions of the engine, the kit and the data layer are not called by name
// here: the layers below come in through the calls that are. Taking one of these out can therefore
// remove more than the feature it names.
void RegisterFeatures(Registry& registry) {
    RegisterFramework(registry);
    RegisterImaging(registry);
    // Adds HeadphonesController, the component that runs the start scene; its header declares this
    // function.
    RegisterStartScene(registry);
    RegisterMap(registry);
    RegisterMapTutorials(registry);
    RegisterWardrobe(registry);
    RegisterServices(registry);
    RegisterRewards(registry);
    RegisterRailway(registry);
    RegisterRobotCharges(registry);
    RegisterShopping(registry);
    RegisterOutlineLetter(registry);
    RegisterPuzzleLetter(registry);
    RegisterTransportation(registry);
    RegisterStarfalls(registry);
    RegisterSquirrels(registry);
    RegisterStars(registry);
    RegisterMountaineering(registry);
    RegisterNuts(registry);
    RegisterPotions(registry);
    RegisterAlien(registry);
    RegisterMetro(registry);
    // Covers the code under story/engine. The six tales have functions of their own, called
    // further down, so a new tale needs its own line as well.
    RegisterStory(registry);
    RegisterIsland(registry);
    RegisterFeedShark(registry);
    RegisterColoring(registry);
    RegisterBuildLetter(registry);
    RegisterChestLetters(registry);
    RegisterAddingSyllables(registry);
    RegisterThumbelina(registry);
    RegisterRedHeadStory(registry);
    RegisterPussInBoots(registry);
    RegisterSnowQueen(registry);
    RegisterFisherman(registry);
    RegisterCinderella(registry);
    RegisterByTheCells(registry);
    RegisterMilkshake(registry);
    RegisterRadizaziza(registry);
    // The building and reading fixtures are registered like any game, in every registry filled
    // here.
    RegisterBuildingFixture(registry);
    RegisterVedevaVozo(registry);
    RegisterArchaeologist(registry);
    RegisterReadingFixture(registry);
    RegisterGallery(registry);
}

} // namespace Ruridid
