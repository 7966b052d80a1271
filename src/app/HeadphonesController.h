/*
 * Declares the start scene's controller and the function that registers it. Its timings, volumes
 * and scene objects are fields listed in the class description, and the services it calls are
 * injected.
 */
#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Component.h"

namespace Ruridid {

// Names are enough here, since the members only wrap these types; the source file includes what it
// calls.
class AnalyticsConfig;
class AudioConfig;
class AudioSource;
class BuildInfo;
class CloudSavesController;
class CloudSavesFacade;
class IBootstrapService;
class ICoreConfigService;
class ScenesSwitcher;
class Text;
class TovuAudio;

/// Runs the start scene: it greets the child while start-up finishes, then opens the game map.
class HeadphonesController : public Component {
public:
    Promise<> Run();
    void SetupBuildsInfo();
    void SetupBuildConfigInfo();
    /// Both fade, and are called by the scene's animation.
    void PlayMusic();
    void StopMusic();

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<BuildInfo> _buildInfo;
    Ref<Text> _buildText, _buildConfigText;
    // Run waits for these in this order, so the defaults add up to 5 besides the wait for
    // start-up.
    float _startTimeout = 1, _idleTimeout = 3, _finishTimeout = 1;
    float _startFadeDuration = 1, _finishFadeDuration = 1;
    Ref<AudioSource> _music;
    Ref<AudioConfig> _startSoundFx;
    // The fade-in climbs from the minimum to the maximum, and the fade-out returns to the minimum.
    float _volumeMax = 0, _volumeMin = -80;
    Inject<CloudSavesController> _cloudSavesController;
    Inject<ScenesSwitcher> _scenesSwitcher;
    Inject<TovuAudio> _tovuAudio;
    Inject<AnalyticsConfig> _analytics;
    Inject<IBootstrapService> _bootstrapService;
    Inject<ICoreConfigService> _configService;
    Inject<CloudSavesFacade> _cloudSavesFacade;

    // Reflection sees only what is listed here: the two methods that the animation calls, and the
    // private fields. A new field has to be added to the last list.
    BOOST_DESCRIBE_CLASS(HeadphonesController, (Component), (PlayMusic, StopMusic), (),
                         (_buildInfo, _buildText, _buildConfigText, _startTimeout, _idleTimeout, _finishTimeout,
                          _startFadeDuration, _finishFadeDuration, _music, _startSoundFx, _volumeMax, _volumeMin,
                          _cloudSavesController, _scenesSwitcher, _tovuAudio, _analytics, _bootstrapService,
                          _configService, _cloudSavesFacade))
};

void RegisterStartScene(Registry& registry);

} // namespace Ruridid
