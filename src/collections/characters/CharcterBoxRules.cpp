/*
 * Supplies what the character box needs to know about its records: which ones a filter keeps, how
 * they are ordered, which can be listed at all, and which of five parties they belong to. Make
 * gathers the first three into one BoxRules value, while the party functions work directly on a
 * record's slot flags.
 */
#include "collections/characters/CharcterBoxRules.h"

#include <cstddef>

#include "collections/MasterRows.h"
#include "core/Common.h"
#include "core/ParameterManager.h"

namespace dg {
namespace {

using Sort = BoxRules<CharcterData>::Sort;

// Elements of the fire .. light filters in the order the filter table lists them.
constexpr int FILTER_ELEMENTS[] = {0, 2, 1, 4, 3};
// Each range ends where the next begins: jobs 1 to 4, rarities 5 to 8, elements 9 to 13. The
// element range must stay as long as FILTER_ELEMENTS, here 14 - 9 = 5, or Keep reads past the
// table.
constexpr int FIRST_JOB_FILTER = 1;
constexpr int FIRST_RARE_FILTER = 5;
constexpr int FIRST_ELEMENT_FILTER = 9;
constexpr int EPIC_FILTER = 14;
constexpr int UNEPIC_FILTER = 15;
constexpr int NO_ELEMENT_FILTER = 16;
constexpr int NO_ELEMENT = 5;

// Rarity leads, then row and level. The last place is a constant 0 and so never decides the order.
Sort::Key RareUp(const CharcterData& c) {
    return {Sort::Desc(c.m_Rare), c.m_Idx, Sort::Desc(c.m_LV), 0};
}
Sort::Key RareDown(const CharcterData& c) {
    return {c.m_Rare, c.m_Idx, Sort::Desc(c.m_LV), 0};
}
Sort::Key ElementUp(const CharcterData& c) {
    return {Sort::Desc(c.m_Zokusei), Sort::Desc(c.m_Rare), c.m_Idx, Sort::Desc(c.m_LV)};
}
// Differs from ElementUp only in the direction of the element; within one element both order
// characters alike.
Sort::Key ElementDown(const CharcterData& c) {
    return {c.m_Zokusei, Sort::Desc(c.m_Rare), c.m_Idx, Sort::Desc(c.m_LV)};
}

}  // namespace

bool CharcterBoxRules::Keep(int id, const CharcterData& c) {
    if (id >= FIRST_JOB_FILTER && id < FIRST_RARE_FILTER) {
        // Job filters need no offset, because their numbers equal the job values.
        return c.m_Job == id;
    }
    if (id >= FIRST_RARE_FILTER && id < FIRST_ELEMENT_FILTER) {
        // Filter 5 keeps rarity 0 and filter 8 keeps rarity 3.
        return c.m_Rare == id - FIRST_RARE_FILTER;
    }
    if (id >= FIRST_ELEMENT_FILTER && id < EPIC_FILTER) {
        // Filter 10 reads entry 1 of the table and so keeps element 2.
        return c.m_Zokusei == FILTER_ELEMENTS[id - FIRST_ELEMENT_FILTER];
    }
    if (id == EPIC_FILTER) {
        return c.m_WeponId != CommonLib::Common::STR_NULL;
    }
    if (id == UNEPIC_FILTER) {
        return c.m_WeponId == CommonLib::Common::STR_NULL;
    }
    if (id == NO_ELEMENT_FILTER) {
        return c.m_Zokusei == NO_ELEMENT;
    }
    // Filter 0 and any number not handled above keep every character.
    return true;
}

bool CharcterBoxRules::InAnyParty(const CharcterData& c) {
    return c.m_SlotUse1 || c.m_SlotUse2 || c.m_SlotUse3 || c.m_SlotUse4 || c.m_SlotUse5;
}

// Slots count from 0 while the flags count from 1: slot 0 reads m_SlotUse1. A slot outside 0 to 4
// counts as not a member, and SetParty ignores it.
bool CharcterBoxRules::InParty(const CharcterData& c, int slot) {
    switch (slot) {
        case 0:
            return c.m_SlotUse1;
        case 1:
            return c.m_SlotUse2;
        case 2:
            return c.m_SlotUse3;
        case 3:
            return c.m_SlotUse4;
        case 4:
            return c.m_SlotUse5;
        default:
            return false;
    }
}

void CharcterBoxRules::SetParty(CharcterData& c, int slot, bool member) {
    switch (slot) {
        case 0:
            c.m_SlotUse1 = member;
            break;
        case 1:
            c.m_SlotUse2 = member;
            break;
        case 2:
            c.m_SlotUse3 = member;
            break;
        case 3:
            c.m_SlotUse4 = member;
            break;
        case 4:
            c.m_SlotUse5 = member;
            break;
        default:
            break;
    }
}

BoxRules<CharcterData> CharcterBoxRules::Make(const ParameterManager* prm) {
    BoxRules<CharcterData> rules;
    rules.keep = &Keep;
    // The element sorts keep their keys whole; a first pass by element alone would only be undone by
    // the full sort that follows (the order among equal records is not defined either way).
    rules.sorts = {Sort::Acquisition(), Sort::Newest(),       Sort::By(&RareUp),
                   Sort::By(&RareDown), Sort::By(&ElementUp), Sort::By(&ElementDown)};
    // Without the tables `listed` keeps its default, since there is nothing to check a record
    // against.
    if (prm != nullptr) {
        // The tables live for the whole process; the manager itself is a scene object.
        const std::vector<ST_CHAR_INFO>* info = &prm->m_CharInfo;
        // Copies the pointer, not the tables, so the rules can outlive this call.
        rules.listed = [info](const CharcterData& c) {
            return MasterRows::Row(*info, c.m_Rare, c.m_Idx) != nullptr;
        };
    }
    return rules;
}

}  // namespace dg
