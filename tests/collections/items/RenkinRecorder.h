#pragma once

#include <string>
#include <vector>

#include "hub/ports/IRenkinWindow.h"
#include "platform/engine/Component.h"

namespace dg::test {

// Plays the alchemy window's side for the item box's tests: every report the box sends through the
// home controller, written down in order as "<unit id or null> <slot> <cauldron>".
class RenkinRecorder : public Component, public IRenkinWindow {
public:
    std::vector<std::string> reports;

    void PUB_Init(DateTime /*now*/) override {}
    void PUB_RenkinBoostExec() override {}
    void PUB_ReciveItem(ItemDataPtr data, int id, int RenkinKamaId) override {
        reports.push_back((data ? data->m_ID : std::string("null")) + " " + std::to_string(id) + " " +
                          std::to_string(RenkinKamaId));
    }
    void BTN_Recive() override {}

    // The reports since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(reports);
        return out;
    }
};

}  // namespace dg::test
