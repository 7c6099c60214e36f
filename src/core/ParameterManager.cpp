/*
 * Binds a manager's table references to one shared, read-only set, either the process's own or one
 * passed in.
 */
#include "core/ParameterManager.h"

#include "core/master/MasterStore.h"

namespace dg {

ParameterManager::ParameterManager() : ParameterManager(MasterStore::Tables()) {}

// A null set is replaced by an empty one, so the references have an object to bind to. They bind
// through m_tables because the parameter has been moved from by then.
ParameterManager::ParameterManager(std::shared_ptr<const MasterTables> tables)
    : m_tables(tables ? std::move(tables) : std::make_shared<const MasterTables>()),
      m_CharInfo(m_tables->m_CharInfo),
      m_MonsterInfo(m_tables->m_MonsterInfo),
      m_WeponInfo(m_tables->m_WeponInfo),
      m_ItemInfo(m_tables->m_ItemInfo),
      m_JobMat(m_tables->m_JobMat),
      m_RareMat(m_tables->m_RareMat),
      m_ShopFrame(m_tables->m_ShopFrame),
      m_ZokuseiSprite(m_tables->m_ZokuseiSprite),
      m_BuffSprite(m_tables->m_BuffSprite) {}

}  // namespace dg
