#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class GameObject;
class Image;

// The encyclopedia window's three tabs: characters, monsters and weapons. The tab shown is not kept;
// every new window starts on the characters.
class AllListWindow : public Component {
public:
    void Awake() override;

    void BTN_CharList();
    void BTN_MonsterList();
    void BTN_WeponList();

    // Scene data: the tab buttons' images and the tab contents.
    Ref<Image> m_CharBtn, m_MonsterBtn, m_WeponBtn;
    Ref<GameObject> m_CharList, m_MonsterList, m_WeponList;

private:
    enum class Tab { Char, Monster, Wepon };
    void Select(Tab tab);
};

}  // namespace dg
