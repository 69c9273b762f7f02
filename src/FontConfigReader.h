#pragma once
// Reads the system's font configuration on a thread of its own while the
// application starts: the first text laid out would wait some milliseconds
// for it otherwise, and Qt's own call then finds it read.

#include <fontconfig/fontconfig.h>
#include <thread>

class FontConfigReader {
public:
    FontConfigReader() : thread_([] { FcInit(); }) {}
    ~FontConfigReader() { wait(); }
    FontConfigReader(const FontConfigReader&) = delete;
    FontConfigReader& operator=(const FontConfigReader&) = delete;
    void wait() {
        if (thread_.joinable()) thread_.join();
    }

private:
    std::thread thread_;
};
