#include "platform/engine/UIMeshSystem.h"

namespace dg {

void UIMeshSystem::RebuildDirty() {}

}  // namespace dg
