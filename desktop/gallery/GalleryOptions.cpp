/*
 * Turns the argument list into a GalleryParse and supplies the help text. The parser walks the
 * options with a cli::OptionReader, writes accepted values over the defaults and returns at the
 * first bad value. The help text, the range checks and their messages use the same constants, so a
 * changed limit shows up in all of them.
 */
#include "gallery/GalleryOptions.h"

#include <optional>

#include "cli/Numbers.h"
#include "cli/OptionReader.h"
#include "gallery/GalleryScene.h"

namespace gallery {
namespace {

// Animation before a screenshot: an hour is far more than any exhibit needs.
constexpr int kMaxSeconds = 3600;

// Starts from a fresh result, so options read before the mistake are dropped and the caller sees
// defaults beside the message.
GalleryParse error(const std::string& message) {
    GalleryParse result;
    result.kind = GalleryParse::ERROR;
    result.error = message;
    return result;
}

}  // namespace

std::string galleryUsage() {
    return "Usage: stage-gallery [options]\n"
           "Shows one of each node kind and action of the engine in a window, or renders it\n"
           "off-screen and writes a picture.\n"
           "\n"
           "Options:\n"
           "  --screenshot FILE  render off-screen at 1024 x 600 and write FILE as a PNG\n"
           "  --seconds S        seconds of animation before the screenshot, 0 to " + std::to_string(kMaxSeconds) + "\n"
           "                     (default 1)\n"
           "  --page N           the page to open, 0 to " + std::to_string(kPageCount - 1) + " (default 0)\n"
           "  --stats            the frame rate to the log every two seconds\n"
           "  --help             this text\n"
           "\n"
           "SIGINT or SIGTERM ends the run cleanly, without a screenshot.\n"
           "Exit status: 0 on success, 1 when the window or the picture could not be made,\n"
           "2 for a bad command line, 128 + the signal's number when a signal ended the run.\n";
}

GalleryParse parseGalleryOptions(const std::vector<std::string>& args) {
    GalleryParse result;
    GalleryOptions& o = result.options;
    // The flag tells whether the option takes a value. The last else below stands for --page by
    // elimination, so an option added here needs its own branch or it would be read as a page
    // number.
    cli::OptionReader reader(args, {{"--screenshot", true}, {"--seconds", true}, {"--page", true}, {"--stats", false}});
    while (reader.next()) {
        const std::string& name = reader.name();
        const std::string& value = reader.value();
        if (name == "--stats") {
            o.stats = true;
        } else if (name == "--screenshot") {
            // An empty name must be refused because an empty `screenshot` means that a window is
            // wanted.
            if (value.empty()) return error("--screenshot needs a file name");
            o.screenshot = value;
        } else if (name == "--seconds") {
            const std::optional<float> seconds = cli::decimalNumber(value, 0.0f, static_cast<float>(kMaxSeconds));
            if (!seconds) {
                return error("--seconds needs a number of seconds from 0 to " + std::to_string(kMaxSeconds) + ", not '" +
                             value + "'");
            }
            o.seconds = *seconds;
        } else {
            const std::optional<unsigned long long> page = cli::wholeNumber(value, 0, kPageCount - 1);
            if (!page) {
                return error("--page needs a whole number from 0 to " + std::to_string(kPageCount - 1) + ", not '" +
                             value + "'");
            }
            // Fits an int, since the value was limited to kPageCount - 1.
            o.page = static_cast<int>(*page);
        }
    }
    // Checked before help, so a command line the reader rejects gives an error even if it also
    // asks for help.
    if (reader.failed()) return error(reader.error());
    if (reader.wantsHelp()) result.kind = GalleryParse::HELP;
    return result;
}

}  // namespace gallery
