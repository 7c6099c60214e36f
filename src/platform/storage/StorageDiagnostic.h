#pragma once

#include <functional>
#include <string>

namespace dg {

// What the save file and the preferences store tell the game about trouble they recovered from.
// Messages name keys and files, never the stored values (the login identifier lives in these stores).
struct StorageDiagnostic {
    enum class Kind {
        DecodeFailed,   // a stored value could not be read back; the caller got its default
        MovedAside,     // the file was not one of ours and now sits beside the new one
        OpenFailed,     // the file could not be opened; reads give defaults, writes fail
        WriteFailed,    // a set, delete or batch did not reach the file
        ImportRefused,  // imported bytes were not a sound save; the current save is untouched
    };

    Kind kind = Kind::DecodeFailed;
    std::string file;
    std::string key;  // empty when the trouble concerns the whole file
    std::string message;
};

using StorageDiagnosticHook = std::function<void(const StorageDiagnostic&)>;

}  // namespace dg
