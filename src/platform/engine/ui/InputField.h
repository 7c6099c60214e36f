#pragma once

#include <functional>
#include <string>

#include "platform/engine/Input.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UIEvent.h"

namespace dg {

class Text;

// A text field edited through the on-screen keyboard. A press (or OpenKeyboard) hands the field to the
// keyboard opener the scene installed; the keyboard service then answers through SetTextFromKeyboard
// (typed and accepted) or CancelKeyboard. The character limit counts UTF-16 units and never cuts a
// surrogate pair; 0 means no limit. A linked Text shows the field's text, with rich text off.
class InputField : public Selectable, public IPressable {
public:
    using KeyboardOpener = std::function<void(InputField& field)>;

    [[nodiscard]] const std::string& GetText() const { return m_text; }
    // Cut to the character limit; value-changed listeners hear a change.
    void SetText(std::string text);
    [[nodiscard]] int CharacterLimit() const { return m_characterLimit; }
    // Negative reads as 0; the current text is cut to a new, smaller limit.
    void SetCharacterLimit(int limit);

    void SetTextComponent(Text* text);
    [[nodiscard]] Text* TextComponent() const { return m_textComponent.Get(); }

    void SetKeyboardOpener(KeyboardOpener opener) { m_opener = std::move(opener); }
    // False (and nothing opens) when not interactable or no opener is installed.
    bool OpenKeyboard();
    [[nodiscard]] bool IsEditing() const { return m_editing; }
    // The keyboard closed with the player's input: the text is set (cut to the limit), editing ends and
    // end-edit listeners hear the final text. Ignored when the field is not editing.
    void SetTextFromKeyboard(std::string text);
    // The keyboard closed without accepting: the text stays, editing ends, no end-edit.
    void CancelKeyboard();

    [[nodiscard]] UIEvent<const std::string&>& OnValueChanged() { return m_onValueChanged; }
    [[nodiscard]] UIEvent<const std::string&>& OnEndEdit() { return m_onEndEdit; }

    bool Press() override { return OpenKeyboard(); }

private:
    void ShowText();

    std::string m_text;
    int m_characterLimit = 0;
    bool m_editing = false;
    KeyboardOpener m_opener;
    Ref<Text> m_textComponent;
    UIEvent<const std::string&> m_onValueChanged;
    UIEvent<const std::string&> m_onEndEdit;
};

}  // namespace dg
