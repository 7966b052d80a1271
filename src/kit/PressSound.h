#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/input/Pointer.h"

namespace Ruridid {

/// Answers a finger at once, before any drag has begun, with the AudioSource on its object.
class PressSound : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(const PointerEvent&) override { Object().Get<AudioSource>().Play(); }

private:
    void Validate() override { Object().Get<AudioSource>(); }

    BOOST_DESCRIBE_CLASS(PressSound, (Component), (), (), ())
};

} // namespace Ruridid
