/*
 * Binds the start-up services, loads the core configuration and releases whoever waits for it. The
 * installer puts Initialize off until installation is done; Initialize then starts the load as a
 * run on the invoker's object. WaitInitialize queues callers until that load ends. The two
 * components are a scene that only waits for this and a label that refreshes itself.
 */
#include "core/bootstrap/Bootstrap.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "core/web/InternetReachability.h"
#include "engine/reflect/Registry.h"
#include "engine/text/Text.h"

namespace Ruridid {

void BootstrapService::Initialize() {
    RunPromise(_promiseInvokerService->GetInvoker(), Bind(this, &BootstrapService::RunInitializeAsync));
}

Promise<> BootstrapService::RunInitializeAsync() {
    co_await _configLoadService->LoadConfigAsync(_buildInfo->buildStore);
    // Set before the waits are released, so a flow that resumes and asks again returns at once
    // instead of joining a list that nobody will complete. If the load throws, neither step
    // happens and the waits stay pending.
    _isComplete = true;
    for (const PromiseCompletionSource<>& completion : std::exchange(_completions, {}))
        completion.SetResult();
}

Promise<> BootstrapService::WaitInitialize() {
    if (!_isComplete)
        co_await _completions.emplace_back().promise;
}

void BootstrapCoreInstaller::InstallBindings(Container& container) {
    container.BindInstance<IPromiseInvokerService>(*this);
    container.BindInstance(*_buildInfo);
    // The facade is optional, while the build information and configuration are dereferenced
    // unchecked and must be assigned.
    if (_authFacade)
        _authFacade->BindInto(container);
    container.BindInstance<ICoreConfigLoadService>(*_config);
    // The same object is bound under both interfaces, so what the loader fills in is what readers
    // of the configuration see.
    container.BindInstance<ICoreConfigService>(*_config);
    BootstrapService& service = container.Make<BootstrapService>();
    container.BindInstance<IBootstrapService>(service);
    container.WhenInstalled(Bind(&service, &BootstrapService::Initialize));
}

void BootStrapScenario::OnStart() {
    RunPromise(Object(), Bind(this, &BootStrapScenario::RunScenario));
}

Promise<> BootStrapScenario::RunScenario() {
    co_await _bootstrapService->WaitInitialize();
}

void BootStrapBuildInfo::OnCreate() {
    RunPromise(Object(), Bind(this, &BootStrapBuildInfo::RefreshCycle));
}

Promise<> BootStrapBuildInfo::RefreshCycle() {
    // The loop has no exit of its own and ends when the object's run is terminated. The text is
    // set before the first delay, so the label does not start out stale. The delay is in scaled
    // time and stands still at a time scale of 0.
    while (true) {
        RefreshText();
        co_await Timeline::Delay(_refreshDelay);
    }
}

void BootStrapBuildInfo::RefreshText() {
    if (_buildText && _buildInfo)
        _buildText->SetText(Format("{0} {1}.{2}.{3} {4} {5}", _buildInfo->GetConfigurationName(), _buildInfo->major,
                                   _buildInfo->minor, _buildInfo->internalBuildIndex, EnumName(_buildInfo->buildStore),
                                   ""));
}

void RegisterBootstrap(Registry& registry) {
    registry.Add<BuildInfo, AppVersionConfig, AppBundleIdConfig, AppUrlsConfig, CoreConfig, CoreConfigInstaller,
                 CheckInternetConfig, BootstrapCoreInstaller, BootStrapScenario, BootStrapBuildInfo>();
}

} // namespace Ruridid
