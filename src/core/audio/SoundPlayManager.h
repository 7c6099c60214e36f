#pragma once

#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/services/AudioClip.h"

namespace dg {

class AudioManager;
class AudioSource;

// The scene's sound player. Every interface and battle sound goes through Play, which only queues the
// clip; the next frame update sounds each queued clip once, however often it was asked for, on the
// next source of a small pool made for that clip the first time it plays. So a burst of identical hits
// in one frame is one sound, and a clip overlaps itself at most MaxSimultaneousPlayCount times.
// Updates run at time scale 0 too, so sounds asked for while the battle is paused still play.
class SoundPlayManager : public Component {
public:
    // The pool of one clip: its sources, each holding the clip, and the one used last.
    struct PlayInfo {
        std::vector<Ref<dg::AudioSource>> AudioSource;
        int NowIndex = 0;
    };

    // Queues the clip for the next frame update, unless it is queued already. A missing clip (a hole in
    // a scene's clip list) is ignored.
    void Play(const AudioClipPtr& clip);

    void Update() override;
    void OnDestroy() override;

    // Clips asked for since the last update, in the order they were first asked for.
    std::vector<AudioClipPtr> Queue;
    std::unordered_map<AudioClipPtr, PlayInfo> Sources;
    // Scene data: read for the sound volume step at every play.
    Ref<AudioManager> m_AudioMng;
    // Sources per clip; a value below 1 counts as 1.
    int MaxSimultaneousPlayCount = 2;

private:
    PlayInfo& CreatePlayInfo(const AudioClipPtr& clip);
    [[nodiscard]] float Volume() const;
};

}  // namespace dg
