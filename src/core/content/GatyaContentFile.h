#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/storage/RecordFields.h"

namespace dg {

// data/activities/gatya.json as read: the gacha's built-in banners, its fixed weighted lists, the
// special banner's lists and the rate detail texts. Read through GatyaContent. UR rows are rows of
// the UR character table.
struct GatyaContentFile {
    // The figures Wariai2 leaves open, filled in per banner from the weights its draws use.
    static constexpr std::string_view RATE_UR = "{UR}";
    static constexpr std::string_view RATE_PICK = "{PICK}";    // the pick-ups together
    static constexpr std::string_view RATE_OTHER = "{OTHER}";  // the other UR rows together
    static constexpr std::string_view RATE_SR = "{SR}";
    static constexpr std::string_view RATE_R = "{R}";
    static constexpr std::string_view RATE_N = "{N}";

    // An entry of a weighted list: a rarity (EN_RARE_TYPE) or a UR row.
    struct Weighted {
        int Value = 0;
        float Weight = 0.0f;

        static constexpr auto Fields() {
            return std::make_tuple(Field("Value", &Weighted::Value), Field("Weight", &Weighted::Weight));
        }
    };
    // A banner of the day: what GachaMaster holds, the day label (text and r, g, b, a colour), the
    // background picture of its panel, and what it offers its rows under, keyed in the file by the
    // name of that field: "Zokusei" (EN_ZOKUSEI) for element banners, "Job" (EN_JOB_TYPE) for job
    // banners.
    template <const char* OFFERS>
    struct Banner {
        std::string Name;
        std::string SubName;
        int Offers = 0;
        std::string DayText;
        std::vector<float> DayColor;
        int BackSpr = 0;
        std::vector<int> ID;
        std::vector<int> Per;
        std::vector<int> Pick;

        static constexpr auto Fields() {
            return std::make_tuple(Field("Name", &Banner::Name), Field("SubName", &Banner::SubName),
                                   Field(OFFERS, &Banner::Offers), Field("DayText", &Banner::DayText),
                                   Field("DayColor", &Banner::DayColor), Field("BackSpr", &Banner::BackSpr),
                                   Field("ID", &Banner::ID), Field("Per", &Banner::Per),
                                   Field("Pick", &Banner::Pick));
        }
    };
    static constexpr char ZOKUSEI[] = "Zokusei";
    static constexpr char JOB[] = "Job";
    using ElementBanner = Banner<ZOKUSEI>;
    using JobBanner = Banner<JOB>;

    std::string Epoch;                          // the day the day counter starts from (ContentDay)
    std::vector<ElementBanner> ElementBanners;  // by day counter mod 5, the last for every other remainder
    std::vector<JobBanner> JobBanners;          // by day counter mod 4, likewise
    std::vector<Weighted> RareWeghtList;
    std::vector<Weighted> SRPickWeghtList;
    std::vector<Weighted> URPickWeghtList;
    std::vector<int> URCharAllWeghtList;  // the common UR list, weight 1 each
    float PickWeight = 0.0f;              // each pick-up in a banner draw's confirmed redraw
    std::vector<Weighted> SPURCharWeghtList;
    float SPCommonWeight = 0.0f;            // each common row in the special banner's UR list
    std::vector<Weighted> SPCharWeghtList;  // the special banner's UR rows after the common ones
    std::vector<int> SRRedraw;
    std::string Wariai1;
    std::string Wariai2;

    static constexpr auto Fields() {
        using F = GatyaContentFile;
        return std::make_tuple(
            Field("Epoch", &F::Epoch), Field("ElementBanners", &F::ElementBanners),
            Field("JobBanners", &F::JobBanners), Field("RareWeghtList", &F::RareWeghtList),
            Field("SRPickWeghtList", &F::SRPickWeghtList), Field("URPickWeghtList", &F::URPickWeghtList),
            Field("URCharAllWeghtList", &F::URCharAllWeghtList), Field("PickWeight", &F::PickWeight),
            Field("SPURCharWeghtList", &F::SPURCharWeghtList), Field("SPCommonWeight", &F::SPCommonWeight),
            Field("SPCharWeghtList", &F::SPCharWeghtList), Field("SRRedraw", &F::SRRedraw),
            Field("Wariai1", &F::Wariai1), Field("Wariai2", &F::Wariai2));
    }
};

}  // namespace dg
