/*
 * Brings the stores and services up in a fixed order, stops at the first failure with the reason
 * in m_error, and hands their addresses to Platform once all are ready. Ok() tests that same
 * string, so it must stay empty on a good start. After that the two frame hooks drive the backend
 * and the audio clock.
 */
#include "platform/GamePlatform.h"

#include "platform/Platform.h"
#include "platform/backend/LocalBackend.h"
#include "platform/services/IAudioDevice.h"
#include "platform/services/Services.h"
#include "platform/storage/AppPaths.h"
#include "platform/storage/DataDirLock.h"
#include "platform/storage/OwnerOnlyFile.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"

namespace dg {

GamePlatform::GamePlatform(MainThreadQueue& queue, const std::filesystem::path& dataDir,
                           const std::function<bool()>& secureSource) {
    if (!secureSource || !secureSource()) {
        m_error = std::string(NO_SECURE_SOURCE);
        return;
    }
    auto paths = AppPaths::Resolve(dataDir, &m_error);
    if (!paths) {
        return;
    }
    if (!paths->CreateDataDir(&m_error)) {
        return;
    }
    // The lock comes before any store is opened, so two games never have the same files open.
    m_lock = DataDirLock::Acquire(paths->DataDir(), m_error);
    if (!m_lock) {
        return;
    }
    // Refused at the start rather than at the first read or write deep inside a scene.
    for (const auto& file : {paths->SaveFilePath(), paths->PreferencesPath(), paths->BackendDatabasePath()}) {
        if (auto problem = OwnerOnlyFile::Problem(file)) {
            m_error = *problem;
            return;
        }
    }
    m_dataDir = paths->DataDir();
    m_save = std::make_unique<SaveFile>(paths->SaveFilePath());
    m_prefs = std::make_unique<Preferences>(paths->PreferencesPath());
    m_backend = std::make_unique<LocalBackend>(queue);
    if (!m_backend->Open(paths->BackendDatabasePath().string())) {
        m_error = "cannot open the local backend database: " + m_backend->LastError();
        return;
    }
    m_services = std::make_unique<Services>(queue, m_dataDir);
    // Platform gets plain pointers while ownership stays here, which is why the destructor
    // uninstalls before the members are destroyed.
    Platform::Install({m_save.get(), m_prefs.get(), m_backend.get(), m_services.get()});
}

GamePlatform::~GamePlatform() {
    // A failed start installed nothing, and the installed platform may then be another object's,
    // so it is left alone.
    if (Ok()) {
        Platform::Uninstall();
    }
}

void GamePlatform::BeforeFrame() {
    if (m_backend) {
        m_backend->Tick();
    }
}

void GamePlatform::AfterFrame(double realDelta) {
    if (m_services) {
        m_services->Audio().Advance(realDelta);
    }
}

}  // namespace dg
