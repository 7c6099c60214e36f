#pragma once

#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/ScrollGesture.h"

namespace dg {

class GameObject;

// What the scenario runner needs of the running game: frames, and ways to look at and poke the parts that
// are not objects (the save file, the keyboard, the backend clock). The headless app implements it; tests
// can implement it over a bare engine.
class ScenarioHost {
public:
    virtual ~ScenarioHost() = default;

    virtual Engine& GetEngine() = 0;
    // One frame of the whole game (the engine plus whatever services tick beside it).
    virtual void StepFrame(double realDelta) = 0;
    // A press at a point of the canvas (pixels, origin top-left, y down), as a finger gives it; the
    // scenario taps by point come this way. A host with a real window may send a real mouse press instead.
    virtual void PressAt(Vec2 canvasPoint) { GetEngine().GetInput().QueuePressAt(canvasPoint); }
    // A finger dragged from a canvas point `dy` pixels down (up when negative): the scroll view under it
    // follows. A host with a real window may send a real mouse drag instead.
    virtual void DragAt(Vec2 canvasPoint, float dy) { ScrollGesture::DragAt(GetEngine(), canvasPoint, dy); }
    // The back key pressed and released; a host with a real window may send the key itself instead.
    virtual void PressBack() { GetEngine().GetInput().QueueBackKey(); }
    // The text shown by the object, if it shows one.
    virtual std::optional<std::string> ReadText(const GameObject& object) = 0;
    // The text form of a saved value, nullopt when the key is absent.
    virtual std::optional<std::string> ReadSave(const std::string& key) = 0;
    // Types into the open on-screen keyboard and submits; false with a reason when none is open.
    // The text form of a preference, nullopt when absent. The login identifier is never answered.
    virtual std::optional<std::string> ReadPref(const std::string& /*key*/) { return std::nullopt; }
    // The game asked to quit (its quit button); no frame runs after that.
    virtual bool QuitRequested() { return false; }
    virtual bool TypeIntoKeyboard(const std::string& text, std::string& error) = 0;
    virtual bool MoveServerClock(double hours, std::string& error) = 0;
    // Queues a fault for the next request of the backend operation `op` (see the scenario's
    // backend-fault); false with a reason when the host has no backend to script.
    virtual bool InjectBackendFault(const std::string& /*op*/, const std::string& /*fault*/,
                                    std::string& error) {
        error = "this game has no scripted backend";
        return false;
    }
    // The object tree below `path` (the whole scene when empty), with texts and active flags.
    virtual std::string DumpTree(const std::string& path) = 0;
};

}  // namespace dg
