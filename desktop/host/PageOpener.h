#pragma once
// Opens a web page with the desktop's opener program (xdg-open by default), started
// directly with an argument vector (posix_spawnp), never through a shell, so a URL is
// one argument whatever characters it holds. The opener's exit is collected on a
// detached thread. A missing opener is logged once. Any thread.

#include <atomic>
#include <string>

namespace desktop {

class PageOpener {
public:
    explicit PageOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

    // True when the opener was started.
    bool open(const std::string& url);
    const std::string& program() const { return program_; }

private:
    std::string program_;
    std::atomic<bool> missingLogged_{false};
};

}  // namespace desktop
