#pragma once

#include "minigames/choice/transportation/BarrelView.h"
#include "minigames/framework/MinigameEvents.h"

namespace Ruridid::Minigames::Transportation {

/// What comes out of a tilted barrel.
class WateringFx : public Component {
public:
    void Setup(Vec3 position, Vec3 localScale);
    Promise<> PlayAsync();

private:
    Ref<Particles> _wateringFx;
    Ref<SceneObject> _transform;
    float _wateringDelay = 1;
    Ref<AudioConfig> _wateringAudio;
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(WateringFx, (Component), (), (),
                         (_wateringFx, _transform, _wateringDelay, _wateringAudio, _tovuAudio))
};

/// Has an alien carry a barrel to the tree, pour it and put it back.
class TreeWateringAnimation : public Component {
public:
    /// Announces the success or the mistake once the barrel is tilted, and leaves it so.
    Promise<> AnimateWatering(Ref<BarrelView> barrelView, bool isCorrect);
    Promise<> AnimateBackWithBarrel(Ref<BarrelView> barrelView);
    Promise<> AnimateBackAlien(Ref<BarrelView> barrelView);

private:
    Ref<WateringFx> _wateringFx, _wateringEmptyFx;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};

    BOOST_DESCRIBE_CLASS(TreeWateringAnimation, (Component), (), (), (_wateringFx, _wateringEmptyFx, _eventBus))
};

} // namespace Ruridid::Minigames::Transportation
