#pragma once

#include "hub/home/HomeFixture.h"
#include "platform/engine/ui/Image.h"

namespace dg::test {

// A returning player's home with the real daily windows built into the live scene by each test.
class DailyFixture : public HomeFixture {
protected:
    void StartReturning() {
        LogIn();
        Returning();
        StartHomeAndSettle();
        log->clear();
    }
    GameObject& Holder() {
        GameObject* holder = Find("Canvas");
        return holder != nullptr ? *holder : *engine.CreateObject("Canvas");
    }
    std::string Toast() { return TextAt("Canvas/ShortMes/Text"); }
    static float Fill(const Ref<Image>& image) { return image ? image->FillAmount() : -1.0f; }
    static Color Tint(const Ref<Image>& image) { return image ? image->GetColor() : Color::Clear(); }
};

}  // namespace dg::test
