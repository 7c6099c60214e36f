#pragma once

#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/frontend/WindowHost.h"
#include "platform/services/Services.h"

namespace dg::test {

// A bare engine for the window to draw: no game, only what a test puts on its canvas, with the services
// on a folder of the test's own.
class CanvasHost : public WindowHost {
public:
    explicit CanvasHost(const std::filesystem::path& folder) : services(engine.Queue(), folder) {}
    ~CanvasHost() override { engine.DestroyScene(); }
    CanvasHost(const CanvasHost&) = delete;
    CanvasHost& operator=(const CanvasHost&) = delete;

    Engine& GetEngine() override { return engine; }
    Services& GetServices() override { return services; }
    void StepFrame(double realDelta) override { engine.Step(realDelta); }
    bool QuitRequested() override { return false; }

    Engine engine;
    Services services;
};

}  // namespace dg::test
