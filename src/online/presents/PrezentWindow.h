#pragma once

#include <string>
#include <vector>

#include "hub/ports/IPrezentWindow.h"
#include "online/presents/ST_PREZENT_DATA.h"
#include "platform/backend/BackendTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/util/DateTime.h"

namespace dg {

class CanvasGroup;
class GameObject;
class RadyManager;
class Text;
class UIWindow;

// The present box: inventory items of the backend, received by consuming them. A receipt is kept in the
// save from before the consumption until its grant, so an answer lost after the server consumed the item
// is still granted once: at the failure by a second look at the inventory, or at the next start.
class PrezentWindow : public Component, public IPrezentWindow {
public:
    enum class Kind { None, Jem, Char };
    static constexpr int UR_RARE = 3;
    static constexpr int UR_ROW = 48;
    static constexpr const char* UR_NAME = "(UR)赤ずきん";
    // The pending receipt: instance id, "Char" or "Jem", and the count.
    static constexpr const char* KEY_RECEIPT = "KeyPrezentReceipt";

    [[nodiscard]] static Kind KindOf(const std::string& itemId);
    // Whole days left, truncated toward zero, or empty without an expiration.
    [[nodiscard]] static std::string DaysLeftText(const InventoryItem& item, DateTime now);

    PrezentWindow();

    void PUB_Init(DateTime now) override;
    void BTN_Open();
    void BTN_DetailOpen(int id);
    void BTN_Get();

    bool m_OpenOk = false;
    std::vector<InventoryItem> userInventry;
    DateTime m_now;
    std::vector<ST_PREZENT_DATA> m_PrezentData;
    int m_SlectId = 0;

    // Scene data.
    Ref<Text> m_MenuPrezentText;
    Ref<CanvasGroup> m_MenuPrezentAlp;
    Ref<GameObject> m_PrezentAct, m_NoneText, m_MakeTra;
    Ref<UIWindow> m_ThisWind, m_DetailWind, m_LoadWind;
    Ref<Text> m_DetailTitle, m_DetailMes;
    Ref<RadyManager> m_Mng;
    std::string m_Maseki;

private:
    struct Receipt {
        std::string id;
        bool sp = false;
        int num = 0;
    };
    void OnInventory(const InventoryResult& result);
    void OnInventoryFailed();
    void BuildButtons();
    void SetLabel(const std::string& text, float alpha);
    void SetBadge(bool presents);
    void RecomputeBadge();
    void CloseWindows();
    void OnConsumeFailed(const Receipt& receipt, int slot);
    void Received(int slot);
    // Grants and clears the kept receipt in one transaction; false when the save refused it.
    bool Grant(const Receipt& receipt);
    void Keep(const Receipt& receipt);
    [[nodiscard]] static std::optional<Receipt> Kept();
    static void Drop();
    void SettleKept(const InventoryResult& result);
};

}  // namespace dg
