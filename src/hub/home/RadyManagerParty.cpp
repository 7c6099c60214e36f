// The party slots of the home screen: the four member cards, their figures, the slot arrows and the
// taps that lead into the member pick, the member detail and the dungeon selection.

#include <string>

#include "core/Common.h"
#include "core/ParameterManager.h"
#include "core/ui/MultiOutline.h"
#include "hub/home/RadyManager.h"
#include "platform/Platform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/tween/UITweens.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/SaveFile.h"

namespace dg {
namespace {

using CommonLib::Common;

void SetText(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.Get()) {
        t->SetText(value);
    }
}

// A bounds-checked lookup for the indexes that come out of records: a list of 5 answers for 0 to
// 4, while -1 or 5 gives nullptr. The result points into the list itself, so it must not be kept
// across a change to that list.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)]
                                                               : nullptr;
}

}  // namespace

// Two lookups in a row: the rarity picks a group in m_CharInfo, then m_Idx picks the row inside
// that group. Either index out of range, or no parameter manager, gives nullptr, so every caller
// has to test the result before reading it.
const ST_CHAR_DETAIL* RadyManager::MasterRow(const CharcterData& data) const {
    const ParameterManager* prm = m_PrmMng.Get();
    if (prm == nullptr) {
        return nullptr;
    }
    const ST_CHAR_INFO* info = At(prm->m_CharInfo, data.m_Rare);
    return info != nullptr ? At(info->get, data.m_Idx) : nullptr;
}

// Looks at the resolved records of the current slot, not at the saved ids, so a place whose id no
// longer finds a record counts as empty. PUB_RadyPartyData dereferences every member after this
// test and depends on it having passed.
bool RadyManager::PartyFull() const {
    for (const CharcterDataPtr& member : m_PartyDatas[static_cast<std::size_t>(m_PartySlot)]) {
        if (!member) {
            return false;
        }
    }
    return true;
}

// Level and m_Mult come from the record, while name, portrait and element come from the master
// row. Without a row those three go blank, but the record's own figures are still written.
void RadyManager::FillCard(ST_PARTY_UI& ui, const CharcterData& data) {
    const ParameterManager* prm = m_PrmMng.Get();
    const ST_CHAR_DETAIL* row = MasterRow(data);
    const ST_CHAR_INFO* info = prm != nullptr ? At(prm->m_CharInfo, data.m_Rare) : nullptr;
    SetText(ui.Name, row != nullptr ? row->Name : std::string());
    SetText(ui.LV, "LV" + std::to_string(data.m_LV));
    SetText(ui.Rare, info != nullptr ? info->Rare : std::string());
    // A rarity outside CLR_RARE leaves the outline in whatever colour it had before.
    if (MultiOutline* outline = ui.m_Outline.Get()) {
        if (const Common::Rgba* c =
                data.m_Rare >= 0 && data.m_Rare < static_cast<int>(Common::CLR_RARE.size())
                    ? &Common::CLR_RARE[static_cast<std::size_t>(data.m_Rare)]
                    : nullptr) {
            outline->_color = Color{c->r, c->g, c->b, c->a};
        }
    }
    if (Image* icon = ui.Icon.Get()) {
        icon->SetSpriteKey(row != nullptr ? row->Icon : std::string());
        // GetParty switches the icon off for an empty place, so it has to be switched on again
        // when a member moves in.
        icon->SetEnabled(true);
        if (row != nullptr) {
            // Single precision, in this order: the scene's portraits were placed by these sums.
            Transform& t = icon->GetGameObject().GetTransform();
            t.SetAnchoredPosition({row->PosX, (row->PosY + 40.0f) + m_InitTabCharPos});
            // The portrait is square, and 200 is the neutral size: a row Size of 200 gives exactly
            // m_InitTabCharSize, and 260 gives 60 more.
            const float side = (row->Size - 200.0f) + m_InitTabCharSize;
            t.SetSizeDelta({side, side});
        }
    }
    if (Image* element = ui.Wepon.Get()) {
        element->SetEnabled(true);
        // The master row's element, not the record's own.
        const std::string* sprite =
            prm != nullptr && row != nullptr ? At(prm->m_ZokuseiSprite, row->zokusei) : nullptr;
        element->SetSpriteKey(sprite != nullptr ? *sprite : std::string());
    }
    // The job chooses the sprite and the rarity chooses the material, each from its own list. An
    // index outside its list clears that key rather than keeping the previous member's.
    if (Image* mat = ui.Mat.Get(); mat != nullptr && prm != nullptr) {
        const std::string* job = At(prm->m_JobMat, data.m_Job);
        const std::string* rare = At(prm->m_RareMat, data.m_Rare);
        mat->SetSpriteKey(job != nullptr ? *job : std::string());
        mat->SetMaterialKey(rare != nullptr ? *rare : std::string());
    }
    SetText(ui.LUC, std::to_string(data.m_Mult));
}

// Null data hides the place. The switch is made on the figure's parent when it has one, so
// whatever else hangs under that parent appears and disappears with the figure.
void RadyManager::ShowFigure(int place, const CharcterData* data) {
    Animator* figure = m_PartyAnim[static_cast<std::size_t>(place)].Get();
    if (figure == nullptr) {
        return;
    }
    GameObject* holder = figure->GetGameObject().Parent() != nullptr ? figure->GetGameObject().Parent()
                                                                     : &figure->GetGameObject();
    if (data == nullptr) {
        holder->SetActive(false);
        return;
    }
    // Without a master row the figure is still shown, with the controller it already had.
    if (const ST_CHAR_DETAIL* row = MasterRow(*data)) {
        figure->SetController(row->Anim);
    }
    holder->SetActive(true);
}

// Redraws the cards of the current slot from m_PartyDatas and leaves the standing figures alone;
// those belong to PartyMapSet. After the records change, as in the failed branch of SaveDrop, both
// have to be called.
void RadyManager::GetParty() {
    const ParameterManager* prm = m_PrmMng.Get();
    for (int p = 0; p < PARTY_PLACES; ++p) {
        ST_PARTY_UI& ui = m_PartyUI[static_cast<std::size_t>(p)];
        const CharcterDataPtr& member =
            m_PartyDatas[static_cast<std::size_t>(m_PartySlot)][static_cast<std::size_t>(p)];
        if (member) {
            FillCard(ui, *member);
            continue;
        }
        // An empty place keeps its outline colour.
        for (const Ref<Text>* text : {&ui.Name, &ui.LV, &ui.Rare, &ui.LUC}) {
            SetText(*text, "");
        }
        for (const Ref<Image>* image : {&ui.Icon, &ui.Wepon}) {
            if (Image* i = image->Get()) {
                i->SetEnabled(false);
            }
        }
        // An empty place falls back to the first job sprite and the first rarity material, or to
        // empty keys if those lists are empty.
        if (Image* mat = ui.Mat.Get(); mat != nullptr && prm != nullptr) {
            mat->SetSpriteKey(prm->m_JobMat.empty() ? std::string() : prm->m_JobMat.front());
            mat->SetMaterialKey(prm->m_RareMat.empty() ? std::string() : prm->m_RareMat.front());
        }
    }
}

// Reads m_PartySlot when it runs, not when it was scheduled, so a call delayed by the fade shows
// the slot selected by then. An empty place passes nullptr, which makes ShowFigure hide it.
void RadyManager::PartyMapSet() {
    for (int p = 0; p < PARTY_PLACES; ++p) {
        ShowFigure(p, m_PartyDatas[static_cast<std::size_t>(m_PartySlot)][static_cast<std::size_t>(p)].get());
    }
}

void RadyManager::BTN_LeftAndRight(bool Left) {
    if (SpriteRenderer* fade = m_PatyFade.Get()) {
        // The figures change at the darkest point, then the cover lifts again.
        GameObject* owner = &fade->GetGameObject();
        // A second press during a running fade would otherwise leave the old tweens working on the
        // same cover as the new pair.
        GetEngine().Tweens().KillAll(fade);
        UITweens::Fade(*fade, 1.0f, PARTY_FADE_SECONDS, Clock::Scaled)
            .OnComplete([this] { PartyMapSet(); })
            .BindTo(owner);
        // Both tweens are started together, and the delay puts them in sequence: the first runs
        // from 0 to PARTY_FADE_SECONDS, the second from there to twice that time.
        UITweens::Fade(*fade, 0.0f, PARTY_FADE_SECONDS, Clock::Scaled)
            .SetDelay(PARTY_FADE_SECONDS)
            .BindTo(owner);
    }
    // The slots form a ring: left from slot 0 goes to PARTY_SLOTS - 1, and right from the last
    // slot goes to 0. The index therefore stays valid for m_PartyDatas and m_PartyIds, which are
    // indexed with it unchecked.
    m_PartySlot = Left ? (m_PartySlot - 1 < 0 ? PARTY_SLOTS - 1 : m_PartySlot - 1)
                       : (m_PartySlot + 1 >= PARTY_SLOTS ? 0 : m_PartySlot + 1);
    // The label counts from 1 while the member and the saved value count from 0: slot 0 reads
    // "パーティー1" and is saved as 0.
    SetText(m_PartySlotText, "パーティー" + std::to_string(m_PartySlot + 1));
    GetParty();
    Platform::Save().SetInt(Common::KEY_USE_SLOT, m_PartySlot);
}

void RadyManager::BTN_PartyEdit(int idx) {
    if (idx < 0 || idx >= PARTY_PLACES) {
        return;
    }
    // Remembered before the branch below because PUB_ChangePartyMember later uses it to find the
    // place being changed.
    m_PartySelectIdx = idx;
    const auto slot = static_cast<std::size_t>(m_PartySlot);
    const auto place = static_cast<std::size_t>(idx);
    const CharcterDataPtr& member = m_PartyDatas[slot][place];
    const ST_CHAR_DETAIL* row = member ? MasterRow(*member) : nullptr;
    // A place whose record is gone counts as empty: the detail would have nothing to show.
    if (m_PartyIds[slot][place] == Common::STR_NULL || row == nullptr) {
        if (ICharcterMemberPick* pick = m_CharListPick.Get()) {
            // STR_NULL is passed even when the place still holds an id whose record is gone, so
            // the pick is never opened on that stale id.
            pick->PUB_SelectMemberModeOpen(m_PartySlot, std::string(Common::STR_NULL));
        }
        if (m_FirstTutorialMode) {
            if (IFirstTutorialManager* tutorial = m_FirstTutoMng.Get()) {
                tutorial->PUB_TutoRialHide();
            }
        }
        return;
    }
    if (IPartyDetailWindow* detail = m_PartyDetailWind.Get()) {
        const ParameterManager* prm = m_PrmMng.Get();
        const ST_CHAR_INFO* info = prm != nullptr ? At(prm->m_CharInfo, member->m_Rare) : nullptr;
        // The early return above guarantees that both member and row are set here.
        detail->PUB_DetailOpen(member, *row, info != nullptr ? info->Rare : std::string());
    }
}

// Opens the pick for the place last chosen in BTN_PartyEdit, this time with the id that place
// holds. An index outside the places, as before a first choice, does nothing.
void RadyManager::PUB_ChangePartyMember() {
    if (m_PartySelectIdx < 0 || m_PartySelectIdx >= PARTY_PLACES) {
        return;
    }
    if (ICharcterMemberPick* pick = m_CharListPick.Get()) {
        pick->PUB_SelectMemberModeOpen(
            m_PartySlot,
            m_PartyIds[static_cast<std::size_t>(m_PartySlot)][static_cast<std::size_t>(m_PartySelectIdx)]);
    }
}

// Matches by m_ID and writes the two labels from the data passed in, not from the party's record.
// Just the current slot's cards are touched; another slot is redrawn in full by GetParty when the
// arrows reach it.
void RadyManager::PUB_UpdatePartyInfo(const CharcterDataPtr& data) {
    if (!data) {
        return;
    }
    for (int p = 0; p < PARTY_PLACES; ++p) {
        const CharcterDataPtr& member =
            m_PartyDatas[static_cast<std::size_t>(m_PartySlot)][static_cast<std::size_t>(p)];
        if (member && member->m_ID == data->m_ID) {
            ST_PARTY_UI& ui = m_PartyUI[static_cast<std::size_t>(p)];
            SetText(ui.LV, "LV" + std::to_string(data->m_LV));
            SetText(ui.LUC, std::to_string(data->m_Mult));
        }
    }
}

// An incomplete party opens the error window and stops here, so neither the dungeon window nor the
// tutorial step is reached.
void RadyManager::BTN_Dungeon() {
    if (!PartyFull()) {
        if (UIWindow* error = m_PartyErrorWind.Get()) {
            error->TurnOn();
        }
        return;
    }
    if (IDungeonWindow* dungeon = m_DungeonWind.Get()) {
        dungeon->PUB_Open();
    }
    if (m_FirstTutorialMode) {
        if (IFirstTutorialManager* tutorial = m_FirstTutoMng.Get()) {
            tutorial->BTN_EventStep();
            tutorial->PUB_TutoRialUnHide();
        }
    }
}

}  // namespace dg
