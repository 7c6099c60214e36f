#pragma once

#include <string>
#include <vector>

namespace dg {

// The battle's event trace: damage, spawns, kills, state changes, and the sound and toast requests
// that go to the audio and toast services. Two runs with the same seed and inputs give the same
// lines, which is what the determinism tests compare.
class BattleTrace {
public:
    void Record(double scaledTime, std::string line);
    [[nodiscard]] const std::vector<std::string>& Lines() const { return m_lines; }
    [[nodiscard]] std::size_t Count(const std::string& prefix) const;
    void Clear() { m_lines.clear(); }

private:
    std::vector<std::string> m_lines;
};

}  // namespace dg
