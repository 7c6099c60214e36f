/*
 * Turns text into a JSON tree and back, converting the parser's exceptions into failed Results.
 */
#include "platform/util/Json.h"

namespace dg {

Json::Result<nlohmann::json> Json::Parse(std::string_view text) {
    try {
        return Result<nlohmann::json>::Success(nlohmann::json::parse(text.begin(), text.end()));
    } catch (const nlohmann::json::exception& e) {
        return Result<nlohmann::json>::Failure(e.what());
    } catch (const std::exception& e) {
        // Allocation failure on a huge text, for instance.
        return Result<nlohmann::json>::Failure(e.what());
    }
}

std::string Json::Write(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace dg
