#pragma once

#include "platform/services/IKeyboard.h"

#include <string>
#include <string_view>

namespace dg {

// The headless keyboard: the player's typing comes from a test or a scenario. Each action acts only
// on an open keyboard and says whether it did.
class ScriptedKeyboard final : public IKeyboard {
public:
    void Open(std::string initialText) override;
    [[nodiscard]] KeyboardStatus Status() const override { return m_status; }
    [[nodiscard]] const std::string& Text() const override { return m_text; }

    // Appends UTF-8 text at the end of the field.
    bool Type(std::string_view text);
    // Empties the field (the player erasing what was there).
    bool Clear();
    bool Submit();
    bool Cancel();

    [[nodiscard]] int OpenCount() const { return m_openCount; }
    [[nodiscard]] const std::string& InitialText() const { return m_initialText; }

private:
    KeyboardStatus m_status = KeyboardStatus::None;
    std::string m_text;
    std::string m_initialText;
    int m_openCount = 0;
};

}  // namespace dg
