/*
 * Plays a review flow in two steps joined by a token: a successful request issues one, and a
 * launch must bring it back. Each step takes its outcome from its own script and posts the answer
 * to the queue.
 */
#include "platform/services/ReviewPromptRecorder.h"

#include "platform/engine/MainThreadQueue.h"

#include <algorithm>
#include <utility>

namespace dg {

ReviewPromptRecorder::ReviewPromptRecorder(MainThreadQueue& queue) : m_queue(queue) {}

void ReviewPromptRecorder::RequestReviewFlow(Requested onRequested) {
    ++m_requestCount;
    ReviewRequestAnswer answer;
    answer.errorCode = Next(m_requestScript);
    if (answer.Ok()) {
        // A failed request keeps the default token 0, which is never issued because counting
        // starts at 1.
        answer.info.token = m_nextToken++;
        m_issuedTokens.push_back(answer.info.token);
    }
    m_queue.Post([answer, onRequested = std::move(onRequested)] {
        if (onRequested) {
            onRequested(answer);
        }
    });
}

void ReviewPromptRecorder::LaunchReviewFlow(const ReviewInfo& info, Launched onLaunched) {
    m_launches.push_back(info);
    // Only information from a successful request launches a flow; anything else is refused.
    const bool issued =
        std::find(m_issuedTokens.begin(), m_issuedTokens.end(), info.token) != m_issuedTokens.end();
    int errorCode = ERROR_INVALID_INFO;
    if (issued) {
        // Reached only with an issued token, so a refused launch leaves the script untouched for
        // the next one.
        errorCode = Next(m_launchScript);
        if (errorCode == NO_ERROR) {
            ++m_dialogsShown;
        }
    }
    m_queue.Post([errorCode, onLaunched = std::move(onLaunched)] {
        if (onLaunched) {
            onLaunched(errorCode);
        }
    });
}

int ReviewPromptRecorder::Next(std::deque<int>& script) {
    if (script.empty()) {
        return NO_ERROR;
    }
    const int code = script.front();
    script.pop_front();
    return code;
}

}  // namespace dg
