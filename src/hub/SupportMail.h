#pragma once

#include <string>
#include <string_view>

namespace dg {

class DeviceInfo;

// The support mails of the title and of the home scene: one link and one body for both, only the
// subject differs. The body names the player by the public player id, never by the login
// identifier: whoever reads or forwards the mail must not be able to log in as the player.
class SupportMail {
public:
    // "Ver：" version "(build:" build ")", "\nID：" player id, "\nOS情報：" system, "\n端末名：" device.
    static std::string Body(const DeviceInfo& device, std::string_view playerId);
    // "mailto:" address "?subject=" escaped subject "&body=" escaped body.
    static std::string Link(std::string_view address, std::string_view subject, const DeviceInfo& device,
                            std::string_view playerId);
};

}  // namespace dg
