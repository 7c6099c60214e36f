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
#include "platform/frontend/WindowTestSupport.h"
#include "platform/frontend/XvfbDisplay.h"

namespace dg::test {

// The game in a real window on a virtual display of its own, on a fresh data folder, driven frame by frame
// at 1/60 s with real mouse and keyboard events pushed into the window's queue. A failing test leaves the
// window as it was in <test>-failure.bmp; a failing screen check leaves its screenshot too.
class GameWindowFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = WINDOW_FRAME;

    void SetUp() override;
    void TearDown() override;

    // Sets the local backend's clock (as its operator would) so the server's time is now `utc`
    // (YYYY-MM-DDTHH:MM:SSZ); before a launch.
    void SetServerClock(const std::string& utc);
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

    XvfbDisplay display;
    std::unique_ptr<HeadlessApp> app;
    std::unique_ptr<DesktopWindow> window;

private:
    std::filesystem::path m_dataDir;
};

}  // namespace dg::test
