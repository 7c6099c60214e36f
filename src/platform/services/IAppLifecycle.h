#pragma once

namespace dg {

// The application's own life as the game can end it: the quit buttons. Main thread only.
class IAppLifecycle {
public:
    virtual ~IAppLifecycle() = default;

    // Asks the application to end; the platform ends it once the frame is over.
    virtual void Quit() = 0;
};

}  // namespace dg
