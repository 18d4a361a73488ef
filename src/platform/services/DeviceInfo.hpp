// Facts about this machine and this build: the data folder, a stable device identifier, the
// system language, the app version, the memory size and whether an editor hosts the game.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zv {

// The names an application gives its data, so the engine needs none of its own.
struct AppIdentity {
    std::string dataFolderName = "zv-app";  // the folder under the user's data home
    std::string dataFolderVariable;         // environment variable naming the whole folder; empty: none
};

class DeviceInfo {
public:
    // Reads an environment variable; nullopt when unset. Tests pass their own.
    using Environment = std::function<std::optional<std::string>(const char* name)>;
    static std::optional<std::string> systemEnvironment(const char* name);

    explicit DeviceInfo(Environment environment = systemEnvironment, AppIdentity identity = {});

    // The persistent data folder, as an absolute path: the folder set with `setDataFolder`, else
    // the identity's variable, else $XDG_DATA_HOME/<name> (when absolute), else
    // $HOME/.local/share/<name>, else "<name>-data" in the current folder. It may not exist yet:
    // see `ensureDataFolder`.
    std::filesystem::path dataFolder() const;
    // The command line's --data-dir; an empty path returns to the environment's choice.
    void setDataFolder(const std::filesystem::path& folder);
    // Creates the data folder when missing (readable by its owner only); false (logged) on failure.
    bool ensureDataFolder() const;

    // 32 lowercase hexadecimal digits, drawn once from the system's random source and kept in the
    // data folder as the text file "device-id" (owner-only). The file is read leniently (a byte-order
    // mark, surrounding blanks and line ends are dropped, upper case is lowered) and written back in
    // that form; only a missing file or one that holds no identifier is made anew. The value keys the
    // save file: never log it. Falls back to a value for this run only (logged, see
    // `identifierIsTemporary`) when the file cannot be read or written.
    std::string uniqueIdentifier();
    // True when `uniqueIdentifier` gave a value for this run only: data keyed with it will not be
    // readable in the next run, so nothing kept from earlier runs may be written over with it.
    bool identifierIsTemporary();
    static bool isValidIdentifier(std::string_view id);
    // The identifier a file's text holds, read leniently as above; nullopt when it holds none.
    static std::optional<std::string> identifierIn(std::string_view text);

    // The language of the user's messages from LC_ALL, LC_MESSAGES or LANG (the first one set):
    // its lowercase ISO 639 code ("de", "en", "it"...), or empty for "C", "POSIX" or none.
    std::string systemLanguage() const;

    // This build's version, "major.minor.patch".
    static std::string appVersion();
    // Physical memory in megabytes (MiB); 0 when the system does not say.
    static std::uint64_t systemMemoryMB();
    // True only inside a development editor, which this engine does not have.
    static constexpr bool isEditor() { return false; }

    static constexpr const char* identifierFileName = "device-id";

private:
    std::string makeIdentifier() const;
    // Keeps `id` as the identifier of `folder` for this object's life.
    const std::string& remember(std::string id, const std::filesystem::path& folder, bool temporary);

    Environment env_;
    AppIdentity identity_;
    std::filesystem::path override_;
    std::string cachedId_;
    std::filesystem::path cachedIdFolder_;
    bool cachedIdTemporary_ = false;
};

}  // namespace zv
