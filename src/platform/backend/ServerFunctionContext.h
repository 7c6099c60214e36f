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
};

// A function the backend runs on its own side, registered by name.
using ServerFunction = std::function<BackendOutcome<nlohmann::json>(ServerFunctionContext& context,
                                                                    const nlohmann::json& argument)>;

}  // namespace dg
