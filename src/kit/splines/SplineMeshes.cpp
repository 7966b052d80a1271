/*
 * Builds meshes from splines and carries mesh data between spaces. The builders sample their
 * splines in world space and store vertices in an object's local space; the two convex ones share
 * AddOutline and differ in how they join its points. The broker works on one private Mesh:
 * FromMesh brings data into world space, the editing methods change it there, and Inverse followed
 * by ToMesh delivers it to another object.
 */
#include "kit/splines/SplineMeshes.h"

namespace Ruridid {

void Tovu2SplineMesh::BuildMesh(Mesh& mesh) const {
    if (!leftSpline || !rightSpline)
        return;
    const auto left = leftSpline->MeasureInWorld(leftSpline->detail);
    const auto right = rightSpline->MeasureInWorld(rightSpline->detail);
    const int columns = widthSegments + 1;
    mesh.vertices.clear();
    mesh.uvs.clear();
    mesh.triangles.clear();
    for (int i = 0; i <= lengthSegments; ++i) {
        const float along = InverseLerp(0, float(lengthSegments), float(i));
        // Both splines are read at the same fraction of their own length, so the rows meet both
        // ends even when the lengths differ. `across` runs from the right spline to the left.
        const Vec3 from = right.GetPoint(along * right.Length()).position;
        const Vec3 to = left.GetPoint(along * left.Length()).position;
        for (int j = 0; j < columns; ++j) {
            const float across = InverseLerp(0, float(widthSegments), float(j));
            mesh.vertices.push_back(Object().InverseTransformPoint(Lerp(from, to, across)));
            mesh.uvs.emplace_back(along, across);
            // Vertices lie row by row, so `a + columns` is the neighbour in the next row, and the
            // last row and column start no cell. With two width segments there are 3 columns, and
            // i = 1, j = 1 gives a = 4 with triangles 4, 5, 8 and 4, 8, 7.
            if (const int a = i * columns + j; i < lengthSegments && j < widthSegments)
                mesh.triangles.insert(mesh.triangles.end(),
                                      {a, a + 1, a + columns + 1, a, a + columns + 1, a + columns});
        }
    }
}

void TovuConvexSplineMesh::AddCurve(std::vector<Vec3>& poly, const BezierCurve& curve,
                                    const SceneObject& meshTransform) {
    std::vector<Vec3> samples;
    curve.GetPoints(samples, curve.OriginDetail());
    // The last sample is left out because the next curve of a closed outline begins there. Writing
    // the test as `i + 1 < size` also keeps an empty list from wrapping below zero.
    for (size_t i = 0; i + 1 < samples.size(); ++i)
        poly.push_back(meshTransform.InverseTransformPoint(samples[i]));
}

// Dereferences both references, so callers must check them first.
void TovuConvexSplineMesh::AddOutline(std::vector<Vec3>& poly) const {
    const BezierCurvesFilter filter(std::array{spline.Get()});
    for (const BezierCurve& curve : filter.curves)
        AddCurve(poly, curve, *meshFilter);
}

void TovuConvexSpline2Mesh::BuildMesh(Mesh& mesh) const {
    if (!spline || !meshFilter)
        return;
    std::vector<Vec3> poly(addCenter ? 1 : 0);
    AddOutline(poly);
    if (poly.empty())
        return;
    // Must be read before `poly` is moved from.
    const int count = int(poly.size());
    mesh.vertices = std::move(poly);
    mesh.triangles.clear();
    for (int k = 2; k < count; ++k)
        mesh.triangles.insert(mesh.triangles.end(), {0, k - 1, k});
    // With the centre at index 0, a four-point outline has count 5: the loop makes 0 1 2, 0 2 3
    // and 0 3 4, and this closes the fan with 0 4 1.
    if (count >= 3)
        mesh.triangles.insert(mesh.triangles.end(), {0, count - 1, 1});
}

void TovuConvexSpline2RingMesh::BuildMesh(Mesh& mesh) const {
    if (!spline || !meshFilter)
        return;
    std::vector<Vec3> poly;
    AddOutline(poly);
    if (poly.empty())
        return;
    const size_t count = poly.size();
    mesh.vertices.clear();
    mesh.uvs.clear();
    mesh.triangles.clear();
    // The first point is visited again at k == count, so the seam has a second pair of vertices
    // with u = `uScale` instead of 0. Inner vertices get even indices and outer ones odd.
    for (size_t k = 0; k <= count; ++k) {
        const float u = uScale * float(k) / float(count);
        mesh.vertices.insert(mesh.vertices.end(), {Normalized(poly[k % count]) * innerR, poly[k % count]});
        mesh.uvs.insert(mesh.uvs.end(), {{u, 0}, {u, 1}});
        if (const int i = int(2 * k); k < count)
            mesh.triangles.insert(mesh.triangles.end(), {i, i + 1, i + 3, i, i + 3, i + 2});
    }
}

// Normals are directions, so an offset does not concern them.
void TovuMeshBroker::Move(Vec3 position) {
    for (Vec3& vertex : _data.vertices)
        vertex += position;
}

void TovuMeshBroker::Rotate(Quat rotation) {
    for (auto* list : {&_data.vertices, &_data.normals})
        for (Vec3& vector : *list)
            vector = rotation * vector;
}

void TovuMeshBroker::Scale(float scale) {
    for (Vec3& vertex : _data.vertices)
        vertex *= scale;
}

void TovuMeshBroker::Inverse(const SceneObject& transform) {
    Carry(transform.WorldToLocal(), glm::inverse(transform.Rotation()));
}

void TovuMeshBroker::Add(const TovuMeshBroker& mesh) {
    // The copy lets a broker be added to itself, since the loops below grow the very arrays they
    // would otherwise read.
    const Mesh added = mesh._data;
    // Indices are shifted before the vertices are appended, while the size is still the old count:
    // with 4 vertices present, index 2 becomes 6.
    for (const int index : added.triangles)
        _data.triangles.push_back(index + int(_data.vertices.size()));
    _data.vertices.insert(_data.vertices.end(), added.vertices.begin(), added.vertices.end());
    _data.normals.insert(_data.normals.end(), added.normals.begin(), added.normals.end());
    _data.uvs.insert(_data.uvs.end(), added.uvs.begin(), added.uvs.end());
}

void TovuMeshBroker::FromMesh(const Mesh& mesh, const SceneObject& transform) {
    _data = mesh;
    Carry(transform.LocalToWorld(), transform.Rotation());
}

void TovuMeshBroker::ToMesh(Mesh& mesh) const {
    mesh.vertices = _data.vertices;
    mesh.normals = _data.normals;
    mesh.uvs = _data.uvs;
    mesh.triangles = _data.triangles;
}

// `matrix` and `rotation` must describe the same change of space. Normals take just the rotation,
// which keeps the translation out of them.
void TovuMeshBroker::Carry(const Mat4& matrix, Quat rotation) {
    for (Vec3& vertex : _data.vertices)
        vertex = TransformPoint(matrix, vertex);
    for (Vec3& normal : _data.normals)
        normal = Normalized(rotation * normal);
}

} // namespace Ruridid
