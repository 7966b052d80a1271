#pragma once

#include "core/util/SceneField.h"
#include "shell/scenes/LoaderDelegate.h"

namespace Ruridid {

class ScenesLoadingUI;

/// Runs every change of scene, one at a time: time stops, the loading screen covers the old scene, the new one loads
/// by way of the empty scene, and its runner is started. It also runs a first scene that is not the start scene.
class ScenesLoader : public Component {
public:
    /// Starts a switch, cancelling the one under way. Throws when no delegate takes these arguments.
    template <class TArgs>
    void LoadScene(const std::string& scenePath, TArgs args) {
        const Ref delegate = _argsDelegateChooser->ChooseArgsDelegates<TArgs>();
        delegate->SetArgs(std::move(args));
        StartSwitch(scenePath, delegate);
    }
    void LoadScene(const std::string& scenePath);

    /// True while a switch, or the load of a scene started on its own, holds time still.
    bool IsSwitching() const { return _switching; }
    /// Raised once a switch, just before the target scene loads.
    Event<>& StartLoading() const;

    /// Raised, after the failure is logged, with the scene that could not be entered. The loading screen is still up.
    Event<std::string> switchFailed;

private:
    void OnCreate() override;
    void OnFirstScene();
    void StartSwitch(const std::string& scenePath, Ref<IScenesLoaderDelegate> loaderDelegate);
    Promise<> LoadSceneAsync(std::string scenePath, Ref<IScenesLoaderDelegate> loaderDelegate);
    Promise<> RunAsStartScene(std::string scenePath);
    void Fail(const std::string& scenePath);

    Ref<ScenesLoadingUI> _defaultLoadingUI;
    Ref<ScenesLoaderVoidDelegate> _testRunDelegate;
    Ref<ScenesLoaderDelegateChooser> _argsDelegateChooser;
    SceneField _startScene, _emptyScene;
    bool _switching = false;

    BOOST_DESCRIBE_CLASS(ScenesLoader, (Component), (), (),
                         (_defaultLoadingUI, _testRunDelegate, _argsDelegateChooser, _startScene, _emptyScene))
};

} // namespace Ruridid
