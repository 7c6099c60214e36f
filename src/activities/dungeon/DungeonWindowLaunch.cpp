// From a chosen dungeon to the battle: the check windows, the six launches with their party and
// stamina tests and the hand-over, and the replay of the last run.

#include <functional>
#include <string>

#include "activities/dungeon/DungeonWidgets.h"
#include "activities/dungeon/DungeonWindow.h"
#include "core/Common.h"
#include "core/DungeonData.h"
#include "hub/home/RadyManager.h"
#include "platform/Platform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/storage/SaveFile.h"

namespace dg {
namespace {

using CommonLib::Common;
using W = DungeonWidgets;
using Launch = DungeonPartyRule::Launch;

// Carries a dungeon choice through to the battle hand-over. The select methods keep the index in
// m_DnIdx and open a window; the play methods read it back, test party and stamina, and call
// HandOver, which fills the DungeonData statics. The replay takes its dungeon from those same
// statics and goes through the same play methods. The endless and undersea launches have their own
// sequence instead of LaunchRow.
constexpr int MODE_MAIN = 0, MODE_EVENT = 1, MODE_MUGEN = 2, MODE_BIG = 3, MODE_LABO = 5;
constexpr int RULE_NO_WEPON = 6;  // EN07_NOEF_WEPON: the run goes without weapons
constexpr int RULE_MUGEN = 3;     // what an endless run writes, whatever it tests
constexpr int MUGEN_NUM = 1;

// A rule outside the table gives an empty text, so the window simply shows no rule.
std::string RuleText(int rule) {
    return rule >= 0 && rule < static_cast<int>(Common::STR_BIGDN_RULE.size())
               ? std::string(Common::STR_BIGDN_RULE[static_cast<std::size_t>(rule)])
               : std::string();
}

bool InRange(int i, int n) {
    return i >= 0 && i < n;
}

}  // namespace

// Both id and mode index the name table unchecked, so callers test id first. The m_DnIdx stored
// here is what the window's play button launches.
void DungeonWindow::OpenCheck(UIWindow* window, Text* name, Text* ruleText, int id, int mode, int rule) {
    W::SetText(
        name,
        std::string(Common::STR_STAGE_NAME[static_cast<std::size_t>(id)][static_cast<std::size_t>(mode)]));
    W::SetText(ruleText, RuleText(rule));
    m_DnIdx = id;
    W::TurnOn(window);
}

void DungeonWindow::BTN_SelectMainStage(int id) {
    if (InRange(id, MAIN_NUM)) {
        OpenCheck(m_EXMainCheckWind.Get(), m_EXMainCheckDnText.Get(), m_EXMainCheckRuleText.Get(), id,
                  MODE_MAIN, m_Tables.m_MainDnjeonRule[static_cast<std::size_t>(id)]);
    }
}

void DungeonWindow::BTN_SelectEventStage(int id) {
    // The undersea cave opens the level window instead of a check window, because its cost and
    // rule depend on the depth chosen there.
    if (id == KAITEI_EVENT) {
        m_DnIdx = id;
        W::TurnOn(m_LevelWind);
        return;
    }
    if (InRange(id, EVENT_NUM)) {
        OpenCheck(m_EXEventCheckWind.Get(), m_EXEventCheckDnText.Get(), m_EXEventCheckRuleText.Get(), id,
                  MODE_EVENT, m_Tables.m_EventDnjeonRule[static_cast<std::size_t>(id)]);
    }
}

void DungeonWindow::BTN_SelectBigStage(int id) {
    if (InRange(id, BIG_NUM)) {
        OpenCheck(m_EXBigCheckWind.Get(), m_BigCheckDnText.Get(), m_BigCheckRuleText.Get(), id, MODE_BIG,
                  m_Tables.m_BigDnjeonRule[static_cast<std::size_t>(id)]);
    }
}

void DungeonWindow::BTN_SelectLaboStage(int id) {
    if (InRange(id, LABO_NUM)) {
        OpenCheck(m_EXLaboCheckWind.Get(), m_LaboCheckDnText.Get(), m_LaboCheckRuleText.Get(), id, MODE_LABO,
                  m_Tables.m_LaboDnjeonRule[static_cast<std::size_t>(id)]);
    }
}

// A true result promises that the manager exists, the party slot is in range and no member is
// null. PartyOk, StaminaOk and HandOver use these without testing, so this must run before them.
// Only an empty place opens the error window; a missing manager or a bad slot fails silently.
bool DungeonWindow::PartyFull() const {
    RadyManager* mng = m_RadyMng.Get();
    if (mng == nullptr || !InRange(mng->m_PartySlot, static_cast<int>(mng->m_PartyDatas.size()))) {
        return false;
    }
    for (const CharcterDataPtr& member : mng->m_PartyDatas[static_cast<std::size_t>(mng->m_PartySlot)]) {
        if (!member) {
            W::TurnOn(mng->m_PartyErrorWind);
            return false;
        }
    }
    return true;
}

bool DungeonWindow::PartyOk(Launch launch, int rule) const {
    const RadyManager* mng = m_RadyMng.Get();
    DungeonPartyRule::Party party{};
    const auto& members = mng->m_PartyDatas[static_cast<std::size_t>(mng->m_PartySlot)];
    for (std::size_t p = 0; p < party.size(); ++p) {
        party[p] = {members[p]->m_Job, members[p]->m_Zokusei, members[p]->m_Rare};
    }
    // An empty text means the party is accepted; otherwise the text is the reason shown to the
    // player.
    const std::string refusal = DungeonPartyRule::Refusal(launch, rule, party);
    if (!refusal.empty()) {
        ShowMes(refusal);
        return false;
    }
    return true;
}

bool DungeonWindow::StaminaOk(int cost) const {
    RadyManager* mng = m_RadyMng.Get();
    if (mng->PUB_GetStamina() >= cost) {
        return true;
    }
    // A cost above the maximum can't be met even with full stamina, so it gets its own message.
    // With 20 stamina and a cost of 50, a maximum of 40 ends here, while a maximum of 60 goes to
    // PUB_StaminaEmpty.
    if (mng->PUB_GetMaxStamina() < cost) {
        mng->PUB_ShowMes("最大スタミナ数が足りてないため、\nこのダンジョンには挑戦できません！");
    } else {
        mng->PUB_StaminaEmpty();
    }
    return false;
}

// m_DnIdx must already hold the dungeon, as it becomes m_StageIdx. The statics are written before
// PUB_RadyPartyData so that they are complete when the manager takes over. No stamina is deducted
// in this class's tests; the cost is passed on here.
void DungeonWindow::HandOver(int mode, int rule, int monsterIdx, int stageIdx, int cost, bool noWepon) const {
    DungeonData::m_Dungeon = mode;
    DungeonData::m_StageIdx = m_DnIdx;
    DungeonData::m_Rule = rule;
    DungeonData::m_BigMonsterIdx = monsterIdx;
    DungeonData::m_BigStageIdx = stageIdx;
    m_RadyMng->PUB_RadyPartyData(cost, noWepon);
}

void DungeonWindow::LaunchRow(Launch launch, int mode, int count, bool weaponRule,
                              const std::function<Row(std::size_t)>& row) {
    // The index is tested before row is called, because the callers' lambdas use it on their
    // tables unchecked.
    if (!InRange(m_DnIdx, count) || !PartyFull()) {
        return;
    }
    const auto i = static_cast<std::size_t>(m_DnIdx);
    const Row r = row(i);
    const int cost = m_Tables.m_Stamina[i][static_cast<std::size_t>(mode)];
    // The party is judged first, so a refused party never brings up a stamina message as well.
    if (PartyOk(launch, r.rule) && StaminaOk(cost)) {
        // Weapons stay behind only if the mode honours the weapon rule and the row's rule is
        // RULE_NO_WEPON.
        HandOver(mode, r.rule, r.monsterIdx, r.stageIdx, cost, weaponRule && r.rule == RULE_NO_WEPON);
    }
}

void DungeonWindow::BTN_MainEXPlay() {
    LaunchRow(Launch::Main, MODE_MAIN, MAIN_NUM, true, [this](std::size_t i) {
        return Row{m_Tables.m_MainDnjeonRule[i], m_Tables.m_MainDungeonMonsterIdx[i],
                   m_Tables.m_MainDungeonStageIdx[i]};
    });
}

void DungeonWindow::BTN_EventEXPlay() {
    LaunchRow(Launch::Event, MODE_EVENT, EVENT_NUM, true, [this](std::size_t i) {
        // Events name no monster set or stage layout of their own, so both indices are -1.
        return Row{m_Tables.m_EventDnjeonRule[i], -1, -1};
    });
}

void DungeonWindow::BTN_EventEXPlay2() {
    // The level's own cost and rule; the cave's row in the event table is never read here.
    if (!InRange(m_Level, static_cast<int>(m_Monsters.size())) || !InRange(m_Level, KAITEI_NUM) ||
        !PartyFull()) {
        return;
    }
    const int cost = m_Monsters[static_cast<std::size_t>(m_Level)].stamina;
    if (!StaminaOk(cost)) {
        return;
    }
    if (Slider* slider = m_LevelSlider.Get()) {
        // Saved only after the tests pass, so LimitEventInit brings back the last depth actually
        // launched, cut to whole metres.
        Platform::Save().SetInt("KaiteiValKey", static_cast<int>(slider->Value()));
    }
    // HandOver copies this into m_StageIdx, by which BTN_ReplayExec tells the cave from other
    // events.
    m_DnIdx = KAITEI_EVENT;
    // The level travels in the monster index, and -1 says that no stage layout is given.
    HandOver(MODE_EVENT, m_Tables.m_KaiteiDnjeonRule[static_cast<std::size_t>(m_Level)], m_Level, -1, cost,
             false);
}

void DungeonWindow::BTN_MugenDungeon(int id) {
    // The id comes straight from the button, with no check window before it. PartyFull has to
    // stand before PartyOk, which reads the members.
    if (!InRange(id, MUGEN_NUM) || !PartyFull() || !PartyOk(Launch::Endless, RULE_MUGEN)) {
        return;
    }
    const int cost = m_Tables.m_Stamina[static_cast<std::size_t>(id)][MODE_MUGEN];
    if (StaminaOk(cost)) {
        // Set only when the launch goes ahead, so a refusal leaves the earlier selection as it
        // was.
        m_DnIdx = id;
        HandOver(MODE_MUGEN, RULE_MUGEN, -1, -1, cost, false);
    }
}

void DungeonWindow::BTN_BigEXPlay() {
    LaunchRow(Launch::Big, MODE_BIG, BIG_NUM, true, [this](std::size_t i) {
        return Row{m_Tables.m_BigDnjeonRule[i], m_Tables.m_BigDungeonMonsterIdx[i],
                   m_Tables.m_BigDungeonStageIdx[i]};
    });
}

void DungeonWindow::BTN_LaboEXPlay() {
    // A laboratory's monster set is its own index, on the first stage layout; weapons always go.
    LaunchRow(Launch::Labo, MODE_LABO, LABO_NUM, false, [this](std::size_t i) {
        return Row{m_Tables.m_LaboDnjeonRule[i], static_cast<int>(i), 0};
    });
}

void DungeonWindow::BTN_Replay() {
    // Both statics index the stage name table below. If either is out of range, no window opens.
    if (!InRange(DungeonData::m_StageIdx, Common::STAGE_ROWS) ||
        !InRange(DungeonData::m_Dungeon, Common::STAGE_COLUMNS)) {
        return;
    }
    // The play methods launch m_DnIdx, so the last run's index has to replace whatever was
    // selected since.
    m_DnIdx = DungeonData::m_StageIdx;
    W::SetText(m_ReplayText,
               std::string(Common::STR_STAGE_NAME[static_cast<std::size_t>(DungeonData::m_StageIdx)]
                                                 [static_cast<std::size_t>(DungeonData::m_Dungeon)]));
    W::TurnOn(m_ReplayWind);
}

void DungeonWindow::BTN_ReplayExec() {
    // The replay skips the selection's gates (dates, levels, rank, maintenance), not the launch's tests.
    switch (DungeonData::m_Dungeon) {
        case MODE_MAIN:
            BTN_MainEXPlay();
            return;
        case MODE_EVENT:
            if (DungeonData::m_StageIdx == KAITEI_EVENT) {
                BTN_EventEXPlay2();
            } else {
                BTN_EventEXPlay();
            }
            return;
        case MODE_MUGEN:
            BTN_MugenDungeon(0);
            // Zero is the only id that passes the MUGEN_NUM test.
            return;
        case MODE_BIG:
            BTN_BigEXPlay();
            return;
        case MODE_LABO:
            BTN_LaboEXPlay();
            return;
        // A mode without a launch of its own, such as 4, does nothing.
        default:
            return;
    }
}

}  // namespace dg
