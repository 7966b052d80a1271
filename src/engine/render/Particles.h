#pragma once

#include "engine/base/Random.h"
#include "engine/render/Sprite.h"

namespace Ruridid {

/// Emits short-lived pictures: sparkles, confetti, smoke. Sizes and speeds are in world units whatever the object's
/// scale, so one effect serves in the world and under a canvas. A pair is a range, from which each particle draws.
class Particles : public Renderer {
public:
    /// Both also reach the systems below this object. Playing again while emitting changes nothing.
    void Play();
    /// Particles already emitted live out their time.
    void Stop();
    /// Removes the particles already emitted, here and below.
    void Clear();
    /// Emits at once, playing or not.
    void Emit(int count);

    bool IsEmitting() const { return _emitting; }
    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    int Count() const { return int(_particles.size()); }

    Rect LocalRect() const override { return Rect::FromCenter({}, area); }
    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;
    const Picture* ShownPicture() const override { return image.get(); }

    /// Without one: the material's "_MainTex", or else a soft dot.
    std::shared_ptr<Picture> image;
    bool autoplay = false;
    /// Starts as if it had already run for a lifetime.
    bool prewarm = false;
    bool unscaledTime = false;

    /// Particles at the start, and then each second.
    int burst = 0;
    float rate = 0;
    /// Seconds for which `rate` applies; 0 is until stopped.
    float duration = 0;

    /// Particles start in a box of this local size, or in the ellipse inside it if `round`.
    Vec2 area;
    bool round = false;
    /// If set, they start in the ellipse that this sprite fills instead.
    Ref<Sprite> source;
    /// Particles move along with the object rather than being left behind.
    bool attached = false;

    Vec2 lifetime{0.6f, 1.1f};
    Vec2 size{0.25f, 0.5f};
    Vec2 speed{1, 3};
    /// The middle and the whole width of the fan, in degrees anticlockwise from the object's right.
    float direction = 90, spread = 360;
    /// Downwards, in units per second squared.
    float gravity = 0;
    /// The share of speed lost in a second, compounded.
    float drag = 0;
    /// Degrees per second. Particles that spin also start at any angle.
    Vec2 spin;
    /// The size at the end of life, as a share of the first size.
    float endScale = 1;
    /// The shares of life spent fading in and fading out.
    float fadeIn = 0.08f, fadeOut = 0.4f;
    /// Each particle takes one of these, or with `mixColors` a colour between two neighbours. `color` tints them all.
    std::vector<Color> colors;
    bool mixColors = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    struct Particle {
        Vec3 position;
        Vec2 velocity;
        Color color;
        float size, angle, spin, age, lifetime;
    };

    void Start();
    void Advance(float seconds);
    Vec3 StartPosition();
    Color StartColor();
    Vec3 Origin() const;

    std::vector<Particle> _particles;
    Random _random{0};
    bool _emitting = false, _burstDue = false;
    float _elapsed = 0, _owed = 0;

    BOOST_DESCRIBE_CLASS(Particles, (Renderer),
                         (image, autoplay, prewarm, unscaledTime, burst, rate, duration, area, round, source, attached,
                          lifetime, size, speed, direction, spread, gravity, drag, spin, endScale, fadeIn, fadeOut,
                          colors, mixColors, Play, Stop, Clear, Emit),
                         (), ())
};

} // namespace Ruridid
