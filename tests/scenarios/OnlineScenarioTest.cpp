// The online services as players meet them: two devices on one backend befriending each other, the
// guild's purchases and rename, the rewarded advertisement at home and a present whose answer is lost.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/records/CharcterData.h"

#include "platform/backend/BackendStore.h"
#include "platform/storage/AppPaths.h"
#include "platform/storage/SaveFile.h"
#include "platform/util/DateTime.h"
#include "scenarios/BinaryScenario.h"

namespace dg {
namespace {

class OnlineScenario : public test::BinaryScenario {
protected:
    std::optional<std::string> Public(const std::string& playerId, const std::string& key) {
        BackendStore store;
        EXPECT_TRUE(store.Open(BackendDb(), "")) << store.LastError();
        auto data = store.UserData(playerId);
        if (!data || data->count(key) == 0) {
            return std::nullopt;
        }
        const UserDataRecord& r = data->at(key);
        EXPECT_EQ(r.permission, UserDataPermission::Public) << key;
        return r.value;
    }
    std::size_t FriendsOf(const std::string& playerId) {
        BackendStore store;
        EXPECT_TRUE(store.Open(BackendDb(), "")) << store.LastError();
        return store.Friends(playerId).value_or(std::vector<BackendStore::Account>{}).size();
    }
};

TEST_F(OnlineScenario, TwoPlayersBefriendPublishAndRemove) {
    Passed(Play("a", "daily_first_visit.scn"));
    Passed(Play("a", "friend_publish.scn"));
    const std::string a = AccountOf("a");
    EXPECT_EQ(Public(a, "ProfRank"), "1");
    EXPECT_EQ(Public(a, "ProfMes"), "Aです<color=red>よろしく</color>");
    EXPECT_EQ(Public(a, "ProfIconRare"), "0");
    EXPECT_EQ(Public(a, "ProfIconIdx"), "0");

    Passed(Play("b", "daily_first_visit.scn"));
    Passed(Play("b", "friend_add.scn", {{"ID", a}}));
    const std::string b = AccountOf("b");
    EXPECT_EQ(FriendsOf(b), 1u);
    EXPECT_EQ(FriendsOf(a), 0u) << "a friend is added on one side only";
    Passed(Play("b", "friend_remove.scn"));
    EXPECT_EQ(FriendsOf(b), 0u);
}

// The first visit's login prize varies with the card; these count from the starting 5 gems.
TEST_F(OnlineScenario, ARefusedRenameTakesNothing) {
    Passes("daily_first_visit.scn");
    ASSERT_TRUE(SaveFile(SavePath()).SetInt("KeyJemCoin", 5));
    Passes("online_rename_refused.scn");
}

TEST_F(OnlineScenario, TenCharacterPlacesForTwoGems) {
    Passes("daily_first_visit.scn");
    ASSERT_TRUE(SaveFile(SavePath()).SetInt("KeyJemCoin", 5));
    Passes("online_char_places.scn");
    EXPECT_EQ(SaveFile(SavePath()).GetInt("KeyAddCharBox", 0), 10);
}

TEST_F(OnlineScenario, AnAdvertisementRefillsTheStamina) {
    Passes("daily_first_visit.scn");
    {
        // Stand-ins: a fourth member (a copy of the first starter) fills the party, and the stamina is
        // spent.
        SaveFile save(SavePath());
        std::vector<CharcterData> box = save.GetRecords<CharcterData>("KeyChar");
        ASSERT_EQ(box.size(), 3u);
        CharcterData fourth = box[0];
        fourth.m_ID = "zz01";
        fourth.m_SlotUse1 = true;
        box.push_back(fourth);
        ASSERT_TRUE(save.SetRecords("KeyChar", box));
        StringGrid party = save.GetStringGrid("KeyParty", {});
        ASSERT_GE(party.size(), 1u);
        ASSERT_GE(party[0].size(), 4u);
        party[0][3] = "zz01";
        ASSERT_TRUE(save.SetStringGrid("KeyParty", party));
        ASSERT_TRUE(save.SetInt("KeyStamina", 0));
        // Spent just now, so that the start-up's check finds it still empty.
        const auto nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
        ASSERT_TRUE(
            save.SetString("KeyStTime", DateTime::FromUnixMilliseconds(nowMs).AddHours(9).ToTicksText()));
    }
    Passes("online_ads_stamina.scn");
}

TEST_F(OnlineScenario, APresentWhoseAnswerIsLostAfterTheServerConsumedItIsGrantedOnce) {
    Passes("daily_first_visit.scn");
    ASSERT_TRUE(SaveFile(SavePath()).SetInt("KeyJemCoin", 5));
    const Run granted = Operator("item-grant " + Account() + " Jem25 25 --name プレゼント");
    ASSERT_EQ(granted.code, 0) << granted.out;
    Passes("online_present_lost.scn");
    // The next start finds the item gone and grants the kept receipt; the one after grants nothing.
    Passes("home_present_gone.scn");
    EXPECT_FALSE(SaveFile(SavePath()).HasKey("KeyPrezentReceipt"));
    Passes("home_present_gone.scn");
    const Run left = Operator("item-list " + Account());
    EXPECT_EQ(left.out.find("Jem25"), std::string::npos) << left.out;
}

}  // namespace
}  // namespace dg
