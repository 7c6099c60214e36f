#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Common.h"
#include "core/records/CharcterData.h"
#include "core/records/ItemData.h"
#include "core/records/OwnedID.h"
#include "platform/util/Random.h"
#include "platform/util/ScriptedRandom.h"

namespace dg {
namespace {

using CommonLib::Common;

// Alphabet positions of the letters we script below.
int At(char c) {
    return static_cast<int>(Common::ID_CHARACTERS.find(c));
}

std::vector<int> Spell(const std::string& text) {
    std::vector<int> v;
    for (char c : text) {
        v.push_back(At(c));
    }
    return v;
}

class IdentifierTest : public testing::Test {
protected:
    void SetUp() override { Random::Game().Seed(1234); }
    void TearDown() override { Random::Game().SetSource(nullptr); }

    // The next integer draws of the game stream return these values.
    void Script(const std::vector<int>& values) {
        m_script = std::make_unique<ScriptedRandom>([](const std::string& m) { ADD_FAILURE() << m; });
        for (int v : values) {
            m_script->PushInt(v);
        }
        Random::Game().SetSource(m_script.get());
    }

private:
    std::unique_ptr<ScriptedRandom> m_script;
};

TEST_F(IdentifierTest, CustomIdIsFourCharactersOfTheAlphabet) {
    std::set<char> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::string id = Common::GenerateCustomID();
        ASSERT_EQ(id.size(), 4u);
        ASSERT_NE(id, Common::STR_NULL);
        for (char c : id) {
            ASSERT_NE(Common::ID_CHARACTERS.find(c), std::string_view::npos) << id;
            seen.insert(c);
        }
    }
    EXPECT_EQ(seen.size(), Common::ID_CHARACTERS.size());
}

// The identifiers come from the game stream: the same seed gives the same identifiers, however fast the
// calls follow each other.
TEST_F(IdentifierTest, CustomIdFollowsTheGameStream) {
    std::vector<std::string> first;
    for (int i = 0; i < 50; ++i) {
        first.push_back(Common::GenerateCustomID());
    }
    Random::Game().Seed(1234);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(Common::GenerateCustomID(), first[i]) << i;
    }
}

TEST_F(IdentifierTest, DrawSpellingNullIsDrawnAgain) {
    std::vector<int> script = Spell("null");
    const std::vector<int> next = Spell("ab12");
    script.insert(script.end(), next.begin(), next.end());
    Script(script);
    EXPECT_EQ(Common::GenerateCustomID(), "ab12");
}

TEST_F(IdentifierTest, UniqueIdSkipsIdentifiersTheListHolds) {
    std::vector<CharcterDataPtr> box;
    for (const char* id : {"aaaa", "ab12", "zz99"}) {
        auto c = std::make_shared<CharcterData>();
        c->m_ID = id;
        box.push_back(c);
    }
    std::vector<int> script = Spell("ab12");
    for (const char* id : {"zz99", "ab13"}) {
        const std::vector<int> more = Spell(id);
        script.insert(script.end(), more.begin(), more.end());
    }
    Script(script);
    EXPECT_EQ(GenerateUniqueID(box), "ab13");

    // The item list is its own identifier space: an id a character has is free for an item.
    std::vector<ItemData> items(1);
    items[0].m_ID = "ffff";
    Script(Spell("ab12"));
    EXPECT_EQ(GenerateUniqueID(items), "ab12");
}

TEST_F(IdentifierTest, FullBoxGetsDistinctIdentifiers) {
    std::vector<CharcterDataPtr> box;
    std::set<std::string> ids;
    for (int i = 0; i < Common::PRM_MAX_BOX_NUM; ++i) {
        auto c = std::make_shared<CharcterData>();
        c->m_ID = GenerateUniqueID(box);
        ids.insert(c->m_ID);
        box.push_back(c);
    }
    EXPECT_EQ(ids.size(), box.size());
    EXPECT_EQ(ids.count(std::string(Common::STR_NULL)), 0u);
}

TEST_F(IdentifierTest, TransferPasswordIsEightDigitsFromTheSecretSource) {
    int seen[8][10] = {};
    for (int i = 0; i < 1000; ++i) {
        const std::string pw = Common::GenerateCustomNumber();
        ASSERT_EQ(pw.size(), 8u);
        for (size_t p = 0; p < pw.size(); ++p) {
            ASSERT_TRUE(pw[p] >= '0' && pw[p] <= '9') << pw;
            ++seen[p][pw[p] - '0'];
        }
    }
    // Every digit turns up in every place, leading zeros included.
    for (int p = 0; p < 8; ++p) {
        for (int d = 0; d < 10; ++d) {
            EXPECT_GT(seen[p][d], 0) << "place " << p << " digit " << d;
        }
    }
    // Reseeding the game stream must not replay a password: it never comes from that stream.
    Random::Game().Seed(99);
    const std::string a = Common::GenerateCustomNumber();
    Random::Game().Seed(99);
    const std::string b = Common::GenerateCustomNumber();
    Random::Game().Seed(99);
    const std::string c = Common::GenerateCustomNumber();
    EXPECT_FALSE(a == b && b == c);
}

}  // namespace
}  // namespace dg
