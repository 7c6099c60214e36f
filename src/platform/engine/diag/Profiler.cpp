/*
 * Reports the C heap's bytes in use, or a fixed figure while an override is set.
 */
#include "platform/engine/diag/Profiler.h"

#include <malloc.h>

namespace dg {

namespace {
std::optional<std::int64_t> g_override;
}  // namespace

std::int64_t Profiler::GetTotalAllocatedMemory() {
    // Tests whether a value is present, so an override of 0 counts.
    if (g_override) {
        return *g_override;
    }
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}

void Profiler::SetTotalAllocatedMemoryOverride(std::optional<std::int64_t> bytes) {
    g_override = bytes;
}

}  // namespace dg
