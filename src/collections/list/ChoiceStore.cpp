/*
 * Routes one integer to the backend its factory chose. A factory sets at most one of the two
 * pointers; with neither set, reads give 0 and writes are dropped.
 */
#include "collections/list/ChoiceStore.h"

#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"

namespace dg {

ChoiceStore ChoiceStore::InPreferences(Preferences& prefs, std::string_view key) {
    ChoiceStore store;
    // Only the key is copied; the backend is held by pointer and must outlive this store and its
    // copies.
    store.m_prefs = &prefs;
    store.m_key = std::string(key);
    return store;
}

ChoiceStore ChoiceStore::InSaveFile(SaveFile& save, std::string_view key) {
    ChoiceStore store;
    store.m_save = &save;
    store.m_key = std::string(key);
    return store;
}

ChoiceStore ChoiceStore::Nowhere() {
    return {};
}

int ChoiceStore::Read() const {
    if (m_prefs != nullptr) {
        return m_prefs->GetInt(m_key, 0);
    }
    if (m_save != nullptr) {
        return m_save->GetInt(m_key, 0);
    }
    return 0;
}

void ChoiceStore::Write(int id) const {
    if (m_prefs != nullptr) {
        m_prefs->SetInt(m_key, id);
    } else if (m_save != nullptr) {
        m_save->SetInt(m_key, id);
    }
}

}  // namespace dg
