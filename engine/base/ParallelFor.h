#pragma once
// Runs independent jobs on a few worker threads and waits for all of them (asset decoding at load time).
#include <cstddef>
#include <functional>

namespace engine {

// Calls job(i) for every i below `count`, spread over at most `maxThreads` threads (0: one per core);
// returns when every call has returned. Jobs must not touch engine state the calling thread uses.
void parallelFor(size_t count, const std::function<void(size_t)>& job, unsigned maxThreads = 0);

} // namespace engine
