/*
 * configured() gathers the environment's value and the built-in path, and find() chooses between
 * them, the variable first.
 */
#include "desktop/host/ProjectPage.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifndef NINESEATS_README
#define NINESEATS_README ""
#endif

namespace desktop {

std::optional<std::string> ProjectPage::find(const char* variable, const std::string& readme) {
    if (variable && *variable) return std::string(variable);
    std::error_code error;
    // With an error_code, a path that cannot be examined gives false instead of throwing.
    if (!readme.empty() && std::filesystem::is_regular_file(readme, error)) return readme;
    return std::nullopt;
}

std::optional<std::string> ProjectPage::configured() { return find(std::getenv(kVariable), builtReadme()); }

std::string ProjectPage::builtReadme() { return NINESEATS_README; }

}  // namespace desktop
