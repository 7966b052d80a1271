#pragma once

#include "engine/render/Mesh.h"
#include "kit/splines/TovuSpline.h"

namespace Ruridid {

/// An authoring step that fills a mesh from splines. One that lacks a reference leaves the mesh as it is.
class IMeshBuilder {
public:
    virtual ~IMeshBuilder() = default;
    virtual void BuildMesh(Mesh& mesh) const = 0;
};

/// A strip between two splines, each divided evenly by its own length, in this object's local space.
class Tovu2SplineMesh : public Component, public IMeshBuilder {
public:
    void BuildMesh(Mesh& mesh) const override;

    Ref<TovuSpline> leftSpline, rightSpline;
    int widthSegments = 2, lengthSegments = 10;

    BOOST_DESCRIBE_CLASS(Tovu2SplineMesh, (Component), (leftSpline, rightSpline, widthSegments, lengthSegments), (), ())
};

/// A mesh bounded by a convex spline, in the local space of the object that shows it.
class TovuConvexSplineMesh : public Component, public IMeshBuilder {
public:
    /// Appends all the samples of a world-space curve but its last, in the local space of `meshTransform`.
    static void AddCurve(std::vector<Vec3>& poly, const BezierCurve& curve, const SceneObject& meshTransform);

    Ref<TovuSpline> spline;
    Ref<SceneObject> meshFilter;

protected:
    void AddOutline(std::vector<Vec3>& poly) const;

    BOOST_DESCRIBE_CLASS(TovuConvexSplineMesh, (Component), (spline, meshFilter), (), ())
};

/// The filled outline: a fan about the local origin, or about the outline's first point.
class TovuConvexSpline2Mesh : public TovuConvexSplineMesh {
public:
    void BuildMesh(Mesh& mesh) const override;

    bool addCenter = true;

    BOOST_DESCRIBE_CLASS(TovuConvexSpline2Mesh, (TovuConvexSplineMesh), (addCenter), (), ())
};

/// The band between the outline and a circle about the local origin. Its texture runs round it `uScale` times.
class TovuConvexSpline2RingMesh : public TovuConvexSplineMesh {
public:
    void BuildMesh(Mesh& mesh) const override;

    float innerR = 1, uScale = 1;

    BOOST_DESCRIBE_CLASS(TovuConvexSpline2RingMesh, (TovuConvexSplineMesh), (innerR, uScale), (), ())
};

/// Marks an object as a grid for editing tools.
class TovuGrid : public Component {
    BOOST_DESCRIBE_CLASS(TovuGrid, (Component), (), (), ())
};

/// Mesh data on its way between meshes, where it can be moved and merged.
class TovuMeshBroker {
public:
    void Clear() { _data.Clear(); }
    void Move(Vec3 position);
    void Rotate(Quat rotation);
    void Scale(float scale);
    /// From world space into an object's local space.
    void Inverse(const SceneObject& transform);
    void Add(const TovuMeshBroker& mesh);
    /// Replaces the data with a mesh that lies in an object's local space, carried into world space.
    void FromMesh(const Mesh& mesh, const SceneObject& transform);
    void ToMesh(Mesh& mesh) const;

private:
    void Carry(const Mat4& matrix, Quat rotation);

    Mesh _data;
};

} // namespace Ruridid
