/*
 * Compares IdSet with std::set under long random runs of inserts, erases and lookups. The same
 * operation goes to both containers, and their return values, sizes and membership answers must
 * agree; the first disagreement ends the test. A fixed seed makes a failure repeatable.
 */
#include "collections/list/IdSet.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/util/Random.h"

namespace dg {
namespace {

// Random inserts and erases, checked against an ordered set after every step: over a few hundred
// identifiers the table grows several times; in many small tables, erases shift runs that wrap past
// the table's end.
TEST(IdSet, AgreesWithAPlainSetThroughInsertsAndErases) {
    std::vector<std::string> ids;
    for (int i = 0; i < 300; ++i) {
        // 7919 shares no factor with 1000, so the 300 identifiers are distinct and come in
        // scrambled order: i0, i919, i838.
        ids.push_back("i" + std::to_string(i * 7919 % 1000));
    }
    Random random(99);
    for (int round = 0; round < 500; ++round) {
        IdSet small;
        std::set<std::string> reference;
        for (int step = 0; step < 40; ++step) {
            const std::string& id = ids[static_cast<std::size_t>(random.Range(0, 60))];
            if (random.Range(0, 2) == 0) {
                // Erase reports whether the identifier was present, as Insert below reports
                // whether it was new, so repeats are checked too.
                ASSERT_EQ(small.Erase(id), reference.erase(id) == 1) << "round " << round;
            } else {
                ASSERT_EQ(small.Insert(id), reference.insert(id).second) << "round " << round;
            }
            // Probing all sixty after a step catches an erase that makes a neighbour unreachable
            // at the very step that did it.
            for (int k = 0; k < 60; ++k) {
                const std::string& probe = ids[static_cast<std::size_t>(k)];
                ASSERT_EQ(small.Contains(probe), reference.count(probe) == 1) << "round " << round;
            }
        }
    }

    IdSet set;
    std::set<std::string> reference;
    for (int step = 0; step < 20000; ++step) {
        const std::string& id = ids[static_cast<std::size_t>(random.Range(0, static_cast<int>(ids.size())))];
        if (random.Range(0, 3) == 0) {
            ASSERT_EQ(set.Erase(id), reference.erase(id) == 1) << "step " << step;
        } else {
            ASSERT_EQ(set.Insert(id), reference.insert(id).second) << "step " << step;
        }
        ASSERT_EQ(set.Size(), reference.size());
        const std::string& probe =
            ids[static_cast<std::size_t>(random.Range(0, static_cast<int>(ids.size())))];
        ASSERT_EQ(set.Contains(probe), reference.count(probe) == 1) << "step " << step;
    }
    // The long run probes one random identifier a step, so a full sweep at the end covers the
    // rest.
    for (const std::string& id : ids) {
        EXPECT_EQ(set.Contains(id), reference.count(id) == 1) << id;
    }
    set.Clear();
    EXPECT_EQ(set.Size(), 0u);
    EXPECT_FALSE(set.Contains(ids[0]));
    EXPECT_FALSE(set.Erase(ids[0]));
}

}  // namespace
}  // namespace dg
