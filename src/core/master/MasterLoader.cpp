/*
 * Reads the JSON files of one master folder into a MasterTables and gathers every problem in a
 * single error list. Load takes the character and weapon files rarity by rarity, then items,
 * monsters and pictures. Each file is parsed by MasterReader::ReadFile and decoded by a
 * MasterReader that appends to the same list, while the decoded values go straight into the
 * result. A failed file therefore leaves its table empty or partly filled, and only the error list
 * tells whether the set is usable.
 */
#include "core/master/MasterLoader.h"

#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "core/master/MasterFiles.h"
#include "core/master/MasterReader.h"
#include "platform/storage/RecordFields.h"

namespace dg {

namespace {

using nlohmann::json;

// The shared pictures file: one list of asset keys per ParameterManager picture table.
struct Pictures {
    std::vector<std::string> m_JobMat;
    std::vector<std::string> m_RareMat;
    std::vector<std::string> m_ShopFrame;
    std::vector<std::string> m_ZokuseiSprite;
    std::vector<std::string> m_BuffSprite;

    // The names given here are the JSON keys: Record reports a listed key the file lacks as
    // missing, and a key not listed as unknown unless it starts with "_".
    static constexpr auto Fields() {
        return std::make_tuple(Field("m_JobMat", &Pictures::m_JobMat),
                               Field("m_RareMat", &Pictures::m_RareMat),
                               Field("m_ShopFrame", &Pictures::m_ShopFrame),
                               Field("m_ZokuseiSprite", &Pictures::m_ZokuseiSprite),
                               Field("m_BuffSprite", &Pictures::m_BuffSprite));
    }
};

// A character or weapon table file: {"Rare": label, "get": [rows]}.
template <class Info>
void ReadTable(const std::filesystem::path& dir, const std::string& file, Info& info,
               std::vector<ContentError>& errors) {
    json j;
    if (!MasterReader::ReadFile(dir / file, file, j, errors)) {
        return;
    }
    MasterReader reader(file, errors);
    // The key lookups below need an object, so a top-level list or number ends here with one error
    // for the file.
    if (!j.is_object()) {
        return reader.Fail("", "expected an object with \"Rare\" and \"get\"");
    }
    auto get = j.find("get");
    if (get == j.end()) {
        reader.Fail("", "missing field get");
    } else {
        // Rows, unlike Record, labels each row by position and name and checks its "_row" note,
        // which is why this file is taken apart by hand.
        reader.Rows(*get, info.get, "get");
    }
    // Checked even when "get" failed, so one run reports both.
    auto label = j.find("Rare");
    if (label == j.end() || !label->is_string()) {
        reader.Fail("", "missing or non-text field Rare");
    } else {
        info.Rare = label->get<std::string>();
    }
    // Same rule as the reader's own unknown-field check, and case counts: "_note" passes, "rare"
    // is an error.
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!it.key().starts_with("_") && it.key() != "get" && it.key() != "Rare") {
            reader.Fail("", "unknown field " + it.key());
        }
    }
}

}  // namespace

MasterLoadResult MasterLoader::Load(const std::filesystem::path& masterDir) {
    MasterLoadResult result;
    auto& errors = result.errors;
    auto& tables = result.tables;

    // Rows guard themselves; this catches what a file's outer layer may still throw, so one file's
    // trouble is that file's error and the other files are read all the same.
    const auto guarded = [&](const std::string& file, const auto& read) {
        try {
            read();
        } catch (const std::exception& e) {
            errors.push_back(ContentError{file, "", std::string("cannot be read: ") + e.what()});
        }
    };

    // Sized before any read, so a rarity whose file fails still has its empty slot and the others
    // keep their index. Rarity 2, for example, reads char_sr.json and wepon_sr.json into slot 2.
    tables.m_CharInfo.resize(MasterFiles::RARE_KEYS.size());
    tables.m_WeponInfo.resize(MasterFiles::RARE_KEYS.size());
    for (int rare = 0; rare < static_cast<int>(MasterFiles::RARE_KEYS.size()); ++rare) {
        const auto r = static_cast<size_t>(rare);
        const std::string charFile = MasterFiles::CharFile(rare);
        const std::string weponFile = MasterFiles::WeponFile(rare);
        guarded(charFile, [&] { ReadTable(masterDir, charFile, tables.m_CharInfo[r], errors); });
        guarded(weponFile, [&] { ReadTable(masterDir, weponFile, tables.m_WeponInfo[r], errors); });
    }

    const auto rows = [&](std::string_view name, auto& out) {
        const std::string file(name);
        guarded(file, [&] {
            json j;
            if (MasterReader::ReadFile(masterDir / file, file, j, errors)) {
                // The file itself is the list, so the list name is empty and errors read "[341]
                // (name)".
                MasterReader(file, errors).Rows(j, out, "");
            }
        });
    };
    rows(MasterFiles::ITEMS, tables.m_ItemInfo);
    rows(MasterFiles::MONSTERS, tables.m_MonsterInfo);

    const std::string pictureFile(MasterFiles::PICTURES);
    guarded(pictureFile, [&] {
        json j;
        if (MasterReader::ReadFile(masterDir / pictureFile, pictureFile, j, errors)) {
            // Decoded into a local first, so the tables get the lists only if Record returns.
            // Errors it merely reports do not stop the moves.
            Pictures pictures;
            MasterReader(pictureFile, errors).Record(j, pictures, "", "");
            tables.m_JobMat = std::move(pictures.m_JobMat);
            tables.m_RareMat = std::move(pictures.m_RareMat);
            tables.m_ShopFrame = std::move(pictures.m_ShopFrame);
            tables.m_ZokuseiSprite = std::move(pictures.m_ZokuseiSprite);
            tables.m_BuffSprite = std::move(pictures.m_BuffSprite);
        }
    });
    return result;
}

}  // namespace dg
