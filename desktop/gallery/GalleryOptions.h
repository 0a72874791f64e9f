#pragma once
// The command line of stage-gallery.

#include <string>
#include <vector>

namespace gallery {

struct GalleryOptions {
    std::string screenshot;  // off-screen picture to write; empty for a window
    float seconds = 1.0f;    // of animation before the screenshot
    int page = 0;
    bool stats = false;  // frame rate to the log every two seconds
};

// The outcome of reading the command line.
struct GalleryParse {
    enum Kind { RUN, HELP, ERROR };
    Kind kind = RUN;
    GalleryOptions options;
    std::string error;  // for ERROR: what was wrong, one line
};

GalleryParse parseGalleryOptions(const std::vector<std::string>& args);

// The --help text.
std::string galleryUsage();

}  // namespace gallery
