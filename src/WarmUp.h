#pragma once
// Work that fills one of the system's caches on a thread of its own while
// the program goes on to what needs it; waited for when that is reached,
// and at the latest when it goes out of scope.

#include <fontconfig/fontconfig.h>
#include <thread>
#include <utility>

class WarmUp {
public:
    template <class F> explicit WarmUp(F work) : thread_(std::move(work)) {}
    ~WarmUp() { wait(); }
    WarmUp(const WarmUp&) = delete;
    WarmUp& operator=(const WarmUp&) = delete;
    void wait() {
        if (thread_.joinable()) thread_.join();
    }

private:
    std::thread thread_;
};

// The first text laid out would wait some milliseconds for the system's font
// configuration; read while the application starts, Qt finds it read.
inline WarmUp readFontConfiguration() {
    return WarmUp([] { FcInit(); });
}
