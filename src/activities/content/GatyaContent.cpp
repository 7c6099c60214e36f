/*
 * Unpacks the gacha content file once, at construction, into banners, weighted lists and texts
 * that the getters then hand out. Entries that carry their own weights are added with them, while
 * the common UR rows go into two lists, with one shared weight in each. Only Wariai2 does work
 * later, filling a copy of its text with a banner's figures.
 */
#include "activities/content/GatyaContent.h"

#include <algorithm>

#include "core/content/ActivityTables.h"
#include "core/content/ContentDay.h"
#include "core/master/MasterStore.h"

namespace dg {

namespace {

template <class Row>
GatyaContent::DayBanner Day(const Row& row) {
    GatyaContent::DayBanner day;
    day.banner = GachaMaster{row.Name, row.SubName, row.Pick, row.ID, row.Per};
    day.dayText = row.DayText;
    // At most four channels are taken; a shorter colour leaves the rest at 0, alpha included.
    std::copy_n(row.DayColor.begin(), std::min<size_t>(row.DayColor.size(), 4), day.dayColor.begin());
    day.backSpr = row.BackSpr;
    day.offers = row.Offers;
    return day;
}

WeightedList<int> List(const std::vector<GatyaContentFile::Weighted>& entries) {
    WeightedList<int> list;
    for (const auto& e : entries) {
        list.Add(e.Value, e.Weight);
    }
    return list;
}

void Replace(std::string& text, std::string_view hole, const std::string& value) {
    // The search goes on behind the inserted value, so a value that contains the hole is not
    // replaced again and the loop ends.
    for (size_t at = text.find(hole); at != std::string::npos; at = text.find(hole, at + value.size())) {
        text.replace(at, hole.size(), value);
    }
}

}  // namespace

GatyaContent::GatyaContent() : GatyaContent(MasterStore::Activities()->gatya) {}

GatyaContent::GatyaContent(const GatyaContentFile& file)
    : m_epoch(ContentDay::Parse(file.Epoch).value_or(DateTime())),
      m_rare(List(file.RareWeghtList)),
      m_srPick(List(file.SRPickWeghtList)),
      m_urPick(List(file.URPickWeghtList)),
      m_spUr(List(file.SPURCharWeghtList)),
      m_pickWeight(file.PickWeight),
      m_srRedraw(file.SRRedraw),
      m_wariai1(file.Wariai1),
      m_wariai2(file.Wariai2) {
    for (const auto& row : file.ElementBanners) {
        m_element.push_back(Day(row));
    }
    for (const auto& row : file.JobBanners) {
        m_job.push_back(Day(row));
    }
    // Each common UR row enters both lists, with Add's default weight in m_urAll and
    // SPCommonWeight in m_spChar; this loop runs before the next so that the common rows lead
    // m_spChar.
    for (int row : file.URCharAllWeghtList) {
        m_urAll.Add(row);
        m_spChar.Add(row, file.SPCommonWeight);
    }
    for (const auto& e : file.SPCharWeghtList) {
        m_spChar.Add(e.Value, e.Weight);
    }
}

std::string GatyaContent::Wariai2(const RateFigures& figures) const {
    std::string text = m_wariai2;
    Replace(text, GatyaContentFile::RATE_UR, figures.ur);
    Replace(text, GatyaContentFile::RATE_PICK, figures.pick);
    Replace(text, GatyaContentFile::RATE_OTHER, figures.other);
    Replace(text, GatyaContentFile::RATE_SR, figures.sr);
    Replace(text, GatyaContentFile::RATE_R, figures.r);
    Replace(text, GatyaContentFile::RATE_N, figures.n);
    return text;
}

}  // namespace dg
