#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "activities/content/GatyaContent.h"
#include "core/records/GachaMaster.h"
#include "core/records/ST_GET_DATA.h"
#include "hub/ports/ICharcterListWindow.h"
#include "hub/ports/IGatyaWindow.h"
#include "hub/ports/Port.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/util/DateTime.h"
#include "platform/util/WeightedList.h"

namespace dg {

class Button;
class GameObject;
class GatyaDraw;
class Image;
class MultiOutline;
class RadyManager;
class Text;
class UIWindow;
struct ST_CHAR_DETAIL;

// The gacha window of the home hub: the backend's pick-up banner and the day's element and job
// banners side by side, the special banner when the title data switch it on, their draws for gems, the
// daily free draw and the staged reveal of the results, which are in the character box before the
// reveal begins. Until a banner list it can draw from has set it up, every draw button is dimmed and
// ignored.
class GatyaWindow : public Component, public IGatyaWindow {
public:
    static constexpr int BANNERS = 3;
    static constexpr int RESULT_SLOTS = 10;
    static constexpr int SP_PICK_ROW = 77;
    static constexpr int SP_OTHER_ROW = 76;
    static constexpr const char* CLOSE_REFUSED = "ガチャを1回以上引いてください！";
    // The reveal's pauses, in scaled seconds.
    static constexpr double STEP_SECONDS = 0.5;
    static constexpr double KAKUTEI_SECONDS = 2.0;
    static constexpr double NEXT_SECONDS = 1.5;
    static constexpr double RESULT_SE_SECONDS = 0.3;

    GatyaWindow();
    ~GatyaWindow() override;

    void Awake() override;

    // Whole days from `epoch` to `today`, truncated toward zero (negative before it).
    [[nodiscard]] static int DayCounter(DateTime today, DateTime epoch);
    // A stat as the detail shows a float: 7 significant digits, trailing zeros dropped.
    [[nodiscard]] static std::string StatText(float value);
    // What keeps a backend banner from being drawn from, or nothing when it can be.
    [[nodiscard]] static std::optional<std::string> BannerProblem(const GachaMaster& banner, int urRows);
    // The special banner's rate text: its UR rows, then the figures of its draws.
    [[nodiscard]] static std::string SPWariaiText(const GatyaContent& content);
    // A banner's UR rows with their weights, and its pick-ups for the confirmed redraw.
    static void BannerLists(const GachaMaster& banner, float pickWeight, WeightedList<int>& ur,
                            WeightedList<int>& redraw);

    // --- banners and the window
    void PUB_Init(const std::vector<GachaMaster>& ms, DateTime today, bool SP) override;
    void BTN_PicUp1(int id);
    void BTN_PicUp2(int id);
    void BTN_PicUp3(int id);
    void BTN_SPPicUp(int id);
    void BTN_Waria(int id);
    void BTN_Open();
    void BTN_Close() override;
    // The rate text of banner `id` as BTN_Waria shows it.
    [[nodiscard]] std::string WariaiText(int id) const;
    [[nodiscard]] bool IsSetUp() const { return m_setUp; }
    // Shows the draw controls dimmed until the set-up, usable after it.
    void DimDraws();

    // --- draws
    void BTN_Single(int id);
    void BTN_Multiple(int id);
    void BTN_SPSingle();
    void BTN_SPMultiple();
    void BTN_SingleGatayStart();
    void BTN_MultipleGatayStart();
    void BTN_SPSingleGatayStart();
    void BTN_SPMultipleGatayStart();
    void BTN_Free();
    void PUB_FreeGatayStart() override;
    void PUB_Open();
    [[nodiscard]] ST_GET_DATA GetResult(const WeightedList<int>& rare, const WeightedList<int>* ur) const;

    // --- reveal
    void GatayResultStart();
    void ResultRady();
    void LateRady();
    void ResultOpenRady();
    void LateGatyaEnd();
    void BTN_Skip();
    void BTN_ResultOk() override;

    // ---- State
    std::vector<GachaMaster> m_GatyaMasterData;
    WeightedList<int> m_RareWeghtList, m_SRPickWeghtList, m_URPickWeghtList;
    WeightedList<int> m_URCharAllWeghtList;
    WeightedList<int> m_CharWeghtList, m_URCharWeghtList;
    int m_SelectGatyaIdx = 0;
    std::vector<ST_GET_DATA> m_Result;
    bool m_Exec = false;
    bool m_End = false;
    int m_AnimIdx = 0;
    std::array<std::string, RESULT_SLOTS> m_ResultName;
    Vec2 m_InitDetailImgPos{0.0f, 0.0f};
    static constexpr float m_InitDetailImgSize = 400.0f;
    std::string Wariai1;

    // ---- Scene references
    Ref<RadyManager> m_RadyMng;
    Port<ICharcterListWindow> m_CharList;
    Ref<UIWindow> m_ThisWind, m_WariaiWind, m_SPWariaiWind;
    std::vector<Ref<GameObject>> m_GatyaBody;
    std::vector<Ref<Text>> m_GatyaName, m_GatyaSubName;
    std::vector<Ref<Image>> m_PickFrame1, m_PickChar1, m_PickCharZokusei1;
    std::vector<Ref<Image>> m_PickFrame2, m_PickChar2, m_PickCharZokusei2;
    std::vector<Ref<Image>> m_PickFrame3, m_PickChar3, m_PickCharZokusei3;
    std::vector<Ref<Image>> m_DetailImg;
    std::vector<Ref<Text>> m_DetailName, m_DetailJob, m_DetailHP, m_DetailATK, m_DetailVIT, m_DetailSPD,
        m_DetailPushibName, m_DetailPushibMes;
    Ref<Text> m_Day1, m_Day2;
    Ref<Image> m_ZokuseiBackImg, m_JobBackImg;
    std::vector<std::string> m_ZokuseiBackSpr, m_JobBackSpr;
    Ref<GameObject> m_SPGatyaBody;
    Ref<Image> m_SPDetailImg;
    Ref<Text> m_SPDetailName, m_SPDetailJob, m_SPDetailHP, m_SPDetailATK, m_SPDetailVIT, m_SPDetailSPD,
        m_SPDetailPushibName, m_SPDetailPushibMes;
    std::vector<std::string> m_SPSpr;
    Ref<Text> m_WariaTitle, m_WariaMes;

    Ref<UIWindow> m_SingleWind, m_MultipleWind, m_SPSingleWind, m_SPMultipleWind, m_EmptyWind, m_BoxFullWind;
    Ref<GameObject> m_FreeBlock;
    Ref<Text> m_FreeBtn;
    // Every control that starts or requests a draw: dimmed until the set-up.
    std::vector<Ref<Button>> m_DrawButtons;

    Ref<UIWindow> m_ResultWind;
    std::vector<Ref<GameObject>> m_ResultTra;
    std::vector<Ref<Image>> m_ResultIcons, m_ResultZokusei, m_ResultMat;
    std::vector<Ref<Text>> m_ResultRareText;
    std::vector<Ref<MultiOutline>> m_ResultRareOutline;
    Ref<Image> m_CharImg;
    Ref<Text> m_CharName;
    std::vector<Ref<GameObject>> m_CharRare;
    Ref<GameObject> m_Close, m_Open, m_Father;
    Ref<GameObject> m_SkipBtn, m_ResultOkBtn, m_TabBar;

private:
    enum class Kind { Banner, Special };

    void PicUp(int panel, int id);
    void ShowDetail(int row, Ref<Image> img, Ref<Text> name, Ref<Text> job, Ref<Text> hp, Ref<Text> atk,
                    Ref<Text> vit, Ref<Text> spd, Ref<Text> pushibName, Ref<Text> pushibMes,
                    const std::string* picture);
    void ResetStage();
    [[nodiscard]] const ST_CHAR_DETAIL* Row(int rare, int idx) const;
    // Entry i of a list of pictures, or an empty key.
    [[nodiscard]] static const std::string& Entry(const std::vector<std::string>& list, int i);
    // The request's gem and room tests; opens the refusal's window and answers false when one fails.
    bool Affordable(int cost, int room);
    void Request(const Ref<UIWindow>& confirm, int cost, int room);
    void Start(Kind kind, const Ref<UIWindow>& confirm, int cost, int room);
    [[nodiscard]] bool BuildDrawLists(Kind kind);
    [[nodiscard]] GatyaDraw Drawer() const;
    [[nodiscard]] bool ResultShown() const;

    GatyaContent m_content;
    bool m_setUp = false;
};

}  // namespace dg
