/*
 * Simulates short-lived particles on the CPU and adds each one to a draw list as a textured quad.
 * Starting a system only raises flags; the late update then emits the burst, and Advance ages,
 * moves and removes particles before it emits new ones at the set rate. Positions are stored
 * relative to Origin(), so emitting subtracts it, and the bounds and the drawing add it back.
 */
#include "engine/render/Particles.h"

#include "engine/render/DrawList.h"
#include "engine/scene/App.h"

namespace Ruridid {
namespace {

constexpr int kMostParticles = 2000;
constexpr float kPrewarmStep = 0.05f;

/// What all systems share. They have their own random numbers, so adding an effect changes no pick of the game's.
struct ParticleCommons {
    ParticleCommons() : seeds(App::Current().Options().seed + 1) {
        constexpr int kSide = 32;
        Bitmap pixels(kSide, kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Pixel centres map to -1..1, so the outermost ones lie at least 0.969 from the
                // middle, beyond 0.95, and the dot's border is fully transparent.
                const float radius = glm::length((Vec2(x, y) + 0.5f) / (kSide / 2.f) - 1.f);
                pixels.Set(x, y, Color32::From(Color().WithAlpha(1 - glm::smoothstep(0.5f, 0.95f, radius))));
            }
        }
        dot = std::make_shared<Texture>(std::move(pixels));
    }

    Random seeds;
    std::shared_ptr<Texture> dot;
};

} // namespace

void Particles::OnCreate() {
    _random = Random(App::Current().Get<ParticleCommons>().seeds.Next());
}

void Particles::OnEnable() {
    if (autoplay)
        Start();
}

void Particles::OnDisable() {
    _emitting = false;
    _particles.clear();
}

void Particles::Play() {
    for (Particles* system : Object().FindAllInChildren<Particles>())
        system->Start();
}

void Particles::Stop() {
    for (Particles* system : Object().FindAllInChildren<Particles>())
        system->_emitting = false;
}

void Particles::Clear() {
    for (Particles* system : Object().FindAllInChildren<Particles>())
        system->_particles.clear();
}

void Particles::Start() {
    // While emitting, a second start leaves the burst and the clock alone. With a rate of 0,
    // emitting ends in the first Advance, so such a system can burst again while its earlier
    // particles live.
    if (std::exchange(_emitting, true))
        return;
    _burstDue = true;
    _elapsed = _owed = 0;
}

void Particles::OnLateUpdate() {
    // The burst waits until now, so that it comes from where the object has been put in this frame.
    if (std::exchange(_burstDue, false) && _emitting) {
        Emit(burst);
        // Covers the longest lifetime in small steps, about 22 for 1.1 seconds. They count towards
        // `duration` too, and age the burst just emitted.
        for (float left = prewarm ? lifetime.y : 0; left > 0; left -= kPrewarmStep)
            Advance(kPrewarmStep);
    }
    if (IsPlaying())
        Advance(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void Particles::Advance(float seconds) {
    // A power of the time, so the loss doesn't depend on the frame rate: with a drag of 0.5, half
    // a second keeps 0.71 of the speed, and two such steps keep 0.5.
    const float kept = std::pow(1 - Clamp01(drag), seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept - Vec2(0, gravity * seconds);
        particle.position += Vec3(particle.velocity * seconds, 0);
        particle.angle += particle.spin * seconds;
    }
    // Done before emitting, which makes room under the limit and leaves new particles at age 0
    // where they started.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_emitting)
        return;

    // Carries the fraction over: at 10 a second and 0.016 second frames, 0.16 is added each time,
    // and the seventh frame emits one and keeps 0.12. The last frame counts only up to `duration`.
    _owed += rate * (duration > 0 ? std::min(seconds, duration - _elapsed) : seconds);
    _elapsed += seconds;
    const float due = std::floor(_owed);
    // Taken off even when the scale is zero, so what falls due while hidden is dropped rather than
    // emitted all together later.
    _owed -= due;
    // Whatever has been scaled away to hide it should not go on sparkling.
    if (const Vec3 scale = Object().WorldScale(); scale.x * scale.y != 0)
        Emit(int(std::min(due, float(kMostParticles))));
    _emitting = rate > 0 && (duration <= 0 || _elapsed < duration);
}

Vec3 Particles::Origin() const {
    // Only the position is followed; turning or scaling the object doesn't move particles already
    // emitted.
    return attached ? Object().Position() : Vec3();
}

Vec3 Particles::StartPosition() {
    const auto inSquare = [this] {
        // Drawn in a statement of its own, since C++ leaves the order in which arguments are
        // evaluated open.
        const float x = _random.Value();
        return Vec2(x, _random.Value());
    };
    if (!source || !source->image)
        return Object().TransformPoint({(round ? _random.InsideUnitCircle() * 0.5f : inSquare() - 0.5f) * area, 0});

    // Most pictures leave the corners of their rectangle empty, and a run that draws nothing has no pixels to ask.
    const Rect rect = source->LocalRect();
    return source->Object().TransformPoint({rect.Center() + _random.InsideUnitCircle() * 0.5f * rect.Size(), 0});
}

Color Particles::StartColor() {
    const int count = int(colors.size());
    if (count < 2)
        return count == 0 ? Color() : colors.front();
    if (!mixColors)
        return colors[_random.Range(0, count)];
    // Stops one short of the last colour so that `first + 1` exists: three colours give the pairs
    // 0-1 and 1-2.
    const int first = _random.Range(0, count - 1);
    return Lerp(colors[first], colors[first + 1], _random.Value());
}

void Particles::Emit(int count) {
    const auto within = [this](Vec2 range) { return _random.Range(range.x, range.y); };
    // With 1990 alive, a count of 50 emits 10.
    for (count = std::min(count, kMostParticles - Count()); count > 0; --count) {
        const float heading = glm::radians(direction + within({-spread / 2, spread / 2}));
        const Vec3 along = Object().TransformVector({std::cos(heading), std::sin(heading), 0});
        // Normalizing takes the object's scale out of the speed. The lifetime's lower bound keeps
        // Draw from dividing by zero.
        _particles.push_back({.position = StartPosition() - Origin(),
                              .velocity = Normalized(Vec2(along)) * within(speed),
                              .color = StartColor(),
                              .size = within(size),
                              .angle = spin == Vec2() ? 0 : within({0, 2 * kPi}),
                              .spin = glm::radians(within(spin)),
                              .age = 0,
                              .lifetime = std::max(within(lifetime), 1e-3f)});
    }
}

Bounds Particles::WorldBounds() const {
    const Vec3 first = _particles.empty() ? Object().Position() - Origin() : _particles.front().position;
    Bounds bounds{first, first};
    for (const Particle& particle : _particles)
        bounds.Include(particle.position);
    // The whole size, not half, as a turned square reaches 0.71 of its side from its centre.
    const Vec3 reach(Vec2(std::max(size.x, size.y) * std::max(endScale, 1.f)), 0);
    return {Origin() + bounds.min - reach, Origin() + bounds.max + reach};
}

void Particles::Draw(DrawList& list) {
    if (image)
        list.SetTexture(image->GetTexture().get());
    else if (!material || !material->GetTexture(Material::kMainTexture))
        list.SetTexture(App::Current().Get<ParticleCommons>().dot.get());
    const Rect uv = image ? image->Uv() : Rect{{0, 0}, {1, 1}};
    // The longer side becomes 1, so 200 by 100 pixels gives 1 by 0.5.
    const Vec2 shape = image ? image->Size() / std::max(image->Size().x, image->Size().y) : Vec2(1);

    const Vec3 origin = Origin();
    // Each particle is a share of its own: those that move draw their own boxes again, not the box of the whole cloud.
    for (const Particle& particle : _particles) {
        list.Split();
        const float life = particle.age / particle.lifetime;
        const float alpha =
            (fadeIn > 0 ? Clamp01(life / fadeIn) : 1) * (fadeOut > 0 ? Clamp01((1 - life) / fadeOut) : 1);
        const Vec2 right =
            Vec2(std::cos(particle.angle), std::sin(particle.angle)) * particle.size * Lerp(1.f, endScale, life);
        list.SetTransform(
            {Vec4(right, 0, 0), Vec4(-right.y, right.x, 0, 0), Vec4(0, 0, 1, 0), Vec4(origin + particle.position, 1)});
        list.AddQuad(Rect::FromCenter({}, shape), uv, particle.color.WithAlpha(particle.color.a * alpha));
    }
}

} // namespace Ruridid
