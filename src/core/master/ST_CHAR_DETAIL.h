#pragma once

#include <string>
#include <tuple>

#include "platform/storage/RecordFields.h"

namespace dg {

// One character's master row. Enumerated fields hold the plain value, as every record of the game
// does; the comment names the enumeration. Pictures and animators are asset keys.
struct ST_CHAR_DETAIL {
    std::string Name;
    int Job = 0;        // EN_JOB_TYPE
    int zokusei = -1;   // EN_ZOKUSEI
    std::string Icon;   // picture in boxes, parties, results and the encyclopedia
    std::string Anim;   // animator of the body in the battle and the party view
    float Size = 0.0f;  // picture size in list rows and the party view
    float PosY = 0.0f;  // picture offsets in list rows and the party view
    float PosX = 0.0f;
    int BaseHp = 0;  // before level growth
    int BaseAtk = 0;
    int BaseVit = 0;
    float BaseAtkSpd = 0.0f;
    int BaseUpGold = 0;    // level-up cost: BaseUpGold + BiasUpGold x level
    int BaseSellGold = 0;  // sale price: BaseSellGold + BiasSellGold x level
    float BiasHp = 0.0f;   // gained per level
    float BiasAtk = 0.0f;
    float BiasVit = 0.0f;
    float BiasAtkSpd = 0.0f;
    int BiasUpGold = 0;
    int BiasSellGold = 0;
    int PusibSkill = 0;  // EN_PUSIB_SKILL
    std::string PushibName;
    std::string PushibMes;
    int Skill1Sec = 0;  // cooldown in whole seconds
    std::string Skill1Name;
    std::string Skill1Mes;
    int Skill1Type = 0;      // EN_SKILL_EF_TYPE; 0 = no skill
    int Skill1Zokusei = -1;  // EN_ZOKUSEI; also picks the strike effect
    int Skill1Max = 0;       // power in hundredths, upper heal bound or fixed damage, by type
    int Skill1Min = 0;       // lower heal bound, by type
    int Skill1Buff = -1;     // EN_BUFF_TYPE
    int Skill2Sec = 0;
    std::string Skill2Name;
    std::string Skill2Mes;
    int Skill2Type = 0;
    int Skill2Zokusei = -1;
    int Skill2Max = 0;
    int Skill2Min = 0;
    int Skill2Buff = -1;

    static constexpr auto Fields() {
        using T = ST_CHAR_DETAIL;
        return std::make_tuple(Field("Name", &T::Name), Field("Job", &T::Job), Field("zokusei", &T::zokusei),
                               Field("Icon", &T::Icon), Field("Anim", &T::Anim), Field("Size", &T::Size),
                               Field("PosY", &T::PosY), Field("PosX", &T::PosX), Field("BaseHp", &T::BaseHp),
                               Field("BaseAtk", &T::BaseAtk), Field("BaseVit", &T::BaseVit),
                               Field("BaseAtkSpd", &T::BaseAtkSpd), Field("BaseUpGold", &T::BaseUpGold),
                               Field("BaseSellGold", &T::BaseSellGold), Field("BiasHp", &T::BiasHp),
                               Field("BiasAtk", &T::BiasAtk), Field("BiasVit", &T::BiasVit),
                               Field("BiasAtkSpd", &T::BiasAtkSpd), Field("BiasUpGold", &T::BiasUpGold),
                               Field("BiasSellGold", &T::BiasSellGold), Field("PusibSkill", &T::PusibSkill),
                               Field("PushibName", &T::PushibName), Field("PushibMes", &T::PushibMes),
                               Field("Skill1Sec", &T::Skill1Sec), Field("Skill1Name", &T::Skill1Name),
                               Field("Skill1Mes", &T::Skill1Mes), Field("Skill1Type", &T::Skill1Type),
                               Field("Skill1Zokusei", &T::Skill1Zokusei), Field("Skill1Max", &T::Skill1Max),
                               Field("Skill1Min", &T::Skill1Min), Field("Skill1Buff", &T::Skill1Buff),
                               Field("Skill2Sec", &T::Skill2Sec), Field("Skill2Name", &T::Skill2Name),
                               Field("Skill2Mes", &T::Skill2Mes), Field("Skill2Type", &T::Skill2Type),
                               Field("Skill2Zokusei", &T::Skill2Zokusei), Field("Skill2Max", &T::Skill2Max),
                               Field("Skill2Min", &T::Skill2Min), Field("Skill2Buff", &T::Skill2Buff));
    }

    bool operator==(const ST_CHAR_DETAIL&) const = default;
};

}  // namespace dg
