#pragma once

// Reading what a scenario printed: the numbers its dumps show and the values its "dump save" lines give.

#include <nlohmann/json.hpp>
#include <regex>
#include <string>

namespace dg::test {

// The first number the pattern's group catches in the output, commas dropped; -1 when absent.
inline int Number(const std::string& out, const std::string& pattern) {
    std::smatch m;
    if (!std::regex_search(out, m, std::regex(pattern))) {
        return -1;
    }
    std::string digits = m[1].str();
    std::erase(digits, ',');
    return std::stoi(digits);
}

// The JSON a script's "dump save KEY" printed; null when it printed the key absent or not at all.
inline nlohmann::json Dumped(const std::string& out, const std::string& key) {
    const std::string head = "save " + key + " = ";
    std::size_t at = out.find(head);
    if (at == std::string::npos) {
        return nullptr;
    }
    at += head.size();
    return nlohmann::json::parse(out.substr(at, out.find('\n', at) - at), nullptr, false);
}

}  // namespace dg::test
