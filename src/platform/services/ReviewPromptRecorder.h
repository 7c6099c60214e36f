#pragma once

#include "platform/services/IReviewPrompt.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace dg {

class MainThreadQueue;

// The headless review flow: records every request and launch and answers as scripted.
class ReviewPromptRecorder final : public IReviewPrompt {
public:
    static constexpr int NO_ERROR = 0;
    // Answer to a launch with review information that no successful request handed out.
    static constexpr int ERROR_INVALID_INFO = -100;

    // Answers go through this queue, which must outlive the recorder.
    explicit ReviewPromptRecorder(MainThreadQueue& queue);

    // Error codes for the coming requests and launches, one per call, first in first out; with none
    // scripted a call succeeds.
    void ScriptRequest(int errorCode) { m_requestScript.push_back(errorCode); }
    void ScriptLaunch(int errorCode) { m_launchScript.push_back(errorCode); }

    void RequestReviewFlow(Requested onRequested) override;
    void LaunchReviewFlow(const ReviewInfo& info, Launched onLaunched) override;

    [[nodiscard]] int RequestCount() const { return m_requestCount; }
    // The information of every launch, in order, valid or not.
    [[nodiscard]] const std::vector<ReviewInfo>& Launches() const { return m_launches; }
    // Launches that would have put the store's dialog in front of the player.
    [[nodiscard]] int DialogsShown() const { return m_dialogsShown; }

private:
    static int Next(std::deque<int>& script);

    MainThreadQueue& m_queue;
    std::deque<int> m_requestScript;
    std::deque<int> m_launchScript;
    int m_requestCount = 0;
    std::vector<ReviewInfo> m_launches;
    std::vector<std::uint64_t> m_issuedTokens;
    std::uint64_t m_nextToken = 1;
    int m_dialogsShown = 0;
};

}  // namespace dg
