/*
 * Holds a queue of one-shot faults and an optional standing fault for each operation, and Next
 * picks what one request gets.
 */
#include "platform/backend/BackendFaultPlan.h"

namespace dg {
namespace {

std::size_t Index(BackendOp op) {
    return static_cast<std::size_t>(op);
}

}  // namespace

void BackendFaultPlan::Push(BackendOp op, const BackendFault& fault) {
    // at() throws for an operation outside the table instead of writing past it.
    m_queued.at(Index(op)).push_back(fault);
}

void BackendFaultPlan::SetAlways(BackendOp op, const BackendFault& fault) {
    m_always.at(Index(op)) = fault;
}

void BackendFaultPlan::ClearAlways(BackendOp op) {
    m_always.at(Index(op)).reset();
}

void BackendFaultPlan::Clear() {
    for (auto& q : m_queued) {
        q.clear();
    }
    for (auto& a : m_always) {
        a.reset();
    }
    m_networkDown = false;
}

BackendFault BackendFaultPlan::Next(BackendOp op) {
    // Returns before the queue is touched, so faults queued before an outage are still there after
    // it.
    if (m_networkDown) {
        return BackendFault::Fail(BackendErrorCode::ConnectionError);
    }
    auto& queue = m_queued.at(Index(op));
    if (!queue.empty()) {
        BackendFault fault = queue.front();
        queue.pop_front();
        return fault;
    }
    if (const auto& always = m_always.at(Index(op))) {
        return *always;
    }
    // The defaults mean the real answer with no delay.
    return BackendFault{};
}

std::size_t BackendFaultPlan::Queued(BackendOp op) const {
    return m_queued.at(Index(op)).size();
}

}  // namespace dg
