/*
 * Builds the message out of line, leaving At only the bounds test and a call.
 */
#include "engine/base/Errors.h"

#include "engine/base/Format.h"

namespace Ruridid {

void ThrowBadIndex(long long index, size_t size, std::string_view what) {
    throw ArgumentOutOfRangeError(Format("{0}: no item {1} in a list of {2}", what, index, size));
}

} // namespace Ruridid
