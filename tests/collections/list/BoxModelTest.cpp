#include "collections/list/BoxModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collections/list/CardBox.h"

namespace dg::test {
namespace {

using Strings = std::vector<std::string>;

// a..f in acquisition order: two URs of one row at different levels, an SR, an N, an R, and "x" whose
// master row is gone.
class BoxModelTest : public ::testing::Test {
protected:
    BoxModel<Card> box{CardRules()};

    void SetUp() override {
        box.SetMaster({MakeCard("a", 3, 7, 10), MakeCard("b", 0, 2), MakeCard("c", 2, 4),
                       MakeCard("x", 3, -1), MakeCard("d", 3, 7, 50), MakeCard("e", 1, 1),
                       MakeCard("f", 3, 2)});
    }
    CardPtr Rec(const std::string& id) const {
        for (const CardPtr& c : box.Master()) {
            if (c->m_ID == id) {
                return c;
            }
        }
        return nullptr;
    }
};

TEST_F(BoxModelTest, ViewIsTheFilterThenTheSort) {
    struct Case {
        int filter;
        int sort;
        Strings view;
    };
    const Case cases[] = {
        {0, 0, {"a", "b", "c", "d", "e", "f"}},  // acquisition order; "x" has no row and never shows
        {0, 1, {"f", "e", "d", "c", "b", "a"}},  // newest first
        {0, 2, {"f", "d", "a", "c", "e", "b"}},  // UR (row 2, then row 7 high level first), SR, R, N
        {0, 3, {"b", "e", "c", "f", "d", "a"}},  // N first, same ties
        {4, 0, {"a", "d", "f"}},                 // UR only
        {4, 2, {"f", "d", "a"}},
        {3, 1, {"c"}},
        {9, 0, {"a", "b", "c", "d", "e", "f"}},  // a filter id the window has no filter for keeps all
    };
    for (const Case& c : cases) {
        box.Refresh(c.filter, c.sort);
        EXPECT_EQ(Ids(box.View()), c.view) << "filter " << c.filter << ", sort " << c.sort;
    }
}

TEST_F(BoxModelTest, InPlaceSortsReorderTheViewAndTheAcquisitionSortsRebuildIt) {
    box.Refresh(0, 3);
    box.ApplySort(4, 0);  // "leave as it is"
    EXPECT_EQ(Ids(box.View()), (Strings{"b", "e", "c", "f", "d", "a"}));
    box.ApplySort(6, 0);  // outside the table
    box.ApplySort(-1, 0);
    EXPECT_EQ(Ids(box.View()), (Strings{"b", "e", "c", "f", "d", "a"}));

    box.ApplySort(1, 0);  // after a rarity order, newest-first starts again from the master list
    EXPECT_EQ(Ids(box.View()), (Strings{"f", "e", "d", "c", "b", "a"}));

    // A view the window picked itself (fusion candidates) shows as given; an in-place sort reorders
    // just those records.
    box.ShowOnly({Rec("a"), Rec("b"), Rec("d")});
    EXPECT_EQ(Ids(box.View()), (Strings{"a", "b", "d"}));
    box.ApplySort(2, 0);
    EXPECT_EQ(Ids(box.View()), (Strings{"d", "a", "b"}));
}

TEST_F(BoxModelTest, RecordsEqualInEveryKeyKeepTheOrderTheyHad) {
    box.Add(MakeCard("g", 3, 7, 50));  // "d" again: same rarity, row and level
    box.Add(MakeCard("h", 3, 7, 10));  // and "a"
    box.Refresh(4, 2);
    EXPECT_EQ(Ids(box.View()), (Strings{"f", "d", "g", "a", "h"}));
    box.ApplySort(1, 4);
    box.ApplySort(2, 4);
    EXPECT_EQ(Ids(box.View()), (Strings{"f", "g", "d", "h", "a"}))
        << "ties in the newest-first order they had";
}

TEST_F(BoxModelTest, ARecordWithoutAMasterRowStaysInTheBoxButIsNeverShown) {
    box.Refresh(4, 2);
    EXPECT_EQ(box.Count(), 7u);
    EXPECT_EQ(box.MasterIndexOf(*Rec("x")), 3);
    EXPECT_EQ(box.ViewIndexOf(*Rec("x")), -1);
    EXPECT_EQ(box.ViewIndexOf(*Rec("a")), 2);

    box.Add(MakeCard("g", 3, 0));
    EXPECT_EQ(box.ViewIndexOf(*Rec("g")), -1) << "the view follows at the next refresh";
    box.Refresh(4, 2);
    EXPECT_EQ(Ids(box.View()), (Strings{"g", "f", "d", "a"}));
}

TEST_F(BoxModelTest, TicksFollowTheRecordsByIdentifierAcrossSortsAndFilters) {
    box.Refresh(0, 0);
    EXPECT_TRUE(box.Tick(Rec("c")));
    EXPECT_TRUE(box.Tick(Rec("a")));
    // The same character read back as another object is still the selected one.
    EXPECT_FALSE(box.Tick(MakeCard("a", 3, 7, 10)));

    box.Refresh(4, 2);  // URs only, rarity order: "c" is hidden now
    EXPECT_EQ(Ids(box.Selection()), (Strings{"c", "a"})) << "tick order, not view order";
    EXPECT_TRUE(box.IsSelected("c"));
    EXPECT_TRUE(Rec("c")->m_Colect);

    // Release-all works on what the view shows; the hidden tick stays.
    EXPECT_EQ(box.UntickAllShown(), 1);
    EXPECT_EQ(Ids(box.Selection()), (Strings{"c"}));
    EXPECT_FALSE(Rec("a")->m_Colect);
    EXPECT_TRUE(Rec("c")->m_Colect);

    // A tap on a ticked record through another object with its identifier unticks both.
    Card copy = *Rec("c");
    EXPECT_FALSE(box.ToggleTick(std::make_shared<Card>(copy)));
    EXPECT_FALSE(box.IsSelected("c"));
    EXPECT_FALSE(Rec("c")->m_Colect);
    EXPECT_TRUE(box.ToggleTick(Rec("c")));

    // Turning multi-select off or closing unticks every selected record, shown or not.
    box.Tick(Rec("f"));
    box.ClearSelection();
    EXPECT_TRUE(box.Selection().empty());
    for (const CardPtr& c : box.Master()) {
        EXPECT_FALSE(c->m_Colect) << c->m_ID;
    }
}

TEST_F(BoxModelTest, SelectAllTicksTheShownRecordsItMayOnceEach) {
    Rec("d")->m_Lock = true;
    box.Refresh(0, 2);
    box.Tick(Rec("c"));
    const auto locked = [](const Card& c) { return c.m_Lock; };

    EXPECT_EQ(box.TickAllShown(locked), 4);
    EXPECT_EQ(Ids(box.Selection()), (Strings{"c", "f", "a", "e", "b"}))
        << "earlier ticks first, then view order";
    EXPECT_FALSE(Rec("d")->m_Colect);
    EXPECT_FALSE(Rec("x")->m_Colect) << "hidden records are not ticked";
    EXPECT_EQ(box.TickAllShown(locked), 0) << "a second select-all adds nothing twice";
}

TEST_F(BoxModelTest, TheDetailsRecordIsTheOnlySelectionAndUnticked) {
    box.Refresh(0, 0);
    box.Tick(Rec("b"));
    box.SelectOnly(Rec("e"));
    EXPECT_EQ(Ids(box.Selection()), (Strings{"e"}));
    EXPECT_FALSE(Rec("b")->m_Colect);
    EXPECT_FALSE(Rec("e")->m_Colect);
    EXPECT_TRUE(box.IsSelected("e"));
    box.SelectOnly(nullptr);
    EXPECT_TRUE(box.Selection().empty());
}

TEST_F(BoxModelTest, ManyRecordsLeaveTheBoxTogether) {
    box.Refresh(0, 2);
    box.Tick(Rec("d"));
    box.Tick(Rec("x"));  // a hidden record can be in a selection made before its row went
    box.Tick(Rec("b"));

    EXPECT_EQ(box.RemoveSelected(), 3u);
    EXPECT_EQ(Ids(box.Master()), (Strings{"a", "c", "e", "f"})) << "the rest keep their acquisition order";
    EXPECT_EQ(Ids(box.View()), (Strings{"f", "a", "c", "e"})) << "and the view its order";
    EXPECT_TRUE(box.Selection().empty());
    EXPECT_FALSE(box.IsSelected("d"));
    EXPECT_EQ(box.RemoveSelected(), 0u);

    box.Tick(Rec("c"));
    box.Tick(Rec("e"));
    EXPECT_EQ(box.RemoveIds({"e", "zz", "a"}), 2u) << "an identifier no record carries is passed over";
    EXPECT_EQ(Ids(box.Master()), (Strings{"c", "f"}));
    EXPECT_EQ(Ids(box.View()), (Strings{"f", "c"}));
    EXPECT_EQ(Ids(box.Selection()), (Strings{"c"}));
    EXPECT_FALSE(box.IsSelected("e"));
}

TEST(BoxModelViewOnly, AnEncyclopediaUsesTheViewWithoutSelection) {
    struct Entry {
        int m_Rare = 0;
        int m_Idx = 0;
    };
    using Sort = BoxRules<Entry>::Sort;
    BoxRules<Entry> rules;
    rules.sorts = {Sort::Acquisition(), Sort::Newest()};
    BoxModel<Entry> list(rules);
    list.SetMaster({std::make_shared<Entry>(Entry{0, 0}), std::make_shared<Entry>(Entry{0, 1}),
                    std::make_shared<Entry>(Entry{1, 0})});
    list.Refresh(5, 1);  // no filter at all keeps everything
    ASSERT_EQ(list.View().size(), 3u);
    EXPECT_EQ(list.View().front()->m_Rare, 1);
    EXPECT_EQ(list.ViewIndexOf(*list.Master()[0]), 2);
}

}  // namespace
}  // namespace dg::test
