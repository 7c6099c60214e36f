// The run hand-over of --battle: any text is a run or a refusal with a reason, never a crash, and a
// refused text leaves the run holder as it was.

#include <cstddef>
#include <cstdint>
#include <string>

#include "battle/controller/BattleRunFile.h"
#include "core/DungeonData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dg::DungeonData::Reset();
    std::string error;
    const bool ok = dg::BattleRunFile::Apply(std::string(reinterpret_cast<const char*>(data), size), error);
    if (ok == !error.empty() || (!ok && dg::DungeonData::m_Dungeon != -1)) {
        __builtin_trap();
    }
    return 0;
}
