#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace dg {

class AnalyticsRecorder;
class DeviceInfo;
class DisplaySettings;
class IAnalytics;
class IAppLifecycle;
class IAudioDevice;
class IClipboard;
class IKeyboard;
class ILinkOpener;
class IRewardedAds;
class IReviewPrompt;
class LinkRecorder;
class MainThreadQueue;
class MemoryClipboard;
class NullAudioDevice;
class QuitRecorder;
class ReviewPromptRecorder;
class ScriptedKeyboard;
class ScriptedRewardedAds;

// The platform services the game reaches, built once by the app and handed to game code by reference.
// It owns the headless implementations; a test or a front end puts its own in with the Use calls
// (nullptr goes back to the headless one). A replacement is not owned and must outlive its use here.
class Services {
public:
    // The queue must outlive the services: the stand-ins post their answers to it.
    Services(MainThreadQueue& queue, const std::filesystem::path& dataFolder);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    [[nodiscard]] IAudioDevice& Audio() const { return *m_audio; }
    [[nodiscard]] IRewardedAds& Ads() const { return *m_ads; }
    [[nodiscard]] IReviewPrompt& Review() const { return *m_review; }
    [[nodiscard]] IAnalytics& Analytics() const { return *m_analytics; }
    [[nodiscard]] IClipboard& Clipboard() const { return *m_clipboard; }
    [[nodiscard]] IKeyboard& Keyboard() const { return *m_keyboard; }
    [[nodiscard]] ILinkOpener& Links() const { return *m_links; }
    [[nodiscard]] DeviceInfo& Device() const { return *m_device; }
    [[nodiscard]] DisplaySettings& Display() const { return *m_display; }
    [[nodiscard]] IAppLifecycle& App() const { return *m_app; }

    void UseAudio(IAudioDevice* audio);
    // Puts in a device the services keep until they end: the audio sources made on it hold it, and may
    // outlive whoever made it (a window closed before its game).
    void AdoptAudio(std::unique_ptr<IAudioDevice> audio);
    void UseAds(IRewardedAds* ads);
    void UseReview(IReviewPrompt* review);
    void UseAnalytics(IAnalytics* analytics);
    void UseClipboard(IClipboard* clipboard);
    void UseKeyboard(IKeyboard* keyboard);
    void UseLinks(ILinkOpener* links);
    void UseApp(IAppLifecycle* app);

    // The headless implementations, for tests and scenarios to script and read, whether in use or not.
    [[nodiscard]] NullAudioDevice& NullAudio() const { return *m_nullAudio; }
    [[nodiscard]] ScriptedRewardedAds& ScriptedAds() const { return *m_scriptedAds; }
    [[nodiscard]] ReviewPromptRecorder& ReviewRecorder() const { return *m_reviewRecorder; }
    [[nodiscard]] AnalyticsRecorder& AnalyticsLog() const { return *m_analyticsRecorder; }
    [[nodiscard]] MemoryClipboard& MemoryClip() const { return *m_memoryClipboard; }
    [[nodiscard]] ScriptedKeyboard& ScriptedKeys() const { return *m_scriptedKeyboard; }
    [[nodiscard]] LinkRecorder& OpenedLinks() const { return *m_linkRecorder; }
    [[nodiscard]] QuitRecorder& Quits() const { return *m_quitRecorder; }

private:
    std::unique_ptr<NullAudioDevice> m_nullAudio;
    std::unique_ptr<ScriptedRewardedAds> m_scriptedAds;
    std::unique_ptr<ReviewPromptRecorder> m_reviewRecorder;
    std::unique_ptr<AnalyticsRecorder> m_analyticsRecorder;
    std::unique_ptr<MemoryClipboard> m_memoryClipboard;
    std::unique_ptr<ScriptedKeyboard> m_scriptedKeyboard;
    std::unique_ptr<LinkRecorder> m_linkRecorder;
    std::unique_ptr<DeviceInfo> m_device;
    std::unique_ptr<DisplaySettings> m_display;
    std::unique_ptr<QuitRecorder> m_quitRecorder;
    std::vector<std::unique_ptr<IAudioDevice>> m_adoptedAudio;

    IAudioDevice* m_audio = nullptr;
    IRewardedAds* m_ads = nullptr;
    IReviewPrompt* m_review = nullptr;
    IAnalytics* m_analytics = nullptr;
    IClipboard* m_clipboard = nullptr;
    IKeyboard* m_keyboard = nullptr;
    ILinkOpener* m_links = nullptr;
    IAppLifecycle* m_app = nullptr;
};

}  // namespace dg
