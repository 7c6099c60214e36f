#pragma once

#include "platform/services/IAppLifecycle.h"

namespace dg {

// The headless application's life: a quit is recorded, and the runner ends the run when it sees one.
class QuitRecorder final : public IAppLifecycle {
public:
    void Quit() override { ++m_quits; }

    [[nodiscard]] bool QuitRequested() const { return m_quits > 0; }
    [[nodiscard]] int QuitCount() const { return m_quits; }

private:
    int m_quits = 0;
};

}  // namespace dg
