#include "engine/base/ParallelFor.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace engine {

namespace {
struct Work {
    const std::function<void(size_t)>* job;
    size_t count;
    std::atomic<size_t> next{0};

    void run() {
        for (size_t i = next++; i < count; i = next++)
            (*job)(i);
    }
};

int runWorker(void* data) {
    static_cast<Work*>(data)->run();
    return 0;
}
} // namespace

// The workers are SDL threads: SDL frees its per-thread state (the error text a failed decode leaves) when
// they end, which it does not do for threads it did not start.
void parallelFor(size_t count, const std::function<void(size_t)>& job, unsigned maxThreads) {
    if (count == 0) return;
    unsigned threads = maxThreads ? maxThreads : std::max(1u, std::thread::hardware_concurrency());
    threads = static_cast<unsigned>(std::min<size_t>(threads, count));
    Work work{&job, count};
    std::vector<SDL_Thread*> pool;
    pool.reserve(threads - 1);
    for (unsigned t = 1; t < threads; ++t)
        if (SDL_Thread* thread = SDL_CreateThread(runWorker, "worker", &work)) pool.push_back(thread);
    work.run();
    for (SDL_Thread* thread : pool)
        SDL_WaitThread(thread, nullptr);
}

} // namespace engine
