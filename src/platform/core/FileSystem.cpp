/*
 * Reads and writes whole files and answers questions about folders and paths, reporting failure by
 * return value. Reading opens the file once and does its checks and its reads on that same
 * descriptor. Writing fills a temporary file beside the target and renames it into place as the
 * last step before syncing the folder. The remaining functions wrap std::filesystem through its
 * error_code overloads, so a failed query comes back as false or an empty list.
 */
#include "platform/core/FileSystem.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

namespace zv::fs {
namespace {

void setError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Makes a rename inside `folder` durable; a folder that cannot be opened is left to the system.
void syncFolder(const Path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    Descriptor d{::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (d.fd >= 0) ::fsync(d.fd);
}

// Takes its explanation from errno, so call it right after the system call that failed, before
// another one can overwrite the value.
std::string reason(const char* what, const Path& file) {
    return std::string(what) + " " + file.string() + ": " + std::strerror(errno);
}

}  // namespace

std::optional<Bytes> readBytes(const Path& file, std::string* error, std::size_t limit) {
    // O_NONBLOCK keeps a pipe with no writer from blocking the open; it does not change regular files.
    Descriptor d{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (d.fd < 0) {
        setError(error, reason("cannot open", file));
        return std::nullopt;
    }
    struct stat info {};
    // Asking the descriptor rather than the path means that the type and size belong to the file
    // being read, even if the name is pointed elsewhere in the meantime.
    if (::fstat(d.fd, &info) != 0) {
        setError(error, reason("cannot read", file));
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        setError(error, "cannot read " + file.string() + ": " +
                            (S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file"));
        return std::nullopt;
    }
    if (static_cast<std::uint64_t>(info.st_size) > limit) {
        setError(error, "cannot read " + file.string() + ": " + std::to_string(info.st_size) +
                            " bytes is more than the " + std::to_string(limit) + " such a file may have");
        return std::nullopt;
    }
    // The reported size is only a first guess for the buffer; the loop reads until the end of the
    // file.
    Bytes data(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    // A file that grows while it is read is cut at the limit and refused.
    for (;;) {
        // A full buffer must grow before the next read, since a read of zero bytes would look like
        // the end of the file. A 10-byte file fills its buffer, grows it to 4096, reads 0 and is
        // trimmed back to 10. The cap of limit + 1 leaves room for the one extra byte that proves
        // the file is too long.
        if (got == data.size()) data.resize(std::min(limit + 1, std::max<std::size_t>(data.size() * 2, 4096)));
        const ssize_t n = ::read(d.fd, data.data() + got, data.size() - got);
        // A signal interrupted the read before any data arrived; try again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            setError(error, reason("cannot read", file));
            return std::nullopt;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
        if (got > limit) {
            setError(error, "cannot read " + file.string() + ": it grows past the " + std::to_string(limit) +
                                " bytes such a file may have");
            return std::nullopt;
        }
    }
    data.resize(got);
    return data;
}

std::optional<std::string> readText(const Path& file, std::string* error, std::size_t limit) {
    auto bytes = readBytes(file, error, limit);
    if (!bytes) return std::nullopt;
    // The bytes are copied unchanged, with no conversion of encoding or line endings.
    return std::string(bytes->begin(), bytes->end());
}

bool writeAtomic(const Path& file, const void* data, std::size_t size, std::string* error) {
    Path tmp = file;
    // Staying in the target's folder keeps both names on one file system, which rename needs.
    tmp += ".tmp";
    // A temporary file left by a killed run goes first; "x" then never writes through a link.
    std::error_code ec;
    // symlink_status looks at the link itself, so even a link to nothing is found, and remove_all
    // deletes the link and not what it points to.
    if (std::filesystem::exists(std::filesystem::symlink_status(tmp, ec))) std::filesystem::remove_all(tmp, ec);
    std::FILE* f = std::fopen(tmp.c_str(), "wbx");
    if (!f) {
        setError(error, "cannot create " + tmp.string() + ": " + std::strerror(errno));
        return false;
    }
    // An empty write skips fwrite, so `data` may be null when `size` is 0.
    bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    // `ok` stands on the right of each && so that every step still runs after an earlier failure;
    // fclose in particular must run to release the file.
    ok = std::fflush(f) == 0 && ok;
    // fflush hands the data to the system and fsync waits for the disk. Both come before the
    // rename, or a crash could leave the new name on incomplete contents.
    ok = ::fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        setError(error, "cannot write " + tmp.string() + ": " + std::strerror(errno));
        std::remove(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), file.c_str()) != 0) {
        setError(error, "cannot replace " + file.string() + ": " + std::strerror(errno));
        std::remove(tmp.c_str());
        return false;
    }
    // The new contents are already in place here, so the result is true whatever the folder sync
    // does.
    syncFolder(file.parent_path());
    return true;
}

bool isRegularFile(const Path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

bool exists(const Path& p) {
    std::error_code ec;
    return std::filesystem::exists(p, ec);
}

bool createFolders(const Path& folder, std::string* error) {
    std::error_code ec;
    // A folder that already exists is no error, so calling this again is harmless.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        setError(error, "cannot create " + folder.string() + ": " + ec.message());
        return false;
    }
    return true;
}

bool removeFile(const Path& file, std::string* error) {
    std::error_code ec;
    // A missing file sets no error, so the result is true when there was nothing to remove.
    std::filesystem::remove(file, ec);
    if (ec) {
        setError(error, "cannot remove " + file.string() + ": " + ec.message());
        return false;
    }
    return true;
}

bool renameReplacing(const Path& from, const Path& to, std::string* error) {
    std::error_code ec;
    // Unlike writeAtomic, this does not sync the folder afterwards.
    std::filesystem::rename(from, to, ec);
    if (ec) {
        setError(error, "cannot rename " + from.string() + " to " + to.string() + ": " + ec.message());
        return false;
    }
    return true;
}

std::vector<std::string> listFolder(const Path& folder, bool filesOnly) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (filesOnly && !it->is_regular_file(ec)) continue;
        names.push_back(it->path().filename().string());
    }
    // Directory order is unspecified; sorting makes the result repeatable. The comparison is by
    // character value, so "B" comes before "a".
    std::sort(names.begin(), names.end());
    return names;
}

bool isInside(const Path& root, const Path& p) {
    std::error_code ec;
    Path r = std::filesystem::weakly_canonical(root, ec);
    if (ec) return false;
    Path q = std::filesystem::weakly_canonical(p, ec);
    if (ec) return false;
    auto rit = r.begin();
    auto qit = q.begin();
    // Comparing whole components rather than text keeps /data/assets2 from counting as inside
    // /data/assets. The root itself counts as inside, and a path that cannot be resolved does not.
    for (; rit != r.end(); ++rit, ++qit) {
        if (rit->empty()) continue;  // trailing separator
        if (qit == q.end() || *rit != *qit) return false;
    }
    return true;
}

bool isInsideAssets(const Path& root, const Path& p) {
#ifdef ZV_DEFAULT_ASSETS
    // The built-in folder, when the build defines one, is accepted whatever `root` is.
    if (isInside(ZV_DEFAULT_ASSETS, p)) return true;
#endif
    return isInside(root, p);
}

}  // namespace zv::fs
