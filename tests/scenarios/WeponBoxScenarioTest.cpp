// The weapon box as a player meets it over a prepared save: sorted, filtered and kept over a restart,
// a locked weapon's sale refused and then made; equipping from a character's detail and from a party
// member's.

#include <gtest/gtest.h>

#include <vector>

#include "core/records/CharcterData.h"
#include "core/records/WeponData.h"
#include "platform/storage/SaveFile.h"
#include "scenarios/BinaryScenario.h"

namespace dg {
namespace {

class WeponBoxScenario : public test::BinaryScenario {
protected:
    static WeponData Wepon(const char* id, int rare, int idx, int lv, bool lock) {
        WeponData w;
        w.m_ID = id;
        w.m_Rare = rare;
        w.m_Idx = idx;
        w.m_LV = lv;
        w.m_Lock = lock;
        return w;
    }
    // Three N weapons nobody holds (the first visit's three starters hold none): 銅の剣, 樫の杖 and a
    // second 銅の剣.
    static std::vector<WeponData> ThreeUnheld() {
        return {Wepon("wa01", 0, 0, 1, false), Wepon("wa02", 0, 1, 1, false), Wepon("wa03", 0, 0, 2, false)};
    }
};

TEST_F(WeponBoxScenario, SortedAndFilteredKeptOnRestartThenALockedOneSoldOnceUnlocked) {
    // The first visit reads the tutorial, so later launches find the hub unmasked.
    Passes("daily_first_visit.scn");
    {
        SaveFile save(SavePath());
        // The first visit's login prize varies with the card; the sale is counted from 100 gold.
        ASSERT_TRUE(save.SetInt("KeyGold", 100));
        // An N weapon, a locked SR level 5 (sells for 150 + 12 x 5) and an SR level 3 of the next row.
        ASSERT_TRUE(save.SetRecords<WeponData>(
            "KeyWepn", std::vector<WeponData>{Wepon("wn01", 0, 0, 1, false), Wepon("ws01", 2, 0, 5, true),
                                              Wepon("ws02", 2, 1, 3, false)}));
    }
    Passes("wepon_box_sort.scn");
    Passes("wepon_box_sell.scn");
    SaveFile save(SavePath());
    const std::vector<WeponData> box = save.GetRecords<WeponData>("KeyWepn");
    ASSERT_EQ(box.size(), 2u);
    EXPECT_EQ(box[1].m_ID, "ws02");
    EXPECT_FALSE(box[0].m_Colect || box[1].m_Colect);
}

TEST_F(WeponBoxScenario, EquippedFromACharactersDetailTakenOverReadOnlyThenSoldWhileEquipped) {
    Passes("daily_first_visit.scn");
    {
        SaveFile save(SavePath());
        ASSERT_TRUE(save.SetInt("KeyGold", 100));
        ASSERT_TRUE(save.SetRecords<WeponData>("KeyWepn", ThreeUnheld()));
    }
    Passes("wepon_equip_detail.scn");
    SaveFile save(SavePath());
    // No character holds a weapon the box lacks, and no weapon is marked in use that nobody holds.
    for (const CharcterData& c : save.GetRecords<CharcterData>("KeyChar")) {
        EXPECT_EQ(c.m_WeponId, "null") << c.m_ID;
    }
    for (const WeponData& w : save.GetRecords<WeponData>("KeyWepn")) {
        EXPECT_FALSE(w.m_Use) << w.m_ID;
    }
}

TEST_F(WeponBoxScenario, EquippedFromAPartyMembersDetailOverTakenFromTheNextMemberThenUnequipped) {
    Passes("daily_first_visit.scn");
    // The first visit's three starters are party 1's members.
    ASSERT_TRUE(SaveFile(SavePath()).SetRecords<WeponData>("KeyWepn", ThreeUnheld()));
    Passes("party_equip.scn");
    SaveFile save(SavePath());
    // Nothing sold or added by equipping, and nobody left holding a weapon.
    const std::vector<WeponData> box = save.GetRecords<WeponData>("KeyWepn");
    ASSERT_EQ(box.size(), 3u);
    for (const WeponData& w : box) {
        EXPECT_FALSE(w.m_Use) << w.m_ID;
    }
    for (const CharcterData& c : save.GetRecords<CharcterData>("KeyChar")) {
        EXPECT_EQ(c.m_WeponId, "null") << c.m_ID;
    }
}

}  // namespace
}  // namespace dg
