#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace dg {

// The item box's filters: the 34 ids of its filter window, grouped in five category panels. Ids 1 to 5
// only open a panel; every other id with a row keeps the item kinds it lists, and an id without a row
// keeps everything under the "none" label.
class ItemFilters {
public:
    struct Row {
        int id = 0;
        std::string_view label;
        std::uint32_t kinds = 0;  // bit k: item kind k is kept
    };

    // The category panels, by the id that opens them.
    enum class Panel { None, Wood, Ore, Gold, Skin, Zokusei };

    static constexpr std::string_view LABEL_NONE = "絞込み：なし";

    ItemFilters() = delete;

    // The rows that filter (id 0 and the panels' entries), in the window's order.
    [[nodiscard]] static std::span<const Row> Rows();
    [[nodiscard]] static const Row* Find(int id);
    [[nodiscard]] static bool Keeps(int id, int kind);
    [[nodiscard]] static std::string_view LabelOf(int id);
    // Ids 1 to 5 open their panel; any other id opens none.
    [[nodiscard]] static Panel PanelOf(int id);
    // The panel whose buttons offer filter `id` (none for 0 and the ids without a row).
    [[nodiscard]] static Panel PanelHolding(int id);
};

}  // namespace dg
