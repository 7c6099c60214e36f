#pragma once

namespace dg {

class IBackend;
class Preferences;
class SaveFile;
class Services;

// The process-lifetime services game code reaches from any scene: the save file, the preferences store,
// the backend and the device services. The app (or a test fixture) installs them once; components
// reach them through these accessors, never through globals of their own.
class Platform {
public:
    struct Parts {
        SaveFile* save = nullptr;
        Preferences* prefs = nullptr;
        IBackend* backend = nullptr;
        Services* services = nullptr;
    };

    static void Install(const Parts& parts);
    static void Uninstall();
    [[nodiscard]] static bool Installed();

    // Each aborts with a message when nothing was installed: a missing install is a set-up bug.
    static SaveFile& Save();
    static Preferences& Prefs();
    static IBackend& Backend();
    static Services& Svc();
};

}  // namespace dg
