/*
 * Works out where the application keeps its data and maintains a device identifier there, along
 * with a few facts read from the system. The data folder is computed afresh on each request, and
 * the identifier is cached together with the folder it belongs to, so changing the folder leads to
 * a new lookup. Failures are mostly logged and answered with a fallback; the identifier also
 * carries a flag telling whether it will outlast the run.
 */
#include "platform/services/DeviceInfo.hpp"

#include <pwd.h>
#include <sys/random.h>
#include <unistd.h>
#include <array>
#include <cctype>
#include <cstdlib>
#include <random>
#include <system_error>

#include "platform/core/FileSystem.hpp"
#include "platform/core/Log.hpp"

namespace zv {
namespace {

namespace stdfs = std::filesystem;

// A variable set to nothing counts as unset, so the search moves on to the next source.
std::optional<std::string> nonEmpty(const DeviceInfo::Environment& env, const char* name) {
    auto v = env(name);
    if (v && v->empty()) return std::nullopt;
    return v;
}

// On an error the path comes back as given, which may still be relative.
stdfs::path absoluteOf(const stdfs::path& p) {
    std::error_code ec;
    stdfs::path a = stdfs::absolute(p, ec);
    return ec ? p : a.lexically_normal();
}

// The strings in `entry` point into `buffer`, so the folder is copied out before the buffer goes
// away.
std::optional<std::string> homeFromPasswd() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::string buffer(size > 0 ? static_cast<std::size_t>(size) : 16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir ||
        !*found->pw_dir)
        return std::nullopt;
    return std::string(found->pw_dir);
}

// 16 random bytes, from getrandom, else from std::random_device.
std::array<unsigned char, 16> randomBytes() {
    std::array<unsigned char, 16> bytes{};
    std::size_t got = 0;
    // getrandom may deliver fewer bytes than asked for, hence the loop. If it stops early, all 16
    // bytes are drawn again from the other source, not just the rest.
    while (got < bytes.size()) {
        ssize_t n = getrandom(bytes.data() + got, bytes.size() - got, 0);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got < bytes.size()) {
        std::random_device device;
        for (auto& b : bytes) b = static_cast<unsigned char>(device());
    }
    return bytes;
}

}  // namespace

std::optional<std::string> DeviceInfo::systemEnvironment(const char* name) {
    const char* v = std::getenv(name);
    if (!v) return std::nullopt;
    return std::string(v);
}

DeviceInfo::DeviceInfo(Environment environment, AppIdentity identity)
    : env_(std::move(environment)), identity_(std::move(identity)) {}

stdfs::path DeviceInfo::dataFolder() const {
    if (!override_.empty()) return absoluteOf(override_);
    const std::string& name = identity_.dataFolderName;
    if (!identity_.dataFolderVariable.empty())
        if (auto dir = nonEmpty(env_, identity_.dataFolderVariable.c_str())) return absoluteOf(*dir);
    // A relative value here is skipped, while the identity's own variable above may be relative
    // and is resolved against the current folder.
    if (auto xdg = nonEmpty(env_, "XDG_DATA_HOME"); xdg && stdfs::path(*xdg).is_absolute())
        return (stdfs::path(*xdg) / name).lexically_normal();
    auto home = nonEmpty(env_, "HOME");
    if (!home) home = homeFromPasswd();
    if (home) return (stdfs::path(*home) / ".local" / "share" / name).lexically_normal();
    Log::warning("No home folder known; the data folder is \"" + name + "-data\" in the current folder");
    return absoluteOf(name + "-data");
}

void DeviceInfo::setDataFolder(const stdfs::path& folder) {
    override_ = folder;
}

bool DeviceInfo::ensureDataFolder() const {
    const stdfs::path folder = dataFolder();
    std::error_code ec;
    // An existing folder returns here, before the permissions are touched. A link to a folder
    // passes too, since is_directory follows links.
    if (stdfs::is_directory(folder, ec)) return true;
    if (stdfs::exists(folder, ec)) {
        Log::error("Data folder not usable: " + folder.string() +
                   " is a file, not a folder; choose another --data-dir");
        return false;
    }
    std::string error;
    if (!fs::createFolders(folder, &error)) {
        Log::error("Data folder not created: " + error);
        return false;
    }
    // Only a folder we made ourselves is narrowed; one the player chose keeps its rights.
    stdfs::permissions(folder, stdfs::perms::owner_all, stdfs::perm_options::replace, ec);
    return true;
}

// Strict on purpose: upper case fails here, so text from outside has to go through `identifierIn`
// first.
bool DeviceInfo::isValidIdentifier(std::string_view id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string DeviceInfo::makeIdentifier() const {
    static const char* const digits = "0123456789abcdef";
    std::string id;
    // Each byte gives two digits, high half first: 0xA7 becomes "a7", and 16 bytes make the 32
    // digits `isValidIdentifier` asks for.
    for (unsigned char b : randomBytes()) {
        id += digits[b >> 4];
        id += digits[b & 0xf];
    }
    return id;
}

std::optional<std::string> DeviceInfo::identifierIn(std::string_view text) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    // The mark is dropped only at the very start; blanks in front of it would leave it in place
    // and make the text invalid.
    if (text.substr(0, bom.size()) == bom) text.remove_prefix(bom.size());
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    std::string id(text);
    for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!isValidIdentifier(id)) return std::nullopt;
    return id;
}

// Temporary values are cached as well, so repeated calls for the same folder agree within a run.
// The three fields must change together, because `uniqueIdentifier` trusts the value only for its
// folder.
const std::string& DeviceInfo::remember(std::string id, const stdfs::path& folder, bool temporary) {
    cachedId_ = std::move(id);
    cachedIdFolder_ = folder;
    cachedIdTemporary_ = temporary;
    return cachedId_;
}

bool DeviceInfo::identifierIsTemporary() {
    // Called for its effect: the flag means nothing until an identifier has been settled for the
    // current folder.
    uniqueIdentifier();
    return cachedIdTemporary_;
}

std::string DeviceInfo::uniqueIdentifier() {
    const stdfs::path folder = dataFolder();
    if (!cachedId_.empty() && cachedIdFolder_ == folder) return cachedId_;

    const stdfs::path file = folder / identifierFileName;
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as present. Its read then
    // fails, and it is left alone instead of being replaced.
    const bool present = stdfs::exists(stdfs::symlink_status(file, ec));
    std::optional<std::string> id;
    if (present) {
        std::string error;
        auto text = fs::readText(file, &error, 4096);
        if (!text) {
            // Rewriting an unreadable file would lose the key of the existing save for good.
            Log::error("The device identifier cannot be read (" + error +
                       "); a value for this run only is used and the file is left alone");
            return remember(makeIdentifier(), folder, true);
        }
        id = identifierIn(*text);
        // Text already in tidy form needs no write, so an identifier in a read-only folder still
        // works. Text with, say, a trailing newline goes on to be rewritten.
        if (id && *id == *text) return remember(*id, folder, false);
        if (!id)
            Log::warning("The device identifier file " + file.string() + " is malformed; a new identifier is made");
    }
    const bool fresh = !id;
    if (fresh) id = makeIdentifier();
    // Preset for the case where `ensureDataFolder` fails, since the write that would fill in the
    // message is then skipped.
    std::string error = "the data folder " + folder.string() + " cannot be made";
    if (ensureDataFolder() && fs::writeTextAtomic(file, *id, &error)) {
        stdfs::permissions(file, stdfs::perms::owner_read | stdfs::perms::owner_write, stdfs::perm_options::replace,
                           ec);
        return remember(*id, folder, false);
    }
    // An identifier read from the file still opens the save even when its tidy form cannot be written.
    if (!fresh) return remember(*id, folder, false);
    Log::error("The device identifier could not be kept (" + error +
               "); data saved in this run will not be readable in the next one");
    return remember(*id, folder, true);
}

std::string DeviceInfo::systemLanguage() const {
    std::optional<std::string> locale;
    // The first variable that is set decides, even when it names no language: LC_ALL=C with
    // LANG=de_DE gives an empty result.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if ((locale = nonEmpty(env_, name))) break;
    if (!locale || *locale == "C" || *locale == "POSIX") return {};
    std::string code;
    // Reading stops at the first non-letter, so "de_DE.UTF-8" gives "de". "C.UTF-8" gives "c",
    // which the length check below turns into an empty result.
    for (char c : *locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code.size() < 2 || code.size() > 3) return {};
    return code;
}

std::string DeviceInfo::appVersion() {
    return ZV_VERSION;
}

std::uint64_t DeviceInfo::systemMemoryMB() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) {
        Log::warning("The system memory size is not known");
        return 0;
    }
    // Widened before multiplying, so the product does not overflow a 32-bit long: 4194304 pages of
    // 4096 bytes give 16384.
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) / (1024u * 1024u);
}

}  // namespace zv
