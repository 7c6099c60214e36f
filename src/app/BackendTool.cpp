/*
 * Runs one operator command against the local backend database and turns the outcome into an exit
 * code. The arguments after the word "backend" go to a Tool, which settles the database path,
 * checks the command name, opens the store and then dispatches on the name and the number of
 * arguments. Command methods share that open store: results are printed to the output stream,
 * complaints to the error stream. Times are kept in milliseconds since 1970, and server time is
 * the machine's clock plus the offset held in the store.
 */
#include "app/BackendTool.h"

#include "platform/storage/AppPaths.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/BackendStore.h"
#include "platform/backend/LocalBackendSettings.h"

namespace dg {
namespace {

// The text breaks off after "defaults to " on purpose: Run appends the actual default path and the
// line end when it prints this.
constexpr const char* USAGE = R"(usage: dungeon-guild backend [--db PATH] COMMAND [ARGS...]

Writes the local backend's database directly, as the operator of the game service would.
ACCOUNT is an account's login identifier, or player:PLAYER_ID.

  accounts                                 list every account
  title-list                               show the title data
  title-set KEY VALUE                      set title data (HikitugiMente, AndroidVersion, RankMente,
                                           RankVer, GatyaMaster, SPGatya, ...)
  title-del KEY                            remove title data
  user-list ACCOUNT                        show an account's user data, operator keys included,
                                           and the grants it redeemed
  user-set ACCOUNT KEY VALUE [--public]    set user data; any key, operator keys included
                                           (Pena = true suspends, Hoten = N grants N gems, -N gold)
  user-del ACCOUNT KEY                     remove user data
  item-grant ACCOUNT ITEM_ID [USES] [--name TEXT] [--class TEXT]
             [--expires UTC | --expires-in-days DAYS]
                                           give an inventory item (a present: ITEM_ID holding
                                           "Jem" or "First" for gems, "Char" for the character)
  item-list ACCOUNT                        show an account's unexpired items
  stat-post ACCOUNT STATISTIC VALUE [--name TEXT]
                                           raise a ranking statistic (the best value is kept);
                                           an unknown login identifier is a new account, another
                                           guild on the service, and --name sets its display name
  clock-offset OFFSET                      server time = machine time + OFFSET: 48h, -90m, 30s,
                                           2d (a bare number is seconds)
  clock-set UTC                            move the offset so server time is now UTC
                                           (YYYY-MM-DDTHH:MM:SSZ)
  clock-show                               the offset and the current server time

--db PATH defaults to )";

// Machine time without the offset. Callers that need server time add ClockOffsetMs() themselves,
// and clock-set needs the bare value to work out a new offset.
std::int64_t SystemNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Strict whole-number parser shared by the command arguments and the time parsers. The text must
// be used up to its last character, so "12x" gives nothing, and neither does an empty text or a
// number too large for 64 bits.
std::optional<std::int64_t> ParseInt(std::string_view text) {
    std::int64_t value = 0;
    // std::from_chars refuses a leading plus, so it is taken off first and "+5" reads as 5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// "48h", "-90m", "30s", "2d" or plain seconds, to milliseconds.
std::optional<std::int64_t> ParseOffsetMs(std::string_view text) {
    // Seconds are the unit unless a letter says otherwise: "48h" becomes 48 * 3,600,000 =
    // 172,800,000 ms, and "90" becomes 90,000 ms.
    std::int64_t unitMs = 1000;
    if (!text.empty()) {
        switch (text.back()) {
            case 'd':
                unitMs = 86'400'000;
                break;
            case 'h':
                unitMs = 3'600'000;
                break;
            case 'm':
                unitMs = 60'000;
                break;
            case 's':
                unitMs = 1000;
                break;
            default:
                // Zero marks that the last character is no unit letter. The text then stays whole,
                // so "90" keeps its final digit, and an unknown letter as in "5x" makes ParseInt
                // refuse it.
                unitMs = 0;
        }
        if (unitMs != 0) {
            text.remove_suffix(1);
        } else {
            unitMs = 1000;
        }
    }
    auto count = ParseInt(text);
    // The limit is divided by the unit instead of the count being multiplied, so a huge count is
    // turned away before the product below could overflow.
    if (!count || *count > BackendStore::MAX_CLOCK_OFFSET_MS / unitMs ||
        *count < -BackendStore::MAX_CLOCK_OFFSET_MS / unitMs) {
        return std::nullopt;
    }
    return *count * unitMs;
}

// YYYY-MM-DDTHH:MM:SSZ (the Z may be left out; the time is UTC either way).
std::optional<std::int64_t> ParseUtcMs(std::string_view text) {
    if (!text.empty() && text.back() == 'Z') {
        text.remove_suffix(1);
    }
    // The layout is fixed at 19 characters, which makes the substr calls below stay in range. A
    // space is accepted in place of the T.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    auto y = ParseInt(text.substr(0, 4));
    auto mo = ParseInt(text.substr(5, 2));
    auto d = ParseInt(text.substr(8, 2));
    auto h = ParseInt(text.substr(11, 2));
    auto mi = ParseInt(text.substr(14, 2));
    auto s = ParseInt(text.substr(17, 2));
    // The time fields need their range checked by hand, since hours, minutes and seconds accept
    // any count. The lower bounds matter because ParseInt reads "-5" in a two-character field as a
    // number. Second 60 is refused.
    if (!y || !mo || !d || !h || !mi || !s || *h > 23 || *mi > 59 || *s > 59 || *h < 0 || *mi < 0 || *s < 0) {
        return std::nullopt;
    }
    using namespace std::chrono;
    const year_month_day date{year{static_cast<int>(*y)}, month{static_cast<unsigned>(*mo)},
                              day{static_cast<unsigned>(*d)}};
    // Catches days the calendar does not have, such as 2023-02-29.
    if (!date.ok()) {
        return std::nullopt;
    }
    // sys_days counts days from 1970-01-01 UTC, so no local time zone enters: 1970-01-02T00:00:01Z
    // gives 86,401,000 ms.
    const auto at = sys_days{date} + hours{*h} + minutes{*mi} + seconds{*s};
    return duration_cast<milliseconds>(at.time_since_epoch()).count();
}

// Prints whole seconds in the form that ParseUtcMs reads, dropping the milliseconds: 1500 becomes
// 1970-01-01T00:00:01Z.
std::string FormatUtc(std::int64_t ms) {
    using namespace std::chrono;
    const sys_time<milliseconds> t{milliseconds{ms}};
    // Rounding down rather than toward zero keeps the time of day positive before 1970: -1 ms
    // falls on 1969-12-31 and prints as 23:59:59.
    const auto dayStart = floor<days>(t);
    const year_month_day date{dayStart};
    const hh_mm_ss clock{floor<seconds>(t - dayStart)};
    char text[64];  // roomy enough for any value the compiler can imagine in these fields
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02ld:%02ld:%02ldZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(clock.hours().count()), static_cast<long>(clock.minutes().count()),
                  static_cast<long>(clock.seconds().count()));
    return text;
}

// Holds the two streams by reference, so they must outlive it, and owns the store. The command
// methods rely on Run having opened that store first.
class Tool {
public:
    Tool(std::ostream& out, std::ostream& err) : m_out(out), m_err(err) {}

    // Help and unknown commands are dealt with before anything touches the disk, so a mistyped
    // command name creates neither a folder nor a database.
    int Run(std::vector<std::string> args) {
        std::string db = DefaultBackendDatabasePath();
        // The option is recognised just at the front and with a value after it. A lone "--db"
        // stays in the list and is reported as an unknown command.
        if (args.size() >= 2 && args[0] == "--db") {
            db = args[1];
            args.erase(args.begin(), args.begin() + 2);
        }
        // Asking for help is a success and prints to the output stream with 0; giving no command
        // prints the same text to the error stream with 2.
        if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
            (args.empty() ? m_err : m_out) << USAGE << DefaultBackendDatabasePath() << "\n";
            return args.empty() ? 2 : 0;
        }
        const std::string command = args[0];
        args.erase(args.begin());
        if (!IsCommand(command)) {
            return Usage("unknown command: " + command);
        }

        // A bare file name has no parent and needs no folder. The error code keeps
        // create_directories from throwing and is not examined; opening the store comes next and
        // is where a failure gets reported.
        if (const auto parent = std::filesystem::path(db).parent_path(); !parent.empty()) {
            std::error_code ec;
            std::filesystem::create_directories(parent, ec);
        }
        if (!m_store.Open(db, LocalBackendSettings{}.titleDataSeedPath)) {
            m_err << "backend: " << m_store.LastError() << "\n";
            return 1;
        }

        // Each branch tests the argument count along with the name, so a known command with the
        // wrong count drops through all of them to the message at the end.
        if (command == "accounts" && args.empty()) {
            return Accounts();
        }
        if (command == "title-list" && args.empty()) {
            return TitleList();
        }
        if (command == "title-set" && args.size() == 2) {
            return Done(m_store.SetTitleData(args[0], args[1]));
        }
        if (command == "title-del" && args.size() == 1) {
            return Done(m_store.RemoveTitleData(args[0]));
        }
        if (command == "user-list" && args.size() == 1) {
            return UserList(args[0]);
        }
        if (command == "user-set" && (args.size() == 3 || (args.size() == 4 && args[3] == "--public"))) {
            return UserSet(args[0], args[1], args[2], args.size() == 4);
        }
        if (command == "user-del" && args.size() == 2) {
            auto account = Find(args[0]);
            // Find has already printed why there is no account, so 1 is returned without a second
            // message.
            return account ? Done(m_store.RemoveUserData(account->playerId, {args[1]})) : 1;
        }
        if (command == "item-grant" && args.size() >= 2) {
            return ItemGrant(args);
        }
        if (command == "item-list" && args.size() == 1) {
            return ItemList(args[0]);
        }
        if (command == "stat-post" && (args.size() == 3 || (args.size() == 5 && args[3] == "--name"))) {
            // A null name means that --name was not given, which StatPost tells apart from an
            // empty name. The pointer refers into args, which outlives the call.
            return StatPost(args[0], args[1], args[2], args.size() == 5 ? &args[4] : nullptr);
        }
        if (command == "clock-offset" && args.size() == 1) {
            auto offset = ParseOffsetMs(args[0]);
            if (!offset) {
                return Usage("clock-offset takes a number with h, m, s or d: " + args[0]);
            }
            // Done gives 0 on success; the new offset is then read back from the store and shown.
            return Done(m_store.SetClockOffsetMs(*offset)) == 0 ? ClockShow() : 1;
        }
        if (command == "clock-set" && args.size() == 1) {
            auto at = ParseUtcMs(args[0]);
            if (!at) {
                return Usage("clock-set takes YYYY-MM-DDTHH:MM:SSZ: " + args[0]);
            }
            // Offset is wanted server time minus machine time. With the machine at 12:00 and 15:00
            // asked for, 10,800,000 ms is stored, and server time runs on from 15:00.
            return Done(m_store.SetClockOffsetMs(*at - SystemNowMs())) == 0 ? ClockShow() : 1;
        }
        if (command == "clock-show" && args.empty()) {
            return ClockShow();
        }
        return Usage("wrong arguments for " + command);
    }

private:
    // This list repeats the names tested in Run. A new command must be added in both places, or it
    // is turned away here before its branch is reached.
    static bool IsCommand(const std::string& command) {
        for (const char* known :
             {"accounts", "title-list", "title-set", "title-del", "user-list", "user-set", "user-del",
              "item-grant", "item-list", "stat-post", "clock-offset", "clock-set", "clock-show"}) {
            if (command == known) {
                return true;
            }
        }
        return false;
    }

    // For mistakes in how the command was typed; the result 2 keeps them apart from failures of
    // the store, which give 1.
    int Usage(const std::string& message) {
        m_err << "backend: " << message << "\n(dungeon-guild backend --help lists the commands)\n";
        return 2;
    }

    // Maps a store result to an exit code and prints LastError() on failure. Call it before using
    // the store again, so that the text belongs to the call that failed. Methods that got an empty
    // optional pass false.
    int Done(bool ok) {
        if (!ok) {
            m_err << "backend: " << m_store.LastError() << "\n";
            return 1;
        }
        return 0;
    }

    // Accepts "player:" followed by a player ID, or else a login identifier. It prints its own
    // message when nothing is found, so callers just return 1.
    std::optional<BackendStore::Account> Find(const std::string& account) {
        constexpr std::string_view PLAYER_PREFIX = "player:";
        // rfind with position 0 can match at the very start alone, which makes it a prefix test:
        // "player:AB12" looks up "AB12".
        auto found = account.rfind(PLAYER_PREFIX, 0) == 0
                         ? m_store.FindByPlayerId(account.substr(PLAYER_PREFIX.size()))
                         : m_store.FindByCustomId(account);
        if (!found) {
            m_err << "backend: no such account\n";
        }
        return found;
    }

    int Accounts() {
        auto accounts = m_store.Accounts();
        // An empty optional is a failed read, while an empty list is a valid answer that prints
        // nothing and returns 0. The other listings draw the same line.
        if (!accounts) {
            return Done(false);
        }
        for (const auto& a : *accounts) {
            m_out << "player:" << a.playerId << "  entity " << a.entityId << "  name \"" << a.displayName
                  << "\"  created " << FormatUtc(a.createdMs) << "  last login " << FormatUtc(a.lastLoginMs)
                  << "\n";
        }
        return 0;
    }

    int TitleList() {
        auto data = m_store.TitleData();
        if (!data) {
            return Done(false);
        }
        for (const auto& [key, value] : *data) {
            m_out << key << " = " << value << "\n";
        }
        return 0;
    }

    int UserList(const std::string& accountText) {
        auto account = Find(accountText);
        if (!account) {
            return 1;
        }
        auto data = m_store.UserData(account->playerId);
        if (!data) {
            return Done(false);
        }
        for (const auto& [key, record] : *data) {
            m_out << key << " = " << record.value
                  << (record.permission == UserDataPermission::Public ? "  (public)" : "  (private)") << "\n";
        }
        // Redemptions are read after the user data has been printed, so a failure here ends with 1
        // although part of the listing is already out.
        auto redeemed = m_store.Redemptions(account->playerId);
        if (!redeemed) {
            return Done(false);
        }
        for (const auto& r : *redeemed) {
            m_out << "redeemed " << r.key << " " << r.amount << " at " << FormatUtc(r.redeemedMs) << "\n";
        }
        return 0;
    }

    int UserSet(const std::string& accountText, const std::string& key, const std::string& value,
                bool isPublic) {
        auto account = Find(accountText);
        if (!account) {
            return 1;
        }
        // The permission is passed on each write: leaving out --public means Private, not "as it
        // was". The write is stamped with server time, so a shifted clock shows in it.
        return Done(m_store.WriteUserData(account->playerId, {{key, value}},
                                          isPublic ? UserDataPermission::Public : UserDataPermission::Private,
                                          SystemNowMs() + m_store.ClockOffsetMs()));
    }

    // Reads the account, the item ID, an optional use count and then pairs of option and value.
    // The item is collected locally and granted after the last option has parsed, so a usage error
    // grants nothing.
    int ItemGrant(const std::vector<std::string>& args) {
        auto account = Find(args[0]);
        if (!account) {
            return 1;
        }
        InventoryItem item;
        item.itemId = args[1];
        // The item ID doubles as the display name, and one use is the default, until the arguments
        // below replace them.
        item.displayName = args[1];
        item.remainingUses = 1;
        std::size_t i = 2;
        // A third word counts as USES unless it starts with two dashes, so "-5" lands here and is
        // refused as a number instead of as an unknown option.
        if (i < args.size() && args[i].rfind("--", 0) != 0) {
            auto uses = ParseInt(args[i]);
            // The upper bound is the largest 32-bit signed value, which makes the cast below
            // lossless.
            if (!uses || *uses < 1 || *uses > 2'147'483'647) {
                return Usage("USES must be a whole number from 1: " + args[i]);
            }
            item.remainingUses = static_cast<std::int32_t>(*uses);
            ++i;
        }
        // Options are taken two words at a time. A repeated option overwrites the earlier one, and
        // since both expiry options set the same field, the later of them counts.
        for (; i < args.size(); i += 2) {
            if (i + 1 >= args.size()) {
                return Usage(args[i] + " needs a value");
            }
            const std::string& option = args[i];
            const std::string& value = args[i + 1];
            if (option == "--name") {
                item.displayName = value;
            } else if (option == "--class") {
                item.itemClass = value;
            } else if (option == "--expires") {
                auto at = ParseUtcMs(value);
                if (!at) {
                    return Usage("--expires takes YYYY-MM-DDTHH:MM:SSZ: " + value);
                }
                item.expirationMs = *at;
            } else if (option == "--expires-in-days") {
                auto days = ParseInt(value);
                if (!days || *days < 0 || *days > 36500) {
                    return Usage("--expires-in-days takes a number of days: " + value);
                }
                // Counted from server time, not machine time, so it fits a shifted clock; 0 days
                // means the present moment. At the limit of 36500 days the product is
                // 3,153,600,000,000 ms, far inside 64 bits.
                item.expirationMs = SystemNowMs() + m_store.ClockOffsetMs() + *days * 86'400'000;
            } else {
                return Usage("unknown option " + option);
            }
        }
        auto granted = m_store.GrantItem(account->playerId, item);
        if (!granted) {
            return Done(false);
        }
        // Printed from the item the store returned, because the instance ID is not known before
        // the grant.
        m_out << "granted " << granted->itemId << " as " << granted->itemInstanceId << "\n";
        return 0;
    }

    int ItemList(const std::string& accountText) {
        auto account = Find(accountText);
        if (!account) {
            return 1;
        }
        // Server time is handed over so that expiry is judged by the shifted clock.
        auto items = m_store.Items(account->playerId, SystemNowMs() + m_store.ClockOffsetMs());
        if (!items) {
            return Done(false);
        }
        for (const auto& item : *items) {
            m_out << item.itemInstanceId << "  " << item.itemId << "  \"" << item.displayName << "\"  uses "
                  << (item.remainingUses ? std::to_string(*item.remainingUses) : std::string("-"))
                  << "  expires "
                  << (item.expirationMs ? FormatUtc(*item.expirationMs) : std::string("never")) << "\n";
        }
        return 0;
    }

    int StatPost(const std::string& accountText, const std::string& statistic, const std::string& valueText,
                 const std::string* name) {
        // Value and statistic name are checked before any account is looked up or created, so a
        // usage error leaves no new account behind.
        auto value = ParseInt(valueText);
        if (!value || *value < 0 || *value > 2'147'483'647) {
            return Usage("VALUE must be a whole number from 0: " + valueText);
        }
        if (statistic.empty()) {
            return Usage("STATISTIC must not be empty");
        }
        const std::int64_t now = SystemNowMs() + m_store.ClockOffsetMs();
        const bool byPlayer = accountText.rfind("player:", 0) == 0;
        std::optional<BackendStore::Account> account =
            byPlayer ? Find(accountText) : m_store.FindByCustomId(accountText);
        // A player ID that is not found stays an error; a login identifier alone is enough to open
        // an account.
        if (!account && !byPlayer) {
            account = m_store.CreateAccount(accountText, now);
        }
        if (!account) {
            // Find has already reported a missing player ID. Otherwise creating the account
            // failed, and the store's error is printed.
            return byPlayer ? 1 : Done(false);
        }
        // The name is set first, so if that fails the statistic is not posted. An account created
        // above is not removed again.
        if (name != nullptr && !m_store.SetDisplayName(account->playerId, *name)) {
            return Done(false);
        }
        return Done(m_store.RaiseStatistics(account->playerId,
                                            {{statistic, static_cast<std::int32_t>(*value)}}, now));
    }

    int ClockShow() {
        const std::int64_t offset = m_store.ClockOffsetMs();
        // The division cuts toward zero, so an offset of -1500 ms shows as -1 s, while the server
        // time beside it uses the full value.
        m_out << "offset " << offset / 1000 << " s, server time " << FormatUtc(SystemNowMs() + offset)
              << "\n";
        return 0;
    }

    std::ostream& m_out;
    std::ostream& m_err;
    BackendStore m_store;
};

}  // namespace

std::string DefaultBackendDatabasePath() {
    // The same folder and file the game opens, so the operator edits the database the game plays on.
    std::string error;
    auto paths = AppPaths::Resolve({}, &error);
    // If no data folder can be resolved, the bare file name is used, which is relative to the
    // working folder. The error text is dropped. The help text prints this same result.
    return paths ? paths->BackendDatabasePath().string() : std::string(AppPaths::BACKEND_FILE_NAME);
}

int RunBackendTool(int argc, char** argv, std::ostream& out, std::ostream& err) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the word "backend" and not part of the command.
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return Tool(out, err).Run(std::move(args));
}

// The everyday entry point; the overload with streams lets a caller collect the output instead.
int RunBackendTool(int argc, char** argv) {
    return RunBackendTool(argc, argv, std::cout, std::cerr);
}

}  // namespace dg
