/*
 * Writes master-table values into the widgets it is handed and keeps no state, so its functions
 * need no set order of calls. A widget reference that is unset is skipped where it is used
 * directly, and the other widgets are still drawn. Lookups by rarity or weapon are checked the
 * same way: without a matching row, the old text or output value stays.
 */
#include "collections/characters/CharcterFace.h"

#include "collections/MasterRows.h"
#include "collections/list/Widgets.h"
#include "core/Common.h"
#include "core/ParameterManager.h"
#include "core/master/ST_CHAR_DETAIL.h"
#include "core/ui/ImageFilled.h"
#include "core/ui/MultiOutline.h"
#include "hub/home/RadyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace dg {

using CommonLib::Common;

void CharcterFace::Rare(const Ref<Text>& text, const Ref<MultiOutline>& outline, const ParameterManager* prm,
                        int rare, const std::string* label) {
    // Label and outline have separate bounds, since the text comes from m_CharInfo and the colour
    // from CLR_RARE. A handed label is written even when `rare` is outside both.
    const bool known = rare >= 0 && rare < static_cast<int>(Common::CLR_RARE.size());
    if (label != nullptr) {
        Widgets::SetText(text, *label);
    } else if (prm != nullptr && rare >= 0 && rare < static_cast<int>(prm->m_CharInfo.size())) {
        Widgets::SetText(text, prm->m_CharInfo[static_cast<std::size_t>(rare)].Rare);
    }
    if (MultiOutline* o = outline.Get(); o != nullptr && known) {
        const Common::Rgba c = Common::CLR_RARE[static_cast<std::size_t>(rare)];
        o->_color = Color{c.r, c.g, c.b, c.a};
    }
}

void CharcterFace::Portrait(const Ref<Image>& image, const ST_CHAR_DETAIL& row) {
    Image* img = image.Get();
    if (img == nullptr) {
        return;
    }
    img->SetSpriteKey(row.Icon);
    // Single precision, in this order: the portraits were placed by these sums.
    Transform& t = img->GetGameObject().GetTransform();
    t.SetAnchoredPosition({IMG_X, IMG_Y + (row.PosY + 40.0f)});
    // A row Size of 200 gives the base side of 300, and 250 gives 50 + 300 = 350.
    const float side = (row.Size - 200.0f) + IMG_SIZE;
    t.SetSizeDelta({side, side});
}

const ST_WEPON_DETAIL* CharcterFace::Wepon(const RadyManager* mng, const std::string& id, int& lv) {
    if (mng == nullptr) {
        return nullptr;
    }
    const WeponDataPtr wepon = mng->PUB_GetWeponData(id);
    const ParameterManager* prm = mng->m_PrmMng.Get();
    // `wepon` is tested before its rarity and index are read, so an id without a weapon ends in a
    // null row.
    const ST_WEPON_DETAIL* row =
        wepon && prm != nullptr ? MasterRows::Row(prm->m_WeponInfo, wepon->m_Rare, wepon->m_Idx) : nullptr;
    // `lv` is written only together with a row; on a null result the caller's value is unchanged.
    if (row != nullptr) {
        lv = wepon->m_LV;
    }
    return row;
}

void CharcterFace::MaxLevelOffer(const Ref<Text>& lvText, const Ref<Text>& goldText,
                                 const Ref<UIWindow>& window, int lv, int gold) {
    Widgets::SetText(lvText, "LV" + std::to_string(lv));
    Widgets::SetText(goldText, std::to_string(gold) + "G");
    Widgets::Open(window);
}

void CharcterFace::Fill(const Ref<ImageFilled>& gauge, float fill) {
    if (ImageFilled* g = gauge.Get()) {
        g->SetFillAmount(fill);
    }
}

void CharcterFace::Gauges(const Ref<ImageFilled>& hp, const Ref<ImageFilled>& atk,
                          const Ref<ImageFilled>& vit, const Ref<ImageFilled>& spd, float hpFill,
                          float atkFill, float vitFill, float spdFill) {
    Fill(hp, hpFill);
    Fill(atk, atkFill);
    Fill(vit, vitFill);
    Fill(spd, spdFill);
}

}  // namespace dg
