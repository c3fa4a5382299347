#include "balance/in_parallel.h"

#include <atomic>
#include <cstdio>
#include <stdexcept>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Balance {
namespace {

/// Zeroed, and the same memory in every child.
class SharedMemory {
public:
    explicit SharedMemory(std::size_t size)
        : size(size), start(mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {
        if (start == MAP_FAILED) throw std::runtime_error("cannot map shared memory");
    }
    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;
    ~SharedMemory() { munmap(start, size); }

    std::byte* Bytes() const { return static_cast<std::byte*>(start); }

private:
    std::size_t size;
    void* start;
};

[[noreturn]] void WorkAndExit(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        _exit(1);
    }
    _exit(0);
}

}  // namespace

std::vector<std::byte> RunJobs(int count, int processes, std::size_t resultSize,
                               const std::function<void(int, std::byte*)>& job) {
    const SharedMemory counter(sizeof(std::atomic_int));
    const SharedMemory results(count * resultSize);
    std::atomic_int& next = *new (counter.Bytes()) std::atomic_int(0);

    std::fflush(nullptr);
    for (int child = 0; child < processes; ++child) {
        const pid_t id = fork();
        if (id < 0) throw std::runtime_error("cannot start a process");
        if (id > 0) continue;
        WorkAndExit([&] {
            for (int index = next++; index < count; index = next++)
                job(index, results.Bytes() + index * resultSize);
        });
    }

    bool allSucceeded = true;
    for (int status = 0; wait(&status) > 0;) allSucceeded = allSucceeded && status == 0;
    if (!allSucceeded) throw std::runtime_error("a game could not be played");
    return {results.Bytes(), results.Bytes() + count * resultSize};
}

}  // namespace Balance
