#include "battle/party/PartyBuild.h"

#include <algorithm>
#include <initializer_list>

#include "battle/controller/BattleMath.h"
#include "battle/party/EN_PUSIB_SKILL.h"
#include "core/Common.h"
#include "core/enums/EN_JOB_TYPE.h"
#include "core/master/ST_CHAR_DETAIL.h"
#include "core/master/ST_WEPON_DETAIL.h"
#include "core/records/CharcterData.h"

namespace dg {
namespace {

using CommonLib::Common;

// Sums are taken wide and brought back into the int range: a level or a potion count a damaged save
// can hold (near the int limit) saturates instead of wrapping.
int Term(float k, int base, float bias, int lv) {
    const long long grown = static_cast<long long>(base) + BattleMath::Trunc(bias * static_cast<float>(lv));
    return BattleMath::Trunc(k * static_cast<float>(grown));
}

int Sum(std::initializer_list<long long> terms) {
    long long total = 0;
    for (long long t : terms) {
        total += t;  // at most four int-sized terms and 10 x an int: far inside the long long range
    }
    return BattleMath::Sat(total);
}

}  // namespace

float PartyBuild::CapSpeed(float s) {
    if (s <= 1.0f) {
        return s;
    }
    const float d = s - 1.0f;
    return d < 1.0f ? 1.0f + d * 0.5f : 1.5f;
}

bool PartyBuild::UsesNearSensor(int job, int pusibSkill) {
    const bool melee = job == static_cast<int>(EN_JOB_TYPE::EN01_WARRIOR) ||
                       job == static_cast<int>(EN_JOB_TYPE::EN04_THIEF);
    return melee && pusibSkill != static_cast<int>(EN_PUSIB_SKILL::EN62_BACK_THIF);
}

std::vector<std::string> PartyBuild::BringInRange(CharcterData& c, int* weponLV) {
    std::vector<std::string> fixed;
    const auto clamp = [&](const char* field, int& v, int lo, int hi) {
        if (v < lo || v > hi) {
            fixed.push_back(std::string(field) + " " + std::to_string(v));
            v = std::clamp(v, lo, hi);
        }
    };
    clamp("m_LV", c.m_LV, 1, Common::PRM_MAX_LV);
    clamp("m_Mult", c.m_Mult, 1, Common::PRM_MAX_LUC + 1);  // 100 stays: the build reads it as 99
    clamp("m_HPP", c.m_HPP, 0, Common::PRM_MAX_POTION_NUM);
    clamp("m_ATKP", c.m_ATKP, 0, Common::PRM_MAX_POTION_NUM);
    clamp("m_VITP", c.m_VITP, 0, Common::PRM_MAX_POTION_NUM);
    clamp("m_SPDP", c.m_SPDP, 0, Common::PRM_MAX_POTION_NUM);
    if (weponLV != nullptr) {
        clamp("wepon m_LV", *weponLV, 1, Common::PRM_MAX_LV);
    }
    return fixed;
}

MemberStats PartyBuild::Compute(const ST_CHAR_DETAIL& r, const CharcterData& c, const ST_WEPON_DETAIL* q,
                                int wLV) {
    int wHP = 0;
    int wATK = 0;
    int wVIT = 0;
    int wSPD = 0;
    if (q != nullptr) {
        // The weapon booster lifts all four weapon terms, also when the rule silences passives.
        const float k = r.PusibSkill == static_cast<int>(EN_PUSIB_SKILL::EN43_WEPON_UP) ? 1.2f : 1.0f;
        wHP = Term(k, q->BaseHp, q->BiasHp, wLV);
        wATK = Term(k, q->BaseAtk, q->BiasAtk, wLV);
        wVIT = Term(k, q->BaseVit, q->BiasVit, wLV);
        // A whole number: a weapon speed below 1 adds nothing.
        wSPD = BattleMath::Trunc(k * (q->BaseAtkSpd + q->BiasAtkSpd * static_cast<float>(wLV)));
    }
    const float lv = static_cast<float>(c.m_LV);
    MemberStats s;
    s.MAXHP = Sum({wHP, r.BaseHp, BattleMath::Trunc(r.BiasHp * lv), 10LL * c.m_HPP});
    if (s.MAXHP >= 10000) {
        s.MAXHP = 9999;
    }
    s.ATK = Sum({r.BaseAtk, wATK, BattleMath::Trunc(r.BiasAtk * lv),
                 BattleMath::Trunc(static_cast<float>(c.m_ATKP) * 0.5f)});
    if (s.ATK > 1000) {
        s.ATK = 1000;
    }
    s.VIT = Sum({r.BaseVit, wVIT, BattleMath::Trunc(r.BiasVit * lv),
                 BattleMath::Trunc(static_cast<float>(c.m_VITP) * 0.5f)});
    if (s.VIT > 500) {
        s.VIT = 500;
    }
    const float raw = static_cast<float>(wSPD) +
                      ((r.BaseAtkSpd + r.BiasAtkSpd * lv) + static_cast<float>(c.m_SPDP) * 0.002f);
    s.SPD = CapSpeed(raw);
    s.LUC = c.m_Mult >= 100 ? 99 : c.m_Mult;
    return s;
}

}  // namespace dg
