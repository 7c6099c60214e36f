#pragma once

#include <concepts>
#include <string>

namespace dg {

// An owned record a box can select and tick: characters, weapons and item units all carry an
// identifier (unique within their box) and a tick mark that is saved with them. Encyclopedia rows
// have neither; they use a box model for its view alone.
template <class T>
concept BoxRecord = requires(T& record) {
    { record.m_ID } -> std::convertible_to<const std::string&>;
    { record.m_Colect } -> std::same_as<bool&>;
};

}  // namespace dg
