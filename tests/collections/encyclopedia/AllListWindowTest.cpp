// The encyclopedia's tabs and its place in the home: the menu button opens it on the characters' tab.

#include <gtest/gtest.h>

#include "collections/encyclopedia/AllListWindow.h"
#include "collections/encyclopedia/AllWeponListWindow.h"
#include "collections/encyclopedia/EncycFixture.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

class AllList : public test::EncycFixture {
protected:
    // Which tab's content shows, and whether its button is the white one, for the three tabs.
    void ExpectTab(int chosen) {
        AllListWindow& tabs = *built.tabs;
        const Ref<GameObject>* lists[] = {&tabs.m_CharList, &tabs.m_MonsterList, &tabs.m_WeponList};
        const Ref<Image>* buttons[] = {&tabs.m_CharBtn, &tabs.m_MonsterBtn, &tabs.m_WeponBtn};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ((*lists[i])->ActiveSelf(), i == chosen) << i;
            const Color expected = i == chosen ? Color{1, 1, 1, 1} : Color{0.5f, 0.5f, 0.5f, 1};
            EXPECT_EQ((*buttons[i])->GetColor(), expected) << i;
        }
    }
};

TEST_F(AllList, TheMenuButtonOpensTheWindowOnTheCharactersAndTheTabsSwitch) {
    EXPECT_FALSE(built.window->IsOn());
    ExpectTab(0);
    menu->Find("AllListBtn")->GetComponent<Button>()->OnClick().Invoke();
    EXPECT_TRUE(built.window->IsOn());
    for (const int tab : {1, 2, 0, 2}) {
        if (tab == 0) {
            built.tabs->BTN_CharList();
        } else if (tab == 1) {
            built.tabs->BTN_MonsterList();
        } else {
            built.tabs->BTN_WeponList();
        }
        ExpectTab(tab);
    }
    // The page's close button closes the whole encyclopedia.
    built.wepons->m_CloseBtn->GetComponent<Button>()->OnClick().Invoke();
    EXPECT_FALSE(built.window->IsOn());
}

}  // namespace
}  // namespace dg
