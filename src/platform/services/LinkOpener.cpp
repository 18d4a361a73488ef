/*
 * Checks a link or a file name and, if it passes, has the process spawner start the system opener
 * on it. Both public routes end in one launch step, which does no checking of its own, so anything
 * new that calls it must check its target first. Refusals and failed starts are logged and
 * reported as false, not thrown.
 */
#include "platform/services/LinkOpener.hpp"

#include <cctype>
#include <cstdio>
#include <system_error>
#include <utility>

#include "platform/core/FileSystem.hpp"
#include "platform/core/Log.hpp"

namespace zv {
namespace {

constexpr std::size_t kMaxUrlLength = 2048;

// RFC 3986 characters minus the sub-delimiters that mean something to a shell.
bool isUrlCharacter(unsigned char c) {
    if (std::isalnum(c)) return true;
    switch (c) {
        case '-':
        case '.':
        case '_':
        case '~':
        case ':':
        case '/':
        case '?':
        case '#':
        case '[':
        case ']':
        case '@':
        case '&':
        case '+':
        case ',':
        case '=':
        case '%':
            return true;
        default:
            return false;
    }
}

bool isHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// What the log shows of a refused text: printable ASCII as is, everything else as \xHH, cut short.
std::string printable(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size() && i < 200; ++i) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            // Four characters and the closing null.
            char buf[5];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    if (s.size() > 200) out += "...";
    return out;
}

}  // namespace

// The spawner must not be null, as `launch` and `pump` dereference it without a test.
LinkOpener::LinkOpener(std::unique_ptr<ProcessSpawner> spawner) : spawner_(std::move(spawner)) {}

std::string LinkOpener::checkUrl(std::string_view url) {
    if (url.empty()) return "empty link";
    if (url.size() > kMaxUrlLength) return "link too long";
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (!isUrlCharacter(static_cast<unsigned char>(url[i]))) return "character not allowed in a link";
        // Both digits must lie within the text: "a%4" has its percent sign at 1 and a size of 3,
        // so 1 + 2 reaches the end and it is refused before anything is read past it.
        if (url[i] == '%' && (i + 2 >= url.size() || !isHex(url[i + 1]) || !isHex(url[i + 2])))
            return "bad percent escape";
    }
    const auto colon = url.find(':');
    if (colon == std::string_view::npos) return "no scheme";
    // Schemes compare without regard to case, so "HTTPS" passes; the link itself is handed on as
    // written.
    const std::string scheme = lower(url.substr(0, colon));
    const std::string_view rest = url.substr(colon + 1);
    if (scheme == "http" || scheme == "https") {
        if (rest.substr(0, 2) != "//") return "no host";
        // For "//host/a" the slash is found at 6, so 4 characters are taken. With no delimiter the
        // count becomes huge and substr cuts it at the end. A port or user part stays in, so this
        // tests only that something is there.
        const std::string_view host = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
        if (host.empty()) return "no host";
        return {};
    }
    if (scheme == "mailto") {
        // Refuses a link that has header fields but no address, such as "mailto:?subject=x".
        if (rest.empty() || rest.front() == '?') return "no address";
        return {};
    }
    return "scheme not allowed (only http, https and mailto)";
}

bool LinkOpener::openUrl(std::string_view url) {
    const std::string why = checkUrl(url);
    if (!why.empty()) {
        Log::warning("Link refused (" + why + "): " + printable(url));
        return false;
    }
    return launch(std::string(url));
}

bool LinkOpener::openFile(const std::filesystem::path& folder, const std::filesystem::path& name) {
    // Logs the reason and returns false, so each check below can refuse in one statement.
    auto refuse = [&](const char* why) {
        Log::warning(std::string("File not opened (") + why + "): " + printable(name.string()));
        return false;
    };
    const std::string text = name.string();
    if (text.empty()) return refuse("no name");
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return refuse("control character in the name");
    // Must come before the join below, where an absolute right-hand side would replace `root`
    // altogether.
    if (name.is_absolute()) return refuse("absolute name");

    std::error_code ec;
    const std::filesystem::path root = std::filesystem::absolute(folder, ec);
    if (ec || !std::filesystem::is_directory(root, ec)) return refuse("folder missing");
    const std::filesystem::path file = root / name;
    if (!fs::isInside(root, file)) return refuse("outside the folder");
    if (!std::filesystem::is_regular_file(file, ec)) return refuse("no such file");
    // Links and dots are resolved here, so the opener gets the real path of the file instead of
    // the name as given.
    const std::filesystem::path target = std::filesystem::canonical(file, ec);
    if (ec) return refuse("no such file");
    return launch(target.string());  // absolute, so never taken for an option
}

bool LinkOpener::launch(const std::string& target) {
    std::string error;
    // The target is a single argument of its own, so spaces in a file name need no quoting. A link
    // cannot pass for an option either, as `checkUrl` makes it begin with an accepted scheme.
    if (!spawner_->start({opener, target}, &error)) {
        Log::error("System opener not started: " + error);
        return false;
    }
    return true;
}

void LinkOpener::pump() {
    spawner_->reapFinished();
}

}  // namespace zv
