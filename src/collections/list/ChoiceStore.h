#pragma once

#include <string>
#include <string_view>

namespace dg {

class Preferences;
class SaveFile;

// Where a list window keeps a sort or filter choice between runs: the preferences store (the
// character box), the save file (the weapon and item boxes) or nowhere (the encyclopedias, which
// start from 0 with every scene). A missing entry reads 0.
class ChoiceStore {
public:
    static ChoiceStore InPreferences(Preferences& prefs, std::string_view key);
    static ChoiceStore InSaveFile(SaveFile& save, std::string_view key);
    static ChoiceStore Nowhere();

    ChoiceStore() = default;

    [[nodiscard]] int Read() const;
    void Write(int id) const;

    [[nodiscard]] const std::string& Key() const { return m_key; }

private:
    Preferences* m_prefs = nullptr;
    SaveFile* m_save = nullptr;
    std::string m_key;
};

}  // namespace dg
