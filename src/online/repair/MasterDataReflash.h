#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/CharcterData.h"
#include "core/records/ItemData.h"
#include "core/records/WeponData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/storage/SaveFile.h"

namespace dg {

class Image;
class ShortMessage;
class UIWindow;

// The one-press repair of the stored collections, in the title's data menu where no box holds the
// lists in memory to write them back over it. It mends the stored keys only: equipped weapons that
// no longer exist, weapons without an identifier, party cells naming sold characters, party marks no
// party confirms, and alchemy holds and ticks of items. Once per visit of the scene.
class MasterDataReflash : public Component {
public:
    static constexpr int PARTY_ROWS = 5;
    static constexpr int PARTY_COLUMNS = 4;
    static constexpr double DONE_DELAY = 2.0;
    static constexpr float TOAST_DELAY = 1.0f;
    static constexpr std::string_view MES_DONE = "修復作業が完了しました";

    std::vector<CharcterData> m_MasterData;
    std::vector<WeponData> m_WpnMasterData;
    std::vector<ItemData> m_ItmMasterData;
    StringGrid m_PartyIds;
    StringGrid m_EmptyPartyIds;
    bool m_Exec = true;

    // --- scene references ---
    Ref<Image> m_ReflashColor;
    Ref<UIWindow> m_LoadWind;
    Ref<ShortMessage> m_ShortMes;

    void Awake() override;
    void BTN_Reflash();

    // What the last repair printed for a developer, cell by cell of the party grid.
    [[nodiscard]] const std::vector<std::string>& DebugLines() const { return m_debugLines; }

private:
    void RepairWeaponLinks();
    void GiveWeaponIds();
    void CopyPartyGrid();
    void RepairParty();
    void RepairMarks();

    std::vector<std::string> m_debugLines;
};

}  // namespace dg
