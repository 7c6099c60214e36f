// Leaving the home scene for the title: the cover fades in over 0.5 s of real time, the title loads
// with its activation held, and it may switch in only after another 0.5 s of real time.

#include <memory>

#include "hub/home/RadyManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/tween/UITweens.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace dg {
namespace {

constexpr double COVER_FADE_SECONDS = 0.5;
constexpr double WAIT_SECONDS = 0.5;
constexpr const char* TITLE_SCENE = "Title";

}  // namespace

void RadyManager::PUB_Title() {
    CanvasGroup* cover = m_LoadImage.Get();
    if (cover == nullptr) {
        LoadSceneTitleStart();
        return;
    }
    cover->SetAlpha(0.0f);
    cover->GetGameObject().SetActive(true);
    UITweens::Fade(*cover, 1.0f, COVER_FADE_SECONDS, Clock::Real)
        .BindTo(&cover->GetGameObject())
        .OnComplete([this] { LoadSceneTitleStart(); });
}

void RadyManager::LoadSceneTitleStart() {
    std::shared_ptr<SceneLoadOperation> load = GetEngine().Scenes().LoadSceneAsync(TITLE_SCENE);
    load->allowSceneActivation = false;
    GetEngine().GetScheduler().Schedule(this, WAIT_SECONDS, Clock::Real,
                                        [load] { load->allowSceneActivation = true; });
}

}  // namespace dg
