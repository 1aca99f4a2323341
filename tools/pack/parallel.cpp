/*
 * Lets up to one thread per core draw indices from a shared atomic counter until it reaches the
 * count, so a slow item holds up just its own thread.
 */
#include "pack/parallel.h"

#include <atomic>
#include <future>
#include <thread>

namespace ringlight::pack {

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        try {
            for (std::size_t i = next++; i < count; i = next++) work(i);
        } catch (...) {
            // The other workers finish the item they are on and then find no index left.
            next = count;
            throw;
        }
    };
    // The library may report 0 when it cannot tell the number of cores.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::future<void>> workers;
    while (workers.size() < std::min(cores, count)) workers.push_back(std::async(std::launch::async, drain));
    // A rethrow here still waits for the rest, because the destructor of a future from std::async
    // blocks until its thread ends.
    for (auto& worker : workers) worker.get();
}

}  // namespace ringlight::pack
