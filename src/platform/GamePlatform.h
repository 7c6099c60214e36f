#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/util/SecureRandom.h"

namespace dg {

class DataDirLock;
class LocalBackend;
class MainThreadQueue;
class Preferences;
class SaveFile;
class Services;

// Owns the platform services of one run of the game over one data folder: the save file, the
// preferences, the local backend and the device services, all answering through the engine's
// main-thread queue. Installs them as the Platform while it lives. The headless app builds one; so do
// tests of game code, over a temporary folder.
class GamePlatform {
public:
    static constexpr const char* NO_SECURE_SOURCE =
        "the system's cryptographic random source cannot be started; the login identifier, the transfer "
        "password and the device token come only from it, so the game does not start without it";

    // `dataDir` empty: the usual data folder (see AppPaths). The folder is locked for this platform's
    // lifetime. `error` is set when the cryptographic random source does not start (`secureSource`
    // asks it; every secret of the game comes from it and from nowhere else), when the folder cannot be
    // made, another game holds it, one of its files is a symbolic link or a store cannot be opened;
    // Ok() then is false and nothing is installed.
    GamePlatform(MainThreadQueue& queue, const std::filesystem::path& dataDir,
                 const std::function<bool()>& secureSource = &SecureRandom::Available);
    ~GamePlatform();
    GamePlatform(const GamePlatform&) = delete;
    GamePlatform& operator=(const GamePlatform&) = delete;

    [[nodiscard]] bool Ok() const { return m_error.empty(); }
    [[nodiscard]] const std::string& Error() const { return m_error; }
    [[nodiscard]] const std::filesystem::path& DataDir() const { return m_dataDir; }

    // Once per frame, before the engine steps: releases backend answers whose delay is over.
    void BeforeFrame();
    // Once per frame, after the engine stepped: audio positions move on real time.
    void AfterFrame(double realDelta);

    [[nodiscard]] SaveFile& Save() { return *m_save; }
    [[nodiscard]] Preferences& Prefs() { return *m_prefs; }
    [[nodiscard]] LocalBackend& Backend() { return *m_backend; }
    [[nodiscard]] Services& Svc() { return *m_services; }

private:
    std::filesystem::path m_dataDir;
    std::string m_error;
    // Declared before the stores, so it is released only after they closed.
    std::unique_ptr<DataDirLock> m_lock;
    std::unique_ptr<SaveFile> m_save;
    std::unique_ptr<Preferences> m_prefs;
    std::unique_ptr<LocalBackend> m_backend;
    std::unique_ptr<Services> m_services;
};

}  // namespace dg
