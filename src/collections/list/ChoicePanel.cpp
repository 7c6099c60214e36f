/*
 * Keeps one chosen option id in step with a label, a choice window and a store. Load takes the id
 * from the store without running the change callback, while Choose runs the callback and writes
 * the id back. Options and store must be set before Load, which checks the stored id against the
 * options.
 */
#include "collections/list/ChoicePanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {

void ChoicePanel::SetLabels(std::span<const std::string_view> labels) {
    m_options.clear();
    m_options.reserve(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Each option keeps a view of its label, so the label text must outlive the options.
        m_options.push_back({static_cast<int>(i), labels[i]});
    }
}

void ChoicePanel::SetOptions(std::vector<Option> options) {
    m_options = std::move(options);
}

void ChoicePanel::SetStore(ChoiceStore store) {
    m_store = std::move(store);
}

void ChoicePanel::SetWidgets(UIWindow* panel, Text* label) {
    m_panel = panel;
    m_label = label;
}

void ChoicePanel::OnChange(std::function<void(int id)> onChange) {
    m_onChange = std::move(onChange);
}

bool ChoicePanel::Has(int id) const {
    return std::any_of(m_options.begin(), m_options.end(), [id](const Option& o) { return o.id == id; });
}

std::string_view ChoicePanel::LabelOf(int id) const {
    const auto it =
        std::find_if(m_options.begin(), m_options.end(), [id](const Option& o) { return o.id == id; });
    return it != m_options.end() ? it->label : std::string_view{};
}

void ChoicePanel::ShowLabel() const {
    if (Text* label = m_label.Get()) {
        // When no option has the current value, such as the fallback 0 with ids starting at 1, the
        // label becomes blank.
        label->SetText(std::string(LabelOf(m_value)));
    }
}

int ChoicePanel::Load() {
    const int stored = m_store.Read();
    // A kept id indexes the label table at every start; one outside it must not stop the start.
    m_value = Has(stored) ? stored : 0;
    ShowLabel();
    return m_value;
}

void ChoicePanel::Open() {
    if (UIWindow* panel = m_panel.Get()) {
        panel->TurnOn();
    }
}

bool ChoicePanel::Choose(int id) {
    // With 2 in force, choosing 2 applies only if m_appliesWhenUnchanged is set; an id without an
    // option is refused either way.
    const bool applies = Has(id) && (id != m_value || m_appliesWhenUnchanged);
    if (applies) {
        m_value = id;
        ShowLabel();
        if (m_onChange) {
            m_onChange(id);
        }
        m_store.Write(id);
    }
    if (UIWindow* panel = m_panel.Get()) {
        panel->TurnOff();
    }
    return applies;
}

}  // namespace dg
