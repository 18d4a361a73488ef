#include "platform/core/FileSystem.hpp"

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

}  // namespace

std::optional<Bytes> readBytes(const Path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        setError(error, "cannot open " + file.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        setError(error, "cannot read " + file.string());
        return std::nullopt;
    }
    return data;
}

std::optional<std::string> readText(const Path& file, std::string* error) {
    auto bytes = readBytes(file, error);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool writeAtomic(const Path& file, const void* data, std::size_t size, std::string* error) {
    Path tmp = file;
    tmp += ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        setError(error, "cannot create " + tmp.string() + ": " + std::strerror(errno));
        return false;
    }
    bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    ok = std::fflush(f) == 0 && ok;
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
    return true;
}

bool exists(const Path& p) {
    std::error_code ec;
    return std::filesystem::exists(p, ec);
}

bool createFolders(const Path& folder, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        setError(error, "cannot create " + folder.string() + ": " + ec.message());
        return false;
    }
    return true;
}

bool removeFile(const Path& file, std::string* error) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    if (ec) {
        setError(error, "cannot remove " + file.string() + ": " + ec.message());
        return false;
    }
    return true;
}

bool renameReplacing(const Path& from, const Path& to, std::string* error) {
    std::error_code ec;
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
    for (; rit != r.end(); ++rit, ++qit) {
        if (rit->empty()) continue;  // trailing separator
        if (qit == q.end() || *rit != *qit) return false;
    }
    return true;
}

}  // namespace zv::fs
