/*
 * Runs the game in an SDL window: it opens the window, renderer, fonts and sound, feeds input to
 * the engine and shows each painted frame. Open must succeed before Frame or Run; Run repeats
 * Frame until the window closes or the host asks to quit. Within a frame, SDL events become queued
 * engine input, the host steps the game, and the canvas is painted and presented. All of it shares
 * one State, which also records how far Open got, so the destructor undoes just that much. The
 * Push methods place made-up events in SDL's queue, where the next Frame handles them like real
 * ones.
 */
#include "platform/frontend/DesktopWindow.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/engine/ui/ScrollGesture.h"
#include "platform/frontend/ArtLibrary.h"
#include "platform/frontend/CanvasTarget.h"
#include "platform/frontend/CanvasView.h"
#include "platform/frontend/DesktopLinkOpener.h"
#include "platform/frontend/FramePainter.h"
#include "platform/frontend/SdlAudioDevice.h"
#include "platform/frontend/SdlClipboard.h"
#include "platform/frontend/TextRenderer.h"
#include "platform/frontend/WindowHost.h"
#include "platform/services/DisplaySettings.h"
#include "platform/services/ScriptedKeyboard.h"
#include "platform/services/Services.h"

namespace dg {
namespace {

// A press that moves further than this (canvas pixels) before release is a drag that scrolls, not a tap.
constexpr float DRAG_THRESHOLD = 16.0f;
// How far one notch of the wheel scrolls, in canvas pixels.
constexpr float WHEEL_STEP = 120.0f;

// Drops the last code point of a UTF-8 string.
void EraseLastCodePoint(std::string& text) {
    // Bytes come off the end until one that is not a continuation byte (10xxxxxx) has gone. For
    // "aé", bytes 61 C3 A9, A9 goes, then C3, and "a" is left. An empty text stays empty.
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((byte & 0xc0u) != 0x80u) {
            return;
        }
    }
}

}  // namespace

// What the window holds while it is open. Raw pointers stay null and flags false until Open
// reaches them, and the destructor relies on that.
struct DesktopWindow::State {
    explicit State(WindowHost& h) : host(h) {}

    WindowHost& host;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<FramePainter> frame;
    SdlClipboard clipboard;
    DesktopLinkOpener links;
    SdlAudioDevice* audio = nullptr;  // the services own it: sources made on it may outlive the window
    bool sdlStarted = false;
    bool ttfStarted = false;
    // True once the services point at the clipboard and links members here, which must be taken
    // back before this object goes.
    bool servicesIn = false;
    bool closed = false;
    bool paused = false;
    // The text input state last given to SDL; Paint also uses it to decide whether the typed text
    // is shown.
    bool typing = false;
    // Stays at 60 when the display does not report a rate; Run takes its frame length from it.
    int refreshRate = 60;

    bool pointerDown = false;
    bool dragged = false;
    Vec2 downAt{};  // canvas pixels
    // The pointer's place at the last event, so a drag scrolls by the new step and not by the
    // whole way again.
    Vec2 lastAt{};

    [[nodiscard]] CanvasView View() const {
        int w = 0;
        int h = 0;
        // The size is read afresh on each call, so a resized window needs no event of its own to
        // keep painting and pointer positions right.
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return CanvasView::Fit(w, h);
    }
    // A mouse position (window coordinates) on the canvas, allowing for a renderer of another density.
    [[nodiscard]] Vec2 ToCanvas(int x, int y) const {
        int ww = 1;
        int wh = 1;
        int ow = 1;
        int oh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        // On a dense display the output has more pixels than the window has units: with a window
        // 540 wide and an output of 1080, x 100 becomes 200. The view works in output pixels, so
        // this comes before ToCanvas.
        const Vec2 output{
            static_cast<float>(x) * static_cast<float>(ow) / static_cast<float>(std::max(1, ww)),
            static_cast<float>(y) * static_cast<float>(oh) / static_cast<float>(std::max(1, wh))};
        return View().ToCanvas(output);
    }
    void SetPaused(bool on) {
        // Minimising can bring both a focus loss and a minimise event; only a real change is
        // queued, so the engine gets one pause and one resume.
        if (paused != on) {
            paused = on;
            host.GetEngine().GetInput().QueueApplicationPause(on);
        }
    }
    void Scroll(Vec2 at, float dy) { ScrollGesture::DragAt(host.GetEngine(), at, dy); }
    void HandleKey(const SDL_KeyboardEvent& key) {
        ScriptedKeyboard& keyboard = host.GetServices().ScriptedKeys();
        // An open keyboard takes all keys, so Escape cancels the typing and does not also act as
        // the back key.
        if (keyboard.IsOpen()) {
            if (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER) {
                keyboard.Submit();
            } else if (key.keysym.sym == SDLK_ESCAPE) {
                keyboard.Cancel();
            } else if (key.keysym.sym == SDLK_BACKSPACE) {
                // The shortened text replaces the old one through Clear and Type, so it is copied
                // out before Clear.
                std::string text = keyboard.Text();
                EraseLastCodePoint(text);
                keyboard.Clear();
                keyboard.Type(text);
            } else if (key.keysym.sym == SDLK_v && (key.keysym.mod & KMOD_CTRL) != 0) {
                keyboard.Type(clipboard.GetText());
            }
            return;
        }
        if (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK) {
            host.GetEngine().GetInput().QueueBackKey();
        }
    }
    void Handle(const SDL_Event& e) {
        Input& input = host.GetEngine().GetInput();
        switch (e.type) {
            case SDL_QUIT:
                closed = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                    e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    SetPaused(true);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                           e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    SetPaused(false);
                } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                    closed = true;
                }
                break;
            case SDL_KEYDOWN:
                // A held key repeats its key-down event. Only Backspace may act on the repeats; a
                // held Escape must not queue one back step after another.
                if (e.key.repeat == 0 || e.key.keysym.sym == SDLK_BACKSPACE) {
                    HandleKey(e.key);
                }
                break;
            case SDL_TEXTINPUT:
                // Typed characters come through this event, already composed by the system, and
                // not from the key codes. They are dropped when no keyboard is open.
                if (ScriptedKeyboard& keyboard = host.GetServices().ScriptedKeys(); keyboard.IsOpen()) {
                    keyboard.Type(e.text.text);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    pointerDown = true;
                    dragged = false;
                    downAt = lastAt = ToCanvas(e.button.x, e.button.y);
                    // The pointer-down goes in as UI coordinates, while QueuePressAt below takes
                    // canvas pixels; the two must not be mixed up.
                    input.QueuePointerDown(DrawList::ToUi(downAt));
                } else if (e.button.button == SDL_BUTTON_X1) {
                    input.QueueBackKey();
                }
                break;
            case SDL_MOUSEMOTION:
                if (pointerDown) {
                    const Vec2 at = ToCanvas(e.motion.x, e.motion.y);
                    // The distance is measured straight from the press: 12 across and 12 down is
                    // about 17 and makes a drag. Once set, the flag stays until the next press, so
                    // coming back to the start does not turn the drag into a tap.
                    if (!dragged && std::hypot(at.x - downAt.x, at.y - downAt.y) > DRAG_THRESHOLD) {
                        dragged = true;
                    }
                    if (dragged) {
                        // The place given is where the press began, so the same area keeps
                        // scrolling when the pointer leaves it. The step counts from the last
                        // motion: moves to 10 and then 20 pixels scroll by 10, as the first was
                        // still below the threshold.
                        Scroll(downAt, at.y - lastAt.y);
                    }
                    lastAt = at;
                }
                break;
            case SDL_MOUSEBUTTONUP:
                // A release without a press seen here, for example one begun outside the window,
                // does nothing.
                if (e.button.button == SDL_BUTTON_LEFT && pointerDown) {
                    pointerDown = false;
                    // A tap presses what it landed on, as a finger lifted there would.
                    if (!dragged && downAt.x >= 0.0f && downAt.y >= 0.0f &&
                        downAt.x <= DrawList::CANVAS_WIDTH && downAt.y <= DrawList::CANVAS_HEIGHT) {
                        input.QueuePressAt(downAt);
                    }
                }
                break;
            case SDL_MOUSEWHEEL: {
                int x = 0;
                int y = 0;
                // The pointer's current place is asked for, so the wheel scrolls what lies under
                // it. Fine wheels report parts of a notch: 0.25 scrolls 30 canvas pixels.
                SDL_GetMouseState(&x, &y);
                Scroll(ToCanvas(x, y), e.wheel.preciseY * WHEEL_STEP);
                break;
            }
            default:
                break;
        }
    }
    void SyncTextInput() {
        const bool open = host.GetServices().ScriptedKeys().IsOpen();
        // SDL is told only when the keyboard opens or closes, not on each frame.
        if (open != typing) {
            typing = open;
            if (open) {
                SDL_StartTextInput();
            } else {
                SDL_StopTextInput();
            }
        }
    }
    void Paint() {
        // The image quality chosen in the settings, read every frame so a change shows on the next.
        const float resolutionScale = host.GetServices().Display().ResolutionScale();
        frame->Paint(host.GetEngine(), DrawList::Build(host.GetEngine()), View(), resolutionScale,
                     typing ? &host.GetServices().ScriptedKeys().Text() : nullptr);
    }
};

DesktopWindow::DesktopWindow(WindowHost& host) : m_state(std::make_unique<State>(host)) {}

DesktopWindow::~DesktopWindow() {
    State& s = *m_state;
    // Teardown runs against the order of Open and also serves an Open that failed halfway. The
    // services let go of the clipboard and link objects first, as these live in State.
    if (s.servicesIn) {
        s.host.GetServices().UseClipboard(nullptr);
        s.host.GetServices().UseLinks(nullptr);
    }
    if (s.audio != nullptr) {
        // The output is closed while the pointer is certainly good; the device belongs to the
        // services, so it is not deleted here.
        s.audio->CloseOutput();
        s.host.GetServices().UseAudio(nullptr);
    }
    // The painter holds textures made by the renderer, so it goes before the renderer, and the
    // renderer before its window. The libraries are shut down last.
    s.frame.reset();
    if (s.renderer != nullptr) {
        SDL_DestroyRenderer(s.renderer);
    }
    if (s.window != nullptr) {
        SDL_DestroyWindow(s.window);
    }
    if (s.ttfStarted) {
        TTF_Quit();
    }
    if (s.sdlStarted) {
        SDL_Quit();
    }
}

std::string DesktopWindow::DisplayProblem() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable set to an empty string counts as not set, and one usable variable of the two is
    // enough.
    if ((x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0')) {
        return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    }
    return {};
}

// On failure the error says which step failed, and what was already made stays in State for the
// destructor. The services are connected only after the font has opened, so a failed Open leaves
// them untouched.
bool DesktopWindow::Open(std::string& error, int width, int height) {
    State& s = *m_state;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("the window system does not start: ") + SDL_GetError();
        return false;
    }
    s.sdlStarted = true;
    if (TTF_Init() != 0) {
        error = std::string("the font library does not start: ") + TTF_GetError();
        return false;
    }
    s.ttfStarted = true;
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) {
        s.refreshRate = mode.refresh_rate;
    }
    if (width <= 0 || height <= 0) {
        // Portrait, as tall as the screen comfortably allows.
        SDL_Rect usable{0, 0, 1080, 1920};
        // The result need not be checked: usable already holds 1080 by 1920 in case the call
        // fails.
        SDL_GetDisplayUsableBounds(0, &usable);
        // With 1080 usable rows this gives a height of 993 and, at 9 to 16, a width of 558, both
        // rounded down.
        height = std::min(1920, static_cast<int>(static_cast<float>(usable.h) * 0.92f));
        width = height * 9 / 16;
    }
    s.window = SDL_CreateWindow("Dungeon Guild", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (s.window == nullptr) {
        error = std::string("the window does not open: ") + SDL_GetError();
        return false;
    }
    // The graphics card paced by the display where there is one; the processor otherwise (a virtual
    // display has only that). Both can draw into the texture a lower image quality needs.
    s.renderer = SDL_CreateRenderer(
        s.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (s.renderer == nullptr) {
        s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (s.renderer == nullptr) {
        error = std::string("nothing can draw into the window: ") + SDL_GetError();
        return false;
    }
    s.frame = std::make_unique<FramePainter>(*s.renderer, ArtLibrary::DefaultFolder());
    if (!s.frame->Open(DG_FONT_FILE, error)) {
        return false;
    }
    // SDL can start with text input switched on; turning it off matches typing, which begins as
    // false.
    SDL_StopTextInput();
    s.host.GetServices().UseClipboard(&s.clipboard);
    s.host.GetServices().UseLinks(&s.links);
    s.servicesIn = true;
    auto audio =
        std::make_unique<SdlAudioDevice>(s.host.GetServices().NullAudio(), SdlAudioDevice::DefaultFolder());
    // Missing sound is no reason to fail: the message is printed and the device is handed to the
    // services all the same.
    if (std::string noSound; !audio->OpenOutput(noSound)) {
        std::cerr << "dungeon-guild: playing without sound: " << noSound << '\n';
    }
    // The plain pointer is taken before the move, which leaves the unique_ptr empty.
    s.audio = audio.get();
    s.host.GetServices().AdoptAudio(std::move(audio));
    return true;
}

bool DesktopWindow::Frame(double realDelta) {
    State& s = *m_state;
    SDL_Event e;
    // The whole queue is emptied before the step, so the game sees this frame's input in this
    // frame.
    while (SDL_PollEvent(&e) != 0) {
        s.Handle(e);
    }
    // A closed window stops before another step. The host's wish to quit is asked again at the
    // end, so the frame in which it arose is still shown.
    if (s.closed || s.host.QuitRequested()) {
        return false;
    }
    s.host.StepFrame(realDelta);
    // The step may have opened or closed the keyboard, so this comes after it and before Paint,
    // which reads typing.
    s.SyncTextInput();
    s.Paint();
    SDL_RenderPresent(s.renderer);
    return !s.host.QuitRequested();
}

int DesktopWindow::Run() {
    State& s = *m_state;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const double target = 1.0 / static_cast<double>(s.refreshRate);
    Uint64 last = SDL_GetPerformanceCounter();
    // No frame has been measured yet, so the first step gets the ideal length.
    double delta = target;
    while (Frame(delta)) {
        // Vsync paces the loop where the display gives it; elsewhere wait out the rest of the frame.
        double spent =
            static_cast<double>(SDL_GetPerformanceCounter() - last) / static_cast<double>(frequency);
        // At 60 Hz a frame that took 5 ms has about 11.67 ms left and waits 11, as the cast drops
        // the fraction. A frame that vsync already held for its full time does not wait again.
        if (spent < target) {
            SDL_Delay(static_cast<Uint32>((target - spent) * 1000.0));
        }
        // The time is taken after the wait, so delta covers the whole way from one frame to the
        // next.
        const Uint64 now = SDL_GetPerformanceCounter();
        delta = static_cast<double>(now - last) / static_cast<double>(frequency);
        last = now;
    }
    return 0;
}

DesktopWindow::Screenshot DesktopWindow::Capture() {
    State& s = *m_state;
    // The picture is painted anew and read before any present, because the contents of the back
    // buffer are not dependable after one. A failed read gives an empty screenshot.
    s.Paint();
    Screenshot shot;
    SDL_GetRendererOutputSize(s.renderer, &shot.width, &shot.height);
    shot.pixels.resize(static_cast<std::size_t>(shot.width) * static_cast<std::size_t>(shot.height));
    if (SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot.pixels.data(),
                             shot.width * 4) != 0) {
        return {};
    }
    return shot;
}

bool DesktopWindow::Screenshot::Save(const std::string& path) const {
    // The surface only borrows the pixels, four bytes each, so freeing it leaves them in place.
    // SDL asks for a writable pointer, but saving just reads, which is why the const may be cast
    // away here.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(pixels.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return false;
    }
    const bool ok = SDL_SaveBMP(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

Vec2 DesktopWindow::CanvasToWindow(Vec2 canvasPixels) const {
    const State& s = *m_state;
    // The reverse of State::ToCanvas: canvas to output pixels first, then to window units. With an
    // output twice as dense as the window, output x 200 becomes 100.
    const Vec2 output = s.View().ToScreen(canvasPixels);
    int ww = 1;
    int wh = 1;
    int ow = 1;
    int oh = 1;
    SDL_GetWindowSize(s.window, &ww, &wh);
    SDL_GetRendererOutputSize(s.renderer, &ow, &oh);
    return {output.x * static_cast<float>(ww) / static_cast<float>(std::max(1, ow)),
            output.y * static_cast<float>(wh) / static_cast<float>(std::max(1, oh))};
}

std::string DesktopWindow::RendererName() const {
    SDL_RendererInfo info{};
    // Empty before Open has made a renderer. Otherwise the driver's name is followed by its kind,
    // such as "opengl (accelerated, vsync)".
    if (m_state->renderer == nullptr || SDL_GetRendererInfo(m_state->renderer, &info) != 0) {
        return {};
    }
    std::string name = info.name != nullptr ? info.name : "";
    name += (info.flags & SDL_RENDERER_ACCELERATED) != 0 ? " (accelerated" : " (software";
    name += (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 ? ", vsync)" : ")";
    return name;
}

Vec2 DesktopWindow::DrawnCanvasSize() const {
    if (m_state->frame == nullptr) {
        return {};
    }
    const CanvasTarget& target = m_state->frame->Target();
    return {static_cast<float>(target.Width()), static_cast<float>(target.Height())};
}

std::uint32_t DesktopWindow::WindowId() const {
    return SDL_GetWindowID(m_state->window);
}

bool DesktopWindow::FontHasGlyph(std::uint32_t codePoint) const {
    return m_state->frame && m_state->frame->Texts().HasGlyph(codePoint);
}

// Fills in the fields that Handle reads for a left button, plus the usual ones around them. The
// place is in window units, rounded to whole numbers as SDL carries them, so it can be off by up
// to half a unit.
void DesktopWindow::PushButton(bool down, Vec2 windowAt) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = WindowId();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<int>(std::lround(windowAt.x));
    e.button.y = static_cast<int>(std::lround(windowAt.y));
    SDL_PushEvent(&e);
}

void DesktopWindow::PushClick(Vec2 canvasPixels) {
    const Vec2 at = CanvasToWindow(canvasPixels);
    // Both events wait in the queue together with no motion between them, so Handle sees a tap.
    PushButton(true, at);
    PushButton(false, at);
}

void DesktopWindow::PushDrag(Vec2 fromCanvas, float dy) {
    // Down, a move past the tap's threshold to the end point, and up: a drag, which presses nothing.
    const Vec2 to = CanvasToWindow({fromCanvas.x, fromCanvas.y + dy});
    // The drag counts as one only when dy is more than 16 canvas pixels up or down. The single
    // motion then scrolls by the whole dy at once, up to rounding.
    PushButton(true, CanvasToWindow(fromCanvas));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.windowID = WindowId();
    move.motion.state = SDL_BUTTON_LMASK;
    move.motion.x = static_cast<int>(std::lround(to.x));
    move.motion.y = static_cast<int>(std::lround(to.y));
    SDL_PushEvent(&move);
    PushButton(false, to);
}

void DesktopWindow::PushTextInput(const std::string& text) {
    // One event holds less than its buffer; longer text comes in several, cut between code points.
    constexpr std::size_t room = sizeof(SDL_TextInputEvent::text) - 1;
    for (std::size_t from = 0; from < text.size();) {
        std::size_t to = std::min(text.size(), from + room);
        // Steps back while the next piece would begin inside a character. With room for 31 bytes,
        // 30 plain letters and an "é" would be cut through the "é", so the first piece ends after
        // 30.
        while (to < text.size() && to > from && (static_cast<unsigned char>(text[to]) & 0xc0u) == 0x80u) {
            --to;
        }
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = WindowId();
        // copy writes no terminating zero; it comes from the zeroed event, whose last byte room
        // leaves free.
        text.copy(e.text.text, to - from, from);
        SDL_PushEvent(&e);
        from = to;
    }
}

void DesktopWindow::PushKey(Key key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = WindowId();
    e.key.state = SDL_PRESSED;
    // Only the key symbol matters to HandleKey here; the modifiers stay zero and the repeat count
    // too, so each call acts as a fresh press.
    e.key.keysym.sym = key == Key::Enter ? SDLK_RETURN : key == Key::Escape ? SDLK_ESCAPE : SDLK_BACKSPACE;
    SDL_PushEvent(&e);
}

void DesktopWindow::SetPresentWait(bool on) {
    // With the wait off, presenting returns at once, and Run still keeps its pace through its own
    // delay.
    SDL_RenderSetVSync(m_state->renderer, on ? 1 : 0);
}

}  // namespace dg
