// Starts outside programs from an argument vector, never through a shell.
#pragma once
#include <sys/types.h>
#include <string>
#include <vector>

namespace zv {

class ProcessSpawner {
public:
    virtual ~ProcessSpawner() = default;
    // Starts argv[0] (looked up on PATH) with the arguments argv[1..], detached: the call returns
    // once the program is started and never waits for it to finish. False (with the reason in
    // `error`) when it could not be started.
    virtual bool start(const std::vector<std::string>& argv, std::string* error) = 0;
    // Collects programs started earlier that have finished, without waiting; called once per frame.
    virtual void reapFinished() {}
};

// The real spawner: posix_spawnp in a session of its own, stdin from /dev/null, default signal
// handling, the game's environment. Finished children are reaped by `reapFinished`.
class PosixSpawner final : public ProcessSpawner {
public:
    ~PosixSpawner() override;
    bool start(const std::vector<std::string>& argv, std::string* error) override;
    void reapFinished() override;
    std::size_t running() const { return children_.size(); }

private:
    std::vector<pid_t> children_;
};

}  // namespace zv
