#include "data/content/ContentUnit.h"
#include "minigames/building/radizaziza/FoodField.h"
#include "minigames/building/radizaziza/SnakeBody.h"
#include "minigames/building/radizaziza/SnakeSteering.h"
#include "play/steps/Minigame.h"

namespace Ruridid::Play {

namespace {

using namespace Minigames::Radizaziza;

/// How far ahead of the head the finger goes down; near enough to stay clear of the buttons at the top.
constexpr float kReach = 3.2f;
/// The head's bite and a berry's, with some room.
constexpr float kClearance = 1.3f;
/// Enough room to wander through.
constexpr float kWanderClearance = 1.15f;
/// How far the snake's bite is ahead of its head, and how far it coasts on once the finger lifts.
constexpr float kMouth = 0.95f;
constexpr float kCoast = 1.4f;
/// How near the bite a berry touches it.
constexpr float kTouch = 1.1f;
/// How near the head a berry can be bitten by the turning head.
constexpr float kSweep = 2.4f;
constexpr float kAngleLimit = 55;

float Angle(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float t = std::clamp(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-6f), 0.f, 1.f);
    return glm::distance(point, from + along * t);
}

/// The head's heading now, in degrees.
float Heading(Player& player) {
    const Quat rotation = player.Object("Head").Rotation();
    return glm::degrees(2 * std::atan2(rotation.z, rotation.w));
}

/// Whether `angle` lies on the short way round from `from` to `to`.
bool IsBetween(float angle, float from, float to) {
    const float span = std::remainder(to - from, 360.f);
    const float part = std::remainder(angle - from, 360.f);
    return span >= 0 ? part >= -5 && part <= span + 5 : part <= 5 && part >= span - 5;
}

/// How near any berry but `target` comes to the snake's bite on its way to the point and on past it, counting the
/// arc that the bite sweeps as the head turns there from its present heading.
float Clearance(Player& player, Vec2 head, Vec2 point, float coast, const FoodController* target) {
    const Vec2 direction = glm::normalize(point - head);
    const Vec2 from = head + direction * kMouth, to = point + direction * coast;
    const float heading = Heading(player), turnTo = Angle(direction);
    const Vec2 bite = head + Vec2(std::cos(glm::radians(heading)), std::sin(glm::radians(heading))) * kMouth;
    float clearance = 1e9f;
    for (const FoodController* food : player.All<FoodController>()) {
        const Vec2 place = Vec2(food->Object().Position());
        // One that touches the bite already is not bitten again until it has left it.
        if (food == target || glm::distance(place, bite) < kTouch)
            continue;
        clearance = std::min(clearance, DistanceToSegment(place, from, to));
        if (glm::distance(place, head) < kSweep && IsBetween(Angle(place - head), heading, turnTo))
            clearance = 0;
    }
    return clearance;
}

bool IsClear(Player& player, Vec2 head, Vec2 point, float coast, const FoodController* target) {
    return Clearance(player, head, point, coast, target) >= kClearance;
}

/// The nearest berry with the letter, or without it, that the snake can reach in a straight line.
const FoodController* Target(Player& player, Vec2 head, const IContentUnit* wanted, bool right, float coast) {
    const FoodController* best = nullptr;
    float bestDistance = 1e9f;
    for (const FoodController* food : player.All<FoodController>()) {
        const Vec2 place = Vec2(food->Object().Position());
        const Vec2 way = place - head;
        const bool isWanted = SnakeController::ContentUnitsEquals(food->ContentUnit(), wanted);
        if (!food->Collider().IsActive || isWanted != right || std::abs(Angle(way)) > kAngleLimit ||
            glm::length(way) > 8 || glm::length(way) < kSweep || std::abs(place.y) > 4)
            continue;
        if (glm::length(way) < bestDistance && (!right || IsClear(player, head, place, coast, food))) {
            best = food;
            bestDistance = glm::length(way);
        }
    }
    return best;
}

/// Holds the finger ahead of the head in a direction for a while.
void Steer(Player& player, Vec2 head, Vec2 direction, float seconds, const std::function<bool()>& done) {
    player.Press(Player::ScreenPoint(Vec3(head + glm::normalize(direction) * kReach, 0)));
    player.WaitAtMost(seconds, done);
    player.Release();
}

void Move(Player& player, Game& game) {
    const auto& snake = player.The<SnakeController>();
    const SnakeTrail& trail = snake.Trail();
    const IContentUnit* wanted = trail.GetCurrentUnit();
    if (!wanted || player.IsSwitching() || game.IsOver())
        return;
    const Vec2 head = Vec2(player.Object("Head").Position());
    const int eaten = trail.SegmentCount();
    game.Shot("task", 0.5f);
    if (trail.SegmentCount() == 2)
        game.Shot("body", 0.2f);

    const bool err = game.ShouldErr();
    // After the word's last letter the snake must not bite on as it slows down.
    const float coast = trail.SegmentCount() + 1 == trail.UnitsCount() ? 2 * kCoast : kCoast;
    const int mistakes = game.mistakes;
    const auto stunned = [&] { return game.mistakes != mistakes; };
    const FoodController* target = Target(player, head, wanted, !err, coast);
    if (!target) {
        // Nothing in reach: wander on the clearest way, or wait for the way to clear.
        Vec2 best{1, 0};
        float bestClearance = -1;
        for (float degrees = -kAngleLimit; degrees <= kAngleLimit; degrees += 5) {
            const Vec2 direction{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
            const float clearance = Clearance(player, head, head + direction * 3.f, kCoast, nullptr);
            if (clearance > bestClearance) {
                best = direction;
                bestClearance = clearance;
            }
        }
        if (bestClearance >= kWanderClearance || player.IsClumsy())
            Steer(player, head, best, 0.5f, stunned);
        else
            player.Wait(0.3f);
        return;
    }
    const Ref<FoodController> aimed(const_cast<FoodController*>(target));
    const Vec2 way = Vec2(target->Object().Position()) - head;
    const bool slip = player.Slips(0.2f);
    Steer(player, head, way, slip ? 0.4f : glm::length(way) / 2 + 1,
          [&] { return trail.SegmentCount() != eaten || !aimed->Collider().IsActive || stunned(); });
    if (err)
        game.Shot("mistake", 0.2f);
}

void PlayRadizaziza(Player& player) {
    // The berries drift in on every side, and now and then one comes into the snake's way as it turns, however
    // carefully it is steered: a careful run may make a mistake.
    PlayMinigame(player, {.scene = "radizaziza", .move = Move, .carefulIsBest = false});
}

const Listed kRadizaziza("radizaziza", PlayRadizaziza);

} // namespace

} // namespace Ruridid::Play
