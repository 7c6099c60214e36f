#pragma once

#include <map>
#include <string>
#include <vector>

#include "hub/home/RadyManager.h"
#include "hub/ports/ICharcterEpic.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg::test {

// Plays the character box's half of equipping for the weapon box's tests: characters by name holding
// a weapon identifier, one of them open in the box, and every call written down in order. Like the
// real box it releases a holder's previous weapon through the home controller before it takes another.
class CharcterEpicRecorder : public Component, public ICharcterEpic {
public:
    std::map<std::string, std::string> held;  // character -> weapon identifier ("null": none)
    std::string open;                         // the character open in the character box
    std::vector<std::string> calls;
    Ref<RadyManager> mng;

    void PUB_Epic(const std::string& id) override {
        calls.push_back("Epic " + id);
        TakeFor(open, id);
    }
    void PUB_SelectIDUnEpic(const std::string& id) override {
        calls.push_back("SelectIDUnEpic " + id);
        for (auto& [name, wepon] : held) {
            if (wepon == id) {
                wepon = "null";
            }
        }
    }
    std::string PUB_UnEpicAndEpic(const std::string& id) override {
        calls.push_back("UnEpicAndEpic " + id);
        std::string prev = "null";
        for (auto& [name, wepon] : held) {
            if (wepon == id) {
                wepon = "null";
                prev = id;
            }
        }
        TakeFor(open, id);
        return prev;
    }
    [[nodiscard]] bool PUB_CheckWepon(const std::string& id) const override {
        for (const auto& [name, wepon] : held) {
            if (wepon == id) {
                return true;
            }
        }
        return false;
    }
    void PUB_CheckWepon(const std::string& id, int& cr, int& ci) const override {
        if (PUB_CheckWepon(id)) {
            cr = 1;
            ci = 2;
        }
    }

private:
    void TakeFor(const std::string& name, const std::string& id) {
        std::string& slot = held[name];
        if (slot != "null" && !slot.empty() && slot != id) {
            const std::string prev = slot;
            slot = "null";
            if (RadyManager* m = mng.Get()) {
                m->PUB_UnEpicWepon(prev);
            }
        }
        slot = id;
    }
};

}  // namespace dg::test
