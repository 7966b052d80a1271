#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Ruridid {
class AudioConfig;
class Particles;
class Sprite;
class TovuAudio;
} // namespace Ruridid

namespace Ruridid::Minigames::Transportation {

/// A light with sparks that fades in and out, and turns red for a mistake.
class LightFx : public Component {
public:
    void SetVisible(bool visible);
    void SetMistake();

private:
    virtual Sprite& GetSprite() const = 0;

    Color _defaultColor;
    Color _mistakeColor{1, 0, 0, 1};
    Ref<Particles> _particles;
    float _duration = 0.2f;

    BOOST_DESCRIBE_CLASS(LightFx, (Component), (), (), (_defaultColor, _mistakeColor, _particles, _duration))
};

class AlienLightRayFx : public LightFx {
    Sprite& GetSprite() const override { return *_spriteRay; }

    Ref<Sprite> _spriteRay;

    BOOST_DESCRIBE_CLASS(AlienLightRayFx, (LightFx), (), (), (_spriteRay))
};

class BarrelGlowFx : public LightFx {
    Sprite& GetSprite() const override { return *_glow; }

    Ref<Sprite> _glow;

    BOOST_DESCRIBE_CLASS(BarrelGlowFx, (LightFx), (), (), (_glow))
};

/// An alien in a saucer, who carries barrels in a ray of light. Its parent must stand at the world's origin.
class AlienView : public Component {
public:
    void SetRayVisible(bool visible);
    void SetMistake() { _rayFx->SetMistake(); }
    Tween MoveToOrigin() { return Tween::MoveLocal(Object(), _originPosition->Position(), _moveDuration); }

private:
    Ref<SceneObject> _originPosition;
    float _moveDuration = 0.5f;
    Ref<AlienLightRayFx> _rayFx;
    Ref<AudioConfig> _catch, _leave;
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(AlienView, (Component), (), (),
                         (_originPosition, _moveDuration, _rayFx, _catch, _leave, _tovuAudio))
};

/// A barrel of water: knows its home, the alien who carries it and where it is poured.
class BarrelView : public Component {
public:
    Sprite& GetShadowSprite() const { return *_shadowSprite; }
    AlienView& GetConnectedAlien() const { return *_alienView; }
    /// Where the alien hovers while it pours.
    SceneObject& GetWateringPosition() const { return *_wateringPosition; }
    /// Where the water comes out.
    SceneObject& GetWaterfallPosition() const { return *_waterfallPosition; }
    SceneObject& GetOriginParent() const { return *_originParent; }
    Vec3 GetOriginPosition() const { return _originPosition; }

    void SetGlowVisible(bool visible) { _glowFx->SetVisible(visible); }
    void SetMistake() { _glowFx->SetMistake(); }
    Tween LeanAnimation() { return Tween::RotateLocal(Object(), {0, 0, _leanAngle}, 0.5f); }

private:
    void OnCreate() override;

    Ref<Sprite> _shadowSprite;
    Ref<AlienView> _alienView;
    Ref<SceneObject> _wateringPosition, _waterfallPosition;
    float _leanAngle = -45;
    Ref<BarrelGlowFx> _glowFx;
    Ref<SceneObject> _originParent;
    Vec3 _originPosition;

    BOOST_DESCRIBE_CLASS(BarrelView, (Component), (), (),
                         (_shadowSprite, _alienView, _wateringPosition, _waterfallPosition, _leanAngle, _glowFx))
};

} // namespace Ruridid::Minigames::Transportation
