#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

// Small components that keep one thing in step with another: followers, shadows, and groups with one picture.

namespace Ruridid {

/// Finds where a point of the world shows on a canvas that fills the screen.
class TransformConverter {
public:
    TransformConverter(Ref<Camera> mainCamera, Ref<UiRect> canvasRect)
        : _mainCamera(mainCamera), _canvasRect(canvasRect) {}

    /// From the canvas's middle.
    Vec2 ToUI(Vec3 world) const;

private:
    Ref<Camera> _mainCamera;
    Ref<UiRect> _canvasRect;
};

/// Keeps a rectangle, anchored at its canvas's middle, over an object of the world. Without a target it stays put.
class UISpriteFollower : public Component {
public:
    void SetTarget(Ref<SceneObject> target, Vec3 offset);

private:
    void OnLateUpdate() override;

    Ref<Camera> _mainCamera;
    Ref<UiRect> _canvasRect;
    Ref<SceneObject> _target;
    Ref<UiRect> _rectTransform;
    Vec3 _offset;

    BOOST_DESCRIBE_CLASS(UISpriteFollower, (Component), (), (), (_mainCamera, _canvasRect, _target, _rectTransform))
};

/// Keeps one rectangle where another is.
class StickerPositionClone : public Component {
    void OnUpdate() override { _target->Object().SetPosition(_source->Object().Position()); }

    Ref<UiRect> _source, _target;

    BOOST_DESCRIBE_CLASS(StickerPositionClone, (Component), (), (), (_source, _target))
};

struct UpdateShadowArgs {
    /// The light's way, for one unit along z.
    Vec3 direction;
    float planeZ = 0;
};

/// An object and the shadow that it casts on a plane behind it.
class SpriteShadow : public Component {
public:
    bool IsValid() const { return _item && _shadow; }
    void UpdateShadow(const UpdateShadowArgs& args);

private:
    Ref<SceneObject> _item, _shadow;

    BOOST_DESCRIBE_CLASS(SpriteShadow, (Component), (), (), (_item, _shadow))
};

/// Casts the SpriteShadows below it, along the z axis of the light's object.
class SpritesShadowsManager : public Component {
public:
    void CacheChilds();

private:
    void OnCreate() override { CacheChilds(); }
    void OnLateUpdate() override;

    float _planeZ = 0;
    Ref<SceneObject> _directionalLight;
    std::vector<Ref<SpriteShadow>> _shadows;

    BOOST_DESCRIBE_CLASS(SpritesShadowsManager, (Component), (), (), (_planeZ, _directionalLight))
};

struct UpdateUIShadowArgs {
    Vec2 offset;
};

/// A piece of the interface and its shadow, which are anchored alike.
class UIImageShadow : public Component {
public:
    bool IsValid() const { return _item && _shadow; }
    void UpdateShadow(const UpdateUIShadowArgs& args);

private:
    Ref<UiRect> _item, _shadow;

    BOOST_DESCRIBE_CLASS(UIImageShadow, (Component), (), (), (_item, _shadow))
};

/// Keeps the UIImageShadows below it at one offset from their items.
class UIShadowsManager : public Component {
public:
    void CacheChilds();

private:
    void OnCreate() override { CacheChilds(); }
    void OnLateUpdate() override;

    Vec2 _offset{-60, -40};
    std::vector<Ref<UIImageShadow>> _shadows;

    BOOST_DESCRIBE_CLASS(UIShadowsManager, (Component), (), (), (_offset))
};

/// Gives one picture to several sprites, as their file is loaded.
class SpriteGroup : public Component {
public:
    void Apply();

private:
    void Validate() override { Apply(); }

    std::shared_ptr<Picture> _sprite;
    std::vector<Ref<Sprite>> _sprites;

    BOOST_DESCRIBE_CLASS(SpriteGroup, (Component), (Apply), (), (_sprite, _sprites))
};

/// Keeps several images showing one picture at its own size.
class UIImageGroup : public Component {
public:
    void Apply();

private:
    void OnLateUpdate() override { Apply(); }

    std::shared_ptr<Picture> _sprite;
    std::vector<Ref<Image>> _images;

    BOOST_DESCRIBE_CLASS(UIImageGroup, (Component), (Apply), (), (_sprite, _images))
};

} // namespace Ruridid
