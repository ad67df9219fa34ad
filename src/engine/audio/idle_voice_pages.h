#pragma once

#include <AL/alc.h>

#include <cstddef>

namespace engine {

/// Gives back to the system the pages of a new context's voice store that hold nothing yet, and
/// says how many bytes that was.
///
/// OpenAL readies 256 voices for every context, however few sources it is asked for, and clears
/// them all at once: 7.5 MiB that stay resident though a scene plays a handful of sounds. A page
/// handed back reads as zeros again, just as it did, and is only taken anew when a voice that
/// lies on it first plays. Call it before any source of the context plays.
std::size_t ReleaseIdleVoicePages(ALCcontext* context);

}  // namespace engine
