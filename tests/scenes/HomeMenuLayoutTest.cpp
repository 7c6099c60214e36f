// The hub's own buttons as the home scene puts them together: each drawn inside the canvas, none over
// another, and a press at its centre reaches it once the first start's windows are out of the way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/engine/ui/HitTest.h"
#include "scenes/HomeSceneFixture.h"

namespace dg {
namespace {

class HomeMenuLayoutTest : public test::HomeSceneFixture {};

TEST_F(HomeMenuLayoutTest, TheHubButtonsDoNotOverlapAndEachTakesAPressAtItsCentre) {
    StartHome();
    // What stands over the hub on a first start: the talk, the login bonus and the news.
    for (const char* over : {"Canvas/TutoBackChar", "Canvas/Windows/FirstTutoObjs",
                             "Canvas/Windows/LoginBonusWind", "Canvas/HomeWindows/InformationWind"}) {
        engine.Find(over)->SetActive(false);
    }
    engine.Find("Canvas/Menu/RePlayBtn")->SetActive(true);  // shown once a run has been played

    struct Drawn {
        std::string path;
        CanvasRect rect;
    };
    std::vector<Drawn> hub;
    const DrawList list = DrawList::Build(engine);
    for (const auto& item : list.Items()) {
        const GameObject* parent = item.object->Parent();
        const std::string path = item.object->Path();
        const bool inMenu = parent != nullptr && parent->Path() == "Canvas/Menu";
        const bool hubButton = path == "Canvas/Windows/GuildBtn" || path == "Canvas/Windows/PrezentBtn" ||
                               path == "Canvas/Windows/FriendBtn" ||
                               path == "Canvas/Windows/Quest/QuestBtn" || path == "Canvas/Party/LeftBtn" ||
                               path == "Canvas/Party/RightBtn" ||
                               (path.starts_with("Canvas/Party/Card") && parent->Path() == "Canvas/Party");
        if (item.blocksPresses && (inMenu || hubButton)) {
            hub.push_back({path, item.rect});
        }
    }
    ASSERT_GE(hub.size(), 20u);
    for (std::size_t i = 0; i < hub.size(); ++i) {
        const CanvasRect& r = hub[i].rect;
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= DrawList::CANVAS_WIDTH &&
                    r.y + r.height <= DrawList::CANVAS_HEIGHT)
            << hub[i].path << " leaves the canvas";
        for (std::size_t j = i + 1; j < hub.size(); ++j) {
            const CanvasRect both = r.Intersect(hub[j].rect);
            EXPECT_FALSE(both.width > 0 && both.height > 0) << hub[i].path << " overlaps " << hub[j].path;
        }
        GameObject* owner = nullptr;
        if (HitTest::PressableOf(*engine.Find(hub[i].path), owner) != nullptr) {
            const HitTest::Result hit = HitTest::At(list, {r.x + r.width / 2, r.y + r.height / 2});
            EXPECT_EQ(
                hit.target ? hit.target->Path() : "swallowed by " + (hit.hit ? hit.hit->Path() : "nothing"),
                owner->Path())
                << hub[i].path;
        }
    }
}

}  // namespace
}  // namespace dg
