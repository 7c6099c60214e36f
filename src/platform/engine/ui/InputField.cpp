/*
 * Keeps the stored text, the linked Text and the listeners in step: SetText cuts, stores, shows
 * and then reports a value. Editing lasts from OpenKeyboard until the keyboard answers, and
 * accepted text that arrives outside it is dropped.
 */
#include "platform/engine/ui/InputField.h"

#include <utility>

#include "platform/engine/ui/Text.h"
#include "platform/util/TextUtil.h"

namespace dg {

void InputField::SetText(std::string text) {
    if (m_characterLimit > 0) {
        text = TextUtil::Utf16Cut(text, static_cast<std::size_t>(m_characterLimit));
    }
    if (text == m_text) {
        return;
    }
    m_text = std::move(text);
    ShowText();
    m_onValueChanged.Invoke(m_text);
}

void InputField::SetCharacterLimit(int limit) {
    m_characterLimit = limit < 0 ? 0 : limit;
    SetText(m_text);
}

void InputField::SetTextComponent(Text* text) {
    m_textComponent = text;
    if (text) {
        // What the player typed is shown as typed: a "<color=red>" in a name stays letters.
        text->SetRichText(false);
    }
    ShowText();
}

void InputField::ShowText() {
    if (Text* t = m_textComponent.Get()) {
        t->SetText(m_text);
    }
}

bool InputField::OpenKeyboard() {
    if (!IsInteractable() || !m_opener) {
        return false;
    }
    // Set before the call, so an opener that answers at once through SetTextFromKeyboard is not
    // ignored.
    m_editing = true;
    KeyboardOpener opener = m_opener;  // the opener may replace itself
    opener(*this);
    return true;
}

void InputField::SetTextFromKeyboard(std::string text) {
    if (!m_editing) {
        return;
    }
    // Cleared first, so a listener that opens the keyboard again does not have its new editing
    // state wiped.
    m_editing = false;
    SetText(std::move(text));
    m_onEndEdit.Invoke(m_text);
}

void InputField::CancelKeyboard() {
    m_editing = false;
}

}  // namespace dg
