/*
 * Fills the gacha window with three banners, shows the details of a chosen pick-up and the rate
 * text, and opens and closes the window. Awake binds the handlers and dims the draw buttons;
 * PUB_Init checks the backend's banner, stores the three banners and the rarity lists, and enables
 * the buttons only if it reaches its end. The banners' detail and rate calls index the stored
 * list, so before the set-up they find it empty and do nothing. BannerLists turns a banner into
 * the weighted lists that the rate figures are worked out from.
 */
#include "activities/gatya/GatyaWindow.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <type_traits>

#include "activities/gatya/GatyaDraw.h"
#include "activities/gatya/GatyaRates.h"
#include "core/Common.h"
#include "core/ParameterManager.h"
#include "core/master/MasterStore.h"
#include "core/master/MasterTables.h"
#include "core/master/ST_CHAR_INFO.h"
#include "hub/home/RadyManager.h"
#include "hub/ui/HubWindows.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/tween/TransformTweens.h"
#include "platform/engine/tween/UITweens.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/util/Random.h"

namespace dg {
namespace {

using CommonLib::Common;

constexpr int UR = 3;
constexpr double FADE_OUT_SECONDS = 0.1;

// Null for an index outside the list as well as for an unset reference, so callers can walk lists
// of uneven length with a single check.
template <class T>
T* At(const std::vector<Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].Get() : nullptr;
}

void SetText(const Ref<Text>& t, const std::string& text) {
    if (Text* w = t.Get()) {
        w->SetText(text);
    }
}

void SetSprite(const Ref<Image>& i, const std::string& key) {
    if (Image* w = i.Get()) {
        w->SetSpriteKey(key);
    }
}

void TurnOff(const Ref<UIWindow>& w) {
    if (UIWindow* win = w.Get()) {
        win->TurnOff();
    }
}

// The day banner of a remainder: its own row, or the last row for every remainder past the others.
const GatyaContent::DayBanner& DayRow(const std::vector<GatyaContent::DayBanner>& rows, int remainder) {
    // With 4 rows, remainder 4 takes row 3. A negative remainder, which % gives for days before
    // the epoch, takes the last row too. The list must not be empty, which PUB_Init checks
    // beforehand.
    const int last = static_cast<int>(rows.size()) - 1;
    return rows[static_cast<std::size_t>(remainder >= 0 && remainder < last ? remainder : last)];
}

void Log(const std::string& line) {
    std::clog << "[Gatya] " << line << '\n';
}

}  // namespace

GatyaWindow::GatyaWindow() {
    // WariaiText opens each banner's rate text with this copy.
    Wariai1 = m_content.Wariai1();
}

GatyaWindow::~GatyaWindow() = default;

void GatyaWindow::Awake() {
    // Handlers are registered under a string, so renaming a method leaves its key as it is.
    RegisterHandler("BTN_PicUp1", &GatyaWindow::BTN_PicUp1);
    RegisterHandler("BTN_PicUp2", &GatyaWindow::BTN_PicUp2);
    RegisterHandler("BTN_PicUp3", &GatyaWindow::BTN_PicUp3);
    RegisterHandler("BTN_SPPicUp", &GatyaWindow::BTN_SPPicUp);
    RegisterHandler("BTN_Waria", &GatyaWindow::BTN_Waria);
    RegisterHandler("BTN_Open", &GatyaWindow::BTN_Open);
    RegisterHandler("BTN_Close", &GatyaWindow::BTN_Close);
    RegisterHandler("BTN_Single", &GatyaWindow::BTN_Single);
    RegisterHandler("BTN_Multiple", &GatyaWindow::BTN_Multiple);
    RegisterHandler("BTN_SPSingle", &GatyaWindow::BTN_SPSingle);
    RegisterHandler("BTN_SPMultiple", &GatyaWindow::BTN_SPMultiple);
    RegisterHandler("BTN_SingleGatayStart", &GatyaWindow::BTN_SingleGatayStart);
    RegisterHandler("BTN_MultipleGatayStart", &GatyaWindow::BTN_MultipleGatayStart);
    RegisterHandler("BTN_SPSingleGatayStart", &GatyaWindow::BTN_SPSingleGatayStart);
    RegisterHandler("BTN_SPMultipleGatayStart", &GatyaWindow::BTN_SPMultipleGatayStart);
    RegisterHandler("BTN_Free", &GatyaWindow::BTN_Free);
    RegisterHandler("PUB_Open", &GatyaWindow::PUB_Open);
    RegisterHandler("BTN_Skip", &GatyaWindow::BTN_Skip);
    RegisterHandler("BTN_ResultOk", &GatyaWindow::BTN_ResultOk);
    // Reads m_setUp, so the buttons come out right whether PUB_Init has run before this or not.
    DimDraws();
}

int GatyaWindow::DayCounter(DateTime today, DateTime epoch) {
    return (today - epoch).Days();
}

std::string GatyaWindow::StatText(float value) {
    // Seven significant digits, as single precision holds them, so a sum like 1330.0001f reads 1330.
    char buf[32];
    // to_chars writes no terminator, so the string is cut at `end`. Values of 10000000 and above
    // switch to exponent form, as in 1e+07.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

std::optional<std::string> GatyaWindow::BannerProblem(const GachaMaster& banner, int urRows) {
    const auto isRow = [urRows](int row) { return row >= 0 && row < urRows; };
    // PUB_Init reads Pick[0] to Pick[2] without a range test, so a shorter list has to be turned
    // away here.
    if (banner.Pick.size() < 3) {
        return "fewer than 3 pick-ups";
    }
    if (banner.ID.empty()) {
        return "no rows to draw";
    }
    // Must come before the loop, which reads Per at each index of ID. Surplus weights are accepted
    // and ignored.
    if (banner.Per.size() < banner.ID.size()) {
        return "fewer weights than rows";
    }
    for (std::size_t k = 0; k < banner.ID.size(); ++k) {
        if (banner.Per[k] <= 0) {
            return "weight " + std::to_string(k) + " is not above 0";
        }
    }
    // With urRows 0 no row passes, so a banner is refused whenever the UR table is absent.
    if (!std::all_of(banner.ID.begin(), banner.ID.end(), isRow) ||
        !std::all_of(banner.Pick.begin(), banner.Pick.end(), isRow)) {
        return "a row outside the UR table";
    }
    return std::nullopt;
}

void GatyaWindow::PUB_Init(const std::vector<GachaMaster>& ms, DateTime today, bool SP) {
    const ParameterManager* prm = m_RadyMng ? m_RadyMng->m_PrmMng.Get() : nullptr;
    // A missing manager or UR table gives 0 rows, which BannerProblem refuses. That is why prm can
    // be used without a null test further down.
    const int urRows =
        prm != nullptr && prm->m_CharInfo.size() > UR ? static_cast<int>(prm->m_CharInfo[UR].get.size()) : 0;
    if (ms.empty()) {
        Log("no banner to set up; the draws stay off");
        return;
    }
    // Only the first banner of the list is checked and used; later ones are ignored.
    if (const std::optional<std::string> problem = BannerProblem(ms.front(), urRows)) {
        Log("the first banner cannot be drawn from (" + *problem + "); the draws stay off");
        return;
    }
    // DayRow falls back to the last row, so neither list may be empty.
    if (m_content.ElementBanners().empty() || m_content.JobBanners().empty()) {
        Log("no day banners in the content; the draws stay off");
        return;
    }

    const GachaMaster& first = ms.front();
    GachaMaster banner0{first.Name, first.SubName, first.Pick, first.ID, first.Per};

    // With four job rows and five element rows, day 7 gives job row 7 % 4 = 3 and element row 7 %
    // 5 = 2. From the epoch on, the pairing repeats every 20 days.
    const int d = DayCounter(today, m_content.Epoch());
    const GatyaContent::DayBanner& job = DayRow(m_content.JobBanners(), d % 4);
    const GatyaContent::DayBanner& element = DayRow(m_content.ElementBanners(), d % 5);
    const auto label = [](const Ref<Text>& t, const GatyaContent::DayBanner& day) {
        if (Text* w = t.Get()) {
            w->SetText(day.dayText);
            w->SetColor({day.dayColor[0], day.dayColor[1], day.dayColor[2], day.dayColor[3]});
        }
    };
    label(m_Day2, job);
    SetSprite(m_JobBackImg, Entry(m_JobBackSpr, job.backSpr));
    label(m_Day1, element);
    SetSprite(m_ZokuseiBackImg, Entry(m_ZokuseiBackSpr, element.backSpr));

    // The position here is the banner id that PicUp, WariaiText and BTN_Waria take: 0 the
    // backend's, 1 the element's, 2 the job's. Each entry needs at least three values in Pick,
    // since the cell loop below reads that many.
    m_GatyaMasterData = {banner0, element.banner, job.banner};
    ResetStage();

    // WariaiText takes its rarity odds from these members and Drawer its redraw odds, while
    // SPWariaiText reads the content directly.
    m_RareWeghtList = m_content.RareWeghtList();
    m_SRPickWeghtList = m_content.SRPickWeghtList();
    m_URPickWeghtList = m_content.URPickWeghtList();
    m_URCharAllWeghtList = m_content.URCharAllWeghtList();

    for (int i = 0; i < static_cast<int>(m_GatyaBody.size()); ++i) {
        GameObject* body = At(m_GatyaBody, i);
        // Panels beyond the stored banners are hidden, and a scene with fewer panels simply shows
        // fewer.
        if (i >= static_cast<int>(m_GatyaMasterData.size())) {
            if (body != nullptr) {
                body->SetActive(false);
            }
            continue;
        }
        if (body != nullptr) {
            body->SetActive(true);
        }
        const GachaMaster& b = m_GatyaMasterData[static_cast<std::size_t>(i)];
        if (Text* t = At(m_GatyaName, i)) {
            t->SetText(b.Name);
        }
        if (Text* t = At(m_GatyaSubName, i)) {
            t->SetText(b.SubName);
        }
        // One line per pick-up place, each with its frame, zokusei and character pictures; the
        // lists pointed to are indexed by banner.
        const std::array<std::array<const std::vector<Ref<Image>>*, 3>, 3> cells = {{
            {&m_PickFrame1, &m_PickCharZokusei1, &m_PickChar1},
            {&m_PickFrame2, &m_PickCharZokusei2, &m_PickChar2},
            {&m_PickFrame3, &m_PickCharZokusei3, &m_PickChar3},
        }};
        for (std::size_t p = 0; p < cells.size(); ++p) {
            const ST_CHAR_DETAIL* row = Row(UR, b.Pick[p]);
            // An unknown row leaves the cell's pictures as they were.
            if (row == nullptr) {
                continue;
            }
            if (Image* frame = At(*cells[p][0], i)) {
                frame->SetSpriteKey(Entry(prm->m_JobMat, row->Job));
            }
            if (Image* zokusei = At(*cells[p][1], i)) {
                zokusei->SetSpriteKey(Entry(prm->m_ZokuseiSprite, row->zokusei));
            }
            if (Image* icon = At(*cells[p][2], i)) {
                icon->SetSpriteKey(row->Icon);
            }
        }
        // Starts each detail pane on the banner's first pick-up, so it has content before a button
        // is pressed.
        if (i == 0) {
            BTN_PicUp1(0);
        } else if (i == 1) {
            BTN_PicUp2(0);
        } else {
            BTN_PicUp3(0);
        }
    }

    // Hidden first, so a later call with SP false takes the special banner away again.
    HubWindows::Show(m_SPGatyaBody, false);
    if (SP) {
        HubWindows::Show(m_SPGatyaBody, true);
        BTN_SPPicUp(SP_PICK_ROW);
    }
    // Set last, because the early returns above must leave the draws as they were: dimmed, if no
    // earlier call succeeded.
    m_setUp = true;
    DimDraws();
}

void GatyaWindow::ResetStage() {
    HubWindows::Show(m_Close, false);
    HubWindows::Show(m_Open, false);
    HubWindows::Show(m_SkipBtn, false);
    HubWindows::Show(m_Father, false);
    if (Image* img = m_CharImg.Get()) {
        // The fade runs over 0.1 seconds, so the picture is not yet transparent when ResetStage
        // returns.
        UITweens::Fade(*img, 0.0f, FADE_OUT_SECONDS, Clock::Scaled);
    }
    if (Text* name = m_CharName.Get()) {
        UITweens::Fade(*name, 0.0f, FADE_OUT_SECONDS, Clock::Scaled);
    }
    for (const auto* list : {&m_CharRare, &m_ResultTra}) {
        for (const Ref<GameObject>& o : *list) {
            if (GameObject* g = o.Get()) {
                // Scaling to zero makes these objects invisible while their active state stays
                // unchanged.
                g->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
            }
        }
    }
}

// Follows m_setUp in both directions, and has to be called after each change of that flag for the
// buttons to show it.
void GatyaWindow::DimDraws() {
    for (const Ref<Button>& b : m_DrawButtons) {
        if (Button* button = b.Get()) {
            button->SetInteractable(m_setUp);
        }
    }
}

// Returns a reference, so the fallback is a static string that outlives the call. BTN_SPPicUp
// keeps the address of the result, which rules out a local here.
const std::string& GatyaWindow::Entry(const std::vector<std::string>& list, int i) {
    static const std::string none;
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : none;
}

// The pointer leads into the manager's own table, so use it at once and do not keep it across a
// change of that table. It is null without a manager or when either index is out of range.
const ST_CHAR_DETAIL* GatyaWindow::Row(int rare, int idx) const {
    const ParameterManager* prm = m_RadyMng ? m_RadyMng->m_PrmMng.Get() : nullptr;
    if (prm == nullptr || rare < 0 || rare >= static_cast<int>(prm->m_CharInfo.size())) {
        return nullptr;
    }
    const std::vector<ST_CHAR_DETAIL>& rows = prm->m_CharInfo[static_cast<std::size_t>(rare)].get;
    return idx >= 0 && idx < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(idx)] : nullptr;
}

void GatyaWindow::BTN_PicUp1(int id) {
    PicUp(0, id);
}

void GatyaWindow::BTN_PicUp2(int id) {
    PicUp(1, id);
}

void GatyaWindow::BTN_PicUp3(int id) {
    PicUp(2, id);
}

// `id` is the place within the banner's Pick list, not a character row: with Pick {12, 40, 7}, id
// 1 shows UR row 40.
void GatyaWindow::PicUp(int panel, int id) {
    // Catches calls made before PUB_Init, when no banner is stored.
    if (panel >= static_cast<int>(m_GatyaMasterData.size())) {
        return;
    }
    const std::vector<int>& pick = m_GatyaMasterData[static_cast<std::size_t>(panel)].Pick;
    if (id < 0 || id >= static_cast<int>(pick.size())) {
        return;
    }
    const auto p = static_cast<std::size_t>(panel);
    // A panel without an entry in one of the lists yields an unset reference, which SetText and
    // SetSprite skip. The type is stripped of const and reference so that an empty one can be
    // constructed.
    const auto at = [p](const auto& list) {
        return p < list.size() ? list[p] : std::remove_cvref_t<decltype(list[0])>{};
    };
    ShowDetail(pick[static_cast<std::size_t>(id)], at(m_DetailImg), at(m_DetailName), at(m_DetailJob),
               at(m_DetailHP), at(m_DetailATK), at(m_DetailVIT), at(m_DetailSPD), at(m_DetailPushibName),
               at(m_DetailPushibMes), nullptr);
}

// Here `id` is itself the UR row, unlike in PicUp. Row 77 takes picture 1 and row 76 picture 0;
// any other row keeps the null pointer and so shows its own icon. If m_SPSpr is too short, the key
// is empty and the icon is not used instead.
void GatyaWindow::BTN_SPPicUp(int id) {
    const std::string* picture = nullptr;
    if (id == SP_PICK_ROW) {
        picture = &Entry(m_SPSpr, 1);
    } else if (id == SP_OTHER_ROW) {
        picture = &Entry(m_SPSpr, 0);
    }
    ShowDetail(id, m_SPDetailImg, m_SPDetailName, m_SPDetailJob, m_SPDetailHP, m_SPDetailATK, m_SPDetailVIT,
               m_SPDetailSPD, m_SPDetailPushibName, m_SPDetailPushibMes, picture);
}

void GatyaWindow::ShowDetail(int row, Ref<Image> img, Ref<Text> name, Ref<Text> job, Ref<Text> hp,
                             Ref<Text> atk, Ref<Text> vit, Ref<Text> spd, Ref<Text> pushibName,
                             Ref<Text> pushibMes, const std::string* picture) {
    // An unknown row returns before anything is written, so the previous detail stays whole.
    const ST_CHAR_DETAIL* r = Row(UR, row);
    if (r == nullptr) {
        return;
    }
    SetSprite(img, picture != nullptr ? *picture : r->Icon);
    SetText(name, r->Name);
    // A job number without a name blanks the label, so the name of the character shown before does
    // not remain.
    SetText(job, r->Job >= 0 && r->Job < static_cast<int>(Common::STR_JOB_NAMES.size())
                     ? std::string(Common::STR_JOB_NAMES[static_cast<std::size_t>(r->Job)])
                     : std::string());
    SetText(pushibName, r->PushibName);
    SetText(pushibMes, r->PushibMes);
    const float hundred = 100.0f;
    // Each stat is its base plus 100 times its bias: a BaseHp of 1000 with a BiasHp of 3.3 is
    // shown as 1330.
    SetText(hp, StatText(static_cast<float>(r->BaseHp) + r->BiasHp * hundred));
    SetText(atk, StatText(static_cast<float>(r->BaseAtk) + r->BiasAtk * hundred));
    SetText(vit, StatText(static_cast<float>(r->BaseVit) + r->BiasVit * hundred));
    SetText(spd, StatText(r->BaseAtkSpd + r->BiasAtkSpd * hundred));
}

std::string GatyaWindow::WariaiText(int id) const {
    if (id < 0 || id >= static_cast<int>(m_GatyaMasterData.size())) {
        return {};
    }
    const GachaMaster& b = m_GatyaMasterData[static_cast<std::size_t>(id)];
    std::string text = Wariai1;
    for (int row : b.ID) {
        const ST_CHAR_DETAIL* r = Row(UR, row);
        // An unknown row still gets its bullet with an empty name, so the list has as many lines
        // as the banner has rows.
        text += "\n　・" + (r != nullptr ? r->Name : std::string());
    }
    WeightedList<int> ur;
    WeightedList<int> redraw;
    // The redraw list holds nothing but the banner's pick-ups, and the same rows are passed as
    // pickRows, so with a positive pick weight every confirmed UR counts towards the pick figure.
    BannerLists(b, m_content.PickWeight(), ur, redraw);
    // GatyaRates reads the lists only while it is constructed, so handing it references to locals
    // is enough.
    const GatyaRates rates(
        {m_RareWeghtList, m_URPickWeghtList, Common::PRM_GATYA_KAKUTEI_PER, ur, redraw, b.Pick});
    return text + m_content.Wariai2(rates.Figures());
}

std::string GatyaWindow::SPWariaiText(const GatyaContent& content) {
    // Names come from the master tables and not from the window's manager, so no window or
    // PUB_Init is needed. The tables must be loaded before the call, since the pointer is
    // dereferenced at once.
    const std::vector<ST_CHAR_INFO>& info = MasterStore::Tables()->m_CharInfo;
    std::string text = content.Wariai1();
    const WeightedList<int>& ur = content.SPCharWeghtList();
    for (std::size_t i = 0; i < ur.Count(); ++i) {
        const int row = ur.At(i);
        const bool known = info.size() > UR && row >= 0 && row < static_cast<int>(info[UR].get.size());
        text += "\n　・" + (known ? info[UR].get[static_cast<std::size_t>(row)].Name : std::string());
    }
    // The rows of the redraw list serve as the pick-ups here. A row that is also in the UR list
    // therefore adds its direct share to the pick figure.
    std::vector<int> pickRows;
    for (std::size_t i = 0; i < content.SPURCharWeghtList().Count(); ++i) {
        pickRows.push_back(content.SPURCharWeghtList().At(i));
    }
    const GatyaRates rates({content.RareWeghtList(), content.URPickWeghtList(), Common::PRM_GATYA_KAKUTEI_PER,
                            ur, content.SPURCharWeghtList(), pickRows});
    return text + content.Wariai2(rates.Figures());
}

void GatyaWindow::BTN_Waria(int id) {
    // WariaiText makes the same test, but the title line indexes the banners before it is called.
    if (id < 0 || id >= static_cast<int>(m_GatyaMasterData.size())) {
        return;
    }
    SetText(m_WariaTitle, m_GatyaMasterData[static_cast<std::size_t>(id)].Name + " - 詳細");
    SetText(m_WariaMes, WariaiText(id));
    if (UIWindow* w = m_WariaiWind.Get()) {
        w->TurnOn();
    }
}

void GatyaWindow::BTN_Open() {
    RadyManager* mng = m_RadyMng.Get();
    if (mng != nullptr && mng->m_FirstTutorialMode) {
        mng->PUB_FirstTutorialHide();
    }
    if (UIWindow* w = m_ThisWind.Get()) {
        w->TurnOn();
    }
}

void GatyaWindow::BTN_Close() {
    RadyManager* mng = m_RadyMng.Get();
    const bool tutorial = mng != nullptr && mng->m_FirstTutorialMode;
    if (tutorial) {
        const ICharcterListWindow* box = m_CharList.Get();
        // During the first tutorial the window stays open until the box number reaches 4: at 3 the
        // message appears and nothing closes. A missing box counts as 0 and refuses as well.
        if ((box != nullptr ? box->PUB_GetBoxNum() : 0) < 4) {
            mng->PUB_ShowMes(CLOSE_REFUSED);
            return;
        }
    }
    TurnOff(m_ThisWind);
    // The rate windows are turned off together with the main one, or one left open would remain on
    // screen by itself.
    TurnOff(m_WariaiWind);
    TurnOff(m_SPWariaiWind);
    // `tutorial` was read on entry and is true only with a manager, so mng needs no second test.
    // The event advances after the windows are off, and never on a refused close.
    if (tutorial) {
        mng->PUB_NextEvent();
    }
}

void GatyaWindow::BannerLists(const GachaMaster& banner, float pickWeight, WeightedList<int>& ur,
                              WeightedList<int>& redraw) {
    ur.Clear();
    redraw.Clear();
    // All pick-ups get the same weight, so three of them at weight 1 come up a third of the time
    // each, whatever their weights in the UR list are.
    for (int row : banner.Pick) {
        redraw.Add(row, pickWeight);
    }
    for (std::size_t k = 0; k < banner.ID.size(); ++k) {
        // A row without a weight is added at 0, which avoids reading past the end of Per.
        ur.Add(banner.ID[k], k < banner.Per.size() ? static_cast<float>(banner.Per[k]) : 0.0f);
    }
}

// One plain result, with neither the confirmed redraw nor the guarantee of the ten-draw.
ST_GET_DATA GatyaWindow::GetResult(const WeightedList<int>& rare, const WeightedList<int>* ur) const {
    return Drawer().GetResult(rare, ur);
}

GatyaDraw GatyaWindow::Drawer() const {
    const ParameterManager* prm = m_RadyMng ? m_RadyMng->m_PrmMng.Get() : nullptr;
    // Static, so that the choice below yields a reference and the character tables are not copied.
    // Without a manager every rarity has 0 rows.
    static const std::vector<ST_CHAR_INFO> none;
    // Built anew for each call, so it counts the rows of the current tables. It refers to
    // m_URPickWeghtList and must not outlive the window.
    return GatyaDraw(prm != nullptr ? prm->m_CharInfo : none, m_content.SRRedraw(), m_URPickWeghtList,
                     Common::PRM_GATYA_KAKUTEI_PER, Random::Game());
}

}  // namespace dg
