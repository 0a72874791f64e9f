#pragma once
// Captures the engine's log lines, from any thread, while it lives; the sink that was there
// before comes back afterwards.

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "stage/base/Log.h"

namespace enginetest {

class LogCapture {
public:
    LogCapture() {
        previous_ = stage::setLogSink([this](stage::LogPriority, const std::string&, const std::string& line) {
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back(line);
        });
    }
    ~LogCapture() { stage::setLogSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines equal to `line`.
    int count(const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex_);
        return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
    }
    // Lines that start with `prefix`, e.g. an error line's "Classes/engine/Game function:newDeal ".
    int countStartingWith(const std::string& prefix) {
        std::lock_guard<std::mutex> lock(mutex_);
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                              [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }
    std::vector<std::string> lines() {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }

private:
    stage::LogSink previous_;
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace enginetest
