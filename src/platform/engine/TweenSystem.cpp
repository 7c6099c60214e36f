#include "platform/engine/TweenSystem.h"

namespace dg {

void TweenSystem::Advance(const Time& /*time*/) {}

}  // namespace dg
