/*
 * Checks the facts a DeviceInfo reports about the program and the machine, first as it finds them
 * and then as a test sets them. Free storage is an optional figure measured for the folder given
 * to the constructor, even if that folder does not exist yet.
 */
#include "platform/services/DeviceInfo.h"

#include <gtest/gtest.h>

#include <sys/utsname.h>

#include <filesystem>
#include <string>

namespace dg {
namespace {

TEST(DeviceInfo, DefaultsComeFromTheBuildAndTheMachine) {
    const DeviceInfo device(std::filesystem::temp_directory_path());
    EXPECT_EQ(device.AppVersion(), "1.0.0");
    EXPECT_EQ(device.BuildNumber(), "1");
    utsname names{};
    ASSERT_EQ(uname(&names), 0);
    // rfind from position 0 can match only at the start, so this asks for a prefix: with sysname
    // "Linux", a text such as "Linux 6.1" passes.
    EXPECT_EQ(device.OperatingSystem().rfind(names.sysname, 0), 0u) << device.OperatingSystem();
    EXPECT_EQ(device.DeviceName(), names.nodename);
    const auto free = device.FreeStorageMB();
    ASSERT_TRUE(free.has_value());
    EXPECT_GE(*free, 0);
}

TEST(DeviceInfo, AFolderNotCreatedYetIsMeasuredThroughItsParent) {
    const DeviceInfo device(std::filesystem::temp_directory_path() / "dg-device-info-not-there" / "save");
    EXPECT_TRUE(device.FreeStorageMB().has_value());
}

TEST(DeviceInfo, EveryFactCanBeSet) {
    DeviceInfo device(std::filesystem::temp_directory_path());
    device.SetAppVersion("1.10");
    device.SetBuildNumber("42");
    device.SetOperatingSystem("Android OS 14");
    device.SetDeviceName("Pixel");
    device.SetFreeStorageMB(3071);
    EXPECT_EQ(device.AppVersion(), "1.10");
    EXPECT_EQ(device.BuildNumber(), "42");
    EXPECT_EQ(device.OperatingSystem(), "Android OS 14");
    EXPECT_EQ(device.DeviceName(), "Pixel");
    EXPECT_EQ(device.FreeStorageMB(), 3071);
    device.ReadFreeStorageFromMachine();
    EXPECT_TRUE(device.FreeStorageMB().has_value());
}

}  // namespace
}  // namespace dg
