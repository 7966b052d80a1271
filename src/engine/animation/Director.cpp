/*
 * Plays one clip through a rig and a player that are built on first need. Play joins the app's
 * list of steps and Stop leaves it; in between, each Step advances the player and flushes the rig.
 */
#include "engine/animation/Director.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/StepList.h"
#include "engine/scene/App.h"

namespace Ruridid {

struct Director::Runtime {
    // Bind needs the rig, so `rig` must stay declared before `clip`.
    Runtime(SceneObject& object, const Clip& written) : rig(object, 1), clip(rig.Bind(written)) {}

    Rig rig;
    BoundClip clip;
    ClipPlayer player;
};

Director::Director() = default;
Director::~Director() = default;

Director::Runtime& Director::Running() {
    if (!_runtime) {
        Clip written = Clip::Read(clip);
        // `wrap` overrides the clip's own `loop`.
        written.loop = wrap == Wrap::Loop && written.seconds > 0;
        _runtime = std::make_unique<Runtime>(Object(), written);
    }
    return *_runtime;
}

void Director::OnStart() {
    if (playOnStart)
        Play();
}

void Director::Play() {
    Running();
    if (std::exchange(_playing, true))
        return;
    _entered = false;
    App::Current().Get<AnimationSteps>().steps.Join(
        *this, [](Component& director) { static_cast<Director&>(director).Step(); }, _stepPlace);
}

void Director::Stop() {
    if (!std::exchange(_playing, false))
        return;
    App::Current().Get<AnimationSteps>().steps.Leave(_stepPlace);
    stopped();
}

void Director::Step() {
    if (!_playing || !IsActiveAndEnabled())
        return;
    float seconds = unscaled ? Time::UnscaledDelta() : Time::Delta();
    // The first step enters the clip and passes no time, so its very start is shown and its cues
    // at 0 run.
    if (!std::exchange(_entered, true)) {
        _runtime->player.Enter(_runtime->clip, {.sudden = true});
        seconds = 0;
    }
    _runtime->player.Advance(seconds, 1, 0);
    _runtime->rig.Flush();
    // A cue may have stopped and restarted the director during Advance; `_entered` is then false,
    // and the new run must not end on the old one's progress.
    if (wrap == Wrap::Stop && _entered && _runtime->player.GetProgress() >= 1)
        Stop();
}

} // namespace Ruridid
