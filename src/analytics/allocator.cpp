#include "analytics/allocator.h"

#include <malloc.h>

#include <mutex>

namespace analytics {

void TakeBackSmallPiecesAtOnce() {
    static std::once_flag done;
    // The fast bins are what gathers them. The per-thread caches in front of them stay.
    std::call_once(done, [] { mallopt(M_MXFAST, 0); });
}

}  // namespace analytics
