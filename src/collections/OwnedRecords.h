#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Common.h"
#include "core/records/OwnedID.h"
#include "platform/storage/SaveFile.h"

namespace dg {

// The data side every box shares: its records, held by shared pointer so that a party, a run and the
// box all see one object, loaded from and saved to one save key as a whole list in acquisition order.
template <class T>
class OwnedRecords {
public:
    using Ptr = std::shared_ptr<T>;

    OwnedRecords() = delete;

    // A missing or unreadable list is an empty box.
    static std::vector<Ptr> Load(const SaveFile& save, std::string_view key) {
        std::vector<T> stored = save.GetRecords<T>(key);
        std::vector<Ptr> records;
        records.reserve(stored.size());
        for (T& record : stored) {
            records.push_back(std::make_shared<T>(std::move(record)));
        }
        return records;
    }

    static bool Save(SaveFile& save, std::string_view key, const std::vector<Ptr>& records) {
        std::vector<T> values;
        values.reserve(records.size());
        for (const Ptr& record : records) {
            values.push_back(*record);
        }
        return save.SetRecords(key, values);
    }

    // One new record per entry, in order, made by make(entry, id) with an identifier no owned record has
    // (those appended earlier in the same call included).
    template <class Entries, class Make>
    static void Append(std::vector<Ptr>& records, const Entries& entries, Make make) {
        for (const auto& entry : entries) {
            std::string id = GenerateUniqueID(records);
            records.push_back(std::make_shared<T>(make(entry, std::move(id))));
        }
    }

    // The first record with that identifier; none for "null", which names no record.
    static Ptr Find(const std::vector<Ptr>& records, std::string_view id) {
        if (id == CommonLib::Common::STR_NULL) {
            return nullptr;
        }
        auto it = std::find_if(records.begin(), records.end(), [&](const Ptr& r) { return r->m_ID == id; });
        return it != records.end() ? *it : nullptr;
    }
};

}  // namespace dg
