// The online services as players meet them: two devices on one backend befriending each other, the
// guild's purchases and rename, the rewarded advertisement at home and a present whose answer is lost.

#include <gtest/gtest.h>

#include <string>

#include "platform/backend/BackendStore.h"
#include "platform/storage/AppPaths.h"
#include "platform/storage/SaveFile.h"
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

}  // namespace
}  // namespace dg
