#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "collections/list/ChoiceStore.h"
#include "platform/engine/Ref.h"

namespace dg {

class Text;
class UIWindow;

// One sort or filter choice of a list window: its options and their labels, the value in force, the
// label that names it, the choice window, and where the value is kept.
//
//   m_sort.SetLabels(CommonLib::Common::STR_SORT_NAMES);
//   m_sort.SetStore(ChoiceStore::InSaveFile(save, CommonLib::Common::KEY_WPN_LIST_SORT));
//   m_sort.SetWidgets(m_SortWind, m_SortText);
//   m_sort.OnChange([this](int id) { m_box.ApplySort(id, m_select.Value()); m_scroller->ReloadData(); });
//   ... PUB_Init: m_sort.Load(); m_select.Load(); m_box.Refresh(m_select.Value(), m_sort.Value());
//   ... BTN_SortOpen: m_sort.Open();   BTN_SortChoose(id): m_sort.Choose(id);
class ChoicePanel {
public:
    struct Option {
        int id = 0;
        std::string_view label;
    };

    // Options 0 .. n-1, named by a label table (STR_SORT_NAMES and the like).
    void SetLabels(std::span<const std::string_view> labels);
    // Options with ids of their own.
    void SetOptions(std::vector<Option> options);
    void SetStore(ChoiceStore store);
    // The choice window, closed after every choice, and the label of the choice in force.
    void SetWidgets(UIWindow* panel, Text* label);
    // Runs when a choice is taken, after the value and label changed and before the value is kept:
    // the window rebuilds its view and reloads its list there.
    void OnChange(std::function<void(int id)> onChange);
    // Choosing the option in force normally only closes the window; a panel set this way applies and
    // keeps it again.
    void SetAppliesWhenUnchanged(bool applies) { m_appliesWhenUnchanged = applies; }

    // The kept value (one that is not an option - an old or damaged entry - reads 0) becomes the
    // value in force and its label is shown. The window applies it with its other choices.
    int Load();
    // The choice window opens.
    void Open();
    // A tap on option `id`: when it differs from the value in force it becomes the value, its label
    // shows, OnChange runs and the value is kept. An id that is not an option changes nothing. The
    // choice window closes in every case. True when the choice was applied.
    bool Choose(int id);

    [[nodiscard]] int Value() const { return m_value; }
    [[nodiscard]] bool Has(int id) const;
    [[nodiscard]] std::string_view LabelOf(int id) const;

private:
    void ShowLabel() const;

    std::vector<Option> m_options;
    ChoiceStore m_store;
    Ref<UIWindow> m_panel;
    Ref<Text> m_label;
    std::function<void(int)> m_onChange;
    bool m_appliesWhenUnchanged = false;
    int m_value = 0;
};

}  // namespace dg
