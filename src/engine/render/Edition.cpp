#include "engine/render/Edition.h"

#include <atomic>

namespace Ruridid {

uint64_t Edition::Next() {
    // Files are built into objects on workers too.
    static std::atomic<uint64_t> last;
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

} // namespace Ruridid
