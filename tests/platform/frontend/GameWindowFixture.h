#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessApp.h"
#include "app/Scenario.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/frontend/DesktopWindow.h"
#include "platform/frontend/WindowDisplayFixture.h"
#include "platform/frontend/WindowTestSupport.h"

namespace dg::test {

// The game in a real window on the window tests' virtual display, on a fresh data folder, driven frame by
// frame at 1/60 s with real mouse and keyboard events pushed into the window's queue. A failing test leaves
// the window as it was in <test>-failure.bmp; a failing screen check leaves its screenshot too.
class GameWindowFixture : public WindowDisplayFixture<> {
protected:
    static constexpr double FRAME = WINDOW_FRAME;

    void SetUp() override;
    void TearDown() override;

    // Sets the local backend's clock (as its operator would) so the server's time is now `utc`
    // (YYYY-MM-DDTHH:MM:SSZ); before a launch.
    void SetServerClock(const std::string& utc);
    // Runs an operator command on the local backend's database (as `dungeon-guild backend` would);
    // fails the test unless it succeeds. Returns what it printed.
    std::string Operator(const std::vector<std::string>& command);
    // The one account the game made on the backend, as the operator names it.
    std::string Account();
    // Plays a scenario script headless on the data folder, without a window: the play a test stands on
    // but does not look at. Fails the test unless the script passes.
    void PlayHeadless(const std::string& script);
    // Starts the game on the data folder in a width x height window (a launch of the game); false when it
    // cannot, with the failure recorded.
    void Launch(int width, int height);
    // Ends the launch: the window closes and the game with it.
    void Close();

    bool RunUntil(const std::function<bool()>& done, double seconds);
    bool Shown(const std::string& path);
    // A left click at the centre of an object's drawn rectangle, as the mouse gives it.
    void Click(const std::string& path);
    void PressKey(DesktopWindow::Key key);
    void Type(const std::string& text);

    // Plays the scenario file (of the scenario scripts) in the window, its taps mouse clicks and its typing
    // keys; `after` runs after each command that passed. Returns the runner's exit code; `out` is what the
    // scenario printed.
    int Play(const std::string& script, std::string& out,
             const std::function<void(const ScenarioCommand&)>& after = {});
    // Plays the scenario file in the window and reads, after each of its expect-readable commands, the
    // window it names on the screen (ReadWindow) and checks how it is laid out (ExpectLaidOut).
    void PlayReading(const std::string& script);

    // The windows that are on now under these layers, outer ones before those inside them.
    std::vector<std::string> OpenWindows(const std::vector<std::string>& layers = {"Canvas/Windows",
                                                                                   "Canvas/HomeWindows"});
    // A window as a person reads it once its opening tween has played out: every text under it drawn,
    // glyphs and pixels, and at least one of them Japanese.
    void ReadWindow(const std::string& window);
    // The window laid out for a person: its buttons have faces, nothing beneath shows through it and its
    // texts fit their rectangles.
    void ExpectLaidOut(const std::string& window);
    // Every button shown under the window tells a person what it does: a label or a picture of its own
    // shows over its centre. Returns the buttons looked at.
    int ExpectButtonsFaced(const std::string& window);
    // Nothing under the window shows through it: each text drawn before it from outside it, its centre
    // inside the window's rectangle, is hidden by an opaque picture of the window.
    void ExpectHidesWhatLiesBelow(const std::string& window);
    // Each text shown under the window, laid out with the game's font at its size and wrapped at its
    // rectangle's width, stays within its rectangle's height (half a line of slack).
    void ExpectTextsFit(const std::string& window);

    // What a screen check looks at: the shown texts and images the filter picks from this frame's draw list.
    using Pick = std::function<bool(const DrawList::Item&)>;
    // In a screenshot of the window now, inside the part of each picked item's rectangle that shows: a
    // text has pixels unlike what lies around it, and each of its Japanese characters is a glyph of the
    // font; an image has pixels unlike the empty canvas. On a failure the shot is saved as
    // <test>-<label>.bmp.
    struct Drawn {
        int checked = 0;   // the picked items that show
        int japanese = 0;  // the texts among them with Japanese characters
    };
    Drawn ExpectDrawn(const std::string& label, const Pick& pick);
    // The picks the tests use: everything shown; the objects at these paths; the texts below a path.
    static Pick Everything();
    Pick Objects(const std::vector<std::string>& paths);
    static Pick TextsUnder(const std::string& path);

    [[nodiscard]] std::filesystem::path DataDir() const { return m_dataDir; }

    std::unique_ptr<HeadlessApp> app;
    std::unique_ptr<DesktopWindow> window;

private:
    std::filesystem::path m_dataDir;
};

}  // namespace dg::test
