/*
 * Checks a link's form and then runs the desktop's opener on it as a child process. A refused link
 * or a failed start is only reported on the error stream, so the caller learns nothing of it.
 */
#include "platform/frontend/DesktopLinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <iostream>
#include <string>

extern char** environ;

namespace dg {

bool DesktopLinkOpener::Openable(std::string_view url) {
    for (const char c : url) {
        // The cast keeps UTF-8 bytes above 0x7f, negative where char is signed, from counting as
        // control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return false;
        }
    }
    return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

void DesktopLinkOpener::OpenUrl(std::string_view url) {
    if (!Openable(url)) {
        std::cerr << "dungeon-guild: not opening a link that is not a web or mail address\n";
        return;
    }
    // The argument list needs writable characters, so both strings are local copies that live
    // until the call is done.
    std::string program = "xdg-open";
    std::string argument(url);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        std::cerr << "dungeon-guild: xdg-open could not be started to open a link\n";
        return;
    }
    // xdg-open hands the link on and ends quickly; reaping it here leaves no zombie behind.
    int status = 0;
    waitpid(pid, &status, 0);
}

}  // namespace dg
