// Hands links and local files to the system's default program ("xdg-open"), started with an
// argument vector through a ProcessSpawner, never through a shell.
//
// A link is accepted only when it is http(s)://host... or mailto:address and made only of URL
// characters without shell metacharacters (space, quotes, ` $ ; | & < > ( ) \ and so on must be
// percent-encoded; & is allowed as the query separator). Anything else is refused with a logged
// line and nothing is started.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/services/ProcessSpawner.hpp"

namespace zv {

class LinkOpener {
public:
    explicit LinkOpener(std::unique_ptr<ProcessSpawner> spawner);

    // True when the system opener was started for the link; the link's own outcome is not known.
    bool openUrl(std::string_view url);
    // Opens `name`, a file inside `folder`, with its default program. Refused when the name is
    // absolute, leaves the folder (through ".." or a link) or names no existing regular file.
    bool openFile(const std::filesystem::path& folder, const std::filesystem::path& name);

    // Empty when the link may be opened, else why it may not.
    static std::string checkUrl(std::string_view url);

    // Collects finished opener processes; called once per frame.
    void pump();

    ProcessSpawner& spawner() { return *spawner_; }

    static constexpr const char* opener = "xdg-open";

private:
    bool launch(const std::string& target);

    std::unique_ptr<ProcessSpawner> spawner_;
};

}  // namespace zv
