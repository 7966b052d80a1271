#pragma once

#include "kit/movers/LerpEntry.h"

namespace Ruridid {

struct VelocityJointConfig {
    float velocityScale = 2;
    float velocityLimit = 20;
    /// The most speed that a body keeps when its joint is terminated.
    float terminateVelocityLimit = 5;
    float k = 10;
    float eps = 0.001f;

    VelocityJointConfig Clone() const { return *this; }
};
BOOST_DESCRIBE_STRUCT(VelocityJointConfig, (), (velocityScale, velocityLimit, terminateVelocityLimit, k, eps))

/// Gives a body, at each physics step, the velocity that carries it towards a position (T is Vec3) or rotation (Quat).
template <class T>
class LerpBodyEntry : public LerpEntry<> {
public:
    LerpBodyEntry(std::shared_ptr<ILerpBodyClient<T>> client, std::shared_ptr<ILerpClient<T>> target,
                  const VelocityJointConfig& config)
        : LerpEntry<>(*client), config(config), _client(std::move(client)), _target(std::move(target)) {
        fixedUpdate = true;
    }

    ILerpBodyClient<T>& GetClient() const { return *_client; }
    ILerpClient<T>& GetTarget() const { return *_target; }
    void Update(float dt) override;
    bool IsAlive() const override { return _client->IsAlive() && _target->IsAlive(); }

    VelocityJointConfig config;

private:
    std::shared_ptr<ILerpBodyClient<T>> _client;
    std::shared_ptr<ILerpClient<T>> _target;
};

/// A caller's handle to a LerpBodyEntry.
template <class T>
class LerpBodyJoint : public LerpJointBase<T> {
public:
    explicit LerpBodyJoint(std::shared_ptr<LerpBodyEntry<T>> entry) : _entry(std::move(entry)) {}

    VelocityJointConfig& GetConfig() const { return _entry->config; }
    ILerpClient<T>& GetTarget() const override { return _entry->GetTarget(); }
    void Remove() override;
    /// Also slows the body at once: to a stop with ResetInertia, otherwise to the configured limit.
    void Terminate(TerminateFlags flags) override;
    void LimitVelocity(float velocityLimit);

private:
    LerpEntry<>& State() const override { return *_entry; }

    std::shared_ptr<LerpBodyEntry<T>> _entry;
};

using LerpEntryVelocity = LerpBodyEntry<Vec3>;
using LerpEntryAngularVelocity = LerpBodyEntry<Quat>;
using LerpJointVelocity = LerpBodyJoint<Vec3>;
using LerpJointAgularVelocity = LerpBodyJoint<Quat>;

} // namespace Ruridid
