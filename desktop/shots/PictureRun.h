#pragma once
// The start-up the two picture programs share (widget-shots, table-shots): their command
// line "[out-dir] [--page name] [--list]" (--page only where the program has pages), the
// asset root and the output folder.
//
// As a reader might not assume: the arguments are read in order and the first that decides
// wins, so "--list" lists even with a bad argument after it, and a bad one before it gives
// the usage line.

#include <filesystem>
#include <string>

namespace shots {

struct PictureRun {
    enum Kind { SHOOT, LIST, USAGE };
    Kind kind = SHOOT;
    std::filesystem::path folder;
    std::string page;  // the one page to shoot; empty for all

    // Reads the command line; `pages` says whether "--page NAME" is an option.
    static PictureRun read(int argc, char** argv, const char* defaultFolder, bool pages);
    // "usage: <program> [out-dir] [--page name] [--list]" on stderr.
    static void printUsage(const char* program, bool pages);
    // Points the asset root at the generated assets unless NINESEATS_ASSETS names others,
    // and makes the output folder; false, after "<name>: cannot make <folder>: <why>" on
    // stderr, when it cannot.
    static bool prepare(const char* name, const std::filesystem::path& folder);
};

}  // namespace shots
