#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backend/BackendStore.h"
#include "platform/storage/AppPaths.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "scenarios/BinaryScenario.h"

namespace dg {
namespace {

// The save transfer as players meet it: three devices, each the game binary on a data folder of its
// own, sharing one backend. A exports, C guesses, B imports, A finds itself the second device.
class TransferScenario : public test::BinaryScenario {
protected:
    // The text a dumped object showed.
    static std::string ShownText(const std::string& dump, const std::string& object) {
        std::smatch m;
        const std::regex line(object + " text=\"([^\"]*)\"");
        return std::regex_search(dump, m, line) ? m[1].str() : "";
    }
};

TEST_F(TransferScenario, ASaveMovesToAnotherDeviceOnceAndTheFirstBecomesTheSecondDevice) {
    Passed(Play("a", "transfer_new_player.scn"));
    const std::string aAccount = AccountOf("a");
    const Run exported = Play("a", "transfer_export.scn");
    Passed(exported);
    const std::string id = ShownText(exported.out, "IDText");
    const std::string password = ShownText(exported.out, "PWText");
    ASSERT_EQ(id, aAccount) << exported.out;
    ASSERT_TRUE(std::regex_match(password, std::regex("[0-9]{8}"))) << exported.out;

    Passed(Play("c", "transfer_wrong_guesses.scn", {{"ID", id}}));
    Passed(Play("b", "transfer_import.scn", {{"ID", id}, {"PW", password}}));
    EXPECT_EQ(AccountOf("b"), aAccount) << "B logs in as A";
    {
        // B's save is A's, all but the gems.
        SaveFile a(AppPaths(Folder("a")).SaveFilePath());
        SaveFile b(AppPaths(Folder("b")).SaveFilePath());
        for (const char* key :
             {"KeyName", "KeyChar", "KeyWepn", "KeyItem", "KeyParty", "KeyGold", "KeyRank"}) {
            EXPECT_EQ(b.DescribeValue(key), a.DescribeValue(key)) << key;
        }
        EXPECT_TRUE(a.HasKey("KeyChar")) << "A went home and has its starters";
        EXPECT_GT(a.GetInt("KeyJemCoin", 0), 0);
        EXPECT_EQ(b.DescribeValue("KeyJemCoin"), "0");
    }
    Passed(Play("b", "transfer_home_as_a.scn"));
    EXPECT_EQ(AccountOf("a"), "(none)") << "A's identifier is retired";

    Passed(Play("a", "transfer_second_device.scn"));
    Passed(Play("c", "transfer_used_password.scn", {{"ID", id}, {"PW", password}}));

    // Three accounts were made, one per device; the import made none.
    BackendStore store;
    ASSERT_TRUE(store.Open(BackendDb(), ""));
    EXPECT_EQ(store.Accounts()->size(), 3u);
    EXPECT_EQ(store.UserValue(aAccount, "KeyImportNum"), "1");
}

}  // namespace
}  // namespace dg
