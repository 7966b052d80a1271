/*
 * Enters the shell's classes in the registry, grouped into scenes, dialogs and assets.
 * RegisterShell is the way in: it passes one registry to the core layer first, then to the local
 * groups, and finally to the audio and scene utility functions. Plain classes go in through Add,
 * while template instantiations are given an explicit name through AddAs.
 */
#include "shell/Shell.h"

#include "core/Core.h"
#include "core/animation/BoolAnimator.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "shell/DeepLinksListener.h"
#include "shell/GameMapNavigationBuilder.h"
#include "shell/InteractionLock.h"
#include "shell/ShellInstallers.h"
#include "shell/assets/Addressable.h"
#include "shell/assets/AssetBundleConfig.h"
#include "shell/assets/Factories.h"
#include "shell/audio/AddressableAudioPlaylist.h"
#include "shell/audio/ButtonAudio.h"
#include "shell/audio/ShellAudio.h"
#include "shell/audio/TovuAudio.h"
#include "shell/dialogs/DialogsBlackout.h"
#include "shell/dialogs/OkCancelAudioDialog.h"
#include "shell/dialogs/ParentNoticeToast.h"
#include "shell/dialogs/Toast.h"
#include "shell/events/EventBus.h"
#include "shell/scenes/LoadingLayout.h"
#include "shell/scenes/ScenesLoader.h"
#include "shell/scenes/ScenesLoadingUI.h"
#include "shell/scenes/ScenesSwitcher.h"
#include "shell/ui/SceneUtilities.h"

namespace Ruridid {
namespace {

void RegisterScenes(Registry& registry) {
    registry.Add<ScenesLoader, ScenesLoadingUI, UIScenesLoadingProgress, ScenesSwitcher, ScenesLoaderDelegateChooser,
                 MinigameLoaderTestDelegate, SceneTestEnvironmentChooser, GameMapNavigationBuilder>();
    registry.Add<UIChildRotateFitter, UIChildsHeightFiller, UIFillAmount>();
    registry.AddAs<CanvasEnableGroup>("CanvasEnableGroup");
    registry.AddAs<UIFillAmountEnableGroup>("UIFillAmountEnableGroup");
    // Each kind of scene has a delegate typed by the arguments it is started with, such as
    // RunStoryArgs for a story. The instantiations come from one template, so the string is what
    // gives each a distinct name; a scene with a new argument type needs a line of its own here.
    registry.AddAs<LoaderDelegate<RunGameMapArgs>>("GameMapLoaderDelegate");
    // The minigame delegate is the one that replaces the template's defaults, naming a scenario
    // runner for its arguments as well.
    registry.AddAs<LoaderDelegate<RunMinigameArgs, IScenarioRunner<RunMinigameArgs>, false>>("MinigameLoaderDelegate");
    registry.AddAs<LoaderDelegate<RunStoryArgs>>("StoryLoaderDelegate");
    registry.AddAs<LoaderDelegate<StickerBookRunArgs>>("StickersLoaderDelegate");
    registry.AddAs<LoaderDelegate<WardrobeRunArgs>>("WardrobeLoaderDelegate");
    registry.AddAs<LoaderDelegate<RunAudioTrackArgs>>("AudioBookLoaderDelegate");
}

void RegisterDialogs(Registry& registry) {
    registry.Add<DialogsBlackout, AutoBlackoutChildDialogs, TextMessage, AudioTextMessage, OkCancelDialog,
                 OkCancelStaticDialog, OkCancelAudioDialog, ToastMessageBehaviour, ParentNoticeToast>();
    registry.AddAs<MessageDialog<>>("MessageDialog");
    // DialogInstaller is a template, so each dialog class to be bound through it needs its own
    // registered instantiation. This one looks for an OkCancelAudioDialog on the installer's own
    // object.
    registry.AddAs<DialogInstaller<OkCancelAudioDialog>>("AudioDialogInstaller");
}

void RegisterAssets(Registry& registry) {
    registry.Add<AddressableFolderConfig, AssetsPlatform, AssetsPlatformPath, AssetsPath, StreamingBundlesConfig,
                 AssetBundleConfig>();
    // The empty brackets take the template's default arguments, and the name given leaves them
    // out.
    registry.AddAs<AssetBundlePrefabFactory<>>("AssetBundlePrefabFactory");
    registry.AddAs<AddressablePrefabFactory<>>("AddressablePrefabFactory");
}

} // namespace

// A caller needs no separate RegisterCore call, since the layer below is added here.
void RegisterShell(Registry& registry) {
    RegisterCore(registry);
    RegisterScenes(registry);
    RegisterDialogs(registry);
    RegisterAssets(registry);
    // These installers are ordinary classes and can share one Add call, unlike the dialog
    // installer, which is registered by name with the dialogs.
    registry.Add<EventBusComponent, InteractionLockBehaviour, EventBusInstaller, InteractionLockInstaller,
                 ScenesSwitcherInstaller, NavigationBuilderInstaller, AudiosConfigInstaller, AudioPlaylistInstaller,
                 DeepLinksListener>();
    RegisterShellAudio(registry);
    RegisterSceneUtilities(registry);
}

} // namespace Ruridid
