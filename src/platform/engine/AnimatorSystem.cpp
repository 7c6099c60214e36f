#include "platform/engine/AnimatorSystem.h"

namespace dg {

void AnimatorSystem::Advance(const Time& /*time*/) {}

}  // namespace dg
