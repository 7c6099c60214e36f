#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "platform/backend/SaveTransferSettings.h"

#ifndef DG_DATA_DIR
#define DG_DATA_DIR "data"
#endif

namespace dg {

// How a client may treat a key that only the operator or a server function writes.
struct OperatorKeyRule {
    bool ownerReadable = true;    // the account's own client may read it (never other players)
    bool ownerRemovable = false;  // the account's own client may delete it (collecting a grant)
};

// The rules the local backend holds clients to, with the values a hosted service would be set up
// with. Tests and the app may change any of them.
struct LocalBackendSettings {
    // Title data written into a new database.
    std::string titleDataSeedPath = DG_DATA_DIR "/backend/title_data.json";

    // Bounds of a posted statistic. Every statistic the game posts is an endless distance: the
    // endless run lasts 300 s and the formation walks at 4 units/s, catching up at 6, so no honest
    // run goes past 300 x 6 = 1800.
    std::int32_t statisticMin = 0;
    std::int32_t statisticMax = 1800;
    std::size_t maxStatisticNameBytes = 64;
    // The statistics a client may post to; any other name would open a new leaderboard. They are the
    // ones set up on the service (the earlier ranking, whose reward is still paid from it) and the
    // current ranking version, which the title data name under rankingVersionKey and the operator
    // moves with title-set.
    std::set<std::string> statisticNames = {"MugenRanking10"};
    std::string rankingVersionKey = "RankVer";
    int maxLeaderboardCount = 100;

    // Display names in UTF-16 units; which characters they may hold is in BackendTextRules. The game pads
    // names of 1 or 2 units with "^A" to reach the minimum and cuts typed names to 10.
    int displayNameMinUnits = 3;
    int displayNameMaxUnits = 10;

    // User data: per-key limits in UTF-16 units (the profile message), and the general size limits.
    std::map<std::string, int> valueUnitLimits = {{"ProfMes", 50}};
    std::size_t maxKeyBytes = 64;
    // One user-data update: at most this many keys, and this many bytes of keys and values together.
    // The game's largest (the published endless party) is one key of about a kilobyte.
    std::size_t maxUpdateKeys = 10;
    std::size_t maxUpdateBytes = 30000;
    std::size_t maxValueBytes = 10000;
    std::size_t maxCustomIdBytes = 100;

    std::size_t maxFileBytes = 8u * 1024u * 1024u;

    // The compensation grant: its user-data key, and the largest amount (either way) a redemption
    // hands out. Anything else under the key is no grant at all.
    std::string grantKey = "Hoten";
    std::int64_t maxGrantMagnitude = 999'999'999;
    std::size_t maxFileNameBytes = 64;

    // Keys clients can never write: the penalty flag, compensation grants, the device binding and
    // the transfer records. A grant is collected only through the redemption function, never by its
    // owner deleting it; the transfer records are for server functions only.
    std::map<std::string, OperatorKeyRule> operatorKeys = {
        {"Pena", {true, false}},          {"Hoten", {true, false}},        {"KeyHardId", {true, false}},
        {"KeyImportNum", {false, false}}, {"KeyPassword", {false, false}}, {"KeyID", {false, false}},
        {"KeyCustumID", {false, false}},
    };

    SaveTransferSettings transfer;
};

}  // namespace dg
