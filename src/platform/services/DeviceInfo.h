#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace dg {

// Facts about the application and the machine it runs on, for the title's version line, the support
// mails and the free-storage warning. Each fact can be set (tests, scenarios, the app's own build
// settings); until then the machine is asked where that is cheap.
class DeviceInfo {
public:
    static constexpr const char* DEFAULT_APP_VERSION = "1.0.0";
    static constexpr const char* DEFAULT_BUILD_NUMBER = "1";

    // Free storage is that of the file system holding the data folder (the save's home); a folder
    // not created yet is measured through its nearest existing parent.
    explicit DeviceInfo(std::filesystem::path dataFolder);

    [[nodiscard]] const std::string& AppVersion() const { return m_appVersion; }
    void SetAppVersion(std::string version) { m_appVersion = std::move(version); }
    [[nodiscard]] const std::string& BuildNumber() const { return m_buildNumber; }
    void SetBuildNumber(std::string build) { m_buildNumber = std::move(build); }
    // Operating system name, release and machine ("Linux 6.1.0-18-amd64 x86_64").
    [[nodiscard]] const std::string& OperatingSystem() const { return m_operatingSystem; }
    void SetOperatingSystem(std::string text) { m_operatingSystem = std::move(text); }
    [[nodiscard]] const std::string& DeviceName() const { return m_deviceName; }
    void SetDeviceName(std::string name) { m_deviceName = std::move(name); }

    // Space the game may still write, in whole megabytes of 1024 × 1024 bytes, rounded down; no value
    // when the machine cannot tell. Read afresh on every call unless set.
    [[nodiscard]] std::optional<std::int64_t> FreeStorageMB() const;
    void SetFreeStorageMB(std::int64_t megabytes) { m_freeStorageMB = megabytes; }
    void ReadFreeStorageFromMachine() { m_freeStorageMB.reset(); }

    [[nodiscard]] const std::filesystem::path& DataFolder() const { return m_dataFolder; }

private:
    std::filesystem::path m_dataFolder;
    std::string m_appVersion = DEFAULT_APP_VERSION;
    std::string m_buildNumber = DEFAULT_BUILD_NUMBER;
    std::string m_operatingSystem;
    std::string m_deviceName;
    std::optional<std::int64_t> m_freeStorageMB;
};

}  // namespace dg
