#include "engine/physics/Simulation.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

#include <box2d/box2d.h>

namespace Ruridid {

namespace {

constexpr int kVelocityIterations = 8, kPositionIterations = 3;
/// Differences below this are rounding, not somebody's doing.
constexpr float kTolerance = 1e-3f;
/// Box2D rejects thinner shapes.
constexpr float kThinnest = 2 * b2_linearSlop;

b2Vec2 ToBox2d(Vec2 vector) {
    return {vector.x, vector.y};
}

Vec2 FromBox2d(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// x, y and the angle in radians.
using Pose = Vec3;

Pose PoseOf(const SceneObject& object) {
    const Vec3 right = object.Rotation() * Vec3(1, 0, 0);
    return {Vec2(object.Position()), std::atan2(right.y, right.x)};
}

Pose PoseOf(const b2Body& body) {
    return {FromBox2d(body.GetPosition()), body.GetAngle()};
}

template <class Vector>
bool Near(Vector a, Vector b) {
    return glm::distance(a, b) < kTolerance;
}

/// A collider in the frame of the body that carries it.
struct Shape {
    Collider* collider;
    Outline outline;
    float friction, bounciness;

    bool operator==(const Shape& other) const {
        const auto samePath = [](const auto& a, const auto& b) { return std::ranges::equal(a, b, Near<Vec2>); };
        return collider == other.collider && friction == other.friction && bounciness == other.bounciness &&
               Near(outline.radius, other.outline.radius) &&
               std::ranges::equal(outline.paths, other.outline.paths, samePath);
    }
};

Shape ShapeOf(Collider& collider, Pose pose) {
    Shape shape{&collider, collider.WorldOutline(), collider.friction, collider.bounciness};
    const b2Transform frame(ToBox2d(Vec2(pose)), b2Rot(pose.z));
    for (std::vector<Vec2>& path : shape.outline.paths)
        for (Vec2& point : path)
            point = FromBox2d(b2MulT(frame, ToBox2d(point)));
    return shape;
}

void AddFixture(b2Body& body, const Shape& shape, const b2Shape& piece) {
    b2FixtureDef definition;
    definition.shape = &piece;
    definition.density = 1;
    definition.friction = std::max(shape.friction, 0.f);
    definition.restitution = shape.bounciness;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(shape.collider);
    body.CreateFixture(&definition);
}

void AddConvex(b2Body& body, const Shape& shape, std::span<const Vec2> corners) {
    std::vector<b2Vec2> points;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 side = Normalized(corners[(i + 1) % corners.size()] - corners[i]);
        const Vec2 across = corners[(i + 2) % corners.size()] - corners[i];
        if (std::abs(side.x * across.y - side.y * across.x) < kThinnest)
            return;
        points.push_back(ToBox2d(corners[i]));
    }
    b2PolygonShape polygon;
    polygon.Set(points.data(), int(points.size()));
    AddFixture(body, shape, polygon);
}

void AddFixtures(b2Body& body, const Shape& shape) {
    const float radius = shape.outline.radius;
    for (const std::vector<Vec2>& path : shape.outline.paths) {
        if (dynamic_cast<const BoxCollider*>(shape.collider)) {
            AddConvex(body, shape, path);
        } else if (path.size() > 2) {
            for (const auto& triangle : Triangulate(path))
                AddConvex(body, shape, triangle);
        } else if (radius >= kThinnest) {
            for (Vec2 center : path) {
                b2CircleShape circle;
                circle.m_p = ToBox2d(center);
                circle.m_radius = radius;
                AddFixture(body, shape, circle);
            }
            const Vec2 from = path.front(), to = path.back();
            const Vec2 aside = Normalized(Vec2(from.y - to.y, to.x - from.x)) * radius;
            AddConvex(body, shape, std::array{from - aside, to - aside, to + aside, from + aside});
        }
    }
}

/// The Box2D body of one Body, or of one collider that no moving body carries.
struct Proxy {
    Ref<Component> owner;
    /// Null for an obstacle.
    Ref<Body> source;
    b2Body* body = nullptr;
    std::vector<Shape> shapes, wantedShapes;
    /// Where the object was last seen or put, and where the body stood before the last step.
    Pose shown, previous;
    bool wanted = false;

    bool WasMovedByHand() const { return !Near(PoseOf(owner->Object()), shown); }

    void Read() {
        if (WasMovedByHand()) {
            shown = PoseOf(owner->Object());
            body->SetTransform(ToBox2d(Vec2(shown)), shown.z);
        }
        previous = PoseOf(*body);
        if (shapes != wantedShapes) {
            shapes = wantedShapes;
            while (b2Fixture* fixture = body->GetFixtureList())
                body->DestroyFixture(fixture);
            for (const Shape& shape : shapes)
                AddFixtures(*body, shape);
        }
        if (source)
            ReadMotion(*source);
    }

    void ReadMotion(const Body& from) {
        body->SetType(from.type == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody);
        body->SetFixedRotation(from.freezeRotation);
        body->SetGravityScale(from.freezeY ? 0 : from.gravityScale);
        body->SetLinearDamping(from.damping);
        body->SetAngularDamping(from.angularDamping);

        body->ResetMassData();
        b2MassData mass;
        body->GetMassData(&mass);
        const float wantedMass = std::max(from.mass, kTolerance);
        mass.I *= mass.mass > 0 && !from.freezeRotation ? wantedMass / mass.mass : 0;
        mass.mass = wantedMass;
        body->SetMassData(&mass);

        body->SetLinearVelocity(ToBox2d(from.velocity * Freedom(from)));
        body->SetAngularVelocity(from.freezeRotation ? 0 : glm::radians(from.angularVelocity));
    }

    static Vec2 Freedom(const Body& of) { return {of.freezeX ? 0 : 1, of.freezeY ? 0 : 1}; }

    void Write() {
        if (source->freezeX || source->freezeY) {
            const Vec2 moved = Vec2(PoseOf(*body) - previous) * Freedom(*source);
            body->SetTransform(ToBox2d(Vec2(previous) + moved), body->GetAngle());
        }
        source->velocity = FromBox2d(body->GetLinearVelocity()) * Freedom(*source);
        source->angularVelocity = glm::degrees(body->GetAngularVelocity());
        Show(1);
    }

    void Show(float share) {
        const Pose pose = Lerp(previous, PoseOf(*body), share);
        SceneObject& object = owner->Object();
        if (Vec2(pose) != Vec2(shown))
            source->SetPosition(Vec2(pose));
        if (const float turn = std::remainder(pose.z - shown.z, 2 * kPi); std::abs(turn) > kTolerance / 10)
            object.SetRotation(glm::normalize(glm::angleAxis(turn, Vec3(0, 0, 1)) * object.Rotation()));
        shown = PoseOf(object);
    }
};

} // namespace

struct Simulation::State {
    b2World world{b2Vec2(0, 0)};
    b2Body* ground = NewBody({});
    std::vector<Proxy> proxies;

    b2Body* NewBody(Pose pose) {
        b2BodyDef definition;
        definition.position = ToBox2d(Vec2(pose));
        definition.angle = pose.z;
        definition.allowSleep = false;
        return world.CreateBody(&definition);
    }

    Proxy& Want(Component& owner, Body* source) {
        auto proxy = std::ranges::find_if(proxies, [&](const Proxy& known) { return known.owner == &owner; });
        if (proxy == proxies.end()) {
            const Pose pose = PoseOf(owner.Object());
            proxy = proxies.insert(proxy, {.owner = owner, .source = source, .body = NewBody(pose), .shown = pose});
        }
        proxy->wanted = true;
        return *proxy;
    }

    void Gather(std::span<Body* const> bodies, std::span<Collider* const> colliders) {
        for (Proxy& proxy : proxies) {
            proxy.wanted = false;
            proxy.wantedShapes.clear();
        }
        for (Body* body : bodies)
            Want(*body, body);
        for (Collider* collider : colliders) {
            if (collider->isTrigger)
                continue;
            Body* body = collider->GetBody();
            Proxy& proxy = std::ranges::count(bodies, body) ? Want(*body, body) : Want(*collider, nullptr);
            proxy.wantedShapes.push_back(ShapeOf(*collider, PoseOf(proxy.owner->Object())));
        }
        for (const Proxy& proxy : proxies)
            if (!proxy.wanted)
                world.DestroyBody(proxy.body);
        std::erase_if(proxies, [](const Proxy& proxy) { return !proxy.wanted; });
    }

    void AddJoints(const Proxy& proxy) {
        SceneObject& object = proxy.owner->Object();
        for (const TargetJoint* joint : object.FindAll<TargetJoint>()) {
            if (!joint->IsEnabled() || joint->frequency <= 0)
                continue;
            // The joint takes hold of the point under its first target.
            const b2Transform shown(ToBox2d(Vec2(proxy.shown)), b2Rot(proxy.shown.z));
            const Vec2 anchor(object.LocalToWorld() * Vec4(joint->anchor, 0, 1));
            b2MouseJointDef definition;
            definition.bodyA = ground;
            definition.bodyB = proxy.body;
            definition.collideConnected = true;
            definition.target = proxy.body->GetWorldPoint(b2MulT(shown, ToBox2d(anchor)));
            definition.maxForce = std::max(joint->maxForce, 0.f);
            b2LinearStiffness(definition.stiffness, definition.damping, joint->frequency, joint->dampingRatio, ground,
                              proxy.body);
            static_cast<b2MouseJoint*>(world.CreateJoint(&definition))->SetTarget(ToBox2d(joint->target));
        }
    }
};

Simulation::Simulation() : _state(std::make_unique<State>()) {}

Simulation::~Simulation() = default;

void Simulation::Step(std::span<Body* const> bodies, std::span<Collider* const> colliders, Vec2 gravity,
                      float seconds) {
    State& state = *_state;
    state.Gather(bodies, colliders);
    for (Proxy& proxy : state.proxies) {
        proxy.Read();
        if (proxy.body->GetType() == b2_dynamicBody)
            state.AddJoints(proxy);
    }
    state.world.SetGravity(ToBox2d(gravity));
    state.world.Step(seconds, kVelocityIterations, kPositionIterations);
    while (b2Joint* joint = state.world.GetJointList())
        state.world.DestroyJoint(joint);
    for (Proxy& proxy : state.proxies)
        if (proxy.source)
            proxy.Write();
}

void Simulation::Show(float share) {
    for (Proxy& proxy : _state->proxies) {
        const Body* body = proxy.source.Get();
        if (body && body->IsActiveAndEnabled() && body->simulated && body->type != BodyType::Static &&
            !proxy.WasMovedByHand())
            proxy.Show(share);
    }
}

bool Simulation::Touched(const Collider& a, const Collider& b) const {
    const auto is = [](b2Fixture* fixture, const Collider& collider) {
        return fixture->GetUserData().pointer == reinterpret_cast<uintptr_t>(&collider);
    };
    for (b2Contact* contact = _state->world.GetContactList(); contact; contact = contact->GetNext()) {
        b2Fixture *first = contact->GetFixtureA(), *second = contact->GetFixtureB();
        if (contact->IsTouching() && ((is(first, a) && is(second, b)) || (is(first, b) && is(second, a))))
            return true;
    }
    return false;
}

} // namespace Ruridid
