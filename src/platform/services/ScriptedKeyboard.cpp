/*
 * Holds the field's text and a status that edits and closing depend on: both are refused unless
 * the keyboard is open, and Open starts over from any status.
 */
#include "platform/services/ScriptedKeyboard.h"

#include <utility>

namespace dg {

void ScriptedKeyboard::Open(std::string initialText) {
    ++m_openCount;
    // Copied first, because the next line moves the text away.
    m_initialText = initialText;
    m_text = std::move(initialText);
    m_status = KeyboardStatus::Visible;
}

bool ScriptedKeyboard::Type(std::string_view text) {
    if (!IsOpen()) {
        return false;
    }
    m_text.append(text);
    return true;
}

bool ScriptedKeyboard::Clear() {
    if (!IsOpen()) {
        return false;
    }
    m_text.clear();
    return true;
}

bool ScriptedKeyboard::Submit() {
    if (!IsOpen()) {
        return false;
    }
    m_status = KeyboardStatus::Done;
    return true;
}

bool ScriptedKeyboard::Cancel() {
    if (!IsOpen()) {
        return false;
    }
    m_status = KeyboardStatus::Cancelled;
    return true;
}

}  // namespace dg
