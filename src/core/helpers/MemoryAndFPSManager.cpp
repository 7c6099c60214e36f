/*
 * Counts frames in Update, turns the count into a rate once enough real time has passed, and
 * rewrites the text line with that rate and the current memory.
 */
#include "core/helpers/MemoryAndFPSManager.h"

#include <cstdint>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/diag/Profiler.h"
#include "platform/engine/ui/Text.h"
#include "platform/util/TextUtil.h"

namespace dg {

void MemoryAndFPSManager::Start() {
    if (Text* text = m_UseMemoryText.Get()) {
        text->GetGameObject().SetActive(true);
    }
    Fps = 0.0f;
    frameCount = 0;
    prevTime = 0.0f;
}

void MemoryAndFPSManager::Update() {
    const std::int64_t bytes = Profiler::GetTotalAllocatedMemory();
    // The shift gives whole KiB and the division MiB: 1572864 bytes become 1536, then 1.5.
    const float megabytes = static_cast<float>(bytes >> 10) / 1024.0f;
    ++frameCount;
    const auto now = static_cast<float>(GetEngine().GetTime().RealTime());
    const float span = now - prevTime;
    if (span >= EveryCalcurationTime) {
        // 30 frames over 0.5 s give 60; count and time restart together so that the next window
        // stands alone.
        Fps = static_cast<float>(frameCount) / span;
        frameCount = 0;
        prevTime = now;
    }
    if (Text* text = m_UseMemoryText.Get()) {
        text->SetText("FPS:" + TextUtil::FormatDefault(Fps) +
                      "  MRY:" + TextUtil::FormatFixed(static_cast<double>(megabytes), 1) + " MB");
    }
}

}  // namespace dg
