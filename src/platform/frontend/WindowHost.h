#pragma once

namespace dg {

class Engine;
class Services;

// What the desktop window drives: the same game the headless runner steps, one real-time frame at a
// time. The window reads the engine's object tree, feeds its input queue and puts its own desktop
// services (clipboard, links) in place of the headless ones.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    virtual Engine& GetEngine() = 0;
    virtual Services& GetServices() = 0;
    virtual void StepFrame(double realDelta) = 0;
    virtual bool QuitRequested() = 0;
};

}  // namespace dg
