#pragma once

#include "engine/base/Event.h"
#include "kit/movers/LerpClients.h"
#include "kit/movers/LerpFunction.h"

namespace Ruridid {

/// Each step covers `k` times its seconds of the way that is left; closer than `eps` counts as arrived.
struct LerpConfig {
    float k = 10;
    float eps = 0.001f;

    std::shared_ptr<LerpConfig> Clone() const { return std::make_shared<LerpConfig>(*this); }
    void Apply(const LerpConfig& value) { *this = value; }
};
BOOST_DESCRIBE_STRUCT(LerpConfig, (), (k, eps))

template <class T = void>
class LerpEntry;

/// The state that the mover service needs of an entry of any kind.
template <>
class LerpEntry<> {
public:
    explicit LerpEntry(const LerpClientBase& client) : clientInstance(&client) {}
    LerpEntry(const LerpEntry&) = delete;
    virtual ~LerpEntry() = default;

    virtual void Update(float dt) = 0;
    /// False once the client or the target has lost its object.
    virtual bool IsAlive() const = 0;

    void ReportEqual() { onEqual(); }
    void ReportFinish() {
        onFinish();
        isFinish = true;
    }

    bool enabled = true;
    Event<> onFinish;
    /// Raised on each arrival at the target, before the client is written.
    Event<> onEqual;
    const LerpClientBase* const clientInstance;
    /// Stepped with the physics instead of the frames.
    bool fixedUpdate = false;
    bool isEqual = false, isRemoved = false, isTerminated = false, isFinish = false;
};

/// Makes one value glide after another. Its owner steps it, or else a LerpMoverService does.
template <class T>
class LerpEntry : public LerpEntry<> {
public:
    using Client = std::shared_ptr<ILerpClient<T>>;

    /// Shares `config`: later changes to it take effect.
    LerpEntry(Client client, Client target, std::shared_ptr<LerpConfig> config)
        : LerpEntry<>(*client), config(std::move(config)), _client(std::move(client)), _target(std::move(target)) {}
    /// With a plain target that starts at the client's value.
    LerpEntry(const Client& client, std::shared_ptr<LerpConfig> config)
        : LerpEntry(client, std::make_shared<LerpClient<T>>(client->GetLerpPosition()), std::move(config)) {}

    ILerpClient<T>& GetClient() const { return *_client; }
    ILerpClient<T>& GetTarget() const { return *_target; }

    void Update(float dt) override {
        if (!enabled)
            return;
        const T goal = _target->GetLerpPosition();
        const T next = _lerpFunction.Lerp(_client->GetLerpPosition(), goal, Clamp01(config->k * dt));
        const bool arrived = _lerpFunction.IsEqual(next, goal, config->eps);
        if (arrived && !isEqual)
            ReportEqual();
        isEqual = arrived;
        if (_client->IsAlive())
            _client->SetLerpPosition(arrived ? goal : next);
    }

    /// Jumps to the target.
    void Apply() { _client->SetLerpPosition(_target->GetLerpPosition()); }
    bool IsAlive() const override { return _client->IsAlive() && _target->IsAlive(); }

    std::shared_ptr<LerpConfig> config;

private:
    Client _client, _target;
    const ILerpFunction<T>& _lerpFunction = LerpFunctionFactory::GetLerpFunction<T>();
};

enum class TerminateFlags { None = 0, ResetInertia = 1 };

/// A caller's handle to an entry of the mover service.
template <class T>
class LerpJointBase {
public:
    virtual ~LerpJointBase() = default;

    bool IsEnabled() const { return State().enabled; }
    void SetEnabled(bool enabled) { State().enabled = enabled; }
    Event<>& OnEqual() { return State().onEqual; }
    Event<>& OnFinish() { return State().onFinish; }
    bool IsFinish() const { return State().isFinish; }
    bool IsRemoved() const { return State().isRemoved; }

    virtual ILerpClient<T>& GetTarget() const = 0;
    void SetTargetPosition(T targetPosition) { GetTarget().SetLerpPosition(targetPosition); }
    /// Ends the joint when it has reached its target.
    virtual void Remove() { State().isRemoved = true; }
    /// Ends the joint at its next step, where it is.
    virtual void Terminate(TerminateFlags) { State().isTerminated = true; }

protected:
    virtual LerpEntry<>& State() const = 0;
};

template <class T>
class LerpJoint : public LerpJointBase<T> {
public:
    explicit LerpJoint(std::shared_ptr<LerpEntry<T>> entry) : _entry(std::move(entry)) {}

    LerpConfig& GetConfig() const { return *_entry->config; }
    ILerpClient<T>& GetClient() const { return _entry->GetClient(); }
    ILerpClient<T>& GetTarget() const override { return _entry->GetTarget(); }
    void Apply() { _entry->Apply(); }

private:
    LerpEntry<>& State() const override { return *_entry; }

    std::shared_ptr<LerpEntry<T>> _entry;
};

} // namespace Ruridid
