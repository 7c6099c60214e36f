#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/frontend/FramePainter.h"

namespace dg {

class WindowHost;

// The game in a desktop window: a portrait window showing the 1080x1920 canvas scaled to fit and
// letterboxed, resizable, stepping the game in real time at the display's rate. A mouse click is a
// pointer down and a press where it lands (through the engine's hit test); the wheel and a drag scroll
// the scroll view under the pointer; Escape and the mouse's back button are the back key; losing focus
// or being minimised pauses the application and coming back resumes it; typing goes to the open
// on-screen keyboard (Enter accepts, Escape cancels); the clipboard and links are the desktop's.
// Closing the window ends the game. The canvas is drawn at the resolution scale the settings' image
// quality asks for and stretched to the window.
class DesktopWindow {
public:
    // The canvas read back as pixels, 0xAARRGGBB, row after row from the top.
    struct Screenshot {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels;
        [[nodiscard]] std::uint32_t At(int x, int y) const {
            return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                          static_cast<std::size_t>(x)];
        }
        // Writes a BMP file; false when it cannot be written.
        bool Save(const std::string& path) const;
    };

    static constexpr std::uint32_t BACKGROUND = FramePainter::BACKGROUND;

    explicit DesktopWindow(WindowHost& host);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Why no window can be opened here (no display), or empty when one can.
    [[nodiscard]] static std::string DisplayProblem();

    // Opens the window and puts the desktop services in; false with the reason.
    bool Open(std::string& error, int width = 0, int height = 0);
    // Frames until the game quits or the window is closed; returns the exit code.
    int Run();
    // One frame: the window's events, a step of `realDelta`, the drawing. False once the window closed
    // or the game quit.
    bool Frame(double realDelta);

    // The canvas as last drawn, at the window's scale.
    [[nodiscard]] Screenshot Capture();
    // Where a canvas point is on the window (what a mouse event there carries), and back.
    [[nodiscard]] Vec2 CanvasToWindow(Vec2 canvasPixels) const;
    [[nodiscard]] std::uint32_t WindowId() const;
    // What draws into the window: the renderer's name, and whether it is accelerated and paced by the
    // display ("opengl (accelerated, vsync)", "software (software)").
    [[nodiscard]] std::string RendererName() const;
    // The pixels the canvas was last drawn at, before stretching onto the window: the letterboxed
    // canvas times the image quality's resolution scale.
    [[nodiscard]] Vec2 DrawnCanvasSize() const;
    // Whether the window's font has a glyph for the code point.
    [[nodiscard]] bool FontHasGlyph(std::uint32_t codePoint) const;

    // What a person does at the window, queued as the window system delivers it, so it goes through the
    // window's own event handling at the next Frame: a left click (button down and up) at a canvas point,
    // typed text as a keyboard or an input method hands it over, and single keys.
    enum class Key { Enter, Escape, Backspace };
    void PushClick(Vec2 canvasPixels);
    // A left-button drag from a canvas point, `dy` canvas pixels down (up when negative).
    void PushDrag(Vec2 fromCanvas, float dy);
    void PushTextInput(const std::string& text);
    void PushKey(Key key);
    // Whether presenting a frame waits for the display's refresh (on from Open); off, frames run as fast as
    // the machine goes.
    void SetPresentWait(bool on);

private:
    // A left button going down or up at a window position.
    void PushButton(bool down, Vec2 windowAt);
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace dg
