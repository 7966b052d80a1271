#pragma once

#include "core/util/Noise.h"
#include "engine/render/Camera.h"

namespace Ruridid {

enum class AlignX { None, Left, Center, Right };
BOOST_DESCRIBE_ENUM(AlignX, None, Left, Center, Right)

enum class AlignY { None, Top, Center, Bottom };
BOOST_DESCRIBE_ENUM(AlignY, None, Top, Center, Bottom)

/// Flags.
enum class AxisFilter { None = 0, AxisX = 1, AxisY = 2, AxisZ = 4 };
BOOST_DESCRIBE_ENUM(AxisFilter, None, AxisX, AxisY, AxisZ)

/// Keeps its object, at its own depth, a fixed distance from an edge or the centre of a camera's view, whatever the
/// window's shape. Without a camera of that tag it does nothing.
class AlignToCamera : public Component {
public:
    /// Takes the distances from where the object stands now.
    void RecordPlace();

    /// The viewport point, moved onto the anchor if that axis has one.
    Vec3 GetViewportZeroX(Vec3 viewportPoint) const;
    Vec3 GetViewportZeroY(Vec3 viewportPoint) const;

protected:
    void OnCreate() override;

private:
    void OnLateUpdate() override;
    void RecordPlaceIn(const View& view);
    Vec3 AnchorPoint(const View& view, Vec3 position, int axis) const;

    std::string _cameraTag = "MainCamera";
    AlignX _alignX = AlignX::None;
    AlignY _alignY = AlignY::None;
    /// Along the camera's right and up.
    float _alignValueX = 0, _alignValueY = 0;
    /// The author placed the object for a 16:9 window, and the distances follow from that place.
    bool _lockByEditor = false;
    Ref<Camera> _camera;

    BOOST_DESCRIBE_CLASS(AlignToCamera, (Component), (RecordPlace), (),
                         (_cameraTag, _alignX, _alignY, _alignValueX, _alignValueY, _lockByEditor))
};

/// Spaces objects evenly from one world position to another. Both leave fewer than two alone.
namespace DistributeHelper {

void Distribute(Vec3 startPosition, Vec3 finishPosition, AxisFilter axisFilter,
                std::span<const Ref<SceneObject>> items);
/// Each object is also moved and scaled by the noises at its distance from the start.
void Distribute(Vec3 startPosition, Vec3 finishPosition, const Noise& offsetXNoise, const Noise& offsetYNoise,
                const Noise& scaleNoise, std::span<const Ref<SceneObject>> items);

} // namespace DistributeHelper

/// Keeps the children that a root had at creation evenly spaced between two markers.
class DistributeChilds : public Component {
protected:
    void OnCreate() override;

private:
    void OnLateUpdate() override;

    /// By default its own object.
    Ref<SceneObject> _childsRoot;
    Ref<SceneObject> _start, _finish;
    AxisFilter _axisFilter = AxisFilter(7);
    std::vector<Ref<SceneObject>> _items;

    BOOST_DESCRIBE_CLASS(DistributeChilds, (Component), (), (), (_childsRoot, _start, _finish, _axisFilter))
};

/// The settings for strewing decoration between two markers. It does nothing by itself.
class SpawnChilds : public Component {
    NoiseIndex _prototype;
    float _spawnStep = 1;
    Ref<SceneObject> _start, _finish;
    std::vector<Ref<SceneObject>> _prototypes;

    BOOST_DESCRIBE_CLASS(SpawnChilds, (Component), (), (), (_prototype, _spawnStep, _start, _finish, _prototypes))
};

/// Varies a strewn object by where it lies along the way, `u`.
class SpawnModule : public Component {
public:
    virtual void Apply(float u, SceneObject& object) const = 0;
};

/// Mirrors about half of them.
class NoiseFlipXModule : public SpawnModule {
public:
    void Apply(float u, SceneObject& object) const override;

private:
    float _scale = 1;

    BOOST_DESCRIBE_CLASS(NoiseFlipXModule, (SpawnModule), (), (), (_scale))
};

class NoiseOffsetModule : public SpawnModule {
public:
    void Apply(float u, SceneObject& object) const override;

private:
    Noise _offsetX, _offsetY;

    BOOST_DESCRIBE_CLASS(NoiseOffsetModule, (SpawnModule), (), (), (_offsetX, _offsetY))
};

class NoiseScaleModule : public SpawnModule {
public:
    void Apply(float u, SceneObject& object) const override;

private:
    Noise _scale;

    BOOST_DESCRIBE_CLASS(NoiseScaleModule, (SpawnModule), (), (), (_scale))
};

/// Colours the sprites of the object and its active children.
class SpriteNoiseColorModule : public SpawnModule {
public:
    void Apply(float u, SceneObject& object) const override;

private:
    Noise _colorR, _colorG, _colorB, _colorA;

    BOOST_DESCRIBE_CLASS(SpriteNoiseColorModule, (SpawnModule), (), (), (_colorR, _colorG, _colorB, _colorA))
};

} // namespace Ruridid
