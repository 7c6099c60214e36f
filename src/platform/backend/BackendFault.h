#pragma once

#include "platform/backend/BackendError.h"

namespace dg {

// What happens to one request, as tests and scenarios script it.
struct BackendFault {
    enum class Kind {
        Answer,  // the real answer
        Fail,    // an error with `code`
        Never,   // no answer at all
        Empty,   // success with an empty payload (no time, no entries, no keys)
    };

    Kind kind = Kind::Answer;
    BackendErrorCode code = BackendErrorCode::ConnectionError;
    // Frames the answer is held back beyond normal delivery.
    int delayFrames = 0;
    // For Fail and Never: the server carried the request out before the answer went wrong (the
    // lost-confirmation cases). Otherwise the request never reached the server.
    bool commitFirst = false;

    static BackendFault Late(int frames) {
        return {Kind::Answer, BackendErrorCode::ConnectionError, frames, false};
    }
    static BackendFault Fail(BackendErrorCode code, int frames = 0) {
        return {Kind::Fail, code, frames, false};
    }
    static BackendFault FailAfterCommit(BackendErrorCode code) { return {Kind::Fail, code, 0, true}; }
    static BackendFault Never() { return {Kind::Never, BackendErrorCode::ConnectionError, 0, false}; }
    static BackendFault LostAfterCommit() {
        return {Kind::Never, BackendErrorCode::ConnectionError, 0, true};
    }
    static BackendFault EmptyAnswer(int frames = 0) {
        return {Kind::Empty, BackendErrorCode::ConnectionError, frames, false};
    }
};

}  // namespace dg
