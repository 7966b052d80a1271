#pragma once

#include "engine/base/Math.h"

namespace Ruridid {

/// What a UI rectangle is to text: the box of a Text on its object, and the sign that on and below that object a local
/// unit is a design pixel.
class ITextArea {
public:
    virtual ~ITextArea() = default;

    virtual Rect LocalRect() const = 0;
};

} // namespace Ruridid
