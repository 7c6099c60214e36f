#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/frontend/CanvasView.h"

struct SDL_Renderer;

namespace dg {

class ArtLibrary;
class CanvasPainter;
class CanvasTarget;
class DrawList;
class Engine;
class TextRenderer;
class WorldPainter;

// One frame of the game onto a renderer, the same for the window and for anything that wants to know
// what the window's frame costs: the output cleared and the letterboxed canvas begun at the resolution
// scale, the battle world under the canvas, the canvas's draw list over it, the canvas stretched onto the
// output, the on-screen keyboard's line over that when it is open, and the end of the text cache's
// frame. It owns everything that draws for one renderer: the text cache, the art (when there is a
// folder for it), the canvas and world painters and the canvas's render target.
class FramePainter {
public:
    // The empty canvas, 0xAARRGGBB.
    static constexpr std::uint32_t BACKGROUND = 0xff101018u;

    // Without an art folder every sprite is drawn as its placeholder.
    explicit FramePainter(SDL_Renderer& renderer,
                          const std::optional<std::filesystem::path>& artFolder = std::nullopt);
    ~FramePainter();
    FramePainter(const FramePainter&) = delete;
    FramePainter& operator=(const FramePainter&) = delete;

    // Opens the font the texts are laid out with; false with the reason.
    bool Open(const std::string& fontFile, std::string& error);

    // The frame: `fit` is where the canvas sits on the output, `resolutionScale` the share of its pixels
    // it is drawn at. `keyboardLine`, when given, is what the open on-screen keyboard holds.
    void Paint(const Engine& engine, const DrawList& list, const CanvasView& fit, float resolutionScale,
               const std::string* keyboardLine = nullptr);

    [[nodiscard]] TextRenderer& Texts() { return *m_texts; }
    [[nodiscard]] const TextRenderer& Texts() const { return *m_texts; }
    [[nodiscard]] CanvasPainter& Canvas() { return *m_canvas; }
    [[nodiscard]] WorldPainter& World() { return *m_world; }
    // Where the last frame's canvas was drawn, and at what size.
    [[nodiscard]] const CanvasTarget& Target() const { return *m_target; }

private:
    // The keyboard's line over the bottom of the canvas, as a phone shows its input box.
    void PaintKeyboard(const CanvasView& fit, const std::string& line);

    SDL_Renderer& m_renderer;
    std::unique_ptr<TextRenderer> m_texts;
    std::unique_ptr<ArtLibrary> m_art;
    std::unique_ptr<CanvasPainter> m_canvas;
    std::unique_ptr<CanvasTarget> m_target;
    std::unique_ptr<WorldPainter> m_world;
};

}  // namespace dg
