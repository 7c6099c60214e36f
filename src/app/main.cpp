/*
 * Starts the program in one of its modes: the backend tool, the game in a window, or the game
 * without one. Command line and display are checked first, then the app is built and booted, and
 * only then is a window opened or a headless run started. Errors on the way go to stderr and end
 * with exit code 2; otherwise the chosen run supplies the code.
 */
#include <iostream>
#include <string>

#include "app/BackendTool.h"
#include "app/CommandLine.h"
#include "app/HeadlessApp.h"
#include "app/WindowScenarioHost.h"
#include "battle/controller/MainGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/frontend/DesktopWindow.h"

int main(int argc, char** argv) {
    // Handled before the normal options are parsed. The arguments are shifted by one, so the tool
    // sees the word backend in the place of the program name.
    if (argc > 1 && std::string(argv[1]) == "backend") {
        return dg::RunBackendTool(argc - 1, argv + 1);
    }
    dg::CommandLine options = dg::ParseCommandLine(argc, argv);
    if (!options.error.empty()) {
        std::cerr << "dungeon-guild: " << options.error << "\n\n" << dg::CommandLineHelp();
        return 2;
    }
    if (options.help) {
        std::cout << dg::CommandLineHelp();
        return 0;
    }
    if (!options.headless) {
        // Asked before the app is built, so that a machine without a display fails early with
        // advice instead of after the boot.
        if (const std::string problem = dg::DesktopWindow::DisplayProblem(); !problem.empty()) {
            std::cerr << "dungeon-guild: cannot open the game's window: " << problem
                      << ".\nRun it where a desktop is shown, or without a window: scripts/play --headless "
                         "[--script FILE] (scripts/play --help lists the options)\n";
            return 2;
        }
    }
    dg::HeadlessApp app(options);
    if (!app.Ok()) {
        std::cerr << "dungeon-guild: " << app.Error() << '\n';
        return 2;
    }
    if (!app.Boot()) {
        for (const auto& e : app.BootErrors()) {
            std::cerr << "dungeon-guild: " << e << '\n';
        }
        return 2;
    }
    if (!options.headless) {
        // Declared after the app it refers to, so it is destroyed first.
        dg::DesktopWindow window(app);
        std::string error;
        if (!window.Open(error)) {
            std::cerr << "dungeon-guild: " << error
                      << "\nWithout a window the game runs with: scripts/play --headless\n";
            return 2;
        }
        if (options.script) {
            // The scenario's frames are the window's, at its fixed step and as fast as they draw.
            window.SetPresentWait(false);
            dg::WindowScenarioHost host(app, window);
            return app.RunScript(*options.script, host);
        }
        return window.Run();
    }
    // Only headless runs get here, as the window branch returns in each case.
    int code = 0;
    if (options.script) {
        code = app.RunScript(*options.script);
    } else {
        app.RunSeconds(options.seconds);
    }
    // Printed after a failed script as well, which keeps the script's exit code. Without the
    // manager in the scene nothing is printed.
    if (options.battle) {
        // The battle's event trace, for a developer watching a run (while the battle scene is still up).
        if (dg::GameObject* root = app.GetEngine().Find("GameManager")) {
            if (auto* mng = root->GetComponent<dg::MainGameManager>()) {
                for (const std::string& line : mng->GetTrace().Lines()) {
                    std::cout << line << '\n';
                }
            }
        }
    }
    return code;
}
