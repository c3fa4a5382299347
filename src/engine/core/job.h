#pragma once

#include <chrono>
#include <future>
#include <utility>

namespace Engine {

/// Whether the program may start threads of its own. A page in a browser is built without them unless it is
/// built for shared memory, which needs headers that not every static host serves. (The standard's own macro
/// says nothing here: the browser's standard library defines it either way.)
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kHasThreads = true;
#endif

/// Work whose result is wanted later. Where the program has threads it starts on one of its own at once;
/// where it has none, it runs on the caller's thread when its result is first asked for or it is polled.
/// The caller so has one way of working for both.
///
/// The work must be safe to run beside the caller, and what it uses must outlive the job. A job that ends
/// waits for its thread; without threads, work that was never asked for never runs. What the work throws,
/// `Get` throws. `threaded` is for tests, which see both kinds on any platform.
template <class T, bool threaded = kHasThreads>
class BasicJob {
public:
    template <class Work>
    explicit BasicJob(Work work)
        : result(std::async(threaded ? std::launch::async : std::launch::deferred, std::move(work))) {}

    /// Whether `Get` would return at once. Without threads the work is done first, so it always is.
    bool Poll() {
        if constexpr (threaded) {
            return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        } else {
            result.wait();
            return true;
        }
    }

    /// Waits for the work, or does it, and hands over its result. Once only.
    T Get() { return result.get(); }

private:
    std::future<T> result;
};

template <class T>
using Job = BasicJob<T>;

}  // namespace Engine
