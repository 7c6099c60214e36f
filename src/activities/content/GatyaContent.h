#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/records/GachaMaster.h"
#include "platform/util/DateTime.h"
#include "platform/util/WeightedList.h"

namespace dg {

struct GatyaContentFile;

// The gacha's fixed content: the day counter's first day, the element and job banners of the day, the
// fixed weighted lists of the draws, the special banner's lists and the rate detail texts. UR rows are
// rows of the UR character table. Built from data/activities/gatya.json; read only.
class GatyaContent {
public:
    // A banner of the day: the banner itself, its day label and the background of its panel.
    struct DayBanner {
        GachaMaster banner;
        std::string dayText;
        std::array<float, 4> dayColor{};  // r, g, b, a
        int backSpr = 0;                  // entry of the panel's background pictures
        int offers = 0;  // the element (EN_ZOKUSEI) or job (EN_JOB_TYPE) its rows are offered under
    };
    // The figures of a rate detail, written out as the text shows them ("7.93%").
    struct RateFigures {
        std::string ur, pick, other, sr, r, n;
    };

    // The process's content (MasterStore); empty when the content was refused.
    GatyaContent();
    explicit GatyaContent(const GatyaContentFile& file);

    // Midnight (game clock) of the day the day counter counts from.
    [[nodiscard]] DateTime Epoch() const { return m_epoch; }
    // By the day counter's remainder: element banners mod 5, job banners mod 4; the last banner of
    // each list serves every remainder past the others (a negative one included).
    [[nodiscard]] const std::vector<DayBanner>& ElementBanners() const { return m_element; }
    [[nodiscard]] const std::vector<DayBanner>& JobBanners() const { return m_job; }

    // The fixed lists, as the gacha fills them: the rarity of one draw, of the guaranteed tenth draw
    // and of the confirmed redraw (EN_RARE_TYPE values), and the common UR rows (one weight each).
    [[nodiscard]] const WeightedList<int>& RareWeghtList() const { return m_rare; }
    [[nodiscard]] const WeightedList<int>& SRPickWeghtList() const { return m_srPick; }
    [[nodiscard]] const WeightedList<int>& URPickWeghtList() const { return m_urPick; }
    [[nodiscard]] const WeightedList<int>& URCharAllWeghtList() const { return m_urAll; }
    // The weight of each pick-up in the confirmed redraw of a banner's draws.
    [[nodiscard]] float PickWeight() const { return m_pickWeight; }
    // The special banner's UR rows for its confirmed redraw and for its UR results (the common rows
    // first, then its own).
    [[nodiscard]] const WeightedList<int>& SPURCharWeghtList() const { return m_spUr; }
    [[nodiscard]] const WeightedList<int>& SPCharWeghtList() const { return m_spChar; }
    // SR rows a draw never gives.
    [[nodiscard]] const std::vector<int>& SRRedraw() const { return m_srRedraw; }

    // The rate detail of a banner is Wariai1, a line per UR row, then Wariai2 with the banner's
    // figures in their places.
    [[nodiscard]] const std::string& Wariai1() const { return m_wariai1; }
    [[nodiscard]] std::string Wariai2(const RateFigures& figures) const;

private:
    DateTime m_epoch;
    std::vector<DayBanner> m_element;
    std::vector<DayBanner> m_job;
    WeightedList<int> m_rare, m_srPick, m_urPick, m_urAll, m_spUr, m_spChar;
    float m_pickWeight = 0.0f;
    std::vector<int> m_srRedraw;
    std::string m_wariai1;
    std::string m_wariai2;
};

}  // namespace dg
