#pragma once

#include <array>
#include <string>
#include <string_view>

namespace dg {

// The file of each master table under data/master/, and the labels the errors give their entries.
struct MasterFiles {
    static constexpr std::array<std::string_view, 4> RARE_KEYS = {"n", "r", "sr", "ur"};
    static constexpr std::string_view ITEMS = "items.json";
    static constexpr std::string_view MONSTERS = "monsters.json";
    static constexpr std::string_view PICTURES = "pictures.json";

    static std::string CharFile(int rare) { return "char_" + std::string(RareKey(rare)) + ".json"; }
    static std::string WeponFile(int rare) { return "wepon_" + std::string(RareKey(rare)) + ".json"; }

    // "get[12] (シンデレラ)" for a table row, "[341] (マアジ)" for an item or monster.
    static std::string RowLabel(std::string_view list, size_t index, const std::string& name) {
        std::string out = std::string(list) + "[" + std::to_string(index) + "]";
        if (!name.empty()) {
            out += " (" + name + ")";
        }
        return out;
    }

private:
    static std::string_view RareKey(int rare) {
        return rare >= 0 && rare < static_cast<int>(RARE_KEYS.size()) ? RARE_KEYS[static_cast<size_t>(rare)]
                                                                      : std::string_view("x");
    }
};

}  // namespace dg
