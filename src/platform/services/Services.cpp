/*
 * Builds one headless implementation of each service and keeps, beside most of them, an interface
 * pointer that the game reads through. A Use call swaps that pointer for the caller's object, or
 * back to the headless one on null. The accessors dereference these pointers unchecked, so no
 * setter may leave one null. Swapping takes no ownership; only an adopted audio device is kept
 * alive here.
 */
#include "platform/services/Services.h"

#include "platform/services/AnalyticsRecorder.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/DisplaySettings.h"
#include "platform/services/LinkRecorder.h"
#include "platform/services/MemoryClipboard.h"
#include "platform/services/NullAudioDevice.h"
#include "platform/services/QuitRecorder.h"
#include "platform/services/ReviewPromptRecorder.h"
#include "platform/services/ScriptedKeyboard.h"
#include "platform/services/ScriptedRewardedAds.h"

namespace dg {

// The interface pointers copy addresses out of the owners built in this same list. That works
// because members are initialised in the order the header declares them, owners first.
Services::Services(MainThreadQueue& queue, const std::filesystem::path& dataFolder)
    : m_nullAudio(std::make_unique<NullAudioDevice>(queue)),
      m_scriptedAds(std::make_unique<ScriptedRewardedAds>(queue)),
      m_reviewRecorder(std::make_unique<ReviewPromptRecorder>(queue)),
      m_analyticsRecorder(std::make_unique<AnalyticsRecorder>(queue)),
      m_memoryClipboard(std::make_unique<MemoryClipboard>()),
      m_scriptedKeyboard(std::make_unique<ScriptedKeyboard>()),
      m_linkRecorder(std::make_unique<LinkRecorder>()),
      m_device(std::make_unique<DeviceInfo>(dataFolder)),
      m_display(std::make_unique<DisplaySettings>()),
      m_quitRecorder(std::make_unique<QuitRecorder>()),
      m_audio(m_nullAudio.get()),
      m_ads(m_scriptedAds.get()),
      m_review(m_reviewRecorder.get()),
      m_analytics(m_analyticsRecorder.get()),
      m_clipboard(m_memoryClipboard.get()),
      m_keyboard(m_scriptedKeyboard.get()),
      m_links(m_linkRecorder.get()),
      m_app(m_quitRecorder.get()) {}

// Defined here because the header only forward-declares the owned types, and unique_ptr needs a
// complete type to delete.
Services::~Services() = default;

void Services::UseAudio(IAudioDevice* audio) {
    m_audio = audio != nullptr ? audio : m_nullAudio.get();
}
void Services::AdoptAudio(std::unique_ptr<IAudioDevice> audio) {
    // A null device changes nothing, unlike UseAudio, where null goes back to the headless one.
    if (audio) {
        // Devices adopted earlier stay in the list, since sources made on them may still be
        // playing.
        m_adoptedAudio.push_back(std::move(audio));
        m_audio = m_adoptedAudio.back().get();
    }
}
void Services::UseAds(IRewardedAds* ads) {
    m_ads = ads != nullptr ? ads : m_scriptedAds.get();
}
void Services::UseReview(IReviewPrompt* review) {
    m_review = review != nullptr ? review : m_reviewRecorder.get();
}
void Services::UseAnalytics(IAnalytics* analytics) {
    m_analytics = analytics != nullptr ? analytics : m_analyticsRecorder.get();
}
void Services::UseClipboard(IClipboard* clipboard) {
    m_clipboard = clipboard != nullptr ? clipboard : m_memoryClipboard.get();
}
void Services::UseKeyboard(IKeyboard* keyboard) {
    m_keyboard = keyboard != nullptr ? keyboard : m_scriptedKeyboard.get();
}
void Services::UseLinks(ILinkOpener* links) {
    m_links = links != nullptr ? links : m_linkRecorder.get();
}
void Services::UseApp(IAppLifecycle* app) {
    m_app = app != nullptr ? app : m_quitRecorder.get();
}

}  // namespace dg
