#pragma once

#include <cstddef>
#include <vector>

namespace dg {

class Animator;
class AnimatorControllerRegistry;
class Time;

// Advances every active, enabled Animator at frame step 7, in creation order, by the frame's scaled
// delta (nothing at all while it is 0). An animator enabled during the pass waits for the next frame;
// one disabled during it is skipped from then on. An animator whose object is about to be destroyed
// (Destroy was called this frame) does not advance.
//
// It also names the controller registry that Animator::SetController(key) reads: the process's shared
// one unless a test hands over its own.
class AnimatorSystem {
public:
    AnimatorSystem();

    void Advance(const Time& time);

    [[nodiscard]] AnimatorControllerRegistry& Controllers() { return *m_registry; }
    // The registry must outlive this system (or the next UseControllers call).
    void UseControllers(AnimatorControllerRegistry& registry) { m_registry = &registry; }

    [[nodiscard]] std::size_t Count() const;

private:
    friend class Animator;

    void Register(Animator* animator);
    void Unregister(Animator* animator);
    void Insert(Animator* animator);
    void Tidy();

    // Creation order once tidied; a leaving animator nulls its slot, closed before the next pass.
    std::vector<Animator*> m_animators;
    std::vector<Animator*> m_added;  // enabled during a pass
    AnimatorControllerRegistry* m_registry;
    bool m_advancing = false;
    bool m_untidy = false;
};

}  // namespace dg
