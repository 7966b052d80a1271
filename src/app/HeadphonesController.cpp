/*
 * Runs the start scene from greeting to game map. OnStart fills the version labels and launches
 * Run, a coroutine that plays the greeting, has the map prepared, waits for the bootstrap service
 * and then switches scenes. PlayMusic and StopMusic stand apart from that flow and only fade the
 * music.
 */
#include "app/HeadphonesController.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "core/bootstrap/Bootstrap.h"
#include "core/config/CoreConfig.h"
#include "data/analytics/AnalyticsConfig.h"
#include "data/cloud/CloudSavesFacade.h"
#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/text/Text.h"
#include "services/cloud/CloudSavesController.h"
#include "shell/audio/TovuAudio.h"
#include "shell/scenes/ScenesSwitcher.h"

namespace Ruridid {

void RegisterStartScene(Registry& registry) {
    registry.Add<HeadphonesController>();
}

void HeadphonesController::OnCreate() {
    Log::Info("Create HeadphonesController");
    _analytics->FirstLaunch();
}

void HeadphonesController::OnStart() {
    Log::Info("Start HeadphonesController");
    _cloudSavesController->SetLastRunTime();
    SetupBuildsInfo();
    SetupBuildConfigInfo();
    RunPromise(Object(), Bind(this, &HeadphonesController::Run));
}

Promise<> HeadphonesController::Run() {
    Log::Info("LoadGameMap HeadphonesController");
    _tovuAudio->Play(_startSoundFx);
    co_await Timeline::Delay(_startTimeout);
    // The greeting has begun and the title stands: the map is read and built while the child listens.
    _scenesSwitcher->PrepareGameMap();
    // The pause comes before the wait for start-up, so a start-up that is already finished adds no
    // time, and a slow one only what is left of it.
    co_await Timeline::Delay(_idleTimeout);

    Log::Info("_bootstrapService WaitInitialize");
    co_await _bootstrapService->WaitInitialize();
    Log::Info("_bootstrapService finish WaitInitialize");
    // Writes the labels again over what OnStart put there, now that start-up has finished.
    SetupBuildsInfo();
    SetupBuildConfigInfo();
    // The address comes from the configuration, so it is read only after the wait, and it is set
    // before the map opens.
    _cloudSavesFacade->UseConfiguredAddress(_configService->GetConfig().kvCloud.url);

    Log::Info("Delay");
    co_await Timeline::Delay(_finishTimeout);
    _analytics->HeadPhonesSceneComplete();
    Log::Info("LoadGameMap");
    _scenesSwitcher->LoadGameMap({"", "", true});
}

void HeadphonesController::SetupBuildsInfo() {
    if (_buildText && _buildInfo)
        _buildText->SetText(_buildInfo->GetFullVersionName());
}

void HeadphonesController::SetupBuildConfigInfo() {
    if (_buildConfigText && _buildInfo)
        _buildConfigText->SetText(_buildInfo->GetConfigurationName());
}

void HeadphonesController::PlayMusic() {
    // The tween starts from the current volume, so this has to be set first, and before Play.
    _music->volume = _volumeMin;
    Tween::Field(*_music, _music->volume, _volumeMax, _startFadeDuration);
    _music->Play();
}

void HeadphonesController::StopMusic() {
    // Fades from whatever the volume is now; the source itself is not stopped.
    Tween::Field(*_music, _music->volume, _volumeMin, _finishFadeDuration);
}

} // namespace Ruridid
