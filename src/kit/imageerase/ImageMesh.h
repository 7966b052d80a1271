#pragma once

#include "engine/render/MeshRenderer.h"
#include "kit/movers/LerpEntry.h"

namespace Ruridid {

class ImageMeshView;

/// The glide of one vertex's alpha.
class ColorUpdate {
public:
    ColorUpdate(int index, float initial, float k)
        : index(index), _entry(std::make_shared<LerpClientFloat>(initial), LerpConfig{.k = k}.Clone()) {}

    void SetBlend(float value, bool immediately);
    void Update(float dt) { _entry.Update(dt); }
    float Blend() const { return _entry.GetClient().GetLerpPosition(); }
    bool IsEqual() const { return _entry.isEqual; }

    int index;
    bool isActive = false;

private:
    LerpEntry<float> _entry;
};

/// Wipes a cover that is held in the alpha of a mesh's vertices: 1 is covered, 0 is clear. Where the vertices are in
/// the world is fixed when it is made.
class ImageMeshPresenter : public Tracked {
public:
    explicit ImageMeshPresenter(ImageMeshView& view);

    int VerticesCount() const { return int(_worldVertices.size()); }
    /// One touch of the finger: the vertices near the ray begin to fade.
    void UpdateColorsByRay(const Ray& ray);
    void Update(float dt);
    /// At once, ending every fade.
    void FillMeshByColor(Color color);

    /// The alpha that a vertex at `distance` from the finger fades to from `origin`; never a higher one.
    float Erase(float origin, float distance) const;
    static float GetDistance(const Ray& ray, Vec3 point);

    ImageMeshView& view;
    /// Raised as a touch begins, and then once for each vertex that is at least half clear.
    Event<> onNewCycleUpdate, onUpdateColor;

private:
    void CacheWorldVertices();
    void CreateColorsUpdate();

    Mesh& _mesh;
    std::vector<Vec3> _worldVertices;
    std::deque<ColorUpdate> _colorsUpdate;
    std::vector<ColorUpdate*> _activeUpdates;
};

/// The cover of a picture, drawn by the MeshRenderer of its object. The finer the mesh, the finer the wipe; a renderer
/// without one is given a square grid.
class ImageMeshView : public Component {
public:
    ImageMeshPresenter& GetPresenter() { return _presenter ? *_presenter : _presenter.emplace(*this); }
    /// No other object shares it.
    Mesh& GetMeshInstance();

    float Distance() const { return _distance; }
    float DistanceDivider() const { return _distanceDivider; }
    int UPow() const { return _uPow; }
    float LerpK() const { return _lerpK; }

private:
    /// Vertices this far from the finger are left alone.
    float _distance = 3;
    /// The radius of the wipe, and how sharp its rim is.
    float _distanceDivider = 1.5f;
    int _uPow = 10;
    float _lerpK = 1;
    float _gridSize = 6;
    int _gridCells = 40;
    std::optional<ImageMeshPresenter> _presenter;

    BOOST_DESCRIBE_CLASS(ImageMeshView, (Component), (), (),
                         (_distance, _distanceDivider, _uPow, _lerpK, _gridSize, _gridCells))
};

/// Takes off the rest of a cover at the first touch that finds enough of it gone.
class ImageMeshAutoComplete : public Component {
public:
    /// Raised once.
    Event<> onComplete;

private:
    void OnCreate() override;
    void TryComplete();

    Ref<ImageMeshView> _meshView;
    Color _color{1, 1, 1, 0};
    /// More than this share of the vertices must be at least half clear.
    float _completeCondition = 0.5f;
    int _amount = 0;
    bool _isComplete = false;

    BOOST_DESCRIBE_CLASS(ImageMeshAutoComplete, (Component), (), (), (_meshView, _color, _completeCondition))
};

} // namespace Ruridid
