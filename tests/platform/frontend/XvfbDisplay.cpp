/*
 * Runs Xvfb as a child process and learns from it which display it took. The constructor does the
 * whole start: pipe, spawn, then reading the number up to a newline; a failure leaves m_name empty
 * with the reason in m_error. Shared() keeps one instance in a function static, whose destructor
 * runs at normal program exit.
 */
#include "platform/frontend/XvfbDisplay.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

extern char** environ;

namespace dg {

XvfbDisplay::XvfbDisplay() {
    int fds[2];
    if (pipe(fds) != 0) {
        m_error = "no pipe for Xvfb";
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);
    // The child inherits this descriptor under the same number.
    std::string fd = std::to_string(fds[1]);
    std::string program = "Xvfb";
    std::string a1 = "-displayfd", a3 = "-screen", a4 = "0", a5 = "1080x1920x24", a6 = "-nolisten",
                a7 = "tcp";
    char* argv[] = {program.data(), a1.data(), fd.data(), a3.data(), a4.data(),
                    a5.data(),      a6.data(), a7.data(), nullptr};
    const int spawned = posix_spawnp(&m_pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end: otherwise the pipe reports no end of file when Xvfb
    // exits early, and the poll below waits out its 10 seconds.
    close(fds[1]);
    if (spawned != 0) {
        m_pid = -1;
        close(fds[0]);
        m_error = "Xvfb cannot be started (scripts/install-deps installs it)";
        return;
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (poll(&p, 1, 10000) > 0) {
        char c = 0;
        if (read(fds[0], &c, 1) != 1 || c == '\n') {
            break;
        }
        number.push_back(c);
    }
    close(fds[0]);
    if (number.empty()) {
        m_error = "Xvfb started but gave no display within 10 s";
        return;
    }
    m_name = ":" + number;
}

const XvfbDisplay& XvfbDisplay::Shared() {
    static const XvfbDisplay display;
    return display;
}

XvfbDisplay::~XvfbDisplay() {
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        int status = 0;
        // Reaps the child, so no zombie is left.
        waitpid(m_pid, &status, 0);
    }
}

}  // namespace dg
