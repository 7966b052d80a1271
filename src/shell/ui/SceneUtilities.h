#pragma once

#include "core/util/Range.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Ruridid {

/// Frames the world alike on every screen from a tall one to a wide one, after each frame.
class WorldCameraScale : public Component {
public:
    virtual void Apply(Camera& worldCamera) const = 0;

protected:
    /// 0 on the tall screen, 1 on the wide one.
    float Wideness(const Camera& camera) const;

private:
    void OnLateUpdate() override { Apply(Object().Get<Camera>()); }

    Vec2 _referenceHeightAspect{4, 3}, _referenceWidthAspect{16, 9};

    BOOST_DESCRIBE_CLASS(WorldCameraScale, (Component), (), (), (_referenceHeightAspect, _referenceWidthAspect))
};

/// By an orthographic camera's size.
class WorldOrthoCameraScale : public WorldCameraScale {
public:
    void Apply(Camera& worldCamera) const override;

private:
    RangeFloat _orthographicSizeRange{10.24f, 7.68f};

    BOOST_DESCRIBE_CLASS(WorldOrthoCameraScale, (WorldCameraScale), (), (), (_orthographicSizeRange))
};

/// By a perspective camera's distance.
class WorldPerspectiveCameraScale : public WorldCameraScale {
public:
    void Apply(Camera& worldCamera) const override;

private:
    RangeFloat _offsetZRange{-18.75f, -15.36f};

    BOOST_DESCRIBE_CLASS(WorldPerspectiveCameraScale, (WorldCameraScale), (), (), (_offsetZRange))
};

/// Leaves one of its objects active, picked when it is created.
class RandomChild : public Component {
    void OnCreate() override;

    std::vector<Ref<SceneObject>> _childs;

    BOOST_DESCRIBE_CLASS(RandomChild, (Component), (), (), (_childs))
};

/// Tints its object's sprite with one of its colours, picked when it is created.
class RandomSpriteColor : public Component {
public:
    void Randomize();

private:
    void OnCreate() override { Randomize(); }

    std::vector<Color> _colors{Color()};

    BOOST_DESCRIBE_CLASS(RandomSpriteColor, (Component), (), (), (_colors))
};

/// Gives its object's image one of its pictures, picked when it is created.
class ImageSpriteRandomizer : public Component {
public:
    Image& TargetImage() const { return Object().Get<Image>(); }
    std::shared_ptr<Picture> GetRandomSprite() const;

private:
    void Validate() override;
    void OnCreate() override { TargetImage().image = GetRandomSprite(); }

    std::vector<std::shared_ptr<Picture>> _spriteVariants;

    BOOST_DESCRIBE_CLASS(ImageSpriteRandomizer, (Component), (), (), (_spriteVariants))
};

/// Names, for authoring tools, the material meant for an object and its children. The app itself does nothing with it.
class MaterialsGroup : public Component {
    std::shared_ptr<Material> _material;
    bool _updateChilds = true;

    BOOST_DESCRIBE_CLASS(MaterialsGroup, (Component), (), (), (_material, _updateChilds))
};

/// Registers these, the world's scroll views and the import settings.
void RegisterSceneUtilities(Registry& registry);

} // namespace Ruridid
