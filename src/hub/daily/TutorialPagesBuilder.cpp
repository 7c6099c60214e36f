/*
 * Builds the help list and one page window per topic, then links them with open buttons. The list
 * has to exist first, since each pass of the loop adds a button to it that opens the page just
 * made.
 */
#include "hub/daily/TutorialPagesBuilder.h"

#include <string>
#include <string_view>

#include "hub/ui/HubWindows.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

// The topics, in the list's order; page N of the back key is topic N - 1.
constexpr std::array<std::string_view, TutorialPagesBuilder::PAGES> TOPICS{
    "パーティー編成", "ダンジョン", "バトル", "ガチャ", "錬金", "ショップ", "クエスト", "ログインボーナス",
};

}  // namespace

TutorialPagesBuilder::Built TutorialPagesBuilder::Build(GameObject& parent, GameObject* menu,
                                                        AudioManager* audio) {
    Built built;
    UIWindow* list = HubWindows::MessageWindow(parent, "TutorialWind", "遊び方");
    HubWindows::CloseButton(*list, audio, "閉じる", 0.0f);
    built.list = list;
    for (int i = 0; i < PAGES; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const std::string n = std::to_string(i + 1);
        // Over the list, so that closing a page shows the list again.
        UIWindow* page = HubWindows::MessageWindow(parent, "TutorialWind" + n, std::string(TOPICS[at]));
        HubWindows::CloseButton(*page, audio, "閉じる", 0.0f);
        built.pages[at] = page;
        // Two columns: even topics go left, odd ones right, and i / 2 is the row. Topic 5 lands at
        // x 200, y 200 - 100 * 2 = 0.
        const float x = i % 2 == 0 ? -200.0f : 200.0f;
        const float y = 200.0f - 100.0f * static_cast<float>(i / 2);
        HubWindows::OpenButton(list->GetGameObject(), "Page" + n, {x, y, 360.0f, 80.0f},
                               std::string(TOPICS[at]), *page);
    }
    // Without a menu the windows are still built and only the help button is left out.
    if (menu != nullptr) {
        HubWindows::OpenButton(*menu, "HelpBtn", {130.0f, -220.0f, 200.0f, 100.0f}, "遊び方", *list);
    }
    return built;
}

}  // namespace dg
