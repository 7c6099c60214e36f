// The party slots of the home screen: the cards, the figures under the slot fade, and where the taps
// on a card and on the dungeon button lead.

#include <memory>
#include <string>

#include "core/ParameterManager.h"
#include "hub/home/HomeFixture.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/SpriteRenderer.h"

namespace dg::test {
namespace {

// Tests act through taps and the manager, then read back texts, sprites, call log and save keys.
// StartWithStarters has to run before AddFourth, which hands its record to the manager of the
// started home.
class RadyParty : public HomeFixture {
protected:
    // A first start: the three starters in places 0 to 2 of party 1, place 3 empty.
    void StartWithStarters() {
        Save().SetBool("KeyFirstTutorial", false);
        LogIn();
        StartHomeAndSettle();
    }
    // A fourth character in the box and in place 3 of the current party.
    CharcterDataPtr AddFourth(int rare = 1, int idx = 2) {
        auto data = std::make_shared<CharcterData>();
        // The id takes the box size before the push: with the three starters in the box it is
        // "d3", the text the saved party grid is checked for.
        data->m_ID = "d" + std::to_string(charList->chars.size());
        data->m_Rare = rare;
        data->m_Idx = idx;
        data->m_LV = 7;
        data->m_Mult = 3;
        charList->chars.push_back(data);
        Mng().PUB_FirstSetParty(data, 3);
        return data;
    }
    const ST_CHAR_DETAIL& Row(const CharcterData& d) {
        // m_Rare picks the table and m_Idx the row in it, so expected values come from the master
        // data instead of being written out in the tests. Neither index is checked here; both must
        // name an existing row.
        return Mng().m_PrmMng->m_CharInfo[static_cast<std::size_t>(d.m_Rare)].get[static_cast<std::size_t>(
            d.m_Idx)];
    }
    bool FigureShown(int p) { return Shown("Canvas/Party/Figure" + std::to_string(p)); }
};

// Slots run from 0 to 4 and the label shows the slot plus one. Left from 0 wraps to 4, right from
// 4 wraps back to 0, and one more right gives 1.
TEST_F(RadyParty, TheArrowsWrapAroundTheFiveSlotsAndSaveOnlyTheSlot) {
    StartWithStarters();
    // Taken before the first tap, so the comparison at the end shows that three switches left the
    // saved party grid as it was.
    const auto party = Save().DescribeValue("KeyParty");
    EXPECT_EQ(TextAt("Canvas/Party/SlotText"), "パーティー1");
    ASSERT_TRUE(Tap("Canvas/Party/LeftBtn"));
    EXPECT_EQ(Mng().m_PartySlot, 4);
    EXPECT_EQ(TextAt("Canvas/Party/SlotText"), "パーティー5");
    EXPECT_EQ(Save().GetInt("KeyUseSlot", -1), 4);
    ASSERT_TRUE(Tap("Canvas/Party/RightBtn"));
    EXPECT_EQ(Mng().m_PartySlot, 0);
    ASSERT_TRUE(Tap("Canvas/Party/RightBtn"));
    EXPECT_EQ(Save().GetInt("KeyUseSlot", -1), 1);
    EXPECT_EQ(Save().DescribeValue("KeyParty"), party);
}

// The timing brackets the darkest point: at 0.25 s the old figure is still there, four frames
// later, at about 0.32 s, it is gone, and by about 0.67 s the fade is clear again.
TEST_F(RadyParty, ASlotSwitchShowsTheCardsAtOnceAndTheFiguresUnderTheFade) {
    StartWithStarters();
    const std::string name0 = Row(*charList->chars[0]).Name;
    ASSERT_EQ(TextAt("Canvas/Party/Card0/Name"), name0);
    ASSERT_TRUE(FigureShown(0));
    EXPECT_FALSE(FigureShown(3));

    ASSERT_TRUE(Tap("Canvas/Party/RightBtn"));  // party 2 is empty
    EXPECT_EQ(TextAt("Canvas/Party/Card0/Name"), "");
    EXPECT_FALSE(Find("Canvas/Party/Card0/Icon")->GetComponent<Image>()->Enabled());
    // An empty card falls back to the first job mat, while its icon is switched off and its name
    // is blank.
    EXPECT_EQ(Find("Canvas/Party/Card0/Mat")->GetComponent<Image>()->SpriteKey(),
              Mng().m_PrmMng->m_JobMat[0]);
    EXPECT_TRUE(FigureShown(0)) << "the figures change at the darkest point only";
    const SpriteRenderer& fade = *Mng().m_PatyFade;
    Run(0.25);
    EXPECT_TRUE(FigureShown(0));
    EXPECT_GT(fade.GetColor().a, 0.5f);
    // Four frames step across the darkest point. The alpha may already be falling again by then,
    // hence the wide tolerance of 0.15.
    Run(4.0 / 60.0);
    EXPECT_FALSE(FigureShown(0));
    EXPECT_NEAR(fade.GetColor().a, 1.0f, 0.15f);
    Run(0.35);
    EXPECT_FLOAT_EQ(fade.GetColor().a, 0.0f);
}

TEST_F(RadyParty, ACardTakesItsPortraitPlaceAndSizeFromTheMasterRow) {
    StartWithStarters();
    const CharcterDataPtr fourth = AddFourth();
    const ST_CHAR_DETAIL& row = Row(*fourth);
    GameObject* icon = Find("Canvas/Party/Card3/Icon");
    EXPECT_EQ(icon->GetComponent<Image>()->SpriteKey(), row.Icon);
    EXPECT_EQ(icon->GetTransform().SizeDelta().x, row.Size + 50.0f);
    EXPECT_EQ(icon->GetTransform().SizeDelta().y, row.Size + 50.0f);
    // The comparison is exact, so the grouping matters: float addition is not associative, and
    // adding 7 to PosY in one go could differ in the last bit.
    EXPECT_EQ(icon->GetTransform().AnchoredPosition().y, (row.PosY + 40.0f) + -33.0f);
    EXPECT_EQ(icon->GetTransform().AnchoredPosition().x, row.PosX);
    EXPECT_EQ(TextAt("Canvas/Party/Card3/LV"), "LV7");
    EXPECT_EQ(TextAt("Canvas/Party/Card3/LUC"), "3");
    EXPECT_EQ(TextAt("Canvas/Party/Card3/Rare"), Mng().m_PrmMng->m_CharInfo[1].Rare);
    EXPECT_EQ(Find("Canvas/Party/Card3/Wepon")->GetComponent<Image>()->SpriteKey(),
              Mng().m_PrmMng->m_ZokuseiSprite[static_cast<std::size_t>(row.zokusei)]);
    EXPECT_TRUE(FigureShown(3));
    // The animator has a controller exactly when the master row names an animation, so this holds
    // for either kind of row.
    EXPECT_EQ(Mng().m_PartyAnim[3]->Controller() != nullptr, !row.Anim.empty());
    EXPECT_EQ(Save().GetStringGrid("KeyParty", {})[0][3], std::optional<std::string>("d3"));
}

TEST_F(RadyParty, ALevelUpRewritesOnlyThatMembersLevelAndLuck) {
    StartWithStarters();
    const CharcterDataPtr first = charList->chars[0];
    const std::string name = TextAt("Canvas/Party/Card0/Name");
    first->m_LV = 12;
    first->m_Mult = 4;
    // The record was changed in place; this call carries the new numbers to the card. The name,
    // and the level on the neighbouring card, are read to show that nothing else took them over.
    Mng().PUB_UpdatePartyInfo(first);
    EXPECT_EQ(TextAt("Canvas/Party/Card0/LV"), "LV12");
    EXPECT_EQ(TextAt("Canvas/Party/Card0/LUC"), "4");
    EXPECT_EQ(TextAt("Canvas/Party/Card0/Name"), name);
    EXPECT_NE(TextAt("Canvas/Party/Card1/LV"), "LV12");
}

TEST_F(RadyParty, ACardTapLeadsToTheMemberPickOrTheDetail) {
    StartWithStarters();
    log->clear();
    ASSERT_TRUE(Tap("Canvas/Party/Card3"));
    EXPECT_TRUE(Logged("CharcterListWindow.PUB_SelectMemberModeOpen 0 null"));
    ASSERT_TRUE(Tap("Canvas/Party/Card1"));
    const CharcterData& c1 = *charList->chars[1];
    EXPECT_TRUE(Logged("PartyDetailWindow.PUB_DetailOpen " + c1.m_ID + " " + Row(c1).Name + " " +
                       Mng().m_PrmMng->m_CharInfo[0].Rare));
    // The call takes no member, so it relies on the detail opened by the tap just before: the pick
    // opens for that member's id and not for "null".
    Mng().PUB_ChangePartyMember();
    EXPECT_TRUE(Logged("CharcterListWindow.PUB_SelectMemberModeOpen 0 " + c1.m_ID));

    // A place whose record went missing counts as empty.
    Mng().m_PartyDatas[0][2] = nullptr;
    // Without this, the "0 null" line and the detail line logged by the earlier taps would decide
    // the checks below.
    log->clear();
    ASSERT_TRUE(Tap("Canvas/Party/Card2"));
    EXPECT_TRUE(Logged("CharcterListWindow.PUB_SelectMemberModeOpen 0 null"));
    EXPECT_FALSE(Logged("PartyDetailWindow.PUB_DetailOpen"));
}

TEST_F(RadyParty, TheDungeonButtonNeedsAllFourPlaces) {
    StartWithStarters();
    ASSERT_TRUE(Tap("Canvas/Menu/DungeonBtn"));
    EXPECT_TRUE(IsOn(Mng().m_PartyErrorWind));
    EXPECT_FALSE(Logged("DungeonWindow.PUB_Open"));
    // Closed by hand, so that finding it closed after the second tap proves that tap did not open
    // it.
    Mng().m_PartyErrorWind->TurnOff();
    AddFourth();
    ASSERT_TRUE(Tap("Canvas/Menu/DungeonBtn"));
    EXPECT_FALSE(IsOn(Mng().m_PartyErrorWind));
    EXPECT_TRUE(Logged("DungeonWindow.PUB_Open"));
}

}  // namespace
}  // namespace dg::test
