#pragma once

#include "engine/scene/Component.h"
#include "kit/movers/LerpVelocityJoint.h"

namespace Ruridid {

/// The list of entries behind a LerpMoverService. A client has at most one entry: a new one silently replaces it, and
/// one whose object has been destroyed is silently dropped.
class LerpMoverServiceInternal {
public:
    /// Without a target, the joint gets a plain one that starts at the client's value.
    template <class T>
    LerpJoint<T> AddJoint(std::shared_ptr<ILerpClient<T>> client, std::shared_ptr<ILerpClient<T>> target,
                          const LerpConfig& config) {
        return LerpJoint<T>(Add<LerpEntry<T>>(client, std::move(target), config.Clone()));
    }
    template <class T>
    LerpBodyJoint<T> AddJoint(std::shared_ptr<ILerpBodyClient<T>> client, std::shared_ptr<ILerpClient<T>> target,
                              const VelocityJointConfig& config) {
        return LerpBodyJoint<T>(Add<LerpBodyEntry<T>>(client, std::move(target), config));
    }

    void Update(float dt) { Step(dt, false); }
    void FixedUpdate(float dt) { Step(dt, true); }
    size_t Count() const;

private:
    template <class Entry, class T>
    std::shared_ptr<Entry> Add(const auto& client, std::shared_ptr<ILerpClient<T>> target, const auto& config) {
        if (!target)
            target = std::make_shared<LerpClient<T>>(client->GetLerpPosition());
        auto entry = std::make_shared<Entry>(client, std::move(target), config);
        Append(entry);
        return entry;
    }

    void Append(std::shared_ptr<LerpEntry<>> entry);
    void Step(float dt, bool fixedUpdate);

    /// An entry that leaves is first set to null, since its handlers may add and drop others during a step.
    std::vector<std::shared_ptr<LerpEntry<>>> _entries;
};

/// Steps a scene's lerp joints every frame and its velocity joints at every physics step, and ends the finished ones.
class LerpMoverService : public Component {
public:
    /// The service on the object with this tag. A scene that has none is given one.
    static LerpMoverService& ByTag(const std::string& tag);

    /// Every joint works on its own copy of the configuration. Without a target, it has a plain one that starts at
    /// the client's value.
    template <class Client, class T = typename Client::Value>
    LerpJoint<T> AddJoint(std::shared_ptr<Client> client,
                          std::type_identity_t<std::shared_ptr<ILerpClient<T>>> target = {}) {
        return _service.AddJoint<T>(std::shared_ptr<ILerpClient<T>>(std::move(client)), std::move(target), config);
    }
    LerpJointVelocity AddJoint(std::shared_ptr<ILerpClientVelocity> client,
                               std::shared_ptr<ILerpClient<Vec3>> target = {});
    LerpJointAgularVelocity AddJoint(std::shared_ptr<ILerpClientAgularVelocity> client,
                                     std::shared_ptr<ILerpClient<Quat>> target);
    size_t JointCount() const { return _service.Count(); }

    LerpConfig config;
    VelocityJointConfig velocityJointConfig, angularVelocityJointConfig;
    bool unscaledTime = false;

private:
    void OnUpdate() override { _service.Update(Delta()); }
    void OnPhysicsStep() override { _service.FixedUpdate(Delta()); }
    float Delta() const;

    LerpMoverServiceInternal _service;

    BOOST_DESCRIBE_CLASS(LerpMoverService, (Component),
                         (config, velocityJointConfig, angularVelocityJointConfig, unscaledTime), (), ())
};

} // namespace Ruridid
