#pragma once

#include "core/config/CoreConfig.h"

namespace Ruridid {

class Registry;
class Text;

class IPromiseInvokerService {
public:
    virtual ~IPromiseInvokerService() = default;
    /// The object that start-up flows are bound to.
    virtual SceneObject& GetInvoker() const = 0;
};

class IBootstrapService {
public:
    virtual ~IBootstrapService() = default;
    /// Completes when start-up has finished; at once, when it already has.
    virtual Promise<> WaitInitialize() = 0;
};

/// Loads the core configuration, then releases those who wait for it in the order that they asked.
class BootstrapService : public Tracked, public IBootstrapService {
public:
    void Initialize();
    Promise<> WaitInitialize() override;

private:
    Promise<> RunInitializeAsync();

    Inject<ICoreConfigLoadService> _configLoadService;
    Inject<IPromiseInvokerService> _promiseInvokerService;
    Inject<BuildInfo> _buildInfo;
    std::vector<PromiseCompletionSource<>> _completions;
    bool _isComplete = false;

    BOOST_DESCRIBE_CLASS(BootstrapService, (), (), (), (_configLoadService, _promiseInvokerService, _buildInfo))
};

/// A configuration of a higher layer that an installer binds without knowing its class.
class SelfBindingConfig : public Config {
public:
    virtual void BindInto(Container& container) = 0;
};

/// Binds the start-up services and sets start-up going.
class BootstrapCoreInstaller : public Installer, public IPromiseInvokerService {
public:
    void InstallBindings(Container& container) override;
    SceneObject& GetInvoker() const override { return Object(); }

private:
    Ref<BuildInfo> _buildInfo;
    Ref<CoreConfig> _config;
    /// The sign-in facade.
    Ref<SelfBindingConfig> _authFacade;

    BOOST_DESCRIBE_CLASS(BootstrapCoreInstaller, (Installer), (), (), (_buildInfo, _config, _authFacade))
};

/// The scenario of a scene that only waits for start-up.
class BootStrapScenario : public Component {
    void OnStart() override;
    Promise<> RunScenario();

    Inject<IBootstrapService> _bootstrapService;

    BOOST_DESCRIBE_CLASS(BootStrapScenario, (Component), (), (), (_bootstrapService))
};

/// Keeps a label showing the build's configuration, version and store.
class BootStrapBuildInfo : public Component {
    void OnCreate() override;
    Promise<> RefreshCycle();
    void RefreshText();

    Ref<Text> _buildText;
    float _refreshDelay = 0.3f;
    Inject<BuildInfo> _buildInfo{Need::Optional};

    BOOST_DESCRIBE_CLASS(BootStrapBuildInfo, (Component), (), (), (_buildText, _refreshDelay, _buildInfo))
};

/// Adds the classes of start-up, the build information and the core configuration.
void RegisterBootstrap(Registry& registry);

} // namespace Ruridid
