#pragma once

#include <string>

namespace dg {

enum class KeyboardStatus {
    None,       // never opened
    Visible,    // open, the player is typing
    Done,       // closed with the player's input accepted
    Cancelled,  // closed without accepting
};

// The on-screen keyboard, one at a time as on the phone. Game code opens it and looks at it once per
// frame: its status and, once done, the text typed. Main thread only.
class IKeyboard {
public:
    virtual ~IKeyboard() = default;

    // Opens with the default layout and this text in the field; an open keyboard starts over.
    virtual void Open(std::string initialText) = 0;

    [[nodiscard]] virtual KeyboardStatus Status() const = 0;
    [[nodiscard]] virtual const std::string& Text() const = 0;

    [[nodiscard]] bool WasOpened() const { return Status() != KeyboardStatus::None; }
    [[nodiscard]] bool IsOpen() const { return Status() == KeyboardStatus::Visible; }
    [[nodiscard]] bool IsDone() const { return Status() == KeyboardStatus::Done; }
};

}  // namespace dg
