/*
 * Turns the borders between solid and clear pixels into polygons. Trace scans the image for places
 * where a border starts, BorderWalker follows each border round, and PathBuilder receives a code
 * for each half-step and keeps only the corner points. The paths stay in pixels until GetPath
 * scales and shifts them with the values that the last Trace stored, so Trace has to run first.
 */
#include "imaging/shapes/ContourTracer.h"

#include <limits>

namespace Ruridid {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

enum class Direction { Front, Right, Rear, Left };
/// What the border does at a step.
enum class Code { Inner, InnerOuter, Straight, Outer };

/// Gathers the corner points of one border from the codes of its steps.
class PathBuilder {
public:
    PathBuilder(unsigned gapLength, float product) : _gapLength(float(gapLength)), _product(product) {}

    void Encode(Code code, Vec2i point) {
        _point = point;
        switch (code) {
            case Code::Inner: EncodeInner(); break;
            case Code::InnerOuter: EncodeInnerOuter(); break;
            case Code::Straight: EncodeStraight(); break;
            case Code::Outer: EncodeOuter(); break;
        }
        // Set last, because the handlers above read _code as the previous step's code.
        _code = code;
    }

    std::vector<Vec2i> Finish(Vec2i point) {
        _point = point;
        // The start of a closing run between inner corners is no corner of its own.
        if (_code == Code::Straight && _lastLineCode == Code::Inner)
            Pop();
        Smooth();
        // A member is not moved by a plain return. The builder is spent after this, which is why
        // Walk takes a fresh one for each border.
        return std::move(_stack);
    }

private:
    void EncodeInner() {
        if (_code == Code::Straight && _lastLineCode == Code::Inner) {
            // The run's start is lifted off so that Smooth can judge the corner beneath it, and is
            // then put back.
            const std::optional<Vec2i> top = Pop();
            Smooth();
            if (top)
                _stack.push_back(*top);
            _lastDir = {};
            Push();
        } else if (_code == Code::Straight ? _lineLength >= _maxLineLength : _code != Code::Outer) {
            Push();
        }
        // Sets how long the next straight run may be before it counts as a real edge. With a gap
        // of 3 and a run of 5 steps just ended, the limit is 8.
        _maxLineLength = _lineLength + _gapLength;
        _lineLength = 0;
    }

    void EncodeInnerOuter() {
        if (_code != Code::InnerOuter)
            Push();
    }

    void EncodeStraight() {
        if (_code != Code::Straight) {
            _lastLineCode = _code;
            if (_code == Code::Outer) {
                // An outer corner may have stored this very point already.
                if (IsAtTop())
                    return;
                Smooth();
            }
            Push();
        }
        _lineLength += 1;
    }

    void EncodeOuter() {
        if (_code == Code::Inner || (_code == Code::Outer && IsAtTop()))
            return;
        if (_code == Code::Outer) {
            Smooth();
            // A zero direction gives a dot product of 0, so the next Smooth keeps its corner.
            _lastDir = {};
        } else if (_code == Code::Straight && (_lastLineCode != Code::Inner || _lineLength > _maxLineLength)) {
            _maxLineLength = kEndless;
            _lastDir = {};
        } else if (_code == Code::Straight) {
            // The run was within the limit, so it is taken for a jag of the pixels and its start
            // is dropped.
            Pop();
            Smooth();
        }
        Push();
        // Adding to infinity leaves it infinite, so the next inner corner sets an endless limit
        // too.
        _lineLength = kEndless;
    }

    void Smooth() {
        if (_stack.empty())
            return;
        const Vec2 direction = Normalized(Vec2(_point - _stack.back()));
        // The top point is dropped when the way on from it hardly turns. With a product of 0.99
        // and a last direction of (1, 0), going from (10, 0) to (20, 1) gives 0.995 and drops it;
        // going to (20, 2) gives 0.981 and keeps it.
        if (glm::dot(direction, _lastDir) > _product)
            Pop();
        _lastDir = direction;
    }

    bool IsAtTop() const { return !_stack.empty() && _stack.back() == _point; }
    void Push() { _stack.push_back(_point); }
    std::optional<Vec2i> Pop() {
        if (_stack.empty())
            return std::nullopt;
        const Vec2i top = _stack.back();
        _stack.pop_back();
        return top;
    }

    float _gapLength, _product;
    std::vector<Vec2i> _stack;
    Vec2i _point;
    Code _code = Code::InnerOuter, _lastLineCode = Code::Straight;
    Vec2 _lastDir;
    float _lineLength = 0, _maxLineLength = kEndless;
};

/// Walks along borders, and remembers the pixels that it has stepped on.
class BorderWalker {
public:
    BorderWalker(const RGBAImage& image, float threshold)
        : _image(image), _threshold(threshold), _found(image.Width(), image.Height()) {}

    bool IsFound(int x, int y) const { return _found(x, y); }
    bool IsSolid(Vec2i at) const {
        // Pixels beyond the image count as clear, so a shape that touches the edge still gets a
        // closed border, and Move never leaves the grid.
        return _image.Contains(at.x, at.y) && ContourTracer::IsSolid(_image(at.x, at.y), _threshold);
    }

    std::vector<Vec2i> Walk(Vec2i start, PathBuilder path) {
        _point = start;
        const Direction startDirection = _direction;
        // A pixel can be met facing four ways, so a longer walk has fallen into a loop that misses its start.
        size_t stepsLeft = 4 * _image.Cells().size();
        do {
            // StepBehind may move and turn the walker, and StepAhead then looks from the new
            // place. The border's open side stays on the left.
            StepBehind(path);
            StepAhead(path);
        } while ((_point != start || _direction != startDirection) && --stepsLeft > 0);
        // The walker is used again for the next border, which must start facing Front even if this
        // walk ran out of steps.
        _direction = startDirection;
        return path.Finish(_point);
    }

private:
    void StepBehind(PathBuilder& path) {
        if (Sees(-1, -1)) {
            path.Encode(Sees(-1, 0) ? Code::Inner : Code::InnerOuter, _point);
            Move(-1, -1, 2);
        } else if (Sees(-1, 0)) {
            path.Encode(Code::Straight, _point);
            Move(-1, 0, 3);
        } else {
            path.Encode(Code::Outer, _point);
        }
    }

    void StepAhead(PathBuilder& path) {
        if (Sees(-1, 1)) {
            path.Encode(Sees(0, 1) ? Code::Inner : Code::InnerOuter, _point);
            Move(-1, 1, 0);
        } else if (Sees(0, 1)) {
            path.Encode(Code::Straight, _point);
            Move(0, 1, 1);
        } else {
            path.Encode(Code::Outer, _point);
            Turn(2);
        }
    }

    Vec2i Ahead(int dx, int dy) const {
        // Offsets are given as if facing Front, where y is ahead and x is to the right, and are
        // turned by quarters: (0, 1) becomes (1, 0) when facing Right.
        const std::array<Vec2i, 4> turned{{{dx, dy}, {dy, -dx}, {-dx, -dy}, {-dy, dx}}};
        return _point + turned[size_t(_direction)];
    }
    bool Sees(int dx, int dy) const { return IsSolid(Ahead(dx, dy)); }
    void Turn(int quarters) { _direction = Direction((int(_direction) + quarters) % 4); }
    void Move(int dx, int dy, int quarters) {
        _point = Ahead(dx, dy);
        _found(_point.x, _point.y) = 1;
        Turn(quarters);
    }

    const RGBAImage& _image;
    float _threshold;
    PixelGrid<uint8_t> _found;
    Vec2i _point;
    Direction _direction = Direction::Front;
};

} // namespace

void ContourTracer::Trace(const RGBAImage& texture, Vec2 pivot, float pixelsPerUnit, unsigned gapLength, float product,
                          float threshold) {
    _pixelPaths.clear();
    _pointMultiplier = 1 / pixelsPerUnit;
    // Uses the size less one, because points are pixel indexes. With a width of 101, a pivot of
    // 0.5 and 100 pixels to a unit the offset is 0.5, which puts pixel 50 at 0.
    _pointOffset = pivot * Vec2(texture.Width() - 1, texture.Height() - 1) * _pointMultiplier;

    BorderWalker walker(texture, threshold);
    bool isInside = false;
    for (int x = 0; x < texture.Width(); ++x) {
        for (int y = 0; y < texture.Height(); ++y) {
            const bool isSolid = walker.IsSolid({x, y});
            // The pixel just past a hole also qualifies, so holes get paths too, unless a walk has
            // already stepped there.
            if (isSolid && !isInside && !walker.IsFound(x, y)) {
                // Fewer than three points enclose nothing; a lone pixel yields one.
                if (std::vector<Vec2i> path = walker.Walk({x, y}, {gapLength, product}); path.size() >= 3)
                    _pixelPaths.push_back(std::move(path));
            }
            isInside = isSolid;
        }
    }
}

std::vector<Vec2> ContourTracer::GetPath(int index) const {
    std::vector<Vec2> path;
    GetPath(index, path);
    return path;
}

int ContourTracer::GetPath(int index, std::vector<Vec2>& path) const {
    // Looked up before the clear, so a rejected index leaves the caller's vector untouched.
    const std::vector<Vec2i>& points = At(_pixelPaths, index, "the traced paths");
    path.clear();
    // Read backwards, which puts the solid side on the left of the path.
    for (auto point = points.rbegin(); point != points.rend(); ++point)
        path.push_back(Vec2(*point) * _pointMultiplier - _pointOffset);
    return int(path.size());
}

} // namespace Ruridid
