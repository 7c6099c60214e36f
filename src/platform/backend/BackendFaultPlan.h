#pragma once

#include <array>
#include <deque>
#include <optional>

#include "platform/backend/BackendFault.h"
#include "platform/backend/BackendOp.h"

namespace dg {

// The scripted outcomes per operation. A request takes, in this order of precedence: the network
// switch, the next one-shot fault queued for its operation, the standing fault of its operation,
// else the real answer.
class BackendFaultPlan {
public:
    // Applies to the next request of `op` (several queue up in order).
    void Push(BackendOp op, const BackendFault& fault);
    // Applies to every request of `op` until cleared.
    void SetAlways(BackendOp op, const BackendFault& fault);
    void ClearAlways(BackendOp op);
    // Every request fails with ConnectionError while down.
    void SetNetworkDown(bool down) { m_networkDown = down; }
    [[nodiscard]] bool NetworkDown() const { return m_networkDown; }
    void Clear();

    // Consumes the fault of one request.
    BackendFault Next(BackendOp op);
    [[nodiscard]] std::size_t Queued(BackendOp op) const;

private:
    std::array<std::deque<BackendFault>, BACKEND_OP_COUNT> m_queued;
    std::array<std::optional<BackendFault>, BACKEND_OP_COUNT> m_always;
    bool m_networkDown = false;
};

}  // namespace dg
