/*
 * Adds the metro game's types to the Registry in one call, from MetroScenario and its content
 * query through the map, its stations and their click handling to the train, the banner and the
 * lamp. MetroScenarioLegacy goes in with the same call.
 */
#include "minigames/dragreading/metro/Metro.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "data/content/ContentSheets.h"
#include "engine/input/Raycaster.h"
#include "engine/render/DrawScope.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "minigames/dragreading/metro/MetroContent.h"
#include "minigames/dragreading/metro/MetroPointClick.h"
#include "minigames/dragreading/metro/MetroScenario.h"
#include "minigames/dragreading/metro/MetroScenarioLegacy.h"
#include "minigames/dragreading/metro/MetroTrain.h"
#include "minigames/framework/answers/PointClickBoard.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "minigames/framework/units/ContentUnitChildViews.h"
#include "minigames/framework/units/ContentUnitViews.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

void RegisterMetro(Registry& registry) {
    using namespace Minigames::Metro;
    // PointerHandler is written with its namespace, so that it names the Metro class whatever
    // other PointerHandler the included headers bring into scope.
    registry.Add<MetroScenario, MetroRoundAnswersContentQuery, PictureDataSet, MetroPointClickRoundScenario,
                 MetroPointClickController, MetroMap, MetroMapSlot, MetroMapController, MetroMapStation,
                 MetroMapStationTween, MetroStationsAnimator, Minigames::Metro::PointerHandler, ClickPointView,
                 MetroMapStationSounds, MetroSceneAnimator, Train, TextBanner, TextBannerAnimator, Lamp,
                 MetroScenarioLegacy, TrainView, LampView>();
}

} // namespace Ruridid
