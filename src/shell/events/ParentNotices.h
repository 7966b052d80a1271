#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"

#include <string>

namespace Ruridid {

/// A line for the parent from below the scenes, such as what became of the child's progress, and how many seconds it
/// stays on show.
struct ParentNotice {
    std::string message;
    float seconds = 6;
};

/// Where such lines are told. The layer that knows what happened raises `told`; the shell shows each line over every
/// scene (`ParentNoticeToast`). A line told while nobody listens is lost.
class ParentNotices : public Tracked {
public:
    static ParentNotices& Current();

    Event<const ParentNotice&> told;
};

} // namespace Ruridid
