#pragma once

#include <string>

#include "hub/ports/IGuildUpdateWindow.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace dg {

class CanvasGroup;
class IKeyboard;
class Image;
class RadyManager;
class Text;
class UIWindow;

// The guild upgrade: the one writer of the three box capacities after the home controller's start
// value, the shop for more places, and the guild's rename through the backend's display name.
class GuildUpdateWindow : public Component, public IGuildUpdateWindow {
public:
    static constexpr int BASE_BOX = 100;
    static constexpr int MAX_BOX = 1000;
    static constexpr int CHAR_PLACES_PER_JEM = 5;
    static constexpr int GOLD_PER_PLACE = 5000;
    static constexpr int RENAME_JEM = 5;
    static constexpr std::size_t NAME_MAX_UNITS = 10;
    // Names this short get a suffix, so that the backend's three-unit minimum holds for them too.
    static constexpr std::size_t NAME_SUFFIX_UNITS = 2;
    static constexpr const char* NAME_SUFFIX = "^A";

    static constexpr Color YELLOW{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr Color RED{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Color GREY{0.5f, 0.5f, 0.5f, 1.0f};

    enum class Box { Char, Wepn, Item };

    // What a typed name becomes: refused (nothing), or the stored form with its cut and suffix.
    struct NameJudgement {
        bool hasCaret = false;
        bool ok = false;
        std::string shown;   // what this window shows
        std::string stored;  // what is sent and saved
    };
    [[nodiscard]] static NameJudgement JudgeName(const std::string& typed);
    // The price of p places of a box, in its currency.
    [[nodiscard]] static int Price(Box box, int places);

    GuildUpdateWindow();

    void PUB_Init() override;
    void PUB_Open();
    void BTN_CharAdd(int num) { AddPlaces(Box::Char, num); }
    void BTN_WepnAdd(int num) { AddPlaces(Box::Wepn, num); }
    void BTN_ItemAdd(int num) { AddPlaces(Box::Item, num); }
    void BTN_UpdateChar() { BuyPlaces(Box::Char); }
    void BTN_UpdateWepn() { BuyPlaces(Box::Wepn); }
    void BTN_UpdateItem() { BuyPlaces(Box::Item); }
    void BTN_NameEdit();
    void BTN_NameCheck();
    void BTN_NameOK();
    // Closes this window's network-error window: the player stays here and may confirm again.
    void BTN_NetworkErrorClose();
    void UpdateUserName(const std::string& name);

    void Awake() override;
    void Update() override;

    int m_AddCharNum = 0, m_AddWepnNum = 0, m_AddItemNum = 0;
    int m_TmpAddCharNum = 0, m_TmpAddWepnNum = 0, m_TmpAddItemNum = 0;
    bool m_Exec = false;
    IKeyboard* keyboard = nullptr;
    bool m_KeybordEnd = false;
    std::string m_UserName;
    bool m_UserNameOk = false;

    // Scene data.
    Ref<Text> m_CharBoxNumText, m_CharAddNumText, m_CharGoldNumText;
    Ref<Image> m_CharBtnColor;
    Ref<Text> m_WepnBoxNumText, m_WepnAddNumText, m_WepnGoldNumText;
    Ref<Image> m_WepnBtnColor;
    Ref<Text> m_ItemBoxNumText, m_ItemAddNumText, m_ItemGoldNumText;
    Ref<Image> m_ItemBtnColor;
    Ref<Text> m_TopGuildNameText, m_GuildNameText, m_GuildCheckNameText;
    Ref<CanvasGroup> m_nameAlp, m_UpdateBtn;
    Ref<UIWindow> m_ThisWind, m_NameCheckWind, m_LoopLoadingWind, m_NetworkErrorWind;
    Ref<RadyManager> m_RadyMng;

private:
    struct Row {
        int& pending;
        int& extra;
        int& capacity;
        const char* key;
        Text* boxText;
        Text* addText;
        Text* priceText;
        Image* button;
    };
    Row RowOf(Box box);
    [[nodiscard]] int Funds(Box box) const;
    void AddPlaces(Box box, int num);
    void BuyPlaces(Box box);
    void ResetRow(const Row& row);
    void JudgeTypedName(const std::string& typed);
    void SetNameAlpha(float alpha);
    [[nodiscard]] std::string HomeName() const;
    void OnUpdateUserNameSuccess();
    void OnUpdateUserNameFailure();
};

}  // namespace dg
