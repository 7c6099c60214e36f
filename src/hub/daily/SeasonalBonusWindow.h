#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/records/ST_GET_WPN_DATA.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/storage/RecordFields.h"

namespace dg {

class AudioManager;
class GameObject;
class Image;
class RadyManager;
class Text;
class UIWindow;

// One box of a seasonal grid, saved in grid order.
struct SeasonalBox {
    int type = 0;  // prize kind
    bool get = false;

    static constexpr auto Fields() {
        return std::make_tuple(Field("type", &SeasonalBox::type), Field("get", &SeasonalBox::get));
    }
    bool operator==(const SeasonalBox&) const = default;
};

// What one prize kind of a seasonal grid pays.
struct SeasonalPrize {
    int gems = 0;
    int potion = -1;  // EN_POTION, or none
    bool weapon = false;
};

// The seasonal windows' shared behaviour: a grid of closed prize boxes, shuffled once and kept in the
// save, of which one may be opened per day; each daily stamp grants the next opening. `Members` holds
// the table that tells the windows apart (counts, amounts, labels, prizes, keys) and the box record.
template <class Members>
class SeasonalBonusWindow : public Component {
public:
    using Box = typename Members::Box;
    static constexpr int KINDS = static_cast<int>(Members::COUNTS.size());

    void Awake() override;

    // The grid loaded or made, today's opening read, the grid shown.
    void Init();
    // The daily stamp: a new opening, and the window opens. Only after Init in this home scene.
    void DayChange();
    void BTN_SelectPrezent(int id);
    void BTN_Exec();
    void InitPrezentData();
    void SetPrezentUI();

    // The grid's widgets under `parent`; the window starts closed.
    void BuildUI(GameObject& window, RadyManager& mng, AudioManager* audio);

    // Scene data.
    std::vector<std::string> m_Imgs;
    std::array<int, Members::COUNTS.size()> m_Nums = Members::NUMS;
    std::array<std::string_view, Members::COUNTS.size()> m_Names = Members::NAMES;
    Ref<GameObject> m_EndLabel;
    std::vector<Ref<Image>> m_ResultImgs;
    std::vector<Ref<Text>> m_ResultNums;
    std::vector<Ref<GameObject>> m_BoxRects;
    Ref<UIWindow> m_ThisWind, m_CheckWind, m_WeponBoxFullWind;
    Ref<RadyManager> m_RadyMng;

    // State.
    std::vector<Box> m_Data;
    int m_SelectID = 0;
    bool m_DayOpen = false;
    bool m_Init = false;

protected:
    // A window of kind `Window` named `name` under `parent`, closed, with its grid.
    template <class Window>
    static Window* Make(GameObject& parent, const char* name, const char* title, RadyManager& mng,
                        AudioManager* audio);

private:
    [[nodiscard]] bool Valid(int id) const { return id >= 0 && id < static_cast<int>(m_Data.size()); }
    void Pay(int kind);
    void Reveal(int id);
};

}  // namespace dg
