#pragma once

#include "engine/render/MeshRenderer.h"
#include "kit/learnwrite/SplineMeshBuilders.h"
#include "kit/splines/TovuSpline.h"

namespace Ruridid {

/// A ribbon along the stretch of a spline between two amounts of its parameter, rebuilt after every frame into the
/// MeshRenderer of its object. That object must have the spline's transform, and the spline's points need handles:
/// at a point of type None the ribbon has no width.
class SplineMeshAmountBase : public Component {
public:
    float GetStartAmount() const { return _startAmount; }
    virtual void SetStartAmount(float amount) { _startAmount = amount; }
    float GetFinishAmount() const { return _finishAmount; }
    void SetFinishAmount(float amount) { _finishAmount = Clamp01(amount); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    const std::shared_ptr<Picture>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Picture> sprite) { _sprite = std::move(sprite); }

    MeshRenderer& GetRenderer() const { return Object().Get<MeshRenderer>(); }
    Mesh& GetMesh() const { return GetRenderer().mesh; }

protected:
    virtual void Build(const TovuSplineGeometry& geometry, SplineMeshCache& cache) = 0;

    std::shared_ptr<Picture> _sprite;
    Color _color;
    float _spriteScale = 1;
    float _startAmount = 0, _finishAmount = 1;

    void OnFieldsChanged() override { _built = false; }

private:
    struct BuiltFrom {
        std::shared_ptr<Picture> sprite;
        float start = 0, finish = 0;
        Color color;
        bool operator==(const BuiltFrom&) const = default;
    };

    void Validate() override;
    void OnLateUpdate() override;

    Ref<TovuSpline> _spline;
    bool _built = false;
    BuiltFrom _builtFrom;
    SplineMeshCache _tovuMesh;
    TovuSplineGeometry _splineGeometry;

    BOOST_DESCRIBE_CLASS(SplineMeshAmountBase, (Component), (),
                         (_sprite, _color, _spriteScale, _startAmount, _finishAmount), (_spline))
};

/// A ribbon of one stretched nine-slice picture, with caps.
class SplineSlicedMesh : public SplineMeshAmountBase {
public:
    void SetStartAmount(float amount) override { _startAmount = Clamp01(amount); }

private:
    void Build(const TovuSplineGeometry& geometry, SplineMeshCache& cache) override {
        _meshBuilder.Build(geometry, cache, *_sprite, _startAmount, _finishAmount, _color, _width, _spriteScale);
    }

    float _width = 2;
    SplineSlicedMeshBuilder _meshBuilder;

    BOOST_DESCRIBE_CLASS(SplineSlicedMesh, (SplineMeshAmountBase), (), (), (_width))
};

/// A ribbon of a repeated picture, as wide as that is high. The renderer's material has to repeat.
class SplineTiledMesh : public SplineMeshAmountBase {
    void Build(const TovuSplineGeometry& geometry, SplineMeshCache& cache) override {
        _meshBuilder.Build(geometry, cache, *_sprite, _startAmount, _finishAmount, _color, _spriteScale, _adaptive);
    }

    bool _adaptive = false;
    SplineTiledMeshBuilder _meshBuilder;

    BOOST_DESCRIBE_CLASS(SplineTiledMesh, (SplineMeshAmountBase), (), (), (_adaptive))
};

/// Fills several ribbons to one amount, and may fade them in with it.
class SplineSlicedMeshAmount : public Component {
public:
    void SetAmount(float value);

private:
    std::vector<Ref<SplineSlicedMesh>> _slicedMeshes;
    bool _blendColor = false;

    BOOST_DESCRIBE_CLASS(SplineSlicedMeshAmount, (Component), (), (), (_slicedMeshes, _blendColor))
};

/// Writes a letter by itself: as `_amount` is animated from 0 to 1, the strokes below it fill one after another.
class SplineSlicedMeshChildAmountController : public Component {
public:
    void CacheChildren();

private:
    void OnCreate() override { CacheChildren(); }
    void OnLateUpdate() override;

    float _amount = 1;
    std::vector<Ref<SplineSlicedMeshAmount>> _amounts;

    BOOST_DESCRIBE_CLASS(SplineSlicedMeshChildAmountController, (Component), (), (), (_amount))
};

} // namespace Ruridid
