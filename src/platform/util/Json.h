#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/storage/RecordFields.h"

namespace dg {

// JSON at the edges of the game (title data, published user data) goes through here. Nothing
// thrown by the JSON library leaves these functions: every failure comes back as a Result holding a
// message, which callers may log but should not show to the player.
class Json {
public:
    template <class T>
    struct Result {
        std::optional<T> value;
        std::string error;

        [[nodiscard]] bool Ok() const { return value.has_value(); }
        explicit operator bool() const { return Ok(); }

        static Result Success(T v) { return Result{std::move(v), {}}; }
        static Result Failure(std::string message) { return Result{std::nullopt, std::move(message)}; }
    };

    // Strict JSON: one value, nothing but whitespace after it, no comments, valid UTF-8.
    static Result<nlohmann::json> Parse(std::string_view text);

    // Compact text ("[{"a":1}]"). A string holding invalid UTF-8 is written with U+FFFD in its
    // place instead of failing, so publishing never breaks on one bad name.
    static std::string Write(const nlohmann::json& value);

    // A JSON array of records of T, each decoded by T's field list: a missing field keeps T's
    // default, a field of the wrong type rejects the whole text. Not JSON, not an array, or an entry
    // that is not a matching object is an error naming what was wrong.
    template <HasFields T>
    static Result<std::vector<T>> ParseRecords(std::string_view text) {
        Result<nlohmann::json> parsed = Parse(text);
        if (!parsed) {
            return Result<std::vector<T>>::Failure(std::move(parsed.error));
        }
        const nlohmann::json& j = *parsed.value;
        if (!j.is_array()) {
            return Result<std::vector<T>>::Failure(std::string("expected a JSON array, found ") +
                                                   j.type_name());
        }
        try {
            std::vector<T> records;
            records.reserve(j.size());
            for (std::size_t i = 0; i < j.size(); ++i) {
                T record{};
                if (!DecodeRecord(j[i], record)) {
                    return Result<std::vector<T>>::Failure(
                        "entry " + std::to_string(i) + " is not an object of the expected fields and types");
                }
                records.push_back(std::move(record));
            }
            return Result<std::vector<T>>::Success(std::move(records));
        } catch (const std::exception& e) {
            return Result<std::vector<T>>::Failure(e.what());
        }
    }

    // The records as a compact JSON array of objects keyed by field name.
    template <HasFields T>
    static std::string WriteRecords(const std::vector<T>& records) {
        return Write(EncodeRecords(records));
    }
};

}  // namespace dg
