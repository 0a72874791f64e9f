#pragma once
// Where the desktop finds the project's page, which the feedback and more-games buttons
// open: the environment variable NINESEATS_PAGE when it is set and not empty (an address
// or a file, taken as it is), else the README.md of the source tree the program was built
// from (its path is fixed at build time) while that file exists, else none. Nothing is
// made up: without either the buttons only say where to read about the game.

#include <optional>
#include <string>

namespace desktop {

class ProjectPage {
public:
    ProjectPage() = delete;

    static constexpr const char* kVariable = "NINESEATS_PAGE";

    // The page from `variable` (the variable's value, null when unset) and `readme`.
    static std::optional<std::string> find(const char* variable, const std::string& readme);
    // The page for this process: the environment's variable and the build's README.
    static std::optional<std::string> configured();
    // The README.md path this program was built with.
    static std::string builtReadme();
};

}  // namespace desktop
