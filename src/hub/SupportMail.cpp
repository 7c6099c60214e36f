/*
 * Puts the version, player id and device details into a labelled mail text and wraps it in a mail
 * link.
 */
#include "hub/SupportMail.h"

#include "platform/services/DeviceInfo.h"
#include "platform/services/Links.h"

namespace dg {

std::string SupportMail::Body(const DeviceInfo& device, std::string_view playerId) {
    std::string body = "Ver：" + device.AppVersion() + "(build:" + device.BuildNumber() + ")";
    body += "\nID：";
    body += playerId;
    body += "\nOS情報：" + device.OperatingSystem();
    body += "\n端末名：" + device.DeviceName();
    return body;
}

std::string SupportMail::Link(std::string_view address, std::string_view subject, const DeviceInfo& device,
                              std::string_view playerId) {
    // Body returns plain text with bare line feeds; the escaping is left to BuildMailLink.
    return BuildMailLink(address, subject, Body(device, playerId));
}

}  // namespace dg
