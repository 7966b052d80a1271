#pragma once

#include "engine/base/Errors.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <vector>

namespace Ruridid {

/// The edge of a polyline on which some length falls.
struct LengthLookupResult {
    int min = 0, max = 0;
    /// The fraction along the edge: below 0 before the start, above 1 past the end, 0 on an edge without length.
    float u = 0;

    /// Bisects the vertices from `min` to `max` by their cumulative `lengths`.
    static LengthLookupResult Find(std::span<const float> lengths, float length, int min, int max) {
        while (max - min >= 2) {
            const int middle = (min + max) / 2;
            (length < At(lengths, middle, "polyline lengths") ? max : min) = middle;
        }
        const float from = At(lengths, min, "polyline lengths"), to = At(lengths, max, "polyline lengths");
        return {min, max, to > from ? (length - from) / (to - from) : 0};
    }

    bool operator==(const LengthLookupResult&) const = default;
};

template <class T>
using PolyDistanceFunc = std::function<float(const T&, const T&)>;
template <class T>
using PolyLerpFunc = std::function<T(const T&, const T&, float)>;

/// A fixed polyline that can be walked by arc length, open or closed.
template <class T>
class PolyLength {
public:
    PolyLength(std::vector<T> vertices, const PolyDistanceFunc<T>& distanceFunc, PolyLerpFunc<T> lerpFunc)
        : _vertices(std::move(vertices)), _lerpFunc(std::move(lerpFunc)), _count(int(_vertices.size())) {
        if (_count == 0)
            return;
        _vertices.push_back(T(_vertices.front()));
        _verticesLength.push_back(0);
        for (size_t i = 1; i < _vertices.size(); ++i)
            _verticesLength.push_back(_verticesLength.back() + distanceFunc(_vertices[i], _vertices[i - 1]));
    }

    /// The length up to vertex `i`; the vertex count gives the closed length.
    float GetLengthAt(int i) const { return At(_verticesLength, i, "polyline lengths"); }
    float Length() const { return _count == 0 ? 0 : GetLengthAt(LastIndex()); }

    /// A loop wraps lengths past its end, but not negative ones.
    T GetPoint(float len) const {
        if (_count == 0)
            return T{};
        if (loop && Length() > 0)
            len = std::fmod(len, Length());
        return LengthLookup(len, 0, LastIndex());
    }

    T LengthLookup(float len, int min, int max) const {
        const auto edge = LengthLookupResult::Find(_verticesLength, len, min, max);
        return _lerpFunc(_vertices[edge.min], _vertices[edge.max], edge.u);
    }

    bool loop = false;

private:
    int LastIndex() const { return loop ? _count : _count - 1; }

    std::vector<float> _verticesLength;
    std::vector<T> _vertices;
    PolyLerpFunc<T> _lerpFunc;
    int _count;
};

/// A polyline that grows at either end and is cut at its tail, such as a trail, and can be walked by arc length.
template <class T>
class PolyLengthList {
public:
    PolyLengthList(PolyDistanceFunc<T> distanceFunc, PolyLerpFunc<T> lerpFunc)
        : _lerpFunc(std::move(lerpFunc)), _distanceFunc(std::move(distanceFunc)) {}

    void Add(T vertex) {
        if (!_vertices.empty())
            _edgesLength.push_back(_distanceFunc(vertex, _vertices.back()));
        _verticesLength.push_back(_vertices.empty() ? 0 : Length() + _edgesLength.back());
        _vertices.push_back(std::move(vertex));
    }

    /// Ignores a vertex closer to the head than `eps`.
    void InsertFirst(T vertex) {
        if (_vertices.empty())
            return Add(std::move(vertex));
        const float distance = _distanceFunc(vertex, _vertices.front());
        if (distance < eps)
            return;
        _vertices.insert(_vertices.begin(), std::move(vertex));
        _edgesLength.insert(_edgesLength.begin(), distance);
        _verticesLength.push_back(0);
        RebuildLength();
    }

    void RemoveLast() {
        if (_vertices.empty())
            ThrowBadIndex(-1, 0, "polyline vertices");
        _vertices.pop_back();
        _verticesLength.pop_back();
        if (!_edgesLength.empty())
            _edgesLength.pop_back();
    }

    /// Cuts the tail after the edge on which `length` falls. The list must not be empty.
    void LimitLength(float length) {
        const int last = LengthIndexLookup(length, 0, LastIndex()).max;
        while (LastIndex() > last)
            RemoveLast();
    }

    void RebuildLength() {
        for (size_t i = 1; i < _vertices.size(); ++i)
            _verticesLength[i] = _verticesLength[i - 1] + _edgesLength[i - 1];
    }

    float GetLengthAt(int i) const { return At(_verticesLength, i, "polyline lengths"); }
    float Length() const { return _vertices.empty() ? 0 : _verticesLength.back(); }

    T GetPoint(int index) const { return At(_vertices, index, "polyline vertices"); }
    T GetPoint(float len) const { return _vertices.empty() ? T{} : LengthLookup(len, 0, LastIndex()); }
    LengthLookupResult GetLookupResult(float len) const {
        return _vertices.empty() ? LengthLookupResult{} : LengthIndexLookup(len, 0, LastIndex());
    }
    LengthLookupResult LengthIndexLookup(float len, int min, int max) const {
        return LengthLookupResult::Find(_verticesLength, len, min, max);
    }
    T LengthLookup(float len, int min, int max) const {
        const auto edge = LengthIndexLookup(len, min, max);
        return _lerpFunc(_vertices[edge.min], _vertices[edge.max], edge.u);
    }

    /// The lengths stay true only when all vertices are moved by the same offset.
    std::span<T> Vertices() { return _vertices; }
    std::span<const T> Vertices() const { return _vertices; }
    std::span<const float> VerticesLength() const { return _verticesLength; }
    std::span<const float> EdgesLength() const { return _edgesLength; }

    float eps = 0.01f;

private:
    int LastIndex() const { return int(_vertices.size()) - 1; }

    PolyLerpFunc<T> _lerpFunc;
    PolyDistanceFunc<T> _distanceFunc;
    std::vector<T> _vertices;
    std::vector<float> _verticesLength, _edgesLength;
};

} // namespace Ruridid
