/*
 * Runs the alchemy window: materials fill a cauldron's slots, a result is rolled as a preview, and
 * an execution turns it into a weapon waiting to be received. Materials arrive through
 * PUB_ReciveItem or BTN_SelectRecip, and both lead to Check, which decides the result;
 * BTN_RenkinExec pays and saves it, and BTN_RenkinCheck later moves it to the weapon box.
 * m_SelectRenkinId names the cauldron that Check, the execution and the detail window work on, so
 * it must be set before them. PUB_Init rebuilds the cauldrons from the save and must run before
 * the window can open.
 */
#include "activities/alchemy/RenkinWindow.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "activities/alchemy/RenkinRecipCell.h"
#include "activities/content/EligibleDraw.h"
#include "collections/MasterRows.h"
#include "core/Common.h"
#include "core/ParameterManager.h"
#include "core/ui/MultiOutline.h"
#include "hub/home/RadyManager.h"
#include "platform/Platform.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ListView.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/SaveFile.h"
#include "platform/util/Random.h"

namespace dg {
namespace {

using CommonLib::Common;

// Material slots per cauldron. The count is also written out by hand in the three-element slot
// lists of Awake and EmptySlots and in the three SelectItem handlers, so it can't be changed here
// alone.
constexpr int SLOTS = 3;
constexpr float FULL = 1.0f;
// More than a look: BTN_RenkinCheck takes an execute button brighter than this as "a result is
// ready to run".
constexpr float DIM = 0.5f;
// Odds of a random result's rarity: N, R, SR, UR.
constexpr std::array<float, 4> RARE_WEIGHTS = {50.0f, 30.0f, 18.0f, 2.0f};
constexpr const char* LABEL_IDLE = "錬金する";
constexpr const char* LABEL_READY = "錬金結果を受取";

// Builds a numbered save key: a prefix K with cauldron 2 gives "K2".
std::string Numbered(std::string_view prefix, int c) {
    return std::string(prefix) + std::to_string(c);
}

// This and the helpers below do nothing when the widget reference is empty, so callers pass their
// references unchecked.
void SetAlpha(const Ref<CanvasGroup>& group, float alpha) {
    if (CanvasGroup* g = group.Get()) {
        g->SetAlpha(alpha);
    }
}

void SetText(const Ref<Text>& text, std::string value) {
    if (Text* t = text.Get()) {
        t->SetText(std::move(value));
    }
}

void Show(const Ref<Text>& text, bool shown) {
    if (Text* t = text.Get()) {
        // Switches the whole game object, so anything placed under it comes and goes with the
        // widget.
        t->GetGameObject().SetActive(shown);
    }
}

void Show(const Ref<Image>& image, bool shown) {
    if (Image* i = image.Get()) {
        i->GetGameObject().SetActive(shown);
    }
}

void TurnOff(const Ref<UIWindow>& window) {
    if (UIWindow* w = window.Get()) {
        w->TurnOff();
    }
}

// A missing window counts as closed, which lets BTN_Close move on to the next layer.
bool IsOn(const Ref<UIWindow>& window) {
    const UIWindow* w = window.Get();
    return w != nullptr && w->IsOn();
}

// An unknown rarity, such as the -1 of an empty result, leaves the label as it was. The one range
// check serves both tables, so CLR_RARE needs at least as many entries as STR_RARE.
void SetRareLabel(const ST_RENKIN_UI& ru, int rare) {
    if (rare < 0 || static_cast<std::size_t>(rare) >= Common::STR_RARE.size()) {
        return;
    }
    SetText(ru.m_WeponRare, std::string(Common::STR_RARE[static_cast<std::size_t>(rare)]));
    if (MultiOutline* outline = ru.m_WeponRareOutline.Get()) {
        const Common::Rgba c = Common::CLR_RARE[static_cast<std::size_t>(rare)];
        outline->_color = {c.r, c.g, c.b, c.a};
    }
}

}  // namespace

RenkinWindow::RenkinWindow()
    : m_Recipes(std::make_shared<RenkinRecipeTable>()), m_Empty(std::make_shared<ItemData>()) {
    for (int i = 0; i < SLOTS; ++i) {
        m_EmptyDta.push_back(std::make_shared<ItemData>());
    }
    // Sized from the recipe table at once, so that a recipe index is valid here even before
    // FirstFrame reads the saved flags.
    m_Recips.assign(static_cast<std::size_t>(m_Recipes->Count()), false);
    RegisterHandler("BTN_Open", &RenkinWindow::BTN_Open);
    RegisterHandler("BTN_Close", &RenkinWindow::BTN_Close);
    RegisterHandler("BTN_MatBtnOpen", &RenkinWindow::BTN_MatBtnOpen);
    RegisterHandler("BTN_SelectItem1", &RenkinWindow::BTN_SelectItem1);
    RegisterHandler("BTN_SelectItem2", &RenkinWindow::BTN_SelectItem2);
    RegisterHandler("BTN_SelectItem3", &RenkinWindow::BTN_SelectItem3);
    RegisterHandler("BTN_AllSelectItem", &RenkinWindow::BTN_AllSelectItem);
    RegisterHandler("BTN_RecipOpen", &RenkinWindow::BTN_RecipOpen);
    RegisterHandler("BTN_MatRelase", &RenkinWindow::BTN_MatRelase);
    RegisterHandler("BTN_RenkinCheck", &RenkinWindow::BTN_RenkinCheck);
    RegisterHandler("BTN_RenkinExec", &RenkinWindow::BTN_RenkinExec);
    RegisterHandler("BTN_Recive", &RenkinWindow::BTN_Recive);
}

// Null while the manager or its tables are not set; callers check for it.
const ParameterManager* RenkinWindow::Prm() const {
    const RadyManager* mng = m_RadyMng.Get();
    return mng != nullptr ? mng->m_PrmMng.Get() : nullptr;
}

void RenkinWindow::Toast(const std::string& mes) {
    if (RadyManager* mng = m_RadyMng.Get()) {
        mng->PUB_ShowMes(mes);
    }
}

// Null for an index outside m_RU, which makes it the range check for the cauldron ids that come
// from buttons and from the box.
ST_RENKIN_UI* RenkinWindow::Cauldron(int c) {
    return c >= 0 && static_cast<std::size_t>(c) < m_RU.size() ? &m_RU[static_cast<std::size_t>(c)] : nullptr;
}

// The key is made from the weapon and not from the row: rarity 2 and index 13 append "213".
// Reordering the recipes therefore keeps what the player has unlocked. The row is not checked
// here, so callers must pass a valid one.
std::string RenkinWindow::RecipKey(int row) const {
    const auto& made = m_Recipes->RenkinPaternRst()[static_cast<std::size_t>(row)];
    return std::string(Common::KEY_RENKIN_RECIP) + std::to_string(made[0]) + std::to_string(made[1]);
}

// Without the tables nothing is valid. Rarity and index are both bounded on each side; the level
// is not looked at.
bool RenkinWindow::ValidResult(const ST_GET_WPN_DATA& rst) const {
    const ParameterManager* prm = Prm();
    return prm != nullptr && rst.rare >= 0 && static_cast<std::size_t>(rst.rare) < prm->m_WeponInfo.size() &&
           rst.idx >= 0 &&
           static_cast<std::size_t>(rst.idx) <
               prm->m_WeponInfo[static_cast<std::size_t>(rst.rare)].get.size();
}

void RenkinWindow::Awake() {
    if (GameObject* badge = m_RenkinAlert.Get()) {
        badge->SetActive(false);
    }
    for (ST_RENKIN_UI& ru : m_RU) {
        for (const Ref<Image>& icon : ru.m_ItemIcon) {
            Show(icon, false);
        }
        ru.m_RenkinState = EN_RENKIN_STATE::NONE;
        SetText(ru.m_BtnState, LABEL_IDLE);
        SetAlpha(ru.m_ReleasBtnApl, FULL);
        SetAlpha(ru.m_MatSelBtnApl, FULL);
        ru.m_Exec = false;
        // Empty slots point at the shared m_Empty and not at null, because Check and StaleSlots
        // dereference the slots without a test.
        ru.m_ItemDta = {m_Empty, m_Empty, m_Empty};
    }
}

void RenkinWindow::Start() {
    FirstFrame();
}

// Runs its body once, for whichever of Start, PUB_Init and BTN_Open comes first, since the latter
// two need the unlock flag or the converted save and may be called before Start.
void RenkinWindow::FirstFrame() {
    if (m_firstFrameDone) {
        return;
    }
    m_firstFrameDone = true;
    SaveFile& save = Platform::Save();
    m_UnLock = save.GetBool(Numbered(Common::KEY_MAIN_DGN, 5), false);
    if (GameObject* lock = m_RenkinLock.Get()) {
        lock->SetActive(!m_UnLock);
    }
    // A save of the single-cauldron layout keeps its cauldron as cauldron 0. The move is one batch, so
    // an end of the game half-way leaves either layout whole.
    if (save.HasKey(Common::KEY_RENKIN_START_TIME) &&
        save.GetString(Common::KEY_RENKIN_START_TIME, Common::STR_NULL) != Common::STR_NULL) {
        save.Transact([&save] {
            const std::string start = save.GetString(Common::KEY_RENKIN_START_TIME, Common::STR_NULL);
            const int time = save.GetInt(Common::KEY_RENKIN_TIME, -1);
            std::vector<ItemData> items = save.GetRecords<ItemData>(Common::KEY_RENKIN_ITEM);
            const ST_GET_WPN_DATA rst = save.GetRecord<ST_GET_WPN_DATA>(Common::KEY_RENKIN_RST, {-1, -1, -1});
            // An old save without a readable item list gets three default items, so the new record
            // has one entry per slot.
            if (items.empty()) {
                items.resize(SLOTS);
            }
            bool ok = save.SetString(Numbered(Common::KEY_RENKIN_START_TIME, 0), start);
            // The write stands before "&& ok" so that it is still carried out after an earlier
            // failure; the other way round it would be skipped. One failed step makes the batch
            // return false.
            ok = save.SetInt(Numbered(Common::KEY_RENKIN_TIME, 0), time) && ok;
            ok = save.SetRecords<ItemData>(Numbered(Common::KEY_RENKIN_ITEM, 0), items) && ok;
            ok = save.SetRecord<ST_GET_WPN_DATA>(Numbered(Common::KEY_RENKIN_RST, 0), rst) && ok;
            for (std::string_view key : {Common::KEY_RENKIN_START_TIME, Common::KEY_RENKIN_TIME,
                                         Common::KEY_RENKIN_ITEM, Common::KEY_RENKIN_RST}) {
                ok = save.DeleteKey(key) && ok;
            }
            return ok;
        });
    }
    for (int r = 0; r < m_Recipes->Count(); ++r) {
        m_Recips[static_cast<std::size_t>(r)] = save.GetBool(RecipKey(r), false);
    }
}

void RenkinWindow::PUB_Init(DateTime /*now*/) {
    // Has to come first: it moves an old single-cauldron save to the numbered keys that the loop
    // below reads.
    FirstFrame();
    SaveFile& save = Platform::Save();
    const ParameterManager* prm = Prm();
    for (int c = 0; c < static_cast<int>(m_RU.size()); ++c) {
        ST_RENKIN_UI& ru = m_RU[static_cast<std::size_t>(c)];
        const std::string start =
            save.GetString(Numbered(Common::KEY_RENKIN_START_TIME, c), Common::STR_NULL);
        const int time = save.GetInt(Numbered(Common::KEY_RENKIN_TIME, c), -1);
        std::vector<ItemData> items = save.GetRecords<ItemData>(Numbered(Common::KEY_RENKIN_ITEM, c));
        ru.m_rst = save.GetRecord<ST_GET_WPN_DATA>(Numbered(Common::KEY_RENKIN_RST, c), m_EmptyRst);
        ru.m_listrst.clear();
        // A saved result naming no weapon of the tables counts as no result.
        const bool started =
            start != Common::STR_NULL && time != -1 && ru.m_rst.idx != -1 && ValidResult(ru.m_rst);
        if (started) {
            // Cuts or pads the saved list to exactly three, as the icon loop below indexes all the
            // slots.
            items.resize(SLOTS);
            ru.m_ItemDta.clear();
            for (const ItemData& item : items) {
                // The slots get their own copies here, so these pointers differ from any that the
                // item box hands out.
                ru.m_ItemDta.push_back(std::make_shared<ItemData>(item));
            }
            for (int s = 0; s < SLOTS; ++s) {
                const ItemData& item = *ru.m_ItemDta[static_cast<std::size_t>(s)];
                const Ref<Image>& icon = ru.m_ItemIcon[static_cast<std::size_t>(s)];
                const bool shown = item.m_ID != Common::STR_NULL && prm != nullptr && item.m_Idx >= 0 &&
                                   static_cast<std::size_t>(item.m_Idx) < prm->m_ItemInfo.size();
                Show(icon, shown);
                if (shown && icon) {
                    icon->SetSpriteKey(prm->m_ItemInfo[static_cast<std::size_t>(item.m_Idx)].Icon);
                }
            }
            // Queued again so that a weapon left waiting when the game ended can still be
            // received.
            ru.m_listrst.push_back(ru.m_rst);
            ShowReady(ru);
        } else {
            // Only the memory is reset; the saved keys of such a cauldron stay until an execution
            // overwrites them.
            ru.m_rst = m_EmptyRst;
            ShowIdle(ru);
            EmptySlots(ru);
            HidePreview(ru);
            SetAlpha(ru.m_BtnApl, DIM);
        }
    }
    // ShowReady only ever turns the badge on, so it is settled here once the state of all
    // cauldrons is known.
    UpdateBadge();
    if (prm != nullptr) {
        // With all four rarities in the draw the weights add up to 100, so UR comes out about 2
        // times in 100.
        m_WeponWeghtList = EligibleDraw::Rarities(*prm, RARE_WEIGHTS, EligibleDraw::Flag::Renkin);
    }
    // The source must be set before LoadLargeData, which reloads the list from it.
    if (ListView* list = scroller.Get()) {
        list->SetDataSource(this);
    }
    LoadLargeData();
    // Set last: BTN_Open does not show the window until the cauldrons and the recipe list are
    // filled.
    m_Rady = true;
}

// Resets state, label and the two material buttons only. Slots, preview and the execute button's
// brightness are left to the caller.
void RenkinWindow::ShowIdle(ST_RENKIN_UI& ru) {
    ru.m_RenkinState = EN_RENKIN_STATE::NONE;
    ru.m_Exec = false;
    SetText(ru.m_BtnState, LABEL_IDLE);
    SetAlpha(ru.m_ReleasBtnApl, FULL);
    SetAlpha(ru.m_MatSelBtnApl, FULL);
}

// Needs m_rst to be set already, since ShowResult draws from it. Setting m_Exec closes the
// cauldron to selecting, recipes and releasing, each of which returns early on it until the weapon
// is received.
void RenkinWindow::ShowReady(ST_RENKIN_UI& ru) {
    ru.m_Exec = true;
    ru.m_RenkinState = EN_RENKIN_STATE::FINISH;
    SetText(ru.m_BtnState, LABEL_READY);
    SetAlpha(ru.m_ReleasBtnApl, DIM);
    SetAlpha(ru.m_MatSelBtnApl, DIM);
    ShowResult(ru);
    if (GameObject* badge = m_RenkinAlert.Get()) {
        badge->SetActive(true);
    }
}

// If the weapon has no row in the tables, the icon is shown with the sprite it had before.
void RenkinWindow::ShowResult(const ST_RENKIN_UI& ru) {
    const ParameterManager* prm = Prm();
    Show(ru.m_Questyon, false);
    Show(ru.m_WeponIcon, true);
    const ST_WEPON_DETAIL* row =
        prm != nullptr ? MasterRows::Row(prm->m_WeponInfo, ru.m_rst.rare, ru.m_rst.idx) : nullptr;
    if (Image* icon = ru.m_WeponIcon.Get(); icon != nullptr && row != nullptr) {
        icon->SetSpriteKey(row->Icon);
    }
    SetRareLabel(ru, ru.m_rst.rare);
}

// Clears what is drawn but not m_rst, which still holds the last roll. Callers therefore also dim
// the execute button, and that is what stops BTN_RenkinCheck from offering the old result.
void RenkinWindow::HidePreview(ST_RENKIN_UI& ru) {
    Show(ru.m_Questyon, false);
    Show(ru.m_WeponIcon, false);
    SetText(ru.m_WeponRare, "");
}

// All three slots share one empty item, so it must not be written to through a slot. The item box
// is not told; a caller that gives materials back also calls PUB_RenkinEnd.
void RenkinWindow::EmptySlots(ST_RENKIN_UI& ru) {
    ru.m_ItemDta = {m_Empty, m_Empty, m_Empty};
    for (const Ref<Image>& icon : ru.m_ItemIcon) {
        Show(icon, false);
    }
}

void RenkinWindow::SetSlot(ST_RENKIN_UI& ru, int slot, const ItemDataPtr& item) {
    if (slot < 0 || slot >= SLOTS) {
        return;
    }
    const ParameterManager* prm = Prm();
    const bool shown = item != nullptr && item->m_ID != Common::STR_NULL && prm != nullptr &&
                       item->m_Idx >= 0 && static_cast<std::size_t>(item->m_Idx) < prm->m_ItemInfo.size();
    // A null item, an empty one or one unknown to the tables is stored as m_Empty, which keeps the
    // slots free of null pointers.
    ru.m_ItemDta[static_cast<std::size_t>(slot)] = shown ? item : m_Empty;
    const Ref<Image>& icon = ru.m_ItemIcon[static_cast<std::size_t>(slot)];
    Show(icon, shown);
    if (shown && icon) {
        icon->SetSpriteKey(prm->m_ItemInfo[static_cast<std::size_t>(item->m_Idx)].Icon);
    }
}

void RenkinWindow::UpdateBadge() {
    if (GameObject* badge = m_RenkinAlert.Get()) {
        badge->SetActive(AnyReady());
    }
}

bool RenkinWindow::AnyReady() const {
    return std::any_of(m_RU.begin(), m_RU.end(),
                       [](const ST_RENKIN_UI& ru) { return ru.m_RenkinState == EN_RENKIN_STATE::FINISH; });
}

void RenkinWindow::BTN_Open() {
    // The button may be pressed before Start has run, and m_UnLock is not read from the save until
    // then.
    FirstFrame();
    if (!m_UnLock) {
        Toast(MES_LOCKED);
        return;
    }
    if (m_Rady) {
        if (UIWindow* w = m_ThisWind.Get()) {
            w->TurnOn();
        }
    }
}

// Closes one layer per press: the recipe list, then the confirmation, then the window itself.
void RenkinWindow::BTN_Close() {
    if (IsOn(m_RecipWindow)) {
        TurnOff(m_RecipWindow);
        return;
    }
    if (IsOn(m_CheckWind)) {
        TurnOff(m_CheckWind);
        return;
    }
    for (int c = 0; c < static_cast<int>(m_RU.size()); ++c) {
        // Materials that were placed but not executed are given back on closing; an executed
        // cauldron keeps its result.
        if (!m_RU[static_cast<std::size_t>(c)].m_Exec) {
            Release(c);
        }
    }
    TurnOff(m_ThisWind);
}

// Opens the material panel of an idle cauldron without selecting it. The choice made in the panel
// sets m_SelectRenkinId.
void RenkinWindow::BTN_MatBtnOpen(int SelectId) {
    ST_RENKIN_UI* ru = Cauldron(SelectId);
    if (ru != nullptr && ru->m_RenkinState == EN_RENKIN_STATE::NONE) {
        if (UIWindow* w = ru->m_MatWind.Get()) {
            w->TurnOn();
        }
    }
}

void RenkinWindow::SelectItem(int c, int slot) {
    ST_RENKIN_UI* ru = Cauldron(c);
    if (ru == nullptr || ru->m_Exec) {
        return;
    }
    // Cauldron and slot are noted before the box is asked, because its answer through
    // PUB_ReciveItem may name neither and then falls back on these two.
    m_SelectRenkinId = c;
    ru->m_SelectItemId = slot;
    if (RadyManager* mng = m_RadyMng.Get()) {
        mng->PUB_GetRenkinItem(slot, c, false);
    }
}

void RenkinWindow::BTN_AllSelectItem(int SelectId) {
    ST_RENKIN_UI* ru = Cauldron(SelectId);
    RadyManager* mng = m_RadyMng.Get();
    if (ru == nullptr || ru->m_Exec || mng == nullptr) {
        return;
    }
    // Two is the fewest materials Check accepts, so a smaller box could not give a result.
    if (mng->PUB_GetItemNum() < 2) {
        Toast("錬金をするための素材数が足りてません！\n錬金をするには、アイテムBOXに素材が2つ以上必要です！");
        return;
    }
    m_SelectRenkinId = SelectId;
    mng->PUB_GetRenkinItem(0, SelectId, true);
    TurnOff(ru->m_MatWind);
}

void RenkinWindow::BTN_RecipOpen(int SelectId) {
    ST_RENKIN_UI* ru = Cauldron(SelectId);
    if (ru == nullptr || ru->m_Exec) {
        return;
    }
    // A tap in the recipe list reports the recipe alone, so BTN_SelectRecip learns the cauldron
    // from here.
    m_SelectRenkinId = SelectId;
    if (UIWindow* w = m_RecipWindow.Get()) {
        w->TurnOn();
    }
    TurnOff(ru->m_MatWind);
}

// Empties a cauldron that has not been executed and tells the box that it has let its materials
// go. Works on the given cauldron and leaves the selection alone, so BTN_Close can run it over all
// of them.
void RenkinWindow::Release(int c) {
    ST_RENKIN_UI* ru = Cauldron(c);
    if (ru == nullptr || ru->m_Exec) {
        return;
    }
    EmptySlots(*ru);
    TurnOff(ru->m_MatWind);
    HidePreview(*ru);
    ru->m_rst.rare = -1;
    ru->m_rst.idx = -1;
    ShowIdle(*ru);
    SetAlpha(ru->m_BtnApl, DIM);
    if (RadyManager* mng = m_RadyMng.Get()) {
        mng->PUB_RenkinEnd(c);
    }
}

void RenkinWindow::BTN_MatRelase(int i) {
    Release(i);
}

// Takes two kinds of report from the box. A negative RenkinKamaId brings a material for the
// selected cauldron, with id -1 meaning the slot noted by SelectItem. Otherwise the named cauldron
// has lost slot id, and data is ignored.
void RenkinWindow::PUB_ReciveItem(ItemDataPtr data, int id, int RenkinKamaId) {
    if (RenkinKamaId < 0) {
        if (ST_RENKIN_UI* ru = Cauldron(m_SelectRenkinId)) {
            SetSlot(*ru, id == -1 ? ru->m_SelectItemId : id, data);
        }
    } else if (ST_RENKIN_UI* ru = Cauldron(RenkinKamaId);
               ru != nullptr && ru->m_RenkinState == EN_RENKIN_STATE::NONE && id >= 0 && id < SLOTS) {
        SetSlot(*ru, id, nullptr);
        // Check below looks at the selected cauldron, which may be another one, so the preview of
        // the one that lost a material is withdrawn here.
        HidePreview(*ru);
        SetAlpha(ru->m_BtnApl, DIM);
    }
    Check();
}

// Decides the result of the selected cauldron from its slots and stores it in m_rst. The roll
// happens here and not at the execution, which saves m_rst as it stands; each further call with
// enough materials rolls again.
void RenkinWindow::Check() {
    ST_RENKIN_UI* ru = Cauldron(m_SelectRenkinId);
    const ParameterManager* prm = Prm();
    if (ru == nullptr || prm == nullptr || ru->m_RenkinState != EN_RENKIN_STATE::NONE) {
        return;
    }
    std::array<int, SLOTS> kinds{};
    int empty = 0;
    for (int s = 0; s < SLOTS; ++s) {
        kinds[static_cast<std::size_t>(s)] = ru->m_ItemDta[static_cast<std::size_t>(s)]->m_Idx;
        // The second empty slot ends the check, as at least two materials are needed. Kinds {4,
        // -1, 7} have one empty slot and go on; {4, -1, -1} stop at the third.
        if (kinds[static_cast<std::size_t>(s)] == -1 && ++empty == 2) {
            HidePreview(*ru);
            SetAlpha(ru->m_BtnApl, DIM);
            return;
        }
    }
    Random& random = Random::Game();
    // A fixed recipe goes before the random draw. An empty third slot takes part in the match as
    // -1.
    const int row = m_Recipes->Match(kinds);
    if (row != IRenkinRecipes::NO_RECIPE) {
        const auto& made = m_Recipes->RenkinPaternRst()[static_cast<std::size_t>(row)];
        // The recipe fixes rarity and index, so only the level is rolled.
        ru->m_rst = {made[0], made[1], random.Range(1, 101)};
        ShowResult(*ru);
        // Remembered for BTN_RenkinExec, which unlocks this recipe if it is new.
        ru->m_PaternIdx = row;
        ru->m_PaternOK = true;
        SetAlpha(ru->m_BtnApl, FULL);
        return;
    }
    const int* rare = m_WeponWeghtList.Pick(random);
    if (rare == nullptr) {
        // No weapon may come out of a random alchemy at all: nothing to preview.
        HidePreview(*ru);
        SetAlpha(ru->m_BtnApl, DIM);
        return;
    }
    // The rarity was drawn first by weight; the weapon is then picked from the rows of that rarity
    // that alchemy may give.
    const int idx =
        EligibleDraw::Pick(random, EligibleDraw::WeponRows(*prm, *rare, EligibleDraw::Flag::Renkin));
    ru->m_rst = {*rare, idx, random.Range(1, 101)};
    // The weapon is already rolled but stays hidden behind the question mark until the execution.
    Show(ru->m_Questyon, true);
    Show(ru->m_WeponIcon, false);
    SetText(ru->m_WeponRare, "？");
    if (MultiOutline* outline = ru->m_WeponRareOutline.Get()) {
        // The outline takes the colour of rarity 0 whatever was rolled, so it does not show the
        // real rarity.
        const Common::Rgba c = Common::CLR_RARE[0];
        outline->_color = {c.r, c.g, c.b, c.a};
    }
    // Clears the match of an earlier check; otherwise the execution could unlock a recipe that
    // these materials do not make.
    ru->m_PaternIdx = -1;
    ru->m_PaternOK = false;
    SetAlpha(ru->m_BtnApl, FULL);
}

// Fills the selected cauldron with the materials of an unlocked recipe. The slots are set only
// when all materials were found; if one is missing, the cauldron stays empty and the recipe list
// stays open for another choice.
void RenkinWindow::BTN_SelectRecip(int id) {
    ST_RENKIN_UI* ru = Cauldron(m_SelectRenkinId);
    RadyManager* mng = m_RadyMng.Get();
    if (ru == nullptr || mng == nullptr || id < 0 || id >= m_Recipes->Count() || ru->m_Exec) {
        return;
    }
    if (!m_Recips[static_cast<std::size_t>(id)]) {
        Toast(
            "この固定レシピは解放されていません!\n<size=35>"
            "素材選択から固定レシピを見つけ錬金することで解放されます</size>");
        return;
    }
    const int c = m_SelectRenkinId;
    // The cauldron's present materials are let go before the box is asked for new ones.
    mng->PUB_RenkinEnd(c);
    EmptySlots(*ru);
    HidePreview(*ru);
    SetAlpha(ru->m_BtnApl, DIM);
    const std::array<int, 3> kinds = m_Recipes->Materials(id);
    std::array<ItemDataPtr, SLOTS> found;
    bool missing = false;
    for (int s = 0; s < SLOTS; ++s) {
        found[static_cast<std::size_t>(s)] =
            mng->PUB_GetRenkinRecipItem(s, c, kinds[static_cast<std::size_t>(s)]);
        missing = missing || found[static_cast<std::size_t>(s)] == nullptr;
    }
    // The box may have turned to this cauldron while answering, reporting another one's slots; the
    // selected cauldron is still c.
    m_SelectRenkinId = c;
    if (missing) {
        Toast("この装備を作るための素材が足りていません！");
        return;
    }
    for (int s = 0; s < SLOTS; ++s) {
        SetSlot(*ru, s, found[static_cast<std::size_t>(s)]);
    }
    // With the slots filled, this matches the materials and lights the execute button.
    Check();
    TurnOff(m_RecipWindow);
}

// One button with two jobs, chosen by the cauldron's state: while idle it opens the confirmation,
// once finished it hands over the weapon.
void RenkinWindow::BTN_RenkinCheck(int id) {
    ST_RENKIN_UI* ru = Cauldron(id);
    RadyManager* mng = m_RadyMng.Get();
    if (ru == nullptr || mng == nullptr) {
        return;
    }
    if (ru->m_RenkinState == EN_RENKIN_STATE::NONE) {
        const CanvasGroup* apl = ru->m_BtnApl.Get();
        // The button's brightness tells whether Check left a result; a button without a
        // CanvasGroup counts as having none.
        if (apl != nullptr && apl->Alpha() > DIM) {
            m_SelectRenkinId = id;
            if (UIWindow* w = m_CheckWind.Get()) {
                w->TurnOn();
            }
        } else {
            Toast(MES_NO_MATERIAL);
        }
        return;
    }
    if (ru->m_RenkinState != EN_RENKIN_STATE::FINISH) {
        return;
    }
    // Receipt.
    if (mng->PUB_GetWeponNum() >= mng->m_MaxWeponNum) {
        // Nothing has been changed yet, so the weapon stays in the cauldron until there is room.
        Toast("装備品BOXが一杯です！");
        return;
    }
    m_SelectRenkinId = id;
    // Must come before the reset below, as it reads the weapon from m_rst of the cauldron selected
    // just above.
    WeponDetailOpen();
    TurnOff(m_CheckWind);
    ru->m_Exec = false;
    EmptySlots(*ru);
    HidePreview(*ru);
    ru->m_rst.rare = -1;
    ru->m_rst.idx = -1;
    ShowIdle(*ru);
    SetAlpha(ru->m_BtnApl, DIM);
    // The weapon enters the box in the batch that forgets the cauldron: an end of the game in between
    // must neither lose the weapon nor hand it out twice.
    const std::vector<ST_GET_WPN_DATA> results = ru->m_listrst;
    // Emptied once copied; a leftover entry would be handed out again with the cauldron's next
    // weapon.
    ru->m_listrst.clear();
    SaveFile& save = Platform::Save();
    save.Transact([&] {
        bool ok = true;
        for (std::string_view key : {Common::KEY_RENKIN_ITEM, Common::KEY_RENKIN_RST,
                                     Common::KEY_RENKIN_START_TIME, Common::KEY_RENKIN_TIME}) {
            ok = save.DeleteKey(Numbered(key, id)) && ok;
        }
        mng->PUB_RenkinResult(results);
        return ok;
    });
    // Worked out afresh and not just turned off, because another cauldron may still hold a
    // finished weapon.
    UpdateBadge();
}

// Lists the slots of cauldron c whose material it can no longer claim; c must be a valid index. A
// slot is stale if its item also sits in another cauldron or in an earlier slot here, if the item
// itself names a different slot, or if its id has been used up. An item in slots 0 and 2 that
// names slot 0 makes only slot 2 stale.
std::vector<int> RenkinWindow::StaleSlots(int c) const {
    std::vector<int> stale;
    const ST_RENKIN_UI& ru = m_RU[static_cast<std::size_t>(c)];
    for (int s = 0; s < SLOTS; ++s) {
        const ItemDataPtr& item = ru.m_ItemDta[static_cast<std::size_t>(s)];
        // Empty slots share one item, so without this skip they would count as duplicates of each
        // other.
        if (item->m_ID == Common::STR_NULL) {
            continue;
        }
        bool elsewhere = false;
        for (std::size_t o = 0; o < m_RU.size(); ++o) {
            if (static_cast<int>(o) == c) {
                continue;
            }
            const auto& other = m_RU[o].m_ItemDta;
            elsewhere = elsewhere || std::find(other.begin(), other.end(), item) != other.end();
        }
        // Looks at earlier slots only, so the first of two equal entries is not reported as a
        // duplicate.
        for (int t = 0; t < s; ++t) {
            elsewhere = elsewhere || ru.m_ItemDta[static_cast<std::size_t>(t)] == item;
        }
        if (elsewhere || item->m_UseRenkinSlot != s || m_used.count(item->m_ID) > 0) {
            stale.push_back(s);
        }
    }
    return stale;
}

// Executes the cauldron that BTN_RenkinCheck selected. The gold and the materials are checked
// before anything is spent, and the state in memory turns to finished after the save batch.
void RenkinWindow::BTN_RenkinExec() {
    const int c = m_SelectRenkinId;
    ST_RENKIN_UI* ru = Cauldron(c);
    RadyManager* mng = m_RadyMng.Get();
    if (ru == nullptr || mng == nullptr || ru->m_RenkinState != EN_RENKIN_STATE::NONE) {
        return;
    }
    // Gold equal to PRICE is enough. When it falls short, the confirmation stays open.
    if (mng->PUB_GetGold() < PRICE) {
        Toast("ゴールドが足りません！");
        return;
    }
    TurnOff(m_CheckWind);
    // The box may have let these materials go since they were chosen (to another cauldron, or used
    // up): such a slot is emptied and the preview rolled again rather than executed on items it no
    // longer holds.
    if (const std::vector<int> stale = StaleSlots(c); !stale.empty()) {
        for (int s : stale) {
            SetSlot(*ru, s, nullptr);
        }
        // If two materials remain, this rolls a new result, which the player has to confirm again
        // because the confirmation is now closed.
        Check();
        Toast(MES_NO_MATERIAL);
        return;
    }
    std::vector<std::string> ids;
    std::vector<ItemData> slots;
    for (const ItemDataPtr& item : ru->m_ItemDta) {
        ids.push_back(item->m_ID);
        // Copied by value before PUB_RenkinStart runs, so the save records the materials as they
        // were at this point.
        slots.push_back(*item);
    }
    // Worked out before the batch, as the flag decides both whether the recipe's key is written
    // and whether the unlock is announced.
    const int row = ru->m_PaternIdx;
    const bool learns =
        ru->m_PaternOK && row >= 0 && row < m_Recipes->Count() && !m_Recips[static_cast<std::size_t>(row)];
    // Payment, the materials' removal and the cauldron's keys reach the file together: an end of the
    // game in between leaves either all of them or none.
    SaveFile& save = Platform::Save();
    save.Transact([&] {
        // Not a clock time: PUB_Init only asks that the start differs from STR_NULL and the time
        // from -1, so "0" and 0 mark the cauldron as started.
        bool ok = save.SetString(Numbered(Common::KEY_RENKIN_START_TIME, c), "0");
        mng->PUB_UpdateGold(-PRICE);
        mng->PUB_RenkinStart(ids);
        ok = save.SetRecords<ItemData>(Numbered(Common::KEY_RENKIN_ITEM, c), slots) && ok;
        ok = save.SetRecord<ST_GET_WPN_DATA>(Numbered(Common::KEY_RENKIN_RST, c), ru->m_rst) && ok;
        ok = save.SetInt(Numbered(Common::KEY_RENKIN_TIME, c), 0) && ok;
        if (learns) {
            ok = save.SetBool(RecipKey(row), true) && ok;
        }
        return ok;
    });
    for (const std::string& id : ids) {
        if (id != Common::STR_NULL) {
            // StaleSlots consults this set, so an item used here cannot be executed again from a
            // slot that still points at it.
            m_used.insert(id);
        }
    }
    // BTN_RenkinCheck hands out this list, not m_rst, when the weapon is received.
    ru->m_listrst.push_back(ru->m_rst);
    ShowReady(*ru);
    if (learns) {
        m_Recips[static_cast<std::size_t>(row)] = true;
        Toast("新しい固定レシピが解放されました！");
    }
}

// Shows the selected cauldron's m_rst, so it has to be called before that result is cleared.
void RenkinWindow::WeponDetailOpen() {
    const ST_RENKIN_UI* ru = Cauldron(m_SelectRenkinId);
    const ParameterManager* prm = Prm();
    if (ru == nullptr || prm == nullptr) {
        return;
    }
    m_WpnDetail.Show(*prm, nullptr, ru->m_rst.rare, ru->m_rst.idx, ru->m_rst.lv);
    if (UIWindow* w = m_WeponDetailWind.Get()) {
        w->TurnOn();
    }
}

// Announces the weapon and closes the detail window. The weapon itself already entered the box in
// BTN_RenkinCheck, which also cleared m_rst, so picture and text are read back from the detail
// widgets: name "X" and level "12" give "X LV12".
void RenkinWindow::BTN_Recive() {
    RadyManager* mng = m_RadyMng.Get();
    if (mng == nullptr) {
        return;
    }
    const Image* img = m_WpnDetail.m_DetailImg.Get();
    const Text* name = m_WpnDetail.m_DetailName.Get();
    const Text* lv = m_WpnDetail.m_DetailLV.Get();
    mng->PUB_GetItem(img != nullptr ? img->SpriteKey() : "",
                     (name != nullptr ? name->GetText() : "") + " LV" + (lv != nullptr ? lv->GetText() : ""));
    mng->PUB_RenkinEnd(m_SelectRenkinId);
    if (ST_RENKIN_UI* ru = Cauldron(m_SelectRenkinId)) {
        EmptySlots(*ru);
    }
    TurnOff(m_WeponDetailWind);
}

void RenkinWindow::LoadLargeData() {
    // PUB_Init can run more than once; without the clearing, the recipes would be listed twice.
    m_data.clear();
    for (int r = 0; r < m_Recipes->Count(); ++r) {
        m_data.push_back(r);
    }
    if (ListView* list = scroller.Get()) {
        list->ReloadData();
    }
}

int RenkinWindow::GetNumberOfCells(ListView& /*listView*/) {
    return static_cast<int>(m_data.size());
}

// All rows have the same height, whatever their index.
float RenkinWindow::GetCellViewSize(ListView& /*listView*/, int /*dataIndex*/) {
    return static_cast<float>(RECIPE_ROW_HEIGHT);
}

// Without the tables, or with an index out of range, the cell is returned as it is, unfilled.
ListViewCell* RenkinWindow::GetCellView(ListView& listView, int dataIndex, int /*cellIndex*/) {
    auto* cell = listView.GetCellView<RenkinRecipCell>(m_RecipCell);
    const ParameterManager* prm = Prm();
    if (cell != nullptr && prm != nullptr && dataIndex >= 0 &&
        static_cast<std::size_t>(dataIndex) < m_data.size()) {
        const int row = m_data[static_cast<std::size_t>(dataIndex)];
        // The unlock flag is read at each filling, so a recipe learned since then shows its name
        // the next time its row is filled.
        cell->SetData(row, *prm, *this, m_Recips[static_cast<std::size_t>(row)]);
    }
    return cell;
}

}  // namespace dg
