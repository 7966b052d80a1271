/*
 * Plays story chapters as a child would, tapping whatever glows and making a move in whichever
 * mini-game is running. PlayChapter is the central loop: on each turn it looks at the scene
 * afresh, hands a running game to the move registered for its gameplay type, and otherwise closes
 * the leave dialog or taps an armed object. Moves keep no state between calls; each makes one
 * small attempt, or steps a frame when nothing can be done, and relies on being called again. The
 * remaining functions open a story, turn its pages midway, check what a page turn leaves behind,
 * or chain chapters until the map is back.
 */
#include "play/steps/Story.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/StateIndexAnimator.h"
#include "data/catalogue/RewardsData.h"
#include "data/user/UserProfile.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "play/steps/Map.h"
#include "play/steps/Rewards.h"
#include "shell/dialogs/DialogBehaviour.h"
#include "story/engine/chapter/StoryBook.h"
#include "story/engine/chapter/StoryScenario.h"
#include "story/engine/minigames/berry/StoryBerryGame.h"
#include "story/engine/minigames/candle/StoryCandleGame.h"
#include "story/engine/minigames/caterpillar/StoryCaterpillarGame.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/minigames/findkey/StoryFindKeyGame.h"
#include "story/engine/minigames/fish/StoryFishGame.h"
#include "story/engine/minigames/flower/StoryFlowerGame.h"
#include "story/engine/minigames/ice/StoryIceGame.h"
#include "story/engine/minigames/lock/StoryLockGame.h"
#include "story/engine/minigames/map/StoryMapGame.h"
#include "story/engine/minigames/mosquito/StoryMosquitoGame.h"
#include "story/engine/minigames/pumpkin/StoryPumpkinGame.h"
#include "story/engine/minigames/shards/StoryShardsGame.h"
#include "story/engine/minigames/stories/StoriesGame.h"
#include "story/engine/minigames/table/StoryTableGame.h"
#include "story/engine/minigames/tool/StoryToolGame.h"
#include "story/engine/minigames/tree/StoryTreeGame.h"
#include "story/engine/minigames/washtub/StoryWashtubGame.h"
#include "story/engine/objects/StoryHero.h"
#include "story/engine/objects/StoryObjects.h"
#include "story/tales/fisherman/scenario3/FishermanScenario3.h"

namespace Ruridid::Play {
namespace {

using Story::StoryClickableHighlightingObject;
using Story::MiniGames::StoryMiniGameBranch;

// Both conditions matter: an object may be waiting for its tap while something covers it or it is
// off the screen. Such objects are left out here, but PlayChapter names them when it gives up.
std::vector<StoryClickableHighlightingObject*> Armed(const Player& player) {
    std::vector<StoryClickableHighlightingObject*> armed;
    for (StoryClickableHighlightingObject* object : player.All<StoryClickableHighlightingObject>())
        if (object->IsWaiting() && player.CanTap(object->Object()))
            armed.push_back(object);
    return armed;
}

// Takes the first game that reports itself as playing, or null when there is none. A game that is
// present in the scene but not playing does not count, so PlayChapter goes on tapping the story
// around it.
StoryMiniGameBranch* RunningGame(const Player& player) {
    for (StoryMiniGameBranch* game : player.All<StoryMiniGameBranch>())
        if (game->IsPlaying())
            return game;
    return nullptr;
}

// False during a scene switch even if a story's objects are still there, so that loops built on
// this do not go on playing a scene that is being left.
bool IsStoryScene(const Player& player) {
    return !player.IsSwitching() && !player.All<Story::StoryBookScenarioBase>().empty();
}

/// Something in the picture that waits for no tap: a clumsy child taps it anyway.
void TapSomethingElse(Player& player) {
    std::vector<Collider*> colliders;
    for (Collider* collider : player.All<Collider>())
        if (player.CanTap(collider->Object()))
            colliders.push_back(collider);
    // The drawn number is used directly as an index, here and in the moves below, so Range has to
    // leave out its upper end: three colliders may give 0, 1 or 2. An empty list has to be ruled
    // out before the draw.
    if (!colliders.empty())
        player.TryTap(colliders[size_t(player.Dice().Range(0, int(colliders.size())))]->Object());
}

/// Taps the sea castle's octopus at the spot where it has come up; now and then a clumsy child lets it dive again
/// first. False when it is nowhere to be caught.
bool CatchOctopus(Player& player) {
    using namespace Story::Fisherman::Scenario3;
    for (FishermanStoryOctopusArenaController* arena : player.All<FishermanStoryOctopusArenaController>())
        for (const Ref<FishermanStoryOctopusWaypoint>& spot : arena->Waypoints()) {
            // The collider tells whether the octopus is up at this spot, and a spot without it is
            // passed over.
            if (!spot->Collider().IsEnabled() || !player.CanTap(spot->Object()))
                continue;
            if (player.Slips(0.2f)) {
                // Letting it dive still returns true. The caller then begins its next turn at once
                // and looks for the spot where it comes up next.
                player.WaitAtMost(3, [&] { return !spot->Collider().IsEnabled(); });
                return true;
            }
            player.Wait(player.IsClumsy() ? 0.15f : 0.5f);
            player.TryTap(spot->Object());
            player.Step();
            return true;
        }
    return false;
}

// Makes one attempt at a random mosquito that is neither caught nor covered. The list is built
// anew on each call, because they move and get caught between calls.
void MoveMosquitoes(Player& player, StoryMiniGameBranch&) {
    using Story::MiniGames::MosquitoGame::StoryMosquitoGameMosquito;
    std::vector<StoryMosquitoGameMosquito*> flying;
    for (StoryMosquitoGameMosquito* mosquito : player.All<StoryMosquitoGameMosquito>())
        if (!mosquito->IsCaught() && player.CanTap(mosquito->Object()))
            flying.push_back(mosquito);
    if (flying.empty())
        return player.Step();
    // The miss lands 2.5 units to the right of and above the first mosquito in the list, and the
    // proper tap still follows in the same move.
    if (player.Slips(0.2f))
        player.TapAt(Player::ScreenPoint(flying.front()->Object().Position() + Vec3(2.5f, 2.5f, 0)));
    player.TryTap(flying[size_t(player.Dice().Range(0, int(flying.size())))]->Object());
}

/// Taps the next checkpoint of the labyrinth and waits for the hero to get there or to be sent back; the clumsy now
/// and then tap somewhere else on the paths.
void MoveHero(Player& player, StoryMiniGameBranch& game) {
    using namespace Story::MiniGames::CaterpillarGame;
    // Casting to a reference throws std::bad_cast if the gameplay is of another type, so a wrong
    // entry in the table of moves shows up here at once.
    auto& gameplay = dynamic_cast<StoryCaterpillarGameGameplay&>(game.Gameplay());
    if (!gameplay.Input().Enabled())
        return player.Step();
    const StoryCaterpillarGameCheckpoints& checkpoints = gameplay.Checkpoints();
    const int current = checkpoints.CurrentCheckpoint()->Index();
    // Finds the smallest index above the current one, whatever the order of the list: at
    // checkpoint 2, with 5, 3 and 4 ahead, it settles on 3. It stays null at the last checkpoint,
    // and the move then just lets a frame pass.
    const StoryCaterpillarGameCheckpoint* next = nullptr;
    for (const Ref<StoryCaterpillarGameCheckpoint>& each : checkpoints.Checkpoints())
        if (each->Index() > current && (!next || each->Index() < next->Index()))
            next = each.Get();
    if (!next)
        return player.Step();
    Vec3 target = next->Position();
    if (player.Slips(0.15f))
        target = Vec3(player.Dice().Range(-5.f, 5.f), player.Dice().Range(-3.5f, 3.f), 0);
    player.TapAt(Player::ScreenPoint(target));
    const int score = game.Score();
    // The walk may end in three ways: the score changes, the input is shut off, or the game is
    // over. The limit keeps a tap that led nowhere from blocking the move, which is simply tried
    // again on the next call.
    player.WaitAtMost(8, [&] { return game.Score() != score || !gameplay.Input().Enabled() || !game.IsPlaying(); });
    // With the input shut off a tap would be wasted, so the move gives it up to three seconds to
    // come back. The end of the game also ends the wait, as the input need not return then.
    if (!gameplay.Input().Enabled())
        player.WaitAtMost(3, [&] { return gameplay.Input().Enabled() || !game.IsPlaying(); });
}

/// Drags a loose shard onto its place; the clumsy now and then onto another shard's place, which sends it back.
void MoveShards(Player& player, StoryMiniGameBranch& game) {
    using Story::MiniGames::ShardsGame::DragShardView;
    using Story::MiniGames::ShardsGame::StoryShardGameGameplay;
    const auto& controller = dynamic_cast<StoryShardGameGameplay&>(game.Gameplay()).Controller();
    std::vector<DragShardView*> loose;
    for (const Ref<DragShardView>& shard : controller.Shards())
        if (shard->IsDraggable() && player.CanTap(shard->Object()))
            loose.push_back(shard.Get());
    if (loose.empty())
        return player.Step();
    DragShardView& shard = *loose[size_t(player.Dice().Range(0, int(loose.size())))];
    const SceneObject* place = &shard.CorrectReceiver().CorrectReceiver()->Object();
    if (player.Slips(0.25f)) {
        const auto& shards = controller.Shards();
        // Drawn from all the shards, the dragged one included, so a slip can still end on the
        // right place: with four shards, one time in four.
        const DragShardView& other = *shards[size_t(player.Dice().Range(0, int(shards.size())))];
        place = &other.CorrectReceiver().CorrectReceiver()->Object();
    }
    player.Drag(shard.Object(), *place);
    player.Wait(player.IsClumsy() ? 0.1f : 0.4f);
}

/// Taps a fish that is still swimming; the clumsy now and then tap the water just behind one.
void MoveFish(Player& player, StoryMiniGameBranch&) {
    using Story::MiniGames::FishGame::StoryFishGameFish;
    std::vector<StoryFishGameFish*> swimming;
    // A fish counts as swimming while its collision is enabled and its body is simulated; if
    // either is off it is no longer a target.
    for (StoryFishGameFish* fish : player.All<StoryFishGameFish>())
        if (fish->Collision().IsEnabled() && fish->Rigidbody().simulated && player.CanTap(fish->Object()))
            swimming.push_back(fish);
    if (swimming.empty())
        return player.Step();
    player.Wait(player.IsClumsy() ? 0.1f : 0.4f);
    StoryFishGameFish& fish = *swimming[size_t(player.Dice().Range(0, int(swimming.size())))];
    // The miss lands 1.2 units above the fish in the scene, and the tap on the fish itself still
    // follows.
    if (player.Slips(0.2f))
        player.TapAt(Player::ScreenPoint(fish.Object().Position() + Vec3(0, 1.2f, 0)));
    player.TryTap(fish.Object());
}

/// Mends the marks of the tool in hand. Now and then a child picks up another tool, or taps a spot that the tool in
/// hand does not mend, which does nothing.
void MoveMap(Player& player, StoryMiniGameBranch& game) {
    using namespace Story::MiniGames::MapGame;
    auto& gameplay = dynamic_cast<StoryMapGameGameplay&>(game.Gameplay());
    const MapTool* tool = gameplay.ActiveTool();
    if (!tool || gameplay.Selection().empty())
        return player.Step();
    player.Wait(player.IsClumsy() ? 0.15f : 0.5f);
    // Any object of the map that can be tapped is eligible, so the draw may also hit a useful one.
    // If none can be reached, the move carries on as if the hand had not slipped.
    if (player.Slips(0.15f)) {
        std::vector<MapObject*> any;
        for (MapObject* object : player.All<MapObject>())
            if (player.CanTap(object->Object()))
                any.push_back(object);
        if (!any.empty()) {
            player.TryTap(any[size_t(player.Dice().Range(0, int(any.size())))]->Object());
            return;
        }
    }
    // Compares addresses, not values: the relation sought is the one that refers to the very tool
    // in hand.
    const auto relation =
        std::ranges::find_if(gameplay.Relations(), [&](const auto& each) { return &each.Tool() == tool; });
    // With no marks left for this tool, the first other tool in the list is tapped instead. The
    // move ends there, and the marks of the new tool are looked up on the next call, once it has
    // become the active one.
    if (relation == gameplay.Relations().end() || relation->Marks().empty()) {
        for (const Ref<MapTool>& other : gameplay.Tools())
            if (other.Get() != tool) {
                player.TryTap(other->Object());
                return;
            }
        return player.Step();
    }
    const auto& marks = relation->Marks();
    player.TryTap(marks[size_t(player.Dice().Range(0, int(marks.size())))]->Object());
}

/// Picks a berry from the bush; the clumsy now and then tap a leaf, which only waves.
void MoveBerries(Player& player, StoryMiniGameBranch& game) {
    using namespace Story::MiniGames::BerryGame;
    // The pool holds berries and leaves under one base type. The cast to a berry gives null for
    // the others, and that alone sorts them into the two lists below.
    const auto& pool = dynamic_cast<StoryBerryGameGameplay&>(game.Gameplay()).Pool();
    std::vector<SceneObject*> berries, leaves;
    for (const Ref<Story::MiniGames::StoryBerryGameObject>& object : pool.ClickableObjects())
        if (player.CanTap(object->Object()))
            (dynamic_cast<StoryBerryGameBerry*>(object.Get()) ? berries : leaves).push_back(&object->Object());
    if (berries.empty())
        return player.Step();
    // The slip is rolled only if there is a leaf to tap; otherwise the choice stays with the
    // berries, which are known not to be empty here.
    const std::vector<SceneObject*>& from = !leaves.empty() && player.Slips(0.25f) ? leaves : berries;
    player.TryTap(*from[size_t(player.Dice().Range(0, int(from.size())))]);
    player.Wait(player.IsClumsy() ? 0.1f : 0.5f);
}

/// Plants the flower that glows in its own pot, by a tap on the pot or by carrying the flower there. Now and then a
/// child tries a pot of another colour, or picks another flower first.
void MoveFlowers(Player& player, StoryMiniGameBranch& game) {
    using namespace Story::MiniGames::FlowerGame;
    // Cast by pointer, so a gameplay of another type gives null and leads to a plain step instead
    // of an exception.
    auto* gameplay = dynamic_cast<StoryFlowerGameGameplay*>(&game.Gameplay());
    StoryFlowerGameFlower* active = gameplay ? gameplay->ActiveFlower() : nullptr;
    // Since one arm is a temporary, the conditional yields a vector of its own in both cases, and
    // binding it to the reference keeps it alive until the function ends. The pots stay shared;
    // only the list of references is separate.
    const std::vector<Ref<StoryFlowerGamePot>>& pots =
        gameplay ? gameplay->Pots() : std::vector<Ref<StoryFlowerGamePot>>{};
    if (!active || pots.empty() || !active->Collision().IsEnabled())
        return player.Step();
    player.Wait(player.IsClumsy() ? 0.2f : 0.5f);
    const auto random = [&] { return pots[size_t(player.Dice().Range(0, int(pots.size())))]; };
    // With a single pot there is no wrong one to try, so both slips need at least two.
    if (pots.size() > 1 && player.Slips(0.15f)) {
        const Ref<StoryFlowerGamePot> other = random();
        // The random pot may turn out to be the right one. Only a tap that is about to be wrong is
        // worth a picture.
        if (&other->RelatedFlower() != active)
            player.Shot("game-mistake");
        player.TryTap(other->Object());
    } else if (pots.size() > 1 && player.Slips(0.15f)) {
        // Rolled only when the first slip did not happen, so a move makes at most one of the two
        // mistakes. The draw goes through the pots, since each knows its flower, and may land on
        // the flower that is already active.
        player.TryTap(random()->RelatedFlower().Object());
    } else {
        // As often as not a child carries the flower to its pot rather than tapping the pot.
        const bool carries = player.Dice().Value() < 0.5f;
        for (const Ref<StoryFlowerGamePot>& pot : pots)
            if (&pot->RelatedFlower() == active) {
                // Carrying needs a flower within reach. If it is covered, the move falls back to
                // tapping the pot, so the choice to carry cannot block the game.
                if (carries && player.CanTap(active->Object()))
                    player.Drag(active->Object(), pot->Object());
                else
                    player.TryTap(pot->Object());
            }
    }
    player.Step(2);
}

/// Picks the tool that the step wants, and taps the wax quickly while it melts. The clumsy now and then pick another
/// tool, or tap the wax too slowly for one window.
void MoveCandles(Player& player, StoryMiniGameBranch& game) {
    using namespace Story::MiniGames::CandleGame;
    // This cast is unchecked. It holds because PlayChapter picks the move by the name of the
    // gameplay's own type, so the entry in AllStoryGameMoves must match the type named here.
    auto& controller = static_cast<StoryCandleGameGameplay&>(game.Gameplay()).Controller();
    StoryCandleGameWax& wax = controller.Candle().Wax();
    // Melting is handled before the tools, as the wax wants taps in quick succession: three frames
    // apart here, against ten after picking a tool. A slip waits 1.2 seconds first and then taps
    // all the same.
    if (wax.IsMelting()) {
        if (player.Slips(0.1f))
            player.Wait(1.2f);
        player.TryTap(wax.Object());
        return player.Step(3);
    }
    const StoryCandleGameToolPanel& panel = controller.ToolPanel();
    if (panel.ExpectedToolId().empty())
        return player.Step();
    std::vector<StoryCandleGameTool*> tools;
    // The slip is rolled for each tappable tool and turns the test round: without one only the
    // expected tool passes, with one it is left out and another gets in. If A is expected among A,
    // B and C, a slip on B alone gives A and B, while a slip on A alone gives an empty list, and
    // the move is tried again next time.
    for (const Ref<StoryCandleGameTool>& tool : panel.Tools())
        if (player.CanTap(tool->Object()) && (tool->Id() == panel.ExpectedToolId()) != player.Slips(0.2f))
            tools.push_back(tool.Get());
    if (tools.empty())
        return player.Step();
    player.TryTap(tools[size_t(player.Dice().Range(0, int(tools.size())))]->Object());
    player.Step(10);
}

/// Taps a key that can be reached, or else drags aside the thing that lies over a hidden one, to a free place on the
/// carpet; a clumsy child now and then lets it go off the carpet, and it comes back.
void MoveKeys(Player& player, StoryMiniGameBranch& game) {
    using namespace Story::MiniGames::FindKeyGame;
    auto& gameplay = dynamic_cast<StoryFindKeyGameGameplay&>(game.Gameplay());
    const auto& things = gameplay.Things().Things();
    const auto& keys = gameplay.Keys();
    // The first thing stands for all of them: while it cannot be dragged, the move treats the
    // whole game as not ready for input.
    if (keys.empty() || things.empty() || !things.front()->Drag().IsEnabled())
        return player.Step();
    player.Wait(player.IsClumsy() ? 0.2f : 0.5f);
    // A key within reach comes before any dragging, so things are moved aside only when all the
    // keys are covered.
    for (const Ref<StoryFindKeyGameKey>& key : keys)
        if (player.CanTap(key->Object())) {
            player.TryTap(key->Object());
            return player.Step(2);
        }
    // Measured in x and y alone. Things and keys may lie at different depths, which must not count
    // when asking what covers what.
    const auto distance = [](const SceneObject& a, const SceneObject& b) {
        return glm::length(Vec2(a.Position()) - Vec2(b.Position()));
    };
    // Takes the thing whose centre is nearest to the first key in the list as the one lying over
    // it. The other keys are not looked at here, and get their turn when they come to the front or
    // can be tapped.
    const SceneObject* covering = nullptr;
    for (const Ref<StoryFindKeyGameDragThing>& thing : things)
        if (!covering ||
            distance(thing->Object(), keys.front()->Object()) < distance(*covering, keys.front()->Object()))
            covering = &thing->Object();
    const Rect& border = gameplay.Things().Border();
    std::vector<Vec2> free;
    // Tries places in two rows, 0.9 inside the lower and upper edges, with columns 1.3 apart. For
    // a border from -5 to 5 the columns are -4.1, -2.8, -1.5, -0.2, 1.1, 2.4 and 3.7, which makes
    // fourteen places.
    for (float x = border.min.x + 0.9f; x < border.max.x - 0.8f; x += 1.3f)
        for (float y : {border.min.y + 0.9f, border.max.y - 0.9f}) {
            // A place within 2 units of a key is refused, or the thing might uncover one key just
            // to hide another or land on the same one again.
            const bool clear = std::ranges::none_of(keys, [&](const Ref<StoryFindKeyGameKey>& key) {
                return glm::length(Vec2(key->Object().Position()) - Vec2(x, y)) < 2;
            });
            if (clear)
                free.emplace_back(x, y);
        }
    // If keys lie near all the places, the centre of the carpet serves instead, so there is
    // somewhere to drag to in either case.
    Vec2 to = free.empty() ? border.Center() : free[size_t(player.Dice().Range(0, int(free.size())))];
    // Aims 1.5 units beyond the right edge, level with the middle, which overrides the free place
    // chosen above.
    if (player.Slips(0.15f))
        to = {border.max.x + 1.5f, border.Center().y};
    player.DragTo(*covering, Player::ScreenPoint(Vec3(to, 0)));
    player.Step(2);
}

/// A tool game: picks the tool that the next step wants, then taps the worked object. The clumsy now and then pick
/// another tool, or tap the object with none in hand.
void MoveTools(Player& player, const Story::MiniGames::ToolGame::StoryToolGameToolController& controller,
               std::string_view expected, SceneObject& target) {
    using namespace Story::MiniGames::ToolGame;
    const StoryToolGameTool* active = controller.ActiveTool();
    // A wrong tool in hand is put back for the right one, unless the hand slips and tries it again.
    const bool inHand = active && active->IsEnabled() && (active->Id() == expected || player.Slips(0.3f));
    // The second slip taps the object with no tool or with a wrong one. If the object cannot be
    // reached, the move goes on to choose a tool even though the right one may be in hand.
    if ((inHand || player.Slips(0.05f)) && player.CanTap(target)) {
        player.TryTap(target);
        return player.Step(20);
    }
    std::vector<const StoryToolGameTool*> tools;
    // As in MoveCandles, a slip reverses the test for that one tool, so the list may hold several
    // tools or none.
    for (const Ref<StoryToolGameTool>& tool : controller.ToolList())
        if (tool->IsEnabled() && player.CanTap(tool->Object()) && (tool->Id() == expected) != player.Slips(0.2f))
            tools.push_back(tool.Get());
    if (tools.empty())
        return player.Step();
    player.TryTap(tools[size_t(player.Dice().Range(0, int(tools.size())))]->Object());
    player.Step(10);
}

// Supplies the pumpkin game's own controller, expected tool and target to MoveTools, which does
// the rest and is shared with the washtub.
void MovePumpkin(Player& player, StoryMiniGameBranch& game) {
    auto& gameplay = static_cast<Story::MiniGames::PumpkinGame::StoryPumpkinGameGameplay&>(game.Gameplay());
    MoveTools(player, gameplay.Controller(), gameplay.ExpectedTool(), gameplay.Pumpkin().Object());
}

// Lets frames pass while the game is judging, and asks which tool is expected only afterwards. The
// tool comes from the game's reaction, not from the gameplay itself as with the pumpkin.
void MoveWashtub(Player& player, StoryMiniGameBranch& game) {
    auto& gameplay = static_cast<Story::MiniGames::WashtubGame::StoryWashtubGameGameplay&>(game.Gameplay());
    if (gameplay.IsJudging())
        return player.Step();
    MoveTools(player, gameplay.Controller(), gameplay.Reaction().ExpectedTool(), gameplay.Washtub().Object());
}

/// Tidies the table: the rest of the group in progress, or else any group not yet cleared; a clumsy child now and then
/// taps a thing of another group, which undoes the group in progress, or one that is already picked.
void MoveTable(Player& player, StoryMiniGameBranch& game) {
    using namespace Story::MiniGames::TableGame;
    const auto& controller = dynamic_cast<StoryTableGameGameplay&>(game.Gameplay()).Controller();
    std::vector<SceneObject*> wanted, others;
    for (const Ref<StoryTableGameMessGroup>& group : controller.Groups())
        for (const Ref<StoryTableGameMessedObject>& thing : group->Objects()) {
            if (thing->IsCleared() || !thing->IsEnabled() || !player.CanTap(thing->Object()))
                continue;
            // With no group in progress each group counts as current, so all reachable things that
            // are not active are wanted. Once group A is begun, its remaining things are wanted,
            // while those already picked and all of group B go to the others.
            const bool current = !controller.ActiveGroup() || controller.ActiveGroup() == group.Get();
            (current && !thing->IsActive() ? wanted : others).push_back(&thing->Object());
        }
    if (wanted.empty())
        return player.Step();
    const std::vector<SceneObject*>& from = !others.empty() && player.Slips(0.2f) ? others : wanted;
    player.TryTap(*from[size_t(player.Dice().Range(0, int(from.size())))]);
    player.Wait(player.IsClumsy() ? 0.15f : 0.5f);
}

/// Drags a loose letter of ice into the free place of its word; a clumsy child now and then drops it on the other word,
/// which sends it home, or beside the words, where it stays.
void MoveIce(Player& player, StoryMiniGameBranch&) {
    using namespace Story::MiniGames::IceGame;
    std::vector<StoryIceGameDragLetter*> loose;
    for (StoryIceGameDragLetter* letter : player.All<StoryIceGameDragLetter>())
        if (!letter->IsPlaced() && letter->Drag().IsEnabled() && player.CanTap(letter->Object()))
            loose.push_back(letter);
    if (loose.empty())
        return player.Step();
    StoryIceGameDragLetter& letter = *loose[size_t(player.Dice().Range(0, int(loose.size())))];
    const std::vector<StoryIceGameLetterPlace*> places = player.All<StoryIceGameLetterPlace>();
    const SceneObject* target = nullptr;
    // Slots are matched by the letter's slot id, and a filled one is skipped. If no free slot is
    // found the target stays null, and the letter is left alone for this call.
    for (const StoryIceGameLetterPlace* place : places)
        if (const StoryIceGameLetterSlot* slot = place->FindSlot(letter.SlotId()); slot && !slot->placed)
            target = &slot->Object();
    if (!target)
        return player.Step();
    if (player.Slips(0.15f)) {
        // A word that has no slot for this letter is a wrong word. If each word has one, the
        // target remains the right slot and the slip does no harm.
        for (const StoryIceGameLetterPlace* place : places)
            if (!place->FindSlot(letter.SlotId()))
                target = &place->Object();
    } else if (player.Slips(0.1f)) {
        // Drops the letter a little up and to the right of where it lies, so that it stays loose
        // for a later call.
        player.DragTo(letter.Object(), Player::ScreenPoint(letter.Object().Position() + Vec3(0.6f, 1.2f, 0)));
        return player.Step(2);
    }
    player.Drag(letter.Object(), *target);
    player.Wait(player.IsClumsy() ? 0.2f : 0.5f);
}

/// Drags a picture of the tale that is not at home onto its own slot. A clumsy child now and then lets it go back on
/// the slot it is in, on a slot already filled rightly, or beside the board, all of which send it back.
void MoveStories(Player& player, StoryMiniGameBranch& game) {
    using namespace Story::MiniGames::StoriesGame;
    const auto& relations = dynamic_cast<StoriesGameGameplay&>(game.Gameplay()).Pictures().Relations();
    std::vector<std::pair<const StoriesGameSlot*, const StoriesGamePicture*>> wanted;
    std::vector<const StoriesGameSlot*> locked;
    // The pairs give each slot with the picture that belongs there, not the one it shows now. An
    // inactive slot already holds its own picture, so it serves only as a wrong target.
    for (const auto& [slot, picture] : relations.CorrectPictures()) {
        if (!slot->IsActive())
            locked.push_back(slot.Get());
        else if (picture->Drag().IsEnabled() && player.CanTap(picture->Object()))
            wanted.emplace_back(slot.Get(), picture.Get());
    }
    if (wanted.empty())
        return player.Step();
    const auto [slot, picture] = wanted[size_t(player.Dice().Range(0, int(wanted.size())))];
    const SceneObject* target = &slot->Object();
    if (player.Slips(0.15f)) {
        // This is the slot that the picture is in at present, so the drag ends where it began.
        target = &relations.GetSlot(*picture)->Object();
    } else if (!locked.empty() && player.Slips(0.1f)) {
        target = &locked[size_t(player.Dice().Range(0, int(locked.size())))]->Object();
    } else if (player.Slips(0.1f)) {
        // Drops the picture at a random x between -6 and 6 on a line low in the scene, and returns
        // without the drag to a slot.
        player.DragTo(picture->Object(), Player::ScreenPoint(Vec3(player.Dice().Range(-6.f, 6.f), -3.9f, 0)));
        return player.Wait(0.4f);
    }
    player.Drag(picture->Object(), *target);
    player.Wait(player.IsClumsy() ? 0.2f : 0.5f);
}

/// Taps a branch that is not on its shadow yet; the clumsy now and then tap it again before it has settled.
void MoveTree(Player& player, StoryMiniGameBranch& game) {
    auto& gameplay = static_cast<Story::MiniGames::TreeGame::StoryTreeGameGameplay&>(game.Gameplay());
    std::vector<const Story::MiniGames::TreeGame::StoryTreeGameStick*> sticks;
    for (const auto& stick : gameplay.Controller().ActiveSticks())
        if (player.CanTap(stick->Object()))
            sticks.push_back(stick.Get());
    if (sticks.empty())
        return player.Step();
    player.TryTap(sticks[size_t(player.Dice().Range(0, int(sticks.size())))]->Object());
    // The usual 35 frames let the branch settle before the next call looks at it. After a slip the
    // pause is only 5, so the next tap may come while it is still turning.
    player.Step(player.Slips(0.2f) ? 5 : 35);
}

/// Frees the cogs by tapping their armed trash, then puts them back in their order; a clumsy child now and then taps
/// a cog out of turn.
void MoveLock(Player& player, StoryMiniGameBranch& game) {
    using namespace Story::MiniGames::LockGame;
    const auto& controller = dynamic_cast<StoryLockGameGameplay&>(game.Gameplay()).Controller();
    std::vector<SceneObject*> wanted, others;
    for (const Ref<StoryLockGameCog>& cog : controller.Cogs()) {
        // A negative order marks the first phase, in which just the trash is collected and the
        // cogs are ignored. Nothing then goes into the others, so the slip below can happen only
        // in the second phase, when the cogs are put back.
        if (controller.NextOrder() < 0) {
            for (const Ref<StoryLockGameTrash>& trash : cog->Info().RelatedTrash())
                if (trash->Collision().IsEnabled() && player.CanTap(trash->Object()))
                    wanted.push_back(&trash->Object());
        } else if (cog->Collision().IsEnabled() && player.CanTap(cog->Object())) {
            (cog->Info().CorrectOrder() == controller.NextOrder() ? wanted : others).push_back(&cog->Object());
        }
    }
    if (wanted.empty())
        return player.Step();
    const std::vector<SceneObject*>& from = !others.empty() && player.Slips(0.2f) ? others : wanted;
    player.TryTap(*from[size_t(player.Dice().Range(0, int(from.size())))]);
    player.Wait(player.IsClumsy() ? 0.15f : 0.5f);
}

} // namespace

// Gives the chapter's index, or -1 when there is no story scene, no controller, no current
// scenario, or the book is not playing. The checks come in this order so that the scenario and the
// player are asked for only in a scene that has them.
int ShownChapter(const Player& player) {
    if (!IsStoryScene(player))
        return -1;
    const auto controllers = player.All<Story::StoryController>();
    if (controllers.empty() || !controllers.front()->Current() || !player.The<Story::StoryBookPlayer>().IsPlaying())
        return -1;
    return controllers.front()->Index();
}

bool IsLeaveDialogShowing(const Player& player) {
    return std::ranges::any_of(player.All<DialogBase>(), [](const DialogBase* dialog) {
        return dialog->IsShowing() && dialog->Object().Name() == "LeaveDialog";
    });
}

// True means that the dialog was showing and its Cancel was tried, not that it has gone. Callers
// look again and repeat if it is still there. The wait before the tap gives the dialog time to
// open.
bool CloseLeaveDialog(Player& player) {
    if (!IsLeaveDialogShowing(player))
        return false;
    player.Wait(0.5f);
    player.TryTap(player.Object("LeaveDialog/Cancel"));
    player.Step(3);
    return true;
}

bool IsChapterPlaying(const Player& player) {
    return ShownChapter(player) >= 0;
}

// The dialog could hold the story up until the wait ran out, so its appearance ends the inner wait
// too. It is then cancelled and the wait starts over, until the condition itself holds.
void WaitInStory(Player& player, std::string_view what, const std::function<bool()>& condition) {
    do
        player.WaitUntil(what, [&] { return condition() || IsLeaveDialogShowing(player); });
    while (!condition() && CloseLeaveDialog(player));
}

// Returns the index of the chapter it played, or -1 if the story scene ended before one was shown.
// The loop ends when the scene is left, another chapter is shown or `stopWhen` holds; the last is
// checked once per turn, so a move in progress is finished first.
int PlayChapter(Player& player, const StoryGameMoves& moves, const std::function<bool()>& stopWhen,
                const std::vector<std::string>& prefer) {
    WaitInStory(player, "a chapter to be shown", [&] { return IsChapterPlaying(player) || !IsStoryScene(player); });
    CloseLeaveDialog(player);
    const int chapter = ShownChapter(player);
    if (chapter < 0)
        return chapter;
    const Ref<Story::StoryScenario> shown = player.The<Story::StoryController>().Current();
    bool shotGame = false, shotPlay = false, shotMenu = false, shotChoice = false;
    for (int idle = 0; IsStoryScene(player) && ShownChapter(player) == chapter && shown; ++idle) {
        if (stopWhen && stopWhen())
            return chapter;
        // The counter goes up on each turn of the loop, game moves included, and is not set back
        // by progress. The limit of 4800 turns therefore covers the whole chapter.
        if (idle >= 20 * 60 * 4) {
            const StoryMiniGameBranch* game = RunningGame(player);
            // Each name carries its own leading space, to follow "wait with" in the message. One
            // covered object and a running game give "wait with Door (out of reach), no voice, a
            // game at 2 of 5".
            std::string waiting;
            for (StoryClickableHighlightingObject* object : player.All<StoryClickableHighlightingObject>())
                if (object->IsWaiting())
                    waiting +=
                        " " + object->Object().Name() + (player.CanTap(object->Object()) ? "" : " (out of reach)");
            player.Expect(false, Format("the chapter to come to its end, not to wait with{0}, {1}, {2}",
                                        waiting.empty() ? " nothing armed" : waiting,
                                        player.IsSpeaking() ? "a voice speaking" : "no voice",
                                        game ? Format("a game at {0} of {1}", game->Score(), game->TotalScore())
                                             : std::string("no game")));
        }
        if (StoryMiniGameBranch* game = RunningGame(player)) {
            // Bound to a reference first, so that typeid gives the gameplay's actual type and not
            // its base.
            const Story::MiniGames::StoryMiniGameGameplay& gameplay = game->Gameplay();
            const std::string kind = NameOf(typeid(gameplay));
            // The type name may carry its namespaces in front, so the entries are compared with
            // its end. An entry must therefore not be the ending of another game's type name, or
            // the wrong move could be found first.
            const auto move =
                std::ranges::find_if(moves, [&](const auto& entry) { return kind.ends_with(entry.first); });
            player.Expect(move != moves.end(), "a move for the story game " + kind);
            // The exchange sets the flag and returns its old value, so the picture is taken once
            // in a chapter.
            if (!std::exchange(shotGame, true))
                player.Shot("game");
            move->second(player, *game);
            // The score is tested first, so the flag is not used up before the score stands at 1.
            // A game whose score passes 1 within a single move gets no such picture.
            if (game->Score() == 1 && !std::exchange(shotPlay, true))
                player.Shot("game-play");
            player.Step();
            // Skips the rest of the turn, so no armed object is tapped while a game is running.
            continue;
        }
        if (CloseLeaveDialog(player))
            continue;
        if (player.Slips(0.01f))
            TapSomethingElse(player);
        // The chance is small because it is rolled again on each turn for as long as the voice
        // lasts.
        if (player.IsSpeaking() && player.Slips(0.02f)) {
            if (SceneObject* skip = player.Object("Skip").FindDescendant("Button"))
                player.TryTap(*skip);
        }
        const std::vector<StoryClickableHighlightingObject*> armed = Armed(player);
        // With nothing armed, the octopus is the one other thing that may need a tap. Failing
        // that, three frames pass, so that a long animation uses up fewer turns of the limit
        // above.
        if (armed.empty()) {
            if (!CatchOctopus(player))
                player.Step(3);
            continue;
        }
        // A child waits a little before tapping, so that the glow is seen.
        player.Wait(player.IsClumsy() ? 0.1f : 0.6f);
        // The picture of the close view takes precedence: if a choice appears in the same turn,
        // its picture is left for a later one.
        if (!shotMenu && player.The<Story::StoryBlackoutFx>().Object().Get<BoolAnimator>().BoolValue()) {
            shotMenu = true;
            player.Shot("close-view");
        } else if (armed.size() > 1 && !std::exchange(shotChoice, true)) {
            player.Shot("choice");
        }
        StoryClickableHighlightingObject* chosen = armed[size_t(player.Dice().Range(0, int(armed.size())))];
        // The order of `prefer` decides, not that of the armed objects: with Key before Door in
        // the list and both armed, Key is tapped. If no preferred name is armed, the random choice
        // stands.
        for (const std::string& name : prefer)
            if (const auto found = std::ranges::find(armed, name, [](auto* each) { return each->Object().Name(); });
                found != armed.end()) {
                chosen = *found;
                break;
            }
        player.TryTap(chosen->Object());
        player.Step();
    }
    return chapter;
}

// Turns the page while the chapter is still busy. With `midPhrase` it waits until a voice is heard
// and half a second more, so that the page is turned during the line and not before it.
void PageMidway(Player& player, bool forward, bool midPhrase) {
    player.WaitUntil("a chapter to be shown", [&] { return IsChapterPlaying(player); });
    if (midPhrase) {
        player.WaitUntil("a phrase to be spoken", [&] { return player.IsSpeaking(); });
        player.Wait(0.5f);
    }
    player.Tap(forward ? "Hud/Book/Next" : "Hud/Book/Prev");
}

// Checks, as soon as the next chapter plays, that effects, bubbles, drawing order, skip button and
// mood are back to rest. It taps nothing, so whatever it finds was left by the page turn or set by
// the new chapter's start.
void ExpectCleanPage(Player& player) {
    player.WaitUntil("the next chapter to begin", [&] { return IsChapterPlaying(player); });
    player.Expect(!player.The<Story::StoryBlackoutFx>().Object().Get<BoolAnimator>().BoolValue(),
                  "the blackout of the left chapter to be gone");
    player.Expect(!player.The<Story::WizardEyeFx>().Object().Get<BoolAnimator>().BoolValue(),
                  "the wizard's eye of the left chapter to be gone");
    for (const char* bubble : {"Hero/Bubble", "Narrator/Bubble"})
        player.Expect(!player.Object(bubble).Get<BoolAnimator>().BoolValue(), Format("{0} to be hidden", bubble));
    // 40 is the order that both figures must have when neither is raised.
    for (const char* hero : {"Hero", "Narrator"})
        player.Expect(player.Object(hero).Get<SortingGroup>().order == 40, Format("{0} to be lowered again", hero));
    // The button may show if a voice is speaking, since the new chapter may have begun its own
    // line. Shown in silence, it must be a leftover.
    player.Expect(!player.Object("Skip").Get<BoolAnimator>().BoolValue() || player.IsSpeaking(),
                  "the skip button of the left chapter's line to be gone");
    player.Expect(player.Object("Hero/Mood").Get<StateIndexAnimator>().GetStateIndex() ==
                      int(Story::StoryHeroEmotion::Neutral),
                  "the hero to look neutral again");
}

void CancelLeaving(Player& player) {
    player.Tap("LeaveButton");
    player.Tap("LeaveButton");
    player.Tap("LeaveDialog/Cancel");
}

// Plays chapter after chapter until the story scene is gone. PlayChapter returns as soon as its
// own chapter is no longer shown, so the code in between has to bridge the gap to the next chapter
// or to the map.
void PlayStoryToMap(Player& player, const StoryGameMoves& moves) {
    while (IsStoryScene(player)) {
        PlayChapter(player, moves);
        // This short wait does not fail when its time is up. If there is still neither a chapter
        // nor a scene change, the stricter wait follows, which also cancels a leave dialog.
        player.WaitAtMost(5, [&] { return !IsStoryScene(player) || IsChapterPlaying(player); });
        if (IsStoryScene(player) && !IsChapterPlaying(player))
            WaitInStory(player, "the story to leave",
                        [&] { return !IsStoryScene(player) || IsChapterPlaying(player); });
    }
    player.WaitForScene("game-map");
}

// Launches the empty scene first, so that the profile can be set through a running app before the
// story starts. The seed's parity picks the gender, so a given seed repeats its choice: 7 plays as
// Female, 8 as Male.
void LaunchStory(Player& player, const std::string& scene) {
    player.Launch("empty");
    player.Service<UserProfileConfig>().UpdateUserProfile(player.Seed() % 2 ? UserGender::Female : UserGender::Male,
                                                          {5, 6});
    player.Launch(scene);
}

// The id must belong to a reward that has a book, because the scene's name is read from it. The
// name is fetched before the tap, and the wait then checks that the card leads to that very scene.
void OpenChapterFromReward(Player& player, std::string_view chapterId) {
    const std::string scene = player.Service<RewardsData>().GetRewardById(chapterId).book->sceneName;
    TapReward(player, chapterId);
    player.WaitForScene(scene);
}

void OpenChapterFromBook(Player& player, std::string_view bookId, int chapter) {
    // Kept in a local, as the iterator found below points into this collection and is used after
    // the search.
    const auto books = player.Service<RewardsData>().GetBooks();
    const auto book = std::ranges::find_if(books, [&](const BookData* each) { return each->id == bookId; });
    player.Expect(book != books.end(), Format("a book {0}", bookId));
    const std::string scene = (*book)->sceneName;
    TapBook(player, bookId);
    // The contents need time to open. The close button within reach is the sign that they have,
    // and the short wait lets them come to rest for the picture.
    player.WaitToReach(player.Object("CloseBook"));
    player.Wait(0.3f);
    player.Shot("contents");
    // Chapters count from 0 and rows from 1, so chapter 0 is started by Row1/Run.
    player.Tap(Format("Row{0}/Run", chapter + 1));
    player.WaitForScene(scene);
}

// Built on the first call and shared by reference afterwards. The keys are bare type names, which
// PlayChapter compares with the end of the full name. A new mini-game needs an entry here, or a
// chapter played with this table fails as soon as that game starts.
const StoryGameMoves& AllStoryGameMoves() {
    static const StoryGameMoves moves{{"StoryMosquitoGameGameplay", MoveMosquitoes},
                                      {"StoryShardGameGameplay", MoveShards},
                                      {"StoryMapGameGameplay", MoveMap},
                                      {"StoryBerryGameGameplay", MoveBerries},
                                      {"StoryFlowerGameGameplay", MoveFlowers},
                                      {"StoryCandleGameGameplay", MoveCandles},
                                      {"StoryPumpkinGameGameplay", MovePumpkin},
                                      {"StoryWashtubGameGameplay", MoveWashtub},
                                      {"StoryTreeGameGameplay", MoveTree},
                                      {"StoryFishGameGameplay", MoveFish},
                                      {"StoryFindKeyGameGameplay", MoveKeys},
                                      {"StoryCaterpillarGameGameplay", MoveHero},
                                      {"StoryTableGameGameplay", MoveTable},
                                      {"StoryIceGameGameplay", MoveIce},
                                      {"StoryLockGameGameplay", MoveLock},
                                      {"StoriesGameGameplay", MoveStories}};
    return moves;
}

} // namespace Ruridid::Play
