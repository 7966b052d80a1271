#pragma once

#include "engine/scene/SceneObject.h"

namespace Ruridid {

class Body3D;

/// What lerp clients of all kinds share.
class LerpClientBase {
public:
    virtual ~LerpClientBase() = default;
    /// False once the thing that the client stands for has been destroyed.
    virtual bool IsAlive() const { return true; }
};

/// A value that a lerp entry can read and write.
template <class T>
class ILerpClient : public LerpClientBase {
public:
    using Value = T;

    virtual T GetLerpPosition() const = 0;
    virtual void SetLerpPosition(T value) = 0;
};

/// A plain value: the usual target of an entry.
template <class T>
class LerpClient : public ILerpClient<T> {
public:
    explicit LerpClient(T value = {}) : _value(value) {}

    T GetLerpPosition() const override { return _value; }
    void SetLerpPosition(T value) override { _value = value; }

private:
    T _value;
};

using LerpClientFloat = LerpClient<float>;

/// A client that lasts as long as the part of the scene that it adapts.
template <class Interface, class Part>
class LerpSceneClient : public Interface {
public:
    explicit LerpSceneClient(Ref<Part> part) : _part(part) {}
    bool IsAlive() const override { return bool(_part); }

protected:
    Ref<Part> _part;
};

/// An object's world position.
struct LerpClientTransform : LerpSceneClient<ILerpClient<Vec3>, SceneObject> {
    using LerpSceneClient::LerpSceneClient;
    Vec3 GetLerpPosition() const override { return _part->Position(); }
    void SetLerpPosition(Vec3 value) override { _part->SetPosition(value); }
};

/// An object's local position.
struct LerpClientLocalTransform : LerpSceneClient<ILerpClient<Vec3>, SceneObject> {
    using LerpSceneClient::LerpSceneClient;
    Vec3 GetLerpPosition() const override { return _part->LocalPosition(); }
    void SetLerpPosition(Vec3 value) override { _part->SetLocalPosition(value); }
};

/// An object's local scale.
struct LerpClientScaleTransform : LerpSceneClient<ILerpClient<Vec3>, SceneObject> {
    using LerpSceneClient::LerpSceneClient;
    Vec3 GetLerpPosition() const override { return _part->LocalScale(); }
    void SetLerpPosition(Vec3 value) override { _part->SetLocalScale(value); }
};

/// The anchored position of an object's UiRect; z reads as 0.
struct LerpClientRectTransform : LerpSceneClient<ILerpClient<Vec3>, SceneObject> {
    using LerpSceneClient::LerpSceneClient;
    Vec3 GetLerpPosition() const override;
    void SetLerpPosition(Vec3 value) override;
};

/// An object's world rotation.
struct LerpClientTransformRotation : LerpSceneClient<ILerpClient<Quat>, SceneObject> {
    using LerpSceneClient::LerpSceneClient;
    Quat GetLerpPosition() const override { return _part->Rotation(); }
    void SetLerpPosition(Quat value) override { _part->SetRotation(value); }
};

/// An object's world rotation as Euler angles, each of which reads from 0 up to 360 degrees.
struct LerpClientEuler : LerpSceneClient<ILerpClient<Vec3>, SceneObject> {
    using LerpSceneClient::LerpSceneClient;
    Vec3 GetLerpPosition() const override;
    void SetLerpPosition(Vec3 value) override { _part->SetRotation(FromEuler(value)); }
};

/// Euler angles that read back as they were written, so that a turn can pass 0 or 360 degrees.
class LerpClientEulerProxy : public LerpClientEuler {
public:
    explicit LerpClientEulerProxy(Ref<SceneObject> object) : LerpClientEuler(object) { Sync(); }

    /// Reads the angles from the object again.
    void Sync() { _value = LerpClientEuler::GetLerpPosition(); }
    Vec3 GetLerpPosition() const override { return _value; }
    void SetLerpPosition(Vec3 value) override { LerpClientEuler::SetLerpPosition(_value = value); }

private:
    Vec3 _value;
};

/// A 3D body's position.
struct LerpClientRigidbody : LerpSceneClient<ILerpClient<Vec3>, Body3D> {
    using LerpSceneClient::LerpSceneClient;
    Vec3 GetLerpPosition() const override;
    void SetLerpPosition(Vec3 value) override;
};

/// A 3D body's rotation. Writing it also stops the body's spin.
struct LerpClientRotationRigidbody : LerpSceneClient<ILerpClient<Quat>, Body3D> {
    using LerpSceneClient::LerpSceneClient;
    Quat GetLerpPosition() const override;
    void SetLerpPosition(Quat value) override;
};

/// A body that a velocity joint steers towards a position (T is Vec3) or a rotation (Quat).
template <class T>
class ILerpBodyClient : public LerpClientBase {
public:
    virtual T GetLerpPosition() const = 0;
    virtual Vec3 GetLerpVelocity() const = 0;
    virtual void SetLerpVelocity(Vec3 velocity) = 0;
    virtual void OnTerminateJoint() {}
    virtual void OnRemoveJoint() {}
};

using ILerpClientVelocity = ILerpBodyClient<Vec3>;
using ILerpClientAgularVelocity = ILerpBodyClient<Quat>;

struct LerpClientVelocityRigidbody : LerpSceneClient<ILerpClientVelocity, Body3D> {
    using LerpSceneClient::LerpSceneClient;
    Vec3 GetLerpPosition() const override;
    Vec3 GetLerpVelocity() const override;
    void SetLerpVelocity(Vec3 velocity) override;
};

struct LerpClientAgularVelocityRigidbody : LerpSceneClient<ILerpClientAgularVelocity, Body3D> {
    using LerpSceneClient::LerpSceneClient;
    Quat GetLerpPosition() const override;
    Vec3 GetLerpVelocity() const override;
    void SetLerpVelocity(Vec3 velocity) override;
};

} // namespace Ruridid
