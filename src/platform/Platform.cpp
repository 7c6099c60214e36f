/*
 * Keeps one process-wide set of borrowed pointers, which Install replaces as a whole and Uninstall
 * sets back to null. Each accessor checks its own pointer before it hands out a reference.
 */
#include "platform/Platform.h"

#include <cstdio>
#include <cstdlib>

namespace dg {
namespace {

Platform::Parts& Current() {
    // Built on first use, so the order in which static objects start does not matter.
    static Platform::Parts parts;
    return parts;
}

template <class T>
T& Require(T* p, const char* what) {
    if (!p) {
        std::fprintf(stderr, "Platform::%s used before the platform was installed\n", what);
        std::abort();
    }
    return *p;
}

}  // namespace

void Platform::Install(const Parts& parts) {
    Current() = parts;
}

void Platform::Uninstall() {
    Current() = {};
}

bool Platform::Installed() {
    return Current().save != nullptr;
}

SaveFile& Platform::Save() {
    return Require(Current().save, "Save");
}

Preferences& Platform::Prefs() {
    return Require(Current().prefs, "Prefs");
}

IBackend& Platform::Backend() {
    return Require(Current().backend, "Backend");
}

Services& Platform::Svc() {
    return Require(Current().services, "Svc");
}

}  // namespace dg
