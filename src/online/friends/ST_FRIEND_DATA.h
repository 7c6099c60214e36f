#pragma once

#include <string>

namespace dg {

// One player as the friend window shows them.
struct ST_FRIEND_DATA {
    std::string Name;        // display name, cut before a "^" at index 1 or later
    std::string Rank;        // "ProfRank", or "？？？"
    std::string LastLogin;   // relative last-login text
    std::string FirstLogin;  // account creation date, "yyyy/M/d"
    std::string Mes;         // "ProfMes", or "よろしくお願いします！"
    int rare = 0;            // rarity of the portrait character
    int idx = 0;             // its row within that rarity
    std::string Icon;        // the portrait's sprite
    // Whose entry this is: rows and removal find their friend by it, never by position alone.
    std::string PlayerId;
    // The details arrived (or their read failed and the fallbacks stand in); rows without them
    // show nothing and ignore taps.
    bool Loaded = false;
};

}  // namespace dg
