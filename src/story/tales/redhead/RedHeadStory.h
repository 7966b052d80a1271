#pragma once

#include "story/engine/objects/StoryObjects.h"

// Red Riding Hood: what more than one chapter of the tale uses.

namespace Ruridid {
class Registry;

/// The tale of Red Riding Hood, chapter by chapter.
void RegisterRedHeadStory(Registry& registry);
} // namespace Ruridid

namespace Ruridid::Story::RedHeadStory {

/// The animator of the house's door: a knock that ends back in the closed look, and the opening.
class RedHeadStoryDoorAnimator : public StoryObjectAnimator {
public:
    /// Until the door is closed and still again.
    Promise<> Knock();
    /// Until the door stands open.
    Promise<> SetOpenedStateAsync();

private:
    void Validate() override;

    std::string _openTrigger = "Open";
    std::string _knockTrigger = "Knock";
    std::string _openedState = "DoorOpenIdle";
    std::string _idleState = "DoorClosedIdle2";

    BOOST_DESCRIBE_CLASS(RedHeadStoryDoorAnimator, (StoryObjectAnimator), (), (),
                         (_openTrigger, _knockTrigger, _openedState, _idleState))
};

/// The door of the house: it glows and is tapped, is knocked on twice, and opens.
class RedHeadStoryDoor : public StoryClickableHighlightingObject {
public:
    /// The knocks and the door's shaking together; until both are over.
    Promise<> Knock();
    Promise<> PlayKnockSound();
    Promise<> SetOpenedStateAsync();

private:
    Ref<StorySoundTrigger> _knockSound;
    Ref<StorySoundTrigger> _openingSound;
    Ref<RedHeadStoryDoorAnimator> _animator;

    BOOST_DESCRIBE_CLASS(RedHeadStoryDoor, (StoryClickableHighlightingObject), (), (),
                         (_knockSound, _openingSound, _animator))
};

} // namespace Ruridid::Story::RedHeadStory
