/*
 * Launches programs with posix_spawnp and remembers their process ids until they have been
 * collected. SpawnSetup prepares what the child starts with, start adds the new pid to the list,
 * and reapFinished removes those that have ended.
 */
#include "platform/services/ProcessSpawner.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

extern char** environ;

namespace zv {
namespace {

// RAII for the two posix_spawn attribute objects.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    // True only when both objects were initialised, so the destructor never destroys one that was
    // not.
    bool ready = false;

    SpawnSetup() {
        if (posix_spawn_file_actions_init(&actions) != 0) return;
        if (posix_spawnattr_init(&attributes) != 0) {
            posix_spawn_file_actions_destroy(&actions);
            return;
        }
        ready = true;
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

        short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
#ifdef POSIX_SPAWN_SETSID
        flags |= POSIX_SPAWN_SETSID;  // quitting the game or a Ctrl-C in its terminal leaves the browser alone
#endif
        posix_spawnattr_setflags(&attributes, flags);
        sigset_t none;
        sigemptyset(&none);
        // A blocked-signal mask and ignored signals both survive an exec, so the child gets an
        // empty mask here and default actions below instead of inheriting the game's.
        posix_spawnattr_setsigmask(&attributes, &none);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (int sig : {SIGPIPE, SIGCHLD, SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&defaults, sig);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
    }
    ~SpawnSetup() {
        if (!ready) return;
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

}  // namespace

PosixSpawner::~PosixSpawner() {
    // Collects only children that have already ended; those still running are neither waited for
    // nor stopped.
    reapFinished();
}

bool PosixSpawner::start(const std::vector<std::string>& argv, std::string* error) {
    if (argv.empty() || argv[0].empty()) {
        if (error) *error = "no program to start";
        return false;
    }
    SpawnSetup setup;
    if (!setup.ready) {
        if (error) *error = "cannot prepare the process attributes";
        return false;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // The spawn call wants char* but does not modify the strings. The pointers refer into argv,
    // which outlives the call, and the list must end with a null pointer.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    pid_t pid = 0;
    int rc = posix_spawnp(&pid, argv[0].c_str(), &setup.actions, &setup.attributes, args.data(), environ);
    // posix_spawnp returns the error number itself, so rc and not errno is passed to strerror.
    if (rc != 0) {
        if (error) *error = "cannot start " + argv[0] + ": " + std::strerror(rc);
        return false;
    }
    children_.push_back(pid);
    return true;
}

void PosixSpawner::reapFinished() {
    auto finished = [](pid_t pid) {
        int status = 0;
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        // waitpid gives 0 for a child still running, which keeps it listed. ECHILD means there is
        // no such child left to wait for, so that pid is dropped too.
        return r == pid || (r < 0 && errno == ECHILD);
    };
    children_.erase(std::remove_if(children_.begin(), children_.end(), finished), children_.end());
}

}  // namespace zv
