/*
 * Replaces the windows around the home controller with components that write down the calls they
 * receive. Each fake joins FakeWindow, which holds the log, with one port interface, and answers
 * queries with fixed values or with data the test has put in. The fakes share one log, so the
 * order of calls across different windows can be checked. Several fakes may log under the same
 * window name, because one window is reached through more than one port. Entries are matched as
 * plain text, so changing a logged string breaks the tests that expect it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/records/CharcterData.h"
#include "core/records/GachaMaster.h"
#include "hub/home/RadyManager.h"
#include "hub/ports/ICharcterListButtons.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg::test {

// The order in which the home controller reached the windows it calls, as "Window.Operation".
using CallLog = std::shared_ptr<std::vector<std::string>>;

// Base of the fakes. The log is a shared pointer, so copies of it in different fakes append to the
// same vector. Log can be const because it changes the vector pointed to and not the pointer,
// which lets const port methods record their calls too. While no log is set, calls are dropped
// silently.
class FakeWindow : public Component {
public:
    CallLog log;

protected:
    void Log(const std::string& call) const {
        if (log) {
            log->push_back(call);
        }
    }
};

// A character box kept in memory: enough to place the starters and resolve the party grid.
class FakeCharList : public FakeWindow, public ICharcterListWindow {
public:
    // Must be set before PUB_FirstPartyIn runs, which calls through it to place the party.
    Ref<RadyManager> mng;
    std::vector<CharcterDataPtr> chars;
    // Keeps the raw requests in order of arrival, next to the characters made from them in chars.
    std::vector<ST_GET_DATA> added;
    // Runs at the end of PUB_FirstPartyIn, once the places are set: the first run's set-up is under way.
    std::function<void()> duringFirstPartyIn;

    void PUB_Init() override { Log("CharcterListWindow.PUB_Init"); }
    void PUB_AddChar(const std::vector<ST_GET_DATA>& get, bool gatya) override {
        Log(std::string("CharcterListWindow.PUB_AddChar ") + (gatya ? "gatya" : "drop"));
        for (const ST_GET_DATA& g : get) {
            added.push_back(g);
            auto data = std::make_shared<CharcterData>();
            // Ids follow the box size: the first character is c0, the next c1. They stay unique as
            // long as nothing is taken out of chars.
            data->m_ID = "c" + std::to_string(chars.size());
            data->m_Rare = g.rare;
            data->m_Idx = g.idx;
            chars.push_back(data);
        }
    }
    void PUB_FirstPartyIn() override {
        Log("CharcterListWindow.PUB_FirstPartyIn");
        // Fills the party from the front of the box, at most four places. With three characters,
        // c0 to c2 take places 0 to 2 and the block below passes null for place 3. With fewer than
        // three, the places between are not touched.
        for (std::size_t i = 0; i < chars.size() && i < 4; ++i) {
            mng->PUB_FirstSetParty(chars[i], static_cast<int>(i));
        }
        if (chars.size() < 4) {
            mng->PUB_FirstSetParty(nullptr, 3);
        }
        if (duringFirstPartyIn) {
            duringFirstPartyIn();
        }
    }
    void PUB_ResetBugUseSlot() override { Log("CharcterListWindow.PUB_ResetBugUseSlot"); }
    // Searches the box by id and gives null for an id that is not there. Unlike most queries on
    // the weapon fakes it leaves no log entry.
    [[nodiscard]] CharcterDataPtr PUB_GetCharData(const std::string& id) const override {
        for (const CharcterDataPtr& c : chars) {
            if (c->m_ID == id) {
                return c;
            }
        }
        return nullptr;
    }
    [[nodiscard]] int PUB_GetBoxNum() const override { return static_cast<int>(chars.size()); }
    void PUB_BoxNumTextUpdate() override { Log("CharcterListWindow.PUB_BoxNumTextUpdate"); }
    void PUB_UpdatePotion() override { Log("CharcterListWindow.PUB_UpdatePotion"); }
};

class FakeCharEpic : public FakeWindow, public ICharcterEpic {
public:
    // Returned unchanged by PUB_UnEpicAndEpic; a test sets it to choose the answer the controller
    // gets. The default is the text "null", not an empty string.
    std::string unEpicAndEpicResult = "null";
    void PUB_Epic(const std::string& id) override { Log("CharcterListWindow.PUB_Epic " + id); }
    void PUB_SelectIDUnEpic(const std::string& id) override {
        Log("CharcterListWindow.PUB_SelectIDUnEpic " + id);
    }
    std::string PUB_UnEpicAndEpic(const std::string& id) override {
        Log("CharcterListWindow.PUB_UnEpicAndEpic " + id);
        return unEpicAndEpicResult;
    }
    [[nodiscard]] bool PUB_CheckWepon(const std::string& id) const override {
        Log("CharcterListWindow.PUB_CheckWepon " + id);
        return true;
    }
    // The overload logs as PUB_CheckWepon2, so a test can tell which of the two was called. It
    // writes the fixed values 3 and 7, which differ so that swapped outputs show up.
    void PUB_CheckWepon(const std::string& id, int& cr, int& ci) const override {
        Log("CharcterListWindow.PUB_CheckWepon2 " + id);
        cr = 3;
        ci = 7;
    }
};

// The character list's buttons as a separate component from FakeCharList. Both log under
// CharcterListWindow, so a test reads the closing of the list and the box calls as one sequence.
class FakeCharButtons : public FakeWindow, public ICharcterListButtons {
public:
    void BTN_GouseiEnd() override { Log("CharcterListWindow.BTN_GouseiEnd"); }
    void BTN_Sell() override { Log("CharcterListWindow.BTN_Sell"); }
    void BTN_GouseiClose() override { Log("CharcterListWindow.BTN_GouseiClose"); }
    void BTN_Close() override { Log("CharcterListWindow.BTN_Close"); }
};

class FakeWeponList : public FakeWindow, public IWeponListWindow {
public:
    // The reported box size, independent of wepons. A test can set it to 100 to imitate a full box
    // without creating any weapon.
    int count = 0;
    void PUB_Init() override { Log("WeponListWindow.PUB_Init"); }
    // Raises only the count: two weapons added to a count of 5 give 7, but PUB_GetData will not
    // find them.
    void PUB_Add(const std::vector<ST_GET_WPN_DATA>& get) override {
        Log("WeponListWindow.PUB_Add " + std::to_string(get.size()));
        count += static_cast<int>(get.size());
    }
    [[nodiscard]] int PUB_GetBoxNum() const override { return count; }
    [[nodiscard]] WeponDataPtr PUB_GetData(const std::string& id) const override {
        Log("WeponListWindow.PUB_GetData " + id);
        for (const WeponDataPtr& w : wepons) {
            if (w->m_ID == id) {
                return w;
            }
        }
        return nullptr;
    }
    // Filled by the test; it is the only source PUB_GetData searches, and an id outside it gives
    // null.
    std::vector<WeponDataPtr> wepons;
    void PUB_BoxNumTextUodate() override { Log("WeponListWindow.PUB_BoxNumTextUodate"); }
};

class FakeWeponEpic : public FakeWindow, public IWeponEpic {
public:
    void PUB_SelectIdUnEpic(const std::string& id) override {
        Log("WeponListWindow.PUB_SelectIdUnEpic " + id);
    }
    void PUB_DetailOpen(const std::string& id) override { Log("WeponListWindow.PUB_DetailOpen " + id); }
};

class FakeItemList : public FakeWindow, public IItemListWindow {
public:
    void PUB_Init() override { Log("ItemListWindow.PUB_Init"); }
    // Runs inside each PUB_Add, where the real box saves its list.
    std::function<void()> onAdd;
    void PUB_Add(const std::vector<int>& get) override {
        if (onAdd) {
            onAdd();
        }
        Log("ItemListWindow.PUB_Add " + std::to_string(get.size()));
    }
    [[nodiscard]] int PUB_GetBoxNum() const override { return count; }
    void PUB_BoxNumTextUpdate() override { Log("ItemListWindow.PUB_BoxNumTextUpdate"); }
    // Set by the test; PUB_Add does not change it, so the reported size stays put however many
    // items arrive.
    int count = 0;
};

class FakeItemRenkin : public FakeWindow, public IItemRenkinSelect {
public:
    // Logs how many ids were passed, not which ones.
    void PUB_Delete(const std::vector<std::string>& ids) override {
        Log("ItemListWindow.PUB_Delete " + std::to_string(ids.size()));
    }
    void PUB_SelectRenkinModeOpen(int id, int SelectId, bool AllSelecMode) override {
        Log("ItemListWindow.PUB_SelectRenkinModeOpen " + std::to_string(id) + " " + std::to_string(SelectId) +
            " " + (AllSelecMode ? "all" : "one"));
    }
    // Gives null each time, so the caller takes its path for no item found. The three numbers are
    // logged in parameter order: item, SelectId, id.
    ItemDataPtr PUB_GetRenkinRecipItem(int item, int SelectId, int id) override {
        Log("ItemListWindow.PUB_GetRenkinRecipItem " + std::to_string(item) + " " + std::to_string(SelectId) +
            " " + std::to_string(id));
        return nullptr;
    }
    void PUB_RenkinEnd(int SelectId) override {
        Log("ItemListWindow.PUB_RenkinEnd " + std::to_string(SelectId));
    }
};

class FakePartyDetail : public FakeWindow, public IPartyDetailWindow {
public:
    // Null character data is logged as "none" instead of being read, so a test can also check a
    // call made without a character.
    void PUB_DetailOpen(const CharcterDataPtr& data, const ST_CHAR_DETAIL& row,
                        const std::string& rare) override {
        Log("PartyDetailWindow.PUB_DetailOpen " + (data ? data->m_ID : std::string("none")) + " " + row.Name +
            " " + rare);
    }
    void WeponSet() override { Log("PartyDetailWindow.WeponSet"); }
};

class FakeMemberPick : public FakeWindow, public ICharcterMemberPick {
public:
    void PUB_SelectMemberModeOpen(int slot, const std::string& member) override {
        Log("CharcterListWindow.PUB_SelectMemberModeOpen " + std::to_string(slot) + " " + member);
    }
};

class FakeAllMonster : public FakeWindow, public IAllMonsterListWindow {
public:
    void PUB_Init() override { Log("AllMonsterListWindow.PUB_Init"); }
    // Ten times the id, so the value on screen shows which monster was asked for: id 3 gives 30.
    [[nodiscard]] int PUB_KillData(int id) const override { return id * 10; }
};

class FakeAllWepon : public FakeWindow, public IAllWeponListWindow {
public:
    void PUB_Init() override { Log("AllWeponListWindow.PUB_Init"); }
};

class FakeAllChar : public FakeWindow, public IAllCharListWindow {
public:
    // The time passed in is ignored and not logged; tests see that the call was made, not with
    // which date. The other fakes taking an unnamed DateTime do the same.
    void PUB_Init(DateTime) override { Log("AllCharListWindow.PUB_Init"); }
};

class FakeGuild : public FakeWindow, public IGuildUpdateWindow {
public:
    void PUB_Init() override { Log("GuildUpdateWindow.PUB_Init"); }
};

class FakePrezent : public FakeWindow, public IPrezentWindow {
public:
    void PUB_Init(DateTime) override { Log("PrezentWindow.PUB_Init"); }
};

class FakeFriend : public FakeWindow, public IFriendWindow {
public:
    void PUB_init(DateTime) override { Log("FriendWindow.PUB_init"); }
    void BTN_Tweet() override { Log("FriendWindow.BTN_Tweet"); }
};

class FakeDungeon : public FakeWindow, public IDungeonWindow {
public:
    void PUB_Open() override { Log("DungeonWindow.PUB_Open"); }
    void PUB_SetEventData(DateTime) override { Log("DungeonWindow.PUB_SetEventData"); }
    void PUB_MugenMente() override { Log("DungeonWindow.PUB_MugenMente"); }
    void BTN_Close() override { Log("DungeonWindow.BTN_Close"); }
};

// Keeps the arguments of the last PUB_Init in banners and sp, because its log entry carries only
// the name. A second call overwrites them.
class FakeGatya : public FakeWindow, public IGatyaWindow {
public:
    std::vector<GachaMaster> banners;
    bool sp = false;
    void PUB_Init(const std::vector<GachaMaster>& ms, DateTime, bool SP) override {
        Log("GatyaWindow.PUB_Init");
        banners = ms;
        sp = SP;
    }
    void PUB_FreeGatayStart() override { Log("GatyaWindow.PUB_FreeGatayStart"); }
    void BTN_ResultOk() override { Log("GatyaWindow.BTN_ResultOk"); }
    void BTN_Close() override { Log("GatyaWindow.BTN_Close"); }
};

class FakeRenkin : public FakeWindow, public IRenkinWindow {
public:
    void PUB_Init(DateTime) override { Log("RenkinWindow.PUB_Init"); }
    void PUB_RenkinBoostExec() override { Log("RenkinWindow.PUB_RenkinBoostExec"); }
    // The item pointer is left out of the entry, so a null item and a real one log alike; only the
    // two ids are recorded.
    void PUB_ReciveItem(ItemDataPtr, int id, int RenkinKamaId) override {
        Log("RenkinWindow.PUB_ReciveItem " + std::to_string(id) + " " + std::to_string(RenkinKamaId));
    }
    void BTN_Recive() override { Log("RenkinWindow.BTN_Recive"); }
};

class FakeShop : public FakeWindow, public IShopWindow {
public:
    void PUB_Init(bool day_Change) override {
        // "new" stands for a day change and "saved" for a start within the same day, so the flag
        // can be checked from the log text.
        Log(std::string("ShopWindow.PUB_Init ") + (day_Change ? "new" : "saved"));
    }
    void BTN_Close() override { Log("ShopWindow.BTN_Close"); }
};

class FakeQuest : public FakeWindow, public IQuestWindow {
public:
    void PUB_Init() override { Log("QuestWindow.PUB_Init"); }
    void PUB_SetEventData(DateTime) override { Log("QuestWindow.PUB_SetEventData"); }
    void PUB_NormalUpdate() override { Log("QuestWindow.PUB_NormalUpdate"); }
    void PUB_DayliUpdate() override { Log("QuestWindow.PUB_DayliUpdate"); }
    void PUB_FirendAddQuest(int num) override {
        // The number is part of the entry, so a lookup by exact text must include it, as in
        // "QuestWindow.PUB_FirendAddQuest 1".
        Log("QuestWindow.PUB_FirendAddQuest " + std::to_string(num));
    }
    void PUB_FirendShareQuest() override { Log("QuestWindow.PUB_FirendShareQuest"); }
};

class FakeLoginBounus : public FakeWindow, public ILoginBounusWindow {
public:
    void PUB_Init() override { Log("LoginBounusWindow.PUB_Init"); }
    void PUB_GetLoginBounus() override { Log("LoginBounusWindow.PUB_GetLoginBounus"); }
    void BTN_GetItemView() override { Log("LoginBounusWindow.BTN_GetItemView"); }
};

// Records that the start-up or the day change reached the card window, without drawing a grid or
// paying a prize.
class FakeXmas : public FakeWindow, public IXmasCardWindow {
public:
    void PUB_Init() override { Log("XmasCardWindow.PUB_Init"); }
    void PUB_DayChange() override { Log("XmasCardWindow.PUB_DayChange"); }
};

class FakeNewYear : public FakeWindow, public INewYearBounusWindow {
public:
    void PUB_Init() override { Log("NewYearBounusWindow.PUB_Init"); }
    void PUB_DayChange() override { Log("NewYearBounusWindow.PUB_DayChange"); }
};

// Records the tutorial steps without playing them, so nothing here hides a window or moves the
// tutorial on.
class FakeTutorial : public FakeWindow, public IFirstTutorialManager {
public:
    void PUB_TutoStart() override { Log("FirstTutorialManager.PUB_TutoStart"); }
    void PUB_WorldEventStart() override { Log("FirstTutorialManager.PUB_WorldEventStart"); }
    void BTN_EventStep() override { Log("FirstTutorialManager.BTN_EventStep"); }
    void PUB_TutoRialHide() override { Log("FirstTutorialManager.PUB_TutoRialHide"); }
    void PUB_TutoRialUnHide() override { Log("FirstTutorialManager.PUB_TutoRialUnHide"); }
};

class FakeGetItem : public FakeWindow, public IGetItemWindow {
public:
    // Sprite and name are joined with a space, giving entries such as
    // "GetItemWindow.PUB_GetItemOpen xmas/prize5 ..." that show both picture and label.
    void PUB_GetItemOpen(const std::string& sprite, const std::string& name) override {
        Log("GetItemWindow.PUB_GetItemOpen " + sprite + " " + name);
    }
};

}  // namespace dg::test
