/*
 * Feeds the title scene's repair button damaged save data and reads the stored keys back. The
 * repair ties four lists together: characters name their weapons and carry one mark per party,
 * party cells name characters, and weapons need identifiers of their own. What points at nothing
 * is reset, while valid links stay as they are. The tests write the keys first, run the repair
 * once and then compare, since a second press in the same visit does nothing.
 */
#include "online/repair/MasterDataReflash.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Common.h"
#include "online/transfer/TransferFixture.h"
#include "platform/engine/ui/Image.h"
#include "platform/util/Random.h"
#include "platform/util/ScriptedRandom.h"

namespace dg::test {
namespace {

using Cell = std::optional<std::string>;
using Row = std::vector<Cell>;

// marks[0] to marks[4] stand for parties 1 to 5; left out, the character is marked for none.
CharcterData Char(const std::string& id, const std::string& weapon, std::array<bool, 5> marks = {}) {
    CharcterData c;
    c.m_ID = id;
    c.m_WeponId = weapon;
    c.m_SlotUse1 = marks[0];
    c.m_SlotUse2 = marks[1];
    c.m_SlotUse3 = marks[2];
    c.m_SlotUse4 = marks[3];
    c.m_SlotUse5 = marks[4];
    return c;
}

WeponData Weapon(const std::string& id) {
    WeponData w;
    w.m_ID = id;
    // Set so that a test can tell whether the repair touched the equipped mark.
    w.m_Use = true;
    return w;
}

// The title scene with its data menu, the repair reached by its button.
class Repair : public ::testing::Test {
protected:
    void SetUp() override {
        t.Open();
        t.Frame();
    }
    MasterDataReflash& Mng() { return *t.Find("MasterDataReflash")->GetComponent<MasterDataReflash>(); }
    void Press() {
        t.Find("Canvas/DataWind")->GetComponent<UIWindow>()->TurnOn();
        t.Tap("Canvas/DataWind/BtnReflash");
    }
    std::string Party(std::size_t row, std::size_t column) {
        const auto grid = t.Save().GetStringGrid("KeyParty", {});
        // The bracketed answers keep a cell outside the grid and a cell without a value apart from
        // the text "null", which is the ordinary entry for an empty place.
        if (row >= grid.size() || column >= grid[row].size()) {
            return "(outside)";
        }
        return grid[row][column].value_or("(absent)");
    }

    TransferScene t{"repair"};
};

TEST_F(Repair, EveryBrokenLinkIsMendedInTheStoredKeys) {
    SaveFile& save = t.Save();
    save.SetRecords<CharcterData>("KeyChar", {
                                                 Char("c001", "w001", {true, false, false, false, false}),
                                                 Char("c002", "gone", {false, false, true, false, false}),
                                                 Char("c003", "null", {false, false, false, false, true}),
                                             });
    // Two weapons without an identifier, so that the new ones must differ from each other as well
    // as from w001.
    save.SetRecords<WeponData>("KeyWepn", {Weapon("w001"), Weapon("null"), Weapon("null")});
    ItemData held;
    held.m_ID = "i001";
    held.m_UseRenkinSlot = 2;
    held.m_Colect = true;
    save.SetRecords<ItemData>("KeyItem", {held});
    // Party 1 holds c001 and a sold character, party 2 c003; c003 has no mark for party 2 and keeps
    // none, its mark for party 5 and c002's for party 3 have no row behind them.
    StringGrid grid(5, Row(4, std::string("null")));
    grid[0][0] = "c001";
    grid[0][1] = "sold";
    grid[1][0] = "c003";
    grid[3][2] = std::nullopt;
    save.SetStringGrid("KeyParty", grid);

    Press();
    EXPECT_FALSE(Mng().m_Exec);
    EXPECT_EQ(t.Find("Canvas/DataWind/BtnReflash")->GetComponent<Image>()->GetColor(),
              (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_TRUE(t.WindowOn("LoadLoopWind"));

    const auto chars = save.GetRecords<CharcterData>("KeyChar");
    ASSERT_EQ(chars.size(), 3u);
    EXPECT_EQ(chars[0].m_WeponId, "w001");
    EXPECT_EQ(chars[1].m_WeponId, "null");
    EXPECT_TRUE(chars[0].m_SlotUse1);
    EXPECT_FALSE(chars[1].m_SlotUse3);
    EXPECT_FALSE(chars[2].m_SlotUse2) << "a missing mark is not set";
    EXPECT_FALSE(chars[2].m_SlotUse5);

    const auto weapons = save.GetRecords<WeponData>("KeyWepn");
    ASSERT_EQ(weapons.size(), 3u);
    EXPECT_EQ(weapons[0].m_ID, "w001");
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(weapons[i].m_ID.size(), 4u);
        EXPECT_NE(weapons[i].m_ID, "null");
        EXPECT_NE(weapons[i].m_ID, "w001");
        EXPECT_TRUE(weapons[i].m_Use) << "equipped marks are not touched";
    }
    EXPECT_NE(weapons[1].m_ID, weapons[2].m_ID);

    const auto items = save.GetRecords<ItemData>("KeyItem");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].m_UseRenkinSlot, -1);
    EXPECT_FALSE(items[0].m_Colect);

    EXPECT_EQ(Party(0, 0), "c001");
    EXPECT_EQ(Party(0, 1), "null");
    EXPECT_EQ(Party(1, 0), "c003");
    EXPECT_EQ(Party(3, 2), "null") << "an absent cell";
    // One line per cell, row by row: 5 x 4 = 20, and the absent cell in row 3, column 2 is at 3 *
    // 4 + 2 = 14.
    ASSERT_EQ(Mng().DebugLines().size(), 20u);
    EXPECT_EQ(Mng().DebugLines()[0], "<color=cyan>破損なし  :0 : 0 : c001</color>");
    EXPECT_EQ(Mng().DebugLines()[14], "<color=red>破損あり  :3 : 2</color>");

    // The notice comes 2 s later on real time, also with the game stopped.
    t.GetEngine().SetTimeScale(0.0f);
    // The two runs bracket the moment: nothing at 1.9 s, the notice by 2.1 s.
    t.RunFor(1.9);
    EXPECT_TRUE(t.WindowOn("LoadLoopWind"));
    EXPECT_NE(t.ToastText(), MasterDataReflash::MES_DONE);
    t.RunFor(0.2);
    EXPECT_FALSE(t.WindowOn("LoadLoopWind"));
    EXPECT_EQ(t.ToastText(), MasterDataReflash::MES_DONE);

    // Once per visit.
    save.SetRecords<CharcterData>("KeyChar", {Char("c009", "gone")});
    Press();
    EXPECT_EQ(save.GetRecords<CharcterData>("KeyChar")[0].m_WeponId, "gone");
}

TEST_F(Repair, ANewWeaponIdentifierIsDrawnAgainWhileAnotherWeaponCarriesIt) {
    ScriptedRandom script([](const std::string& m) { ADD_FAILURE() << m; });
    // "w001" spelt out, then "ab12".
    const std::string alphabet(CommonLib::Common::ID_CHARACTERS);
    // An identifier takes four draws, each an index into the alphabet. The first four spell w001,
    // which the other weapon already has, so the repair must draw four more and gets ab12.
    for (char ch : std::string("w001ab12")) {
        script.PushInt(static_cast<int>(alphabet.find(ch)));
    }
    Random::Game().SetSource(&script);
    t.Save().SetRecords<WeponData>("KeyWepn", {Weapon("w001"), Weapon("null")});
    Mng().BTN_Reflash();
    // The script is a local object, so the shared generator has to let go of it before the test
    // ends.
    Random::Game().SetSource(nullptr);
    EXPECT_EQ(t.Save().GetRecords<WeponData>("KeyWepn")[1].m_ID, "ab12");
}

TEST_F(Repair, StoredDataOfAnyShapeComesBackAsFiveByFour) {
    struct Case {
        const char* what;
        std::optional<StringGrid> stored;  // nothing: no "KeyParty" at all
        // Cells that must come back as "null" because the stored grid had nothing there. With
        // three short rows, (0, 1) lies past the end of its row, (1, 0) is in an empty row and (3,
        // 0) is in a row that did not exist. The 7 x 6 grid is cropped, so it has none.
        std::vector<std::pair<std::size_t, std::size_t>> nullCells;
    };
    for (const Case& c : {
             Case{"no key", std::nullopt, {{0, 0}, {4, 3}}},
             Case{"three short rows",
                  StringGrid{Row{"c001"}, Row{}, Row{"c001", "c001"}},
                  {{0, 1}, {1, 0}, {3, 0}}},
             Case{"too wide and too tall", StringGrid(7, Row(6, std::string("c001"))), {}},
         }) {
        // A scene for each case, because the repair runs only once per visit.
        TransferScene scene("repairshape");
        scene.Open();
        scene.Frame();
        scene.Save().SetRecords<CharcterData>("KeyChar", {Char("c001", "null")});
        if (c.stored) {
            scene.Save().SetStringGrid("KeyParty", *c.stored);
        }
        scene.Find("MasterDataReflash")->GetComponent<MasterDataReflash>()->BTN_Reflash();
        const auto grid = scene.Save().GetStringGrid("KeyParty", {});
        ASSERT_EQ(grid.size(), 5u) << c.what;
        for (const auto& row : grid) {
            ASSERT_EQ(row.size(), 4u) << c.what;
            for (const auto& cell : row) {
                // c001 is the only character, so a cell can hold nothing else, and a cell without
                // a value fails here too.
                EXPECT_TRUE(cell && (*cell == "null" || *cell == "c001")) << c.what;
            }
        }
        for (const auto& [i, j] : c.nullCells) {
            EXPECT_EQ(grid[i][j], "null") << c.what << " " << i << "," << j;
        }
        EXPECT_TRUE(scene.Save().GetRecords<WeponData>("KeyWepn").empty()) << c.what;
        EXPECT_TRUE(scene.Save().HasKey("KeyWepn")) << c.what << ": absent lists are written back empty";
    }
}

}  // namespace
}  // namespace dg::test
