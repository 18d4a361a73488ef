/*
 * Turns the program's arguments into an Options record and supplies the help text. The parser
 * walks the list once from left to right: plain flags set a bool, while the other options consume
 * the argument after them. The first bad argument ends the parse with a message in the caller's
 * error string and no Options at all, so a half-filled record never gets out. When an option is
 * repeated, the last value wins.
 */
#include "app/CommandLine.hpp"

#include "platform/core/Text.hpp"

namespace zv::app {

const char* usage() {
    return "usage: zelvane [--headless] [--frames N] [--scene NAME] [--data-dir DIR] [--assets DIR]\n"
           "               [--screenshot FILE.png] [--seed N] [--input FILE] [--expect-scene NAME] [--bot] "
           "[--bot-no-dodge] [--help]\n"
           "  --headless           no window and no sound device; frames advance 1/60 s each\n"
           "  --frames N           stop after N frames\n"
           "  --scene NAME         start scene (default: the first in assets/Scenes/build.json)\n"
           "  --data-dir DIR       where the save file lives (also ZELVANE_DATA_DIR)\n"
           "  --assets DIR         the assets folder (default: the one built in)\n"
           "  --screenshot F       write the last frame as PNG (headless)\n"
           "  --seed N             the random seed, and the start of the headless millisecond clock\n"
           "  --input FILE         play the timed input events of a JSON file\n"
           "  --expect-scene NAME  stop once scene NAME has run its first frame (status 0); 1 if it never does\n"
           "  --bot                the pilot plays: taps through the menus, holds the thumb in a level, then\n"
           "                       prints one summary line\n"
           "  --bot-no-dodge       the same pilot, which never dodges bullets or enemies\n"
           "  --help               print this and exit\n";
}

// The list must not contain the program name, since element 0 is already read as an option. On
// success error is left as it was, so callers tell failure by the empty result.
std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and advances i, so the main loop skips it. An empty value is
        // refused because an empty string in Options stands for an option not given. The text is
        // not checked for leading dashes, which is how "--frames -5" gets as far as the range
        // test.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            std::string v;
            if (!value(v)) return std::nullopt;
            auto n = text::parseInt(v);
            // Negative counts are refused because a negative frames field means no limit; 0 is
            // accepted.
            if (!n || *n < 0) {
                error = "--frames needs a whole number >= 0";
                return std::nullopt;
            }
            o.frames = *n;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.assets)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--bot") {
            o.bot = true;
        } else if (a == "--bot-no-dodge") {
            // Sets both flags, so this option starts the pilot without --bot.
            o.bot = o.botNoDodge = true;
        } else if (a == "--seed") {
            std::string v;
            if (!value(v)) return std::nullopt;
            auto n = text::parseInt64(v);
            // Parsed as 64 bits and checked before the cast, so the whole unsigned 32-bit range is
            // accepted and nothing wraps: 4294967296 is rejected here instead of becoming seed 0.
            if (!n || *n < 0 || *n > 0xFFFFFFFFLL) {
                error = "--seed needs a whole number from 0 to 4294967295";
                return std::nullopt;
            }
            o.seed = static_cast<std::uint32_t>(*n);
        } else if (a == "--input") {
            if (!value(o.input)) return std::nullopt;
        } else if (a == "--expect-scene") {
            if (!value(o.expectScene)) return std::nullopt;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad argument later in the list still fails.
            o.help = true;
        } else {
            error = "unknown argument: " + a;
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace zv::app
