#pragma once

#include <tuple>

#include "platform/storage/RecordFields.h"

namespace dg {

enum EN_LOGIN_BOUNUS_TYPE { EN01_JEMCOIN = 0, EN02_GOLD = 1 };

// One day of the login-bonus card; the card is ten of them saved whole under "KeyLoginBounus".
struct ST_LOGIN_BOUNUS_DATA {
    int type = EN01_JEMCOIN;  // EN_LOGIN_BOUNUS_TYPE
    int num = 0;
    bool get = false;

    static constexpr auto Fields() {
        return std::make_tuple(Field("type", &ST_LOGIN_BOUNUS_DATA::type),
                               Field("num", &ST_LOGIN_BOUNUS_DATA::num),
                               Field("get", &ST_LOGIN_BOUNUS_DATA::get));
    }

    bool operator==(const ST_LOGIN_BOUNUS_DATA&) const = default;
};

}  // namespace dg
