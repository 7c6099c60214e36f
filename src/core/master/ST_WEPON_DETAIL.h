#pragma once

#include <string>
#include <tuple>

#include "platform/storage/RecordFields.h"

namespace dg {

// One weapon's master row. What a weapon adds is Base + Bias x weapon level for each stat.
struct ST_WEPON_DETAIL {
    std::string Name;
    std::string Icon;
    bool Shop = false;    // the daily shop may offer it
    bool Renkin = false;  // a random alchemy result may be it (recipes ignore the flag)
    int BaseHp = 0;
    int BaseAtk = 0;
    int BaseVit = 0;
    float BaseAtkSpd = 0.0f;
    int BaseSellGold = 0;  // sale price: BaseSellGold + BiasSellGold x level
    int BaseBuyGold = 0;   // daily-shop price: BaseBuyGold + BiasBuyGold x level
    float BiasHp = 0.0f;
    float BiasAtk = 0.0f;
    float BiasVit = 0.0f;
    float BiasAtkSpd = 0.0f;
    int BiasSellGold = 0;
    int BiasBuyGold = 0;
    int Skill = 0;  // EN_WPN_SKILL
    std::string PushibName;
    std::string PushibMes;  // may hold a backslash and n where the detail breaks the line

    static constexpr auto Fields() {
        using T = ST_WEPON_DETAIL;
        return std::make_tuple(Field("Name", &T::Name), Field("Icon", &T::Icon), Field("Shop", &T::Shop),
                               Field("Renkin", &T::Renkin), Field("BaseHp", &T::BaseHp),
                               Field("BaseAtk", &T::BaseAtk), Field("BaseVit", &T::BaseVit),
                               Field("BaseAtkSpd", &T::BaseAtkSpd), Field("BaseSellGold", &T::BaseSellGold),
                               Field("BaseBuyGold", &T::BaseBuyGold), Field("BiasHp", &T::BiasHp),
                               Field("BiasAtk", &T::BiasAtk), Field("BiasVit", &T::BiasVit),
                               Field("BiasAtkSpd", &T::BiasAtkSpd), Field("BiasSellGold", &T::BiasSellGold),
                               Field("BiasBuyGold", &T::BiasBuyGold), Field("Skill", &T::Skill),
                               Field("PushibName", &T::PushibName), Field("PushibMes", &T::PushibMes));
    }

    bool operator==(const ST_WEPON_DETAIL&) const = default;
};

}  // namespace dg
