#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/backend/BackendError.h"
#include "platform/backend/BackendTypes.h"

namespace dg {

// What a server function may do that no client may: read and write any player's user data,
// operator-only keys included. Handlers get it for the length of one call.
class ServerFunctionContext {
public:
    virtual ~ServerFunctionContext() = default;

    [[nodiscard]] virtual const std::string& CallerPlayerId() const = 0;
    [[nodiscard]] virtual const std::string& CallerEntityId() const = 0;
    [[nodiscard]] virtual std::int64_t NowMs() const = 0;

    virtual bool PlayerExists(const std::string& playerId) = 0;
    // Every key of the player, operator-only ones included; nothing when the read fails.
    virtual std::optional<std::map<std::string, UserDataRecord>> ReadUserData(
        const std::string& playerId) = 0;
    virtual bool WriteUserData(const std::string& playerId, const std::map<std::string, std::string>& data,
                               UserDataPermission permission) = 0;
    virtual bool RemoveUserData(const std::string& playerId, const std::vector<std::string>& keys) = 0;

    // A download address for one of the player's stored files, as a file listing hands out, for a
    // caller who is not that player; nothing when the player or the file does not exist.
    virtual std::optional<std::string> GrantDownload(const std::string& playerId,
                                                     const std::string& fileName) = 0;
    // The account's login identifier becomes `newCustomId`; the old one is retired and logs in nowhere
    // again. `privateData` is written in the same transaction. See BackendStore::RelinkLogin.
    virtual BackendOutcome<BackendDone> RelinkLoginId(
        const std::string& playerId, const std::string& newCustomId,
        const std::map<std::string, std::string>& privateData) = 0;
};

// A function the backend runs on its own side, registered by name.
using ServerFunction = std::function<BackendOutcome<nlohmann::json>(ServerFunctionContext& context,
                                                                    const nlohmann::json& argument)>;

}  // namespace dg
