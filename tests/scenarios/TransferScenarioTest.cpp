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
    static std::string ScriptsDir() { return std::string(DG_DATA_DIR) + "/../tests/scenarios/scripts"; }
    [[nodiscard]] std::filesystem::path Folder(const std::string& device) const { return m_dir / device; }
    [[nodiscard]] std::string BackendDb() const { return (m_dir / AppPaths::BACKEND_FILE_NAME).string(); }

    // One run of a device; `fill` replaces ${NAME} in the script first.
    Run Play(const std::string& device, const std::string& script,
             const std::vector<std::pair<std::string, std::string>>& fill = {}) {
        std::string path = ScriptsDir() + "/" + script;
        if (!fill.empty()) {
            std::ifstream in(path);
            std::stringstream text;
            text << in.rdbuf();
            std::string body = text.str();
            for (const auto& [name, value] : fill) {
                for (auto at = body.find("${" + name + "}"); at != std::string::npos;
                     at = body.find("${" + name + "}")) {
                    body.replace(at, name.size() + 3, value);
                }
            }
            path = (m_dir / (device + "_" + script)).string();
            std::ofstream(path) << body;
        }
        return Binary("--headless --seed 1 --data-dir " + Folder(device).string() + " --backend-db " +
                      BackendDb() + " --script " + path);
    }
    static void Passed(const Run& run) {
        ASSERT_EQ(run.code, 0) << run.out;
        ASSERT_NE(run.out.find("scenario passed"), std::string::npos) << run.out;
    }
    // The text a dumped object showed.
    static std::string ShownText(const std::string& dump, const std::string& object) {
        std::smatch m;
        const std::regex line(object + " text=\"([^\"]*)\"");
        return std::regex_search(dump, m, line) ? m[1].str() : "";
    }
    // The account a device's stored identifier logs in to, read as the backend keeps it.
    std::string AccountOf(const std::string& device) {
        Preferences prefs(Folder(device) / AppPaths::PREFERENCES_FILE_NAME);
        BackendStore store;
        EXPECT_TRUE(store.Open(BackendDb(), "")) << store.LastError();
        auto account = store.FindByCustomId(prefs.GetLoginId());
        return account ? account->playerId : "(none)";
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
