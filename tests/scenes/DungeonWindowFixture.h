#pragma once

#include <string>

#include "activities/dungeon/DungeonWindow.h"
#include "core/ui/ShortMessage.h"
#include "platform/engine/ui/Text.h"
#include "scenes/HomeSceneFixture.h"

namespace dg::test {

// The home scene with the dungeon selection reached as the player reaches it, and the toast line read.
class DungeonWindowFixture : public HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        engine.Scenes().Register("Game", [](Engine& e) { e.CreateObject("Battle"); });
        platform->Save().SetBool("KeyFirstTutorial", false);
    }
    DungeonWindow& Dw() {
        return *engine.Find("Canvas/Windows/DungeonWindow")->GetComponent<DungeonWindow>();
    }
    // A fourth member (another job than the starters') in place 3.
    void FillParty() {
        Box().PUB_AddChar({{1, 0, false}}, false);
        Mng().PUB_FirstSetParty(Box().Master().back(), 3);
    }
    // The four members as the party tests read them.
    void SetParty(const int (&jobs)[4], const int (&elements)[4], int rare = 0) {
        for (std::size_t p = 0; p < 4; ++p) {
            CharcterData& member = *Mng().m_PartyDatas[static_cast<std::size_t>(Mng().m_PartySlot)][p];
            member.m_Job = jobs[p];
            member.m_Zokusei = elements[p];
            member.m_Rare = rare;
        }
    }
    // The event panels as the scene starts them, before the home's day check showed today's.
    void HideEvents() {
        for (auto& panel : Dw().m_EventPanel) {
            panel->SetActive(false);
        }
    }
    // The toast on the line now; cleared, so the next read sees only what came after.
    std::string TakeToast() {
        Text* text = Mng().m_ShortMes->m_Mes.Get();
        std::string shown = text->GetText();
        text->SetText("");
        return shown;
    }
};

}  // namespace dg::test
