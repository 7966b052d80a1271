#pragma once

#include "engine/render/Sprite.h"

namespace Ruridid {

/// The base of the components that slide the picture inside the Sprite on their object, whose material should be
/// `{shader: scroll, repeat: true}`. Offsets are in the units of the picture's own size, whatever the object's scale.
class SpriteUVShift : public Component {
protected:
    void OnCreate() override { _sprite = &Object().Get<Sprite>(); }
    /// Hands the offset to the material, and gives it back less whole pictures, with its sign.
    Vec2 Shift(Vec2 worldOffset);

private:
    std::string _offsetProperty = "_UVOffset";
    Ref<Sprite> _sprite;

    BOOST_DESCRIBE_CLASS(SpriteUVShift, (Component), (), (), (_offsetProperty))
};

/// A picture that slides only when its owner changes the offset and calls UpdateScroll.
class SpriteUVOffset : public SpriteUVShift {
public:
    Vec2 WorldOffset() const { return _worldOffset; }
    void SetWorldOffset(Vec2 offset) { _worldOffset = offset; }
    void UpdateScroll() { _worldOffset = Shift(_worldOffset); }

private:
    Vec2 _worldOffset;

    BOOST_DESCRIBE_CLASS(SpriteUVOffset, (SpriteUVShift), (UpdateScroll), (), (_worldOffset))
};

/// A picture that slides by itself, in any direction.
class SpriteUVScroll : public SpriteUVShift {
public:
    Vec2 WorldVelocity() const { return _worldVelocity; }
    void SetWorldVelocity(Vec2 velocity) { _worldVelocity = velocity; }
    Vec2 WorldOffset() const { return _worldOffset; }
    void SetWorldOffset(Vec2 offset) { _worldOffset = offset; }
    /// Each call adds a frame's worth of the velocity.
    void UpdateScroll();

private:
    void OnUpdate() override { UpdateScroll(); }

    Vec2 _worldVelocity{1, 0};
    Vec2 _worldOffset;

    BOOST_DESCRIBE_CLASS(SpriteUVScroll, (SpriteUVShift), (), (), (_worldVelocity, _worldOffset))
};

/// A picture that slides sideways by itself.
class SpriteUVScrollX : public SpriteUVShift {
public:
    float WorldVelocity() const { return _worldVelocity; }
    void SetWorldVelocity(float velocity) { _worldVelocity = velocity; }
    float WorldOffset() const { return _worldOffset; }
    void SetWorldOffset(float offset) { _worldOffset = offset; }
    /// Each call adds a frame's worth of the velocity: an owner that sets the offset keeps the velocity at zero.
    void UpdateScroll();

private:
    void OnUpdate() override { UpdateScroll(); }

    float _worldVelocity = 1;
    float _worldOffset = 0;

    BOOST_DESCRIBE_CLASS(SpriteUVScrollX, (SpriteUVShift), (), (), (_worldVelocity, _worldOffset))
};

} // namespace Ruridid
