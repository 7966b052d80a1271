/*
 * Runs the physics step and tells components about touches. Each step moves the bodies, finds the
 * current touches and compares them with the remembered ones, ending the lost before beginning the
 * new. Colliders that leave or become held end their touches at once, outside that comparison.
 * Handlers can change the world while they are being told, so the loops that call them run over
 * copies and check again that both sides are still there.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/App.h"

namespace Ruridid {

namespace {

bool IsFindable(const Collider& collider) {
    const Body* body = collider.GetBody();
    // Only the body's simulated flag matters here: disabling the Body component does not hide its
    // colliders.
    return collider.IsActiveAndEnabled() && !collider.IsHeld() && (!body || body->simulated);
}

/// The components that hear of a collider's touches.
template <class Handler>
std::vector<Ref<Handler>> HandlersOf(const Collider& collider) {
    // Held as Refs, because one handler may destroy another before its turn.
    std::vector<Ref<Handler>> handlers;
    const auto collect = [&](SceneObject& object) {
        for (Handler* handler : object.FindAll<Handler>())
            handlers.emplace_back(handler);
    };
    collect(collider.Object());
    // A Body on the collider's own object adds nothing, or its handlers would be told twice.
    if (const Body* body = collider.GetBody(); body && &body->Object() != &collider.Object())
        collect(body->Object());
    return handlers;
}

// Enters go to enabled components and exits to all, so a component disabled during a touch still
// learns that it ended.
enum class Audience { Enabled, All };

template <class Handler>
void TellBoth(Ref<Collider> a, Ref<Collider> b, void (Handler::*method)(Collider&), Audience audience) {
    for (const auto& [own, other] : {std::pair(a, b), std::pair(b, a)}) {
        if (!own)
            continue;
        for (const Ref<Handler>& handler : HandlersOf<Handler>(*own)) {
            // Checked before each call, since the previous handler may have destroyed this one or
            // either collider.
            if (!handler || !other ||
                (audience == Audience::Enabled && !dynamic_cast<Component&>(*handler).IsEnabled()))
                continue;
            try {
                (*handler.*method)(*other);
            } catch (...) {
                // Caught for each handler, so that one failure does not keep the others from being
                // told.
                Log::Exception("While two colliders touched");
            }
        }
    }
}

/// A collider as one step sees it.
struct Candidate {
    // Plain pointers will do, as no handler is called while candidates exist.
    Collider* collider;
    const Body* body;
    bool hearsTriggers, hearsCollisions;
    Outline outline;
    Rect box;

    bool Listens() const { return hearsTriggers || hearsCollisions; }
    bool IsPushed() const { return body && body->IsActiveAndEnabled() && body->type == BodyType::Dynamic; }
};

} // namespace

bool Physics::Touch::operator==(const Touch& other) const {
    // The order of the two sides does not matter, as it can differ between steps. The kind does:
    // switching isTrigger during a touch ends one touch and begins another.
    return isTrigger == other.isTrigger && ((a == other.a && b == other.b) || (a == other.b && b == other.a));
}

Physics::Physics() {
    App::Current().On(FramePhase::PhysicsStep) += Bind(this, &Physics::Step);
    App::Current().On(FramePhase::Update) += Bind(this, &Physics::ShowBetweenSteps);
}

Physics::~Physics() = default;

Physics& Physics::Current() {
    return App::Current().Get<Physics>();
}

std::vector<Collider*> Physics::Colliders() const {
    // The caller gets its own list and may enable or disable colliders while going through it.
    std::vector<Collider*> found = _colliders;
    std::erase_if(found, [](const Collider* collider) { return !IsFindable(*collider); });
    return found;
}

std::vector<Collider*> Physics::OverlapPoint(Vec2 point) const {
    std::vector<Collider*> found = Colliders();
    std::erase_if(found, [&](const Collider* collider) { return !collider->Contains(point); });
    return found;
}

std::vector<Collider*> Physics::Overlap(const Outline& area) const {
    std::vector<Collider*> found = Colliders();
    std::erase_if(found, [&](const Collider* collider) { return !area.Overlaps(collider->WorldOutline()); });
    return found;
}

std::vector<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance) const {
    // With a unit direction, what Cast returns is a length that can be compared with `distance`.
    direction = Normalized(direction);
    std::vector<RayHit> hits;
    for (Collider* collider : Colliders())
        if (const auto reach = collider->WorldOutline().Cast(origin, direction); reach && *reach <= distance)
            hits.push_back({collider, origin + direction * *reach, *reach});
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

void Physics::Remove(Collider& collider) {
    // Leaves the list before any exit is told, so handlers that query the world no longer find it.
    std::erase(_colliders, &collider);
    for (const Touch& touch : std::vector(_touches))
        if (touch.a == &collider || touch.b == &collider)
            End(touch);
}

void Physics::EndLostTouches() {
    // Works on a copy, since End erases from _touches and its handlers may change the list
    // further.
    for (const Touch& touch : std::vector(_touches))
        if (!touch.a || !touch.b || !IsFindable(*touch.a) || !IsFindable(*touch.b))
            End(touch);
}

void Physics::Step() {
    for (Body3D* body : _freeBodies)
        body->Advance(Time::kPhysicsStep);

    std::vector<Body*> bodies = _bodies;
    // Static bodies are not passed on as bodies, but their colliders still reach the simulation
    // through Colliders().
    std::erase_if(bodies, [](const Body* body) { return !body->simulated || body->type == BodyType::Static; });
    if (bodies.empty()) {
        // With no body left to move the simulation is dropped, so ShowBetweenSteps does nothing
        // and touches are found from the shapes alone.
        _simulation.reset();
    } else {
        if (!_simulation)
            _simulation = std::make_unique<Simulation>();
        _simulation->Step(bodies, Colliders(), gravity, Time::kPhysicsStep);
    }

    // The touches are all found before the first handler runs, so what a handler moves only counts
    // in the next step.
    const std::vector<Touch> touches = FindTouches();
    for (const Touch& touch : std::vector(_touches))
        if (std::ranges::find(touches, touch) == touches.end())
            End(touch);
    for (const Touch& touch : touches)
        Begin(touch);
}

void Physics::ShowBetweenSteps() {
    if (_simulation)
        _simulation->Show(Time::PhysicsStepShare());
}

std::vector<Physics::Touch> Physics::FindTouches() const {
    std::vector<Candidate> candidates;
    for (Collider* collider : Colliders())
        candidates.push_back({collider, collider->GetBody(), !HandlersOf<ITriggerHandler>(*collider).empty(),
                              !HandlersOf<ICollisionHandler>(*collider).empty()});
    // Listeners come first and only they lead the outer loop below, so two colliders that nobody
    // listens to are never compared. With 3 listeners among 100 candidates that is 99 + 98 + 97 =
    // 294 pairs instead of 4950.
    const auto others = std::ranges::stable_partition(candidates, &Candidate::Listens).begin();
    if (others == candidates.begin())
        return {};
    for (Candidate& candidate : candidates) {
        // Worked out once for each collider rather than for each pair, and not at all when nobody
        // listens.
        candidate.outline = candidate.collider->WorldOutline();
        candidate.box = candidate.outline.Box();
    }

    std::vector<Touch> touches;
    for (auto a = candidates.begin(); a != others; ++a) {
        for (auto b = a + 1; b != candidates.end(); ++b) {
            const bool isTrigger = a->collider->isTrigger || b->collider->isTrigger;
            const bool heard =
                isTrigger ? a->hearsTriggers || b->hearsTriggers : a->hearsCollisions || b->hearsCollisions;
            // Colliders of one object or one body form a single thing and do not touch each other.
            if (!heard || &a->collider->Object() == &b->collider->Object() || (a->body && a->body == b->body))
                continue;
            // Bodies that bump are kept apart, or have bounced away already: only the simulation knows that they met.
            const bool bumps = !isTrigger && _simulation && (a->IsPushed() || b->IsPushed());
            if (bumps ? _simulation->Touched(*a->collider, *b->collider)
                      : a->box.Overlaps(b->box) && a->outline.Overlaps(b->outline))
                touches.push_back({a->collider, b->collider, isTrigger});
        }
    }
    return touches;
}

void Physics::Begin(const Touch& touch) {
    const auto isLive = [&] { return touch.a && touch.b && IsFindable(*touch.a) && IsFindable(*touch.b); };
    // An earlier handler of the same step may have switched off or destroyed either side.
    if (std::ranges::find(_touches, touch) != _touches.end() || !isLive())
        return;
    _touches.push_back(touch);
    // While this is set, End leaves the touch alone. If a handler disables its collider during the
    // enter call, Remove asks for the end at once, but the exit waits until both sides have been
    // told of the enter.
    _announced = touch;
    if (touch.isTrigger)
        TellBoth(touch.a, touch.b, &ITriggerHandler::OnTriggerEnter, Audience::Enabled);
    else
        TellBoth(touch.a, touch.b, &ICollisionHandler::OnCollisionEnter, Audience::Enabled);
    // Has to be cleared before the check below, or End would refuse this touch as well.
    _announced = {};
    if (!isLive())
        End(touch);
}

void Physics::End(const Touch& touch) {
    // Erasing comes before telling, so if an exit handler causes the same touch to be ended again,
    // nothing is found and the exit is told only once.
    if (touch == _announced || std::erase(_touches, touch) == 0)
        return;
    if (touch.isTrigger)
        TellBoth(touch.a, touch.b, &ITriggerHandler::OnTriggerExit, Audience::All);
    else
        TellBoth(touch.a, touch.b, &ICollisionHandler::OnCollisionExit, Audience::All);
}

void RegisterPhysics(Registry& registry) {
    registry
        .Add<BoxCollider, CircleCollider, CapsuleCollider, PolygonCollider, ColliderHold, Body, Body3D, TargetJoint>();
}

} // namespace Ruridid
