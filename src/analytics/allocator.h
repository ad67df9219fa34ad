#pragma once

namespace analytics {

/// Has the C library's allocator take back each small piece of memory as it is freed, instead of
/// gathering them for later. The client's workers free every message that a caller's thread made,
/// fifty at a time; gathered, those pieces would all be sorted out at that thread's next large
/// allocation, which is the next event: a pause of 10 to 20 µs. This holds for the whole process.
void TakeBackSmallPiecesAtOnce();

}  // namespace analytics
