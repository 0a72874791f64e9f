/*
 * Turns the arguments of stage-gallery into a GalleryParse that says run, show help or report an
 * error. The parser walks the list once, splits off a value written after "=", or takes the next
 * argument, and hands numbers to strict helpers. The first error or help request ends the walk,
 * and a repeated option keeps its last value. The list must not contain the program's name, since
 * every element is read as an option.
 */
#include "gallery/GalleryOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "gallery/GalleryScene.h"

namespace gallery {
namespace {

// Animation before a screenshot: an hour is far more than any exhibit needs.
constexpr int kMaxSeconds = 3600;

bool parsePage(const std::string& text, int& out) {
    // strtol would accept signs and leading spaces, so anything but digits is refused first. That
    // also rules out negative numbers, which is why only the upper limit is tested below.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // The library sets errno on overflow but never clears it, so an old error would otherwise
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value >= kPageCount) return false;
    out = static_cast<int>(value);
    return true;
}

bool parseSeconds(const std::string& text, float& out) {
    // Without this test empty text would pass: strtof would return 0 with the end pointer already
    // on the terminator.
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // strtof also reads "inf" and "nan", which isfinite refuses. A trailing unit as in "5s" leaves
    // the end pointer on the "s" and fails, while "1e2" is accepted as 100.
    if (errno != 0 || *end != '\0' || !std::isfinite(value) || value < 0.0f || value > static_cast<float>(kMaxSeconds)) return false;
    out = value;
    return true;
}

GalleryParse error(const std::string& message) {
    // Starts from a fresh result, so options read before the error are not handed back.
    GalleryParse result;
    result.kind = GalleryParse::ERROR;
    result.error = message;
    return result;
}

}  // namespace

std::string galleryUsage() {
    // The limits are built from the same constants the parsers test, so the text follows when they
    // change.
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
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool hasValue = false;
        const size_t eq = name.find('=');
        // Only the first "=" splits. For "--seconds=2.5" it is at index 9, giving the name
        // "--seconds" and the value "2.5"; "--screenshot=a=b.png" keeps "a=b.png" whole.
        if (name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasValue = true;
        }
        if (name == "--help" || name == "-h") {
            result.kind = GalleryParse::HELP;
            return result;
        }
        if (name == "--stats") {
            if (hasValue) return error("option --stats takes no value");
            o.stats = true;
            continue;
        }
        if (name != "--screenshot" && name != "--seconds" && name != "--page") {
            return error("unknown option '" + args[i] + "'");
        }
        // hasValue, not an empty value, decides this: "--page=" counts as having a value, so it is
        // refused below instead of swallowing the next argument.
        if (!hasValue) {
            if (i + 1 >= args.size()) return error("option " + name + " needs a value");
            // Advancing i consumes the value, so the loop does not read it as an option. It is
            // taken as it stands, even if it begins with dashes.
            value = args[++i];
        }
        if (name == "--screenshot") {
            if (value.empty()) return error("--screenshot needs a file name");
            o.screenshot = value;
        } else if (name == "--seconds") {
            if (!parseSeconds(value, o.seconds)) {
                return error("--seconds needs a number of seconds from 0 to " + std::to_string(kMaxSeconds) + ", not '" +
                             value + "'");
            }
        } else if (!parsePage(value, o.page)) {
            return error("--page needs a whole number from 0 to " + std::to_string(kPageCount - 1) + ", not '" +
                         value + "'");
        }
    }
    return result;
}

}  // namespace gallery
