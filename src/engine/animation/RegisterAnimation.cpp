/*
 * Adds the animation components Animator, Director and Idle to the registry it is given.
 */
#include "engine/animation/RegisterAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Director.h"
#include "engine/animation/Idle.h"

namespace Ruridid {

void RegisterAnimation(Registry& registry) {
    registry.Add<Animator, Director, Idle>();
}

} // namespace Ruridid
