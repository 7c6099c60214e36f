#pragma once

#include <cstdint>
#include <optional>

namespace dg {

// Figures the diagnostics overlay shows. The allocated-memory figure is the C heap's bytes in use
// (small blocks and mapped large blocks together); tests fix it to a value of their own.
class Profiler {
public:
    Profiler() = delete;

    [[nodiscard]] static std::int64_t GetTotalAllocatedMemory();
    // std::nullopt measures the heap again.
    static void SetTotalAllocatedMemoryOverride(std::optional<std::int64_t> bytes);
};

}  // namespace dg
