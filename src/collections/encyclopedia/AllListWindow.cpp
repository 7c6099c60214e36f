/*
 * Switches the encyclopedia between its three lists. Awake registers the button handlers by name
 * and picks the first tab; each button then goes through Select, the one place that changes what
 * is shown.
 */
#include "collections/encyclopedia/AllListWindow.h"

#include "collections/list/Widgets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"

namespace dg {
namespace {

constexpr Color CHOSEN{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color OTHER{0.5f, 0.5f, 0.5f, 1.0f};

void Tint(const Ref<Image>& button, bool chosen) {
    if (Image* image = button.Get()) {
        image->SetColor(chosen ? CHOSEN : OTHER);
    }
}

}  // namespace

void AllListWindow::Awake() {
    // The handlers are found by these strings, so renaming a method does not change the name it is
    // registered under.
    RegisterHandler("BTN_CharList", &AllListWindow::BTN_CharList);
    RegisterHandler("BTN_MonsterList", &AllListWindow::BTN_MonsterList);
    RegisterHandler("BTN_WeponList", &AllListWindow::BTN_WeponList);
    Select(Tab::Char);
}

void AllListWindow::BTN_CharList() {
    Select(Tab::Char);
}

void AllListWindow::BTN_MonsterList() {
    Select(Tab::Monster);
}

void AllListWindow::BTN_WeponList() {
    Select(Tab::Wepon);
}

// Sets all three buttons and contents on each call instead of remembering the last tab, so exactly
// one tab is chosen whatever was shown before.
void AllListWindow::Select(Tab tab) {
    Tint(m_CharBtn, tab == Tab::Char);
    Tint(m_MonsterBtn, tab == Tab::Monster);
    Tint(m_WeponBtn, tab == Tab::Wepon);
    Widgets::Show(m_CharList, tab == Tab::Char);
    Widgets::Show(m_MonsterList, tab == Tab::Monster);
    Widgets::Show(m_WeponList, tab == Tab::Wepon);
}

}  // namespace dg
