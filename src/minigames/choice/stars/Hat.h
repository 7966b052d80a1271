#pragma once

#include "core/util/Collections.h"
#include "engine/scene/Component.h"

namespace Ruridid {
class ContentUnitChildViews;
class IContentUnit;
class Particles;
class Sprite;
class TriggerAnimator;
} // namespace Ruridid

namespace Ruridid::Minigames::Stars {

/// The little stars on a hat: the sprites on and below its object, which start unlit.
class HatStars : public Component {
public:
    /// How many have been lit.
    int Count() const { return _count; }
    void Catch();
    void CatchImmediately(int count);

private:
    void OnCreate() override;

    RingQueue<Ref<Sprite>> _sprites;
    int _count = 0;

    BOOST_DESCRIBE_CLASS(HatStars, (Component), (), (), ())
};

/// The hat that right stars jump into. It is hidden until a cut-scene shows it.
class Hat : public Component {
public:
    /// Where stars jump to.
    SceneObject& GetTarget() const { return *_hatTarget; }
    SceneObject& GetViewTransform() const { return *_viewTransform; }
    int StarsCount() const { return _hatStars->Count(); }

    void Show() { _scaler->SetLocalScale(1); }
    void Hide() { _scaler->SetLocalScale(0); }
    void Catch();
    void SetContentUnit(IContentUnit* unit);

private:
    void OnCreate() override { Hide(); }

    Ref<SceneObject> _hatTarget, _viewTransform, _scaler;
    Ref<TriggerAnimator> _catchAnimator;
    Ref<ContentUnitChildViews> _contentUnitView;
    Ref<HatStars> _hatStars;
    Ref<Particles> _correctFx;

    BOOST_DESCRIBE_CLASS(Hat, (Component), (), (),
                         (_hatTarget, _viewTransform, _scaler, _catchAnimator, _contentUnitView, _hatStars, _correctFx))
};

/// Holds the cut-scenes' copy of the hat between a saved pose and that of the game's hat, so that one can take the
/// other's place unnoticed. The cut-scenes animate `_amount` and call the methods.
class HatTargetMover : public Component {
public:
    /// Takes the copy's present pose as the one for an amount of 0.
    void SaveTransform();
    void ShowHat() { _hat->Show(); }
    void HideHat() { _hat->Hide(); }
    /// Lights as many stars on the copy as the game's hat has.
    void ShowStars() { _hatStars->CatchImmediately(_hat->StarsCount()); }

private:
    void OnLateUpdate() override;

    Ref<SceneObject> _cutSceneHat;
    Ref<Hat> _hat;
    Ref<HatStars> _hatStars;
    float _amount = 0;
    Vec3 _position, _rotation, _scale{1};

    BOOST_DESCRIBE_CLASS(HatTargetMover, (Component), (SaveTransform, ShowHat, HideHat, ShowStars), (),
                         (_cutSceneHat, _hat, _hatStars, _amount))
};

} // namespace Ruridid::Minigames::Stars
