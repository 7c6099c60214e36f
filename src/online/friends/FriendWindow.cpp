/*
 * Runs the friend screen: the own profile, the friend list with its details, search, adding,
 * removing and sharing. PUB_init must come first; it resets the state and starts the backend
 * requests, whose callbacks carry the work on. m_friends holds the backend's list, m_details
 * caches finished details by player id, and Rebuild joins them into m_friendData, which the list
 * cells draw. Profile edits change only the screen at first and are published by PUB_Close. The
 * loading window covers most requests, so each way out of such a request has to turn it off.
 */
#include "online/friends/FriendWindow.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "core/Common.h"
#include "core/ParameterManager.h"
#include "core/enums/EN_SE.h"
#include "hub/home/RadyManager.h"
#include "online/friends/FriendCell.h"
#include "online/friends/FriendIconWindow.h"
#include "platform/Platform.h"
#include "platform/backend/IBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ListView.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/services/IClipboard.h"
#include "platform/services/IKeyboard.h"
#include "platform/services/ILinkOpener.h"
#include "platform/services/Links.h"
#include "platform/services/Services.h"
#include "platform/storage/SaveFile.h"
#include "platform/util/TextUtil.h"

namespace dg {
namespace {

using CommonLib::Common;

// Added to the backend's epoch times so that dates come out on the UTC+9 calendar.
constexpr std::int64_t NINE_HOURS_MS = 9LL * 60 * 60 * 1000;
constexpr const char* GENERIC_ERROR = "予期せぬエラーが発生しました";

void Put(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.Get()) {
        t->SetText(value);
    }
}

void Turn(const Ref<UIWindow>& window, bool on) {
    if (UIWindow* w = window.Get()) {
        on ? w->TurnOn() : w->TurnOff();
    }
}

// Null tells a missing key from an empty value. The pointer leads into the map, so it must not be
// kept longer than the map.
const std::string* Find(const std::map<std::string, UserDataRecord>& data, const char* key) {
    auto it = data.find(key);
    return it != data.end() ? &it->second.value : nullptr;
}

// Accepts the text only when all of it is one int: "12" gives 12, while "", "12a", " 12" and a
// number too large for int give nothing. "-1" does parse, so callers check the range themselves.
std::optional<int> Decimal(const std::string* text) {
    if (text == nullptr) {
        return std::nullopt;
    }
    int value = 0;
    const char* end = text->data() + text->size();
    auto [at, ec] = std::from_chars(text->data(), end, value);
    if (text->empty() || ec != std::errc() || at != end) {
        return std::nullopt;
    }
    return value;
}

// These two codes count as "no such player"; any other error says nothing about whether the player
// exists.
bool NotFound(const BackendError& error) {
    return error.code == BackendErrorCode::InvalidParams || error.code == BackendErrorCode::PlayerNotInGame;
}

}  // namespace

// `now` must already be on the UTC+9 clock, because the login time is moved there before
// subtracting. Only the largest unit is shown: 1 day 5 hours reads "1 日前", 30 days 23 hours reads
// "30 日前", and from 31 days on the text no longer counts.
std::string FriendWindow::LastLoginText(DateTime now, std::int64_t lastLoginMs) {
    const TimeSpan span = now - DateTime::FromUnixMilliseconds(lastLoginMs).AddHours(9);
    if (span.Days() >= 31) {
        return "かなり前";
    }
    if (span.Days() >= 1) {
        return std::to_string(span.Days()) + " 日前";
    }
    // From one hour and from one minute: a span of 1 h 30 min reads "1 時間前", not "90 分前".
    if (span.Hours() >= 1) {
        return std::to_string(span.Hours()) + " 時間前";
    }
    if (span.Minutes() >= 1) {
        return std::to_string(span.Minutes()) + " 分前";
    }
    // A login after now (the player came back after this scene began) lands here with a negative part.
    return std::to_string(span.Seconds()) + " 秒前";
}

// The shift can change the date: 20:00 UTC on 4 March 2024 gives "2024/3/5". Month and day are not
// padded with zeros.
std::string FriendWindow::MakeTimeText(std::int64_t createdMs) {
    const DateTime made = DateTime::FromUnixMilliseconds(createdMs + NINE_HOURS_MS);
    return std::to_string(made.Year()) + "/" + std::to_string(made.Month()) + "/" +
           std::to_string(made.Day());
}

// A name with no caret, or with its first caret at the very start, is returned whole.
std::string FriendWindow::ShownName(const std::string& displayName) {
    const std::size_t caret = displayName.find('^');
    return caret != std::string::npos && caret > 0 ? Common::RemoveLeft(displayName, "^") : displayName;
}

std::string FriendWindow::ShareText(const std::string& myId, const std::string& appStoreLink,
                                    const std::string& googlePlayLink) {
    const std::string lines[] = {
        "#ヴェルヴァル",
        "#ヴェルノアヴァルナーズ",
        "",
        "フレンド追加＆シェアでジェムコインをゲット！",
        "ギルドIDは『 " + myId + " 』です！",
        "フレンド登録お願いします！",
        "",
        "【App store】",
        appStoreLink,
        "",
        "【Google Play】",
        googlePlayLink,
    };
    // Newlines go between the entries only, so the text has no trailing one and an empty entry
    // becomes a blank line.
    std::string text = lines[0];
    for (std::size_t i = 1; i < std::size(lines); ++i) {
        text += "\n" + lines[i];
    }
    return text;
}

// The two texts come from stored user data, so they are checked against the master before anything
// is indexed. Rarity is tested first because it selects the row list that bounds the index, and
// negatives are tested before the casts, which would turn them into huge values. If either part is
// bad, both fall back to the default portrait.
FriendWindow::Portrait FriendWindow::PortraitOf(const ParameterManager* prm, const std::string* rare,
                                                const std::string* idx) {
    const std::optional<int> r = Decimal(rare);
    const std::optional<int> i = Decimal(idx);
    if (prm == nullptr || !r || !i || *r < 0 || static_cast<std::size_t>(*r) >= prm->m_CharInfo.size() ||
        *i < 0 || static_cast<std::size_t>(*i) >= prm->m_CharInfo[static_cast<std::size_t>(*r)].get.size()) {
        return {};
    }
    return {*r, *i};
}

FriendWindow::FriendWindow() {
    // Buttons can be bound to a handler by these names, so changing a string here means changing
    // it wherever it is used.
    RegisterHandler("BTN_Open", &FriendWindow::BTN_Open);
    RegisterHandler("PUB_Close", &FriendWindow::PUB_Close);
    RegisterHandler("BTN_CopyID", &FriendWindow::BTN_CopyID);
    RegisterHandler("BTN_InputID", &FriendWindow::BTN_InputID);
    RegisterHandler("BTN_FriendSearch", &FriendWindow::BTN_FriendSearch);
    RegisterHandler("BTN_AddFriend", &FriendWindow::BTN_AddFriend);
    RegisterHandler("BTN_SelectFriend", &FriendWindow::BTN_SelectFriend);
    RegisterHandler("BTN_RemoveFriend", &FriendWindow::BTN_RemoveFriend);
    RegisterHandler("BTN_ProfileEdit", &FriendWindow::BTN_ProfileEdit);
    RegisterHandler("BTN_ProfileEditIcon", &FriendWindow::BTN_ProfileEditIcon);
    RegisterHandler("BTN_ProfileEditMes", &FriendWindow::BTN_ProfileEditMes);
    RegisterHandler("BTN_Tweet", &FriendWindow::BTN_Tweet);
}

void FriendWindow::Awake() {
    // Stays null without a platform; the editing methods and Update check for that.
    keyboard = Platform::Installed() ? &Platform::Svc().Keyboard() : nullptr;
}

// Null when either the home manager or its parameter manager is gone, which callers treat as
// having no master data.
const ParameterManager* FriendWindow::Prm() const {
    const RadyManager* mng = m_RadyMng.Get();
    return mng != nullptr ? mng->m_PrmMng.Get() : nullptr;
}

// Reads "0" when the home manager is gone.
std::string FriendWindow::LocalRank() const {
    const RadyManager* mng = m_RadyMng.Get();
    return std::to_string(mng != nullptr ? mng->PUB_GetRank() : 0);
}

// Returns an empty key when there is no master or the position lies outside it.
std::string FriendWindow::IconOf(int rare, int idx) const {
    const ParameterManager* prm = Prm();
    if (prm == nullptr || rare < 0 || static_cast<std::size_t>(rare) >= prm->m_CharInfo.size() || idx < 0 ||
        static_cast<std::size_t>(idx) >= prm->m_CharInfo[static_cast<std::size_t>(rare)].get.size()) {
        return {};
    }
    return prm->m_CharInfo[static_cast<std::size_t>(rare)].get[static_cast<std::size_t>(idx)].Icon;
}

// On a bad position the image keeps its earlier picture and placement. Otherwise sprite, offset
// and size are all taken from the master row, because each character has its own framing; the size
// serves as both width and height.
void FriendWindow::PlaceIcon(Image* image, int rare, int idx) const {
    const ParameterManager* prm = Prm();
    if (image == nullptr || prm == nullptr || rare < 0 ||
        static_cast<std::size_t>(rare) >= prm->m_CharInfo.size() || idx < 0 ||
        static_cast<std::size_t>(idx) >= prm->m_CharInfo[static_cast<std::size_t>(rare)].get.size()) {
        return;
    }
    const ST_CHAR_DETAIL& row =
        prm->m_CharInfo[static_cast<std::size_t>(rare)].get[static_cast<std::size_t>(idx)];
    image->SetSpriteKey(row.Icon);
    Transform& t = image->GetTransform();
    t.SetAnchoredPosition({row.PosX, row.PosY});
    t.SetSizeDelta({row.Size, row.Size});
}

void FriendWindow::Loading(bool on) {
    Turn(m_LoopLoadingWind, on);
}

void FriendWindow::Toast(const std::string& mes) {
    if (RadyManager* mng = m_RadyMng.Get()) {
        mng->PUB_ShowMes(mes);
    }
}

// Shared failure path of the list, search, add and remove requests; it must lift the loading
// window, or the screen would stay covered.
void FriendWindow::GenericError() {
    Toast(GENERIC_ERROR);
    Loading(false);
}

// --- Start-up ---

void FriendWindow::PUB_init(DateTime now) {
    // List, cache and rows are emptied together, as rows built from an old cache would not match
    // the new list.
    m_friendData.clear();
    m_details.clear();
    m_friends.clear();
    m_friendRefIdx = 0;
    m_FriendsFetched = false;
    // Every "time ago" text is measured from this moment, not from when it is drawn.
    m_Now = now;
    IBackend& backend = Platform::Backend();
    const std::optional<LoginResult> session = backend.Session();
    // Without a session the ID is blank. BTN_CopyID and BTN_Tweet read the ID back from this text,
    // so it has to hold the bare ID and nothing else.
    Put(m_MyID, session ? session->playerId : std::string());
    if (session) {
        backend.GetPlayerProfile(
            this, session->playerId, [this](const PlayerProfile& p) { OnOwnProfile(p); },
            [this](const BackendError& e) { OnOwnProfileError(e); });
    }
    // True until the screen has been closed once; PUB_Close stores false.
    m_FirstOpen = Platform::Save().GetBool(Common::KEY_FRIEND_OPEN_BEG, true);
    if (FriendIconWindow* picker = m_FIconMng.Get()) {
        picker->PUB_Init();
    }
    if (ListView* list = m_ListView.Get()) {
        list->SetDataSource(this);
    }
    Put(m_FriendLimitNum, " / " + std::to_string(MAX_FRIENDS));
    FetchFriends(false);
}

void FriendWindow::OnOwnProfile(const PlayerProfile& profile) {
    Put(m_MyDetaillGuildName, ShownName(profile.displayName));
    Put(m_MyDetaillLastTime, LastLoginText(m_Now, profile.lastLoginMs));
    Put(m_MyDetaillMakeTime, MakeTimeText(profile.createdMs));
    // The public data is a second request. If it fails, the profile texts above stay and the rest
    // is filled with fallbacks.
    Platform::Backend().GetUserData(
        this, std::nullopt, {KEY_RANK, KEY_ICON_RARE, KEY_ICON_IDX, KEY_MES},
        [this](const UserDataResult& r) { ShowOwnPublic(&r.data); },
        [this](const BackendError&) { ShowOwnPublic(nullptr); });
}

void FriendWindow::OnOwnProfileError(const BackendError& error) {
    if (!NotFound(error)) {
        return;  // the texts stay as they are
    }
    // For an unknown player the profile texts are blanked and the local fallbacks shown.
    Put(m_MyDetaillGuildName, "");
    Put(m_MyDetaillLastTime, "");
    Put(m_MyDetaillMakeTime, "");
    ShowOwnPublic(nullptr);
}

// Null `data` means nothing could be read: the rank then comes from the local game, the portrait
// is the default and the message is the standard one. A single missing key falls back in the same
// way.
void FriendWindow::ShowOwnPublic(const std::map<std::string, UserDataRecord>* data) {
    const std::string* rank = data != nullptr ? Find(*data, KEY_RANK) : nullptr;
    Put(m_MyDetaillGuildRank, rank != nullptr ? *rank : LocalRank());
    const Portrait p = data != nullptr
                           ? PortraitOf(Prm(), Find(*data, KEY_ICON_RARE), Find(*data, KEY_ICON_IDX))
                           : Portrait{};
    // Kept so that a later publication of only the message keeps the portrait.
    m_MyCR = p.rare;
    m_MyCI = p.idx;
    PlaceIcon(m_MyDetaillIcon.Get(), p.rare, p.idx);
    const std::string* mes = data != nullptr ? Find(*data, KEY_MES) : nullptr;
    Put(m_MyDetaillMes, mes != nullptr ? *mes : DEFAULT_MES);
}

// --- The friend list ---

void FriendWindow::FetchFriends(bool afterAdd) {
    if (!afterAdd) {
        // The count is unknown until the answer comes. After an add the old number stays instead,
        // so the display does not flicker through the placeholder.
        Put(m_FriendNum, "？");
    }
    Platform::Backend().GetFriends(
        this, [this, afterAdd](const FriendsResult& r) { OnFriends(r, afterAdd); },
        [this](const BackendError&) { GenericError(); });
}

void FriendWindow::OnFriends(const FriendsResult& result, bool afterAdd) {
    m_friends = result.friends;
    m_FriendsFetched = true;
    // Whatever order the backend answers in, row i shows m_friends[i].
    Rebuild();
    if (RadyManager* mng = m_RadyMng.Get()) {
        // Passes the total number of friends, not the change.
        mng->PUB_FirendAddQuest(static_cast<int>(m_friends.size()));
    }
    ShowCount();
    // Finished here and not left to FetchNextDetail, which returns at once while a detail chain is
    // running and would leave the window covered.
    if (afterAdd) {
        Reload();
        Turn(m_CheckAddWind, false);
        Loading(false);
        Toast("フレンドリストに追加しました！");
    }
    FetchNextDetail();
}

// Keeps m_friendData the same length and order as m_friends, which the cells and the selection by
// index rely on. Run it after each change to m_friends or m_details. A friend without cached
// details gets a row that holds only the player id.
void FriendWindow::Rebuild() {
    std::vector<ST_FRIEND_DATA> rows;
    rows.reserve(m_friends.size());
    for (const FriendInfo& f : m_friends) {
        auto known = m_details.find(f.friendPlayerId);
        if (known != m_details.end()) {
            rows.push_back(known->second);
        } else {
            ST_FRIEND_DATA waiting;
            waiting.PlayerId = f.friendPlayerId;
            rows.push_back(waiting);
        }
    }
    m_friendData = std::move(rows);
}

// Loads missing details one friend at a time. Each round searches the current list from its start,
// so a list replaced meanwhile is picked up. With A, B and C listed and A cached, it asks for B,
// then C, then finds nothing missing and redraws the list.
void FriendWindow::FetchNextDetail() {
    if (m_detailsRunning) {
        return;  // the running chain goes on to whatever the new list still lacks
    }
    auto next = std::find_if(m_friends.begin(), m_friends.end(),
                             [this](const FriendInfo& f) { return m_details.count(f.friendPlayerId) == 0; });
    // Also reached at once for an empty list, or when every friend is already cached.
    if (next == m_friends.end()) {
        m_friendRefIdx = static_cast<int>(m_friends.size());
        Loading(false);
        Reload();
        return;
    }
    m_friendRefIdx = static_cast<int>(next - m_friends.begin());
    m_detailsRunning = true;
    // Everything needed from the friend is copied now, because m_friends may be replaced before
    // the answer arrives and `next` would then point nowhere.
    ST_FRIEND_DATA entry;
    entry.PlayerId = next->friendPlayerId;
    entry.Name = ShownName(next->profile.displayName);
    entry.FirstLogin = MakeTimeText(next->profile.createdMs);
    entry.LastLogin = LastLoginText(m_Now, next->profile.lastLoginMs);
    // The order matters: the running flag must be cleared or the next round returns immediately,
    // and the entry must be cached or the same friend would be found again. Failures end here too,
    // so one unreadable friend does not stop the chain.
    const auto done = [this](ST_FRIEND_DATA e) {
        m_detailsRunning = false;
        e.Loaded = true;
        m_details[e.PlayerId] = e;
        Rebuild();
        FetchNextDetail();
    };
    Platform::Backend().GetUserData(
        this, entry.PlayerId, {KEY_RANK, KEY_ICON_RARE, KEY_ICON_IDX, KEY_MES},
        [this, entry, done](const UserDataResult& r) mutable {
            FillPublic(entry, r.data);
            done(entry);
        },
        [this, entry, done](const BackendError&) mutable {
            // Still listed, with unknown texts.
            FillUnknown(entry);
            entry.Mes.clear();
            done(entry);
        });
}

// Fills only what comes from the public data. Name and login times come from the profile and are
// left alone, and the caller sets Loaded.
void FriendWindow::FillPublic(ST_FRIEND_DATA& entry,
                              const std::map<std::string, UserDataRecord>& data) const {
    const std::string* rank = Find(data, KEY_RANK);
    entry.Rank = rank != nullptr ? *rank : UNKNOWN;
    const Portrait p = PortraitOf(Prm(), Find(data, KEY_ICON_RARE), Find(data, KEY_ICON_IDX));
    entry.rare = p.rare;
    entry.idx = p.idx;
    entry.Icon = IconOf(p.rare, p.idx);
    const std::string* mes = Find(data, KEY_MES);
    entry.Mes = mes != nullptr ? *mes : DEFAULT_MES;
}

// PlayerId is left untouched, so a friend with unknown details can still be removed.
void FriendWindow::FillUnknown(ST_FRIEND_DATA& entry) const {
    entry.Name = UNKNOWN;
    entry.Rank = UNKNOWN;
    entry.LastLogin = UNKNOWN;
    entry.FirstLogin = UNKNOWN;
    entry.Mes.clear();
    entry.rare = 0;
    entry.idx = 0;
    entry.Icon = IconOf(0, 0);
}

void FriendWindow::ShowCount() {
    Put(m_FriendNum, std::to_string(m_friends.size()));
}

void FriendWindow::Reload() {
    if (ListView* list = m_ListView.Get()) {
        list->ReloadData();
    }
}

int FriendWindow::GetNumberOfCells(ListView& /*listView*/) {
    // Counts m_friends while the cells read m_friendData; Rebuild keeps the two equally long.
    return static_cast<int>(m_friends.size());
}

float FriendWindow::GetCellViewSize(ListView& /*listView*/, int /*dataIndex*/) {
    return ROW_HEIGHT;
}

ListViewCell* FriendWindow::GetCellView(ListView& listView, int dataIndex, int /*cellIndex*/) {
    auto* cell = listView.GetCellView<FriendCell>(m_CellTemplate);
    if (cell == nullptr) {
        return nullptr;
    }
    cell->GetGameObject().SetName("Cell " + std::to_string(dataIndex));
    // An index outside the rows draws an empty record instead of reading past the end.
    const bool inside = dataIndex >= 0 && static_cast<std::size_t>(dataIndex) < m_friendData.size();
    cell->SetData(dataIndex, inside ? m_friendData[static_cast<std::size_t>(dataIndex)] : ST_FRIEND_DATA{},
                  this);
    return cell;
}

void FriendWindow::BTN_SelectFriend(int id) {
    // A row whose details have not arrived has nothing to show yet.
    if (id < 0 || static_cast<std::size_t>(id) >= m_friendData.size() ||
        !m_friendData[static_cast<std::size_t>(id)].Loaded) {
        return;
    }
    const ST_FRIEND_DATA& d = m_friendData[static_cast<std::size_t>(id)];
    Put(m_DetaillGuildName, d.Name);
    Put(m_DetaillMakeTime, d.FirstLogin);
    Put(m_DetaillLastTime, d.LastLogin);
    Put(m_DetaillGuildRank, d.Rank);
    Put(m_DetaillMes, d.Mes);
    PlaceIcon(m_DetaillIcon.Get(), d.rare, d.idx);
    // Remembered for BTN_RemoveFriend, which acts on the friend shown in the detail window.
    m_SelectFriendIdx = id;
    Turn(m_DetaillWind, true);
}

void FriendWindow::BTN_RemoveFriend() {
    if (m_SelectFriendIdx < 0 || static_cast<std::size_t>(m_SelectFriendIdx) >= m_friendData.size()) {
        return;
    }
    // The friend whose detail is shown, by id: never whoever happens to stand at that index now.
    const std::string playerId = m_friendData[static_cast<std::size_t>(m_SelectFriendIdx)].PlayerId;
    Loading(true);
    // The callback holds its own copy of the id, so selecting another row during the request does
    // not change whom OnRemoved takes out.
    Platform::Backend().RemoveFriend(
        this, playerId, [this, playerId] { OnRemoved(playerId); },
        [this](const BackendError&) { GenericError(); });
}

void FriendWindow::OnRemoved(const std::string& playerId) {
    // The friend leaves both the list and the cache before Rebuild, so count, quest and rows all
    // see the shortened list without another fetch.
    std::erase_if(m_friends, [&](const FriendInfo& f) { return f.friendPlayerId == playerId; });
    m_details.erase(playerId);
    Rebuild();
    if (RadyManager* mng = m_RadyMng.Get()) {
        mng->PUB_FirendAddQuest(static_cast<int>(m_friends.size()));
    }
    ShowCount();
    Reload();
    Turn(m_CheckRemoveWind, false);
    Turn(m_DetaillWind, false);
    Loading(false);
    Toast("フレンドを削除しました");
}

// --- Search and add ---

void FriendWindow::BTN_InputID() {
    // m_IDEdit tells TakeKeyboardText which field the text belongs to, and clearing m_KeybordEnd
    // makes Update wait for one new answer.
    m_IDEdit = true;
    m_KeybordEnd = false;
    if (keyboard != nullptr) {
        keyboard->Open("");
    }
}

void FriendWindow::BTN_ProfileEditMes() {
    // Marks the profile as edited as soon as the keyboard opens, so PUB_Close publishes even if
    // the message ends up unchanged.
    m_ProfEdit = true;
    m_IDEdit = false;
    m_KeybordEnd = false;
    if (keyboard != nullptr) {
        const Text* mes = m_MyDetaillMes.Get();
        // Opens with the current message so that the player edits it instead of starting over.
        keyboard->Open(mes != nullptr ? mes->GetText() : std::string());
    }
}

void FriendWindow::Update() {
    // The keyboard is polled, since it is asked for its state and not listened to. Nothing happens
    // until an edit has cleared m_KeybordEnd and the keyboard reports that it is done.
    if (keyboard == nullptr || m_KeybordEnd || !keyboard->IsDone()) {
        return;
    }
    // Set so that the same text is taken once and not again in every following frame.
    m_KeybordEnd = true;
    TakeKeyboardText(keyboard->Text());
}

void FriendWindow::TakeKeyboardText(const std::string& typed) {
    if (!m_IDEdit) {
        // Cut by UTF-16 units as the backend counts them, never inside a surrogate pair.
        Put(m_MyDetaillMes, TextUtil::Utf16Cut(typed, MES_MAX_UNITS));
        return;
    }
    // An empty ID blocks the search; m_IDOk is what BTN_FriendSearch checks.
    if (typed.empty()) {
        Put(m_FriendID, "");
        m_IDOk = false;
        return;
    }
    // A longer ID keeps its first 20 units and stays usable: the search then simply finds nobody.
    Put(m_FriendID, TextUtil::Utf16Cut(typed, ID_MAX_UNITS));
    m_IDOk = true;
}

void FriendWindow::BTN_FriendSearch() {
    if (!m_IDOk) {
        Toast("IDの入力が不正です");
        return;
    }
    const Text* field = m_FriendID.Get();
    Loading(true);
    // Searches for the text in the field, which is the shortened one when the typed ID was too
    // long.
    Platform::Backend().GetPlayerProfile(
        this, field != nullptr ? field->GetText() : std::string(),
        [this](const PlayerProfile& p) { OnSearchProfile(p); },
        [this](const BackendError& e) {
            if (!NotFound(e)) {
                GenericError();
                return;
            }
            // The text "null" marks that there is nobody to add, and BTN_AddFriend stops on it.
            // This clears the result of an earlier successful search.
            m_AddFriendID = "null";
            Loading(false);
            Toast("IDに一致するプレイヤーは\n見つかりませんでした");
        });
}

void FriendWindow::OnSearchProfile(const PlayerProfile& profile) {
    // Compared by the id the backend returned, against the list as last fetched.
    const bool already = std::any_of(m_friends.begin(), m_friends.end(), [&](const FriendInfo& f) {
        return f.friendPlayerId == profile.playerId;
    });
    if (already) {
        m_AddFriendID = "null";
        Loading(false);
        Toast("このプレイヤーは既にフレンドです");
        return;
    }
    // Cleared first so that nothing of an earlier search result remains.
    m_TmpData = {};
    m_TmpData.PlayerId = profile.playerId;
    m_TmpData.Name = ShownName(profile.displayName);
    m_TmpData.LastLogin = LastLoginText(m_Now, profile.lastLoginMs);
    m_TmpData.FirstLogin = MakeTimeText(profile.createdMs);
    // The id the backend answered with, not the typed text: that is who gets added.
    m_AddFriendID = profile.playerId;
    // The loading window stays up through this second request; its two callbacks lift it.
    Platform::Backend().GetUserData(
        this, profile.playerId, {KEY_RANK, KEY_ICON_RARE, KEY_ICON_IDX, KEY_MES},
        [this](const UserDataResult& r) { OnSearchUserData(r); },
        [this](const BackendError&) { OnSearchUserDataFailed(); });
}

void FriendWindow::OnSearchUserData(const UserDataResult& result) {
    FillPublic(m_TmpData, result.data);
    m_TmpData.Loaded = true;
    Put(m_FriendGuildName, m_TmpData.Name);
    Put(m_FriendRank, m_TmpData.Rank);
    Put(m_FriendLastLogin, m_TmpData.LastLogin);
    PlaceIcon(m_FriendIcon.Get(), m_TmpData.rare, m_TmpData.idx);
    Loading(false);
    // The confirmation opens only after its texts and portrait are filled in.
    Turn(m_CheckAddWind, true);
}

void FriendWindow::OnSearchUserDataFailed() {
    const std::string id = m_TmpData.PlayerId;
    FillUnknown(m_TmpData);
    m_TmpData.PlayerId = id;
    // Although the player exists, adding is blocked because the details to confirm could not be
    // shown.
    m_AddFriendID = "null";
    Loading(false);
    Toast("プレイヤーの詳細情報の取得に\n失敗しましした");
}

void FriendWindow::BTN_AddFriend() {
    // The limit is checked before any request, so a full list is refused locally.
    if (m_friends.size() >= static_cast<std::size_t>(MAX_FRIENDS)) {
        Toast("これ以上フレンド追加はできません！\nフレンドを削除して下さい！");
        return;
    }
    if (m_AddFriendID == "null") {
        return;
    }
    Loading(true);
    Platform::Backend().AddFriend(
        this, m_AddFriendID, [this] { OnAdded(); }, [this](const BackendError&) { GenericError(); });
}

void FriendWindow::OnAdded() {
    // The search has already collected these details, so caching them lets the new row appear
    // complete without another detail request.
    if (!m_TmpData.PlayerId.empty()) {
        m_TmpData.Loaded = true;
        m_details[m_TmpData.PlayerId] = m_TmpData;
    }
    // The list is fetched again instead of appended to, so it stays what the backend holds; `true`
    // makes OnFriends close the confirmation and show the success message.
    FetchFriends(true);
}

// --- Profile ---

void FriendWindow::BTN_Open() {
    // Until the first close, opening also publishes the rank and brings up the own profile.
    if (m_FirstOpen) {
        RegistRank();
        Turn(m_MyDetaillWind, true);
    }
    Turn(m_ThsWind, true);
}

// Published as public so that other players' lists and searches can read it. No callbacks are
// given, so the result is ignored and the screen does not wait.
void FriendWindow::RegistRank() {
    Platform::Backend().UpdateUserData(this, {{KEY_RANK, LocalRank()}}, UserDataPermission::Public, nullptr,
                                       nullptr);
}

void FriendWindow::PUB_Close() {
    // Publishes portrait and message together, but only after an edit. The mark is cleared before
    // sending, so closing again does not send the same profile twice.
    if (m_ProfEdit) {
        m_ProfEdit = false;
        Loading(true);
        const Text* mes = m_MyDetaillMes.Get();
        Platform::Backend().UpdateUserData(
            this,
            {{KEY_ICON_RARE, std::to_string(m_MyCR)},
             {KEY_ICON_IDX, std::to_string(m_MyCI)},
             {KEY_MES, mes != nullptr ? mes->GetText() : std::string()}},
            UserDataPermission::Public, [this] { Loading(false); },
            [this](const BackendError&) {
                Toast("プロフィールの更新に失敗しました");
                Loading(false);
            });
    }
    // The first-open state ends on closing, not on opening, so opening again before a close still
    // counts as the first time.
    if (m_FirstOpen) {
        Platform::Save().SetBool(Common::KEY_FRIEND_OPEN_BEG, false);
        m_FirstOpen = false;
    }
}

void FriendWindow::BTN_CopyID() {
    const Text* id = m_MyID.Get();
    Platform::Svc().Clipboard().SetText(id != nullptr ? id->GetText() : std::string());
    Toast("ID をクリップボードにコピーしました");
}

void FriendWindow::BTN_ProfileEdit() {
    Turn(m_MyDetaillWind, true);
}

void FriendWindow::BTN_ProfileEditIcon() {
    Turn(m_FIconWind, true);
}

// Takes effect on the screen at once. Setting m_ProfEdit leaves the publishing to PUB_Close, so
// trying several portraits costs one request.
void FriendWindow::PUB_IconSelect(const AllCharcterData& data) {
    m_MyCR = data.m_Rare;
    m_MyCI = data.m_Idx;
    PlaceIcon(m_MyDetaillIcon.Get(), m_MyCR, m_MyCI);
    m_ProfEdit = true;
    Turn(m_FIconWind, false);
}

// --- Share ---

void FriendWindow::BTN_Tweet() {
    const Text* id = m_MyID.Get();
    const std::string text =
        ShareText(id != nullptr ? id->GetText() : std::string(), m_AppStoreLink, m_GooglePlayLink);
    // The composed text is handed to BuildPostLink, and the resulting address is opened outside
    // the game.
    Platform::Svc().Links().OpenUrl(BuildPostLink(m_ComposerPage, text));
    // Whether or not a post was made; on real time, so a paused clock does not hold it back.
    Ref<RadyManager> mng = m_RadyMng;
    // The task holds the manager by handle and looks it up when the delay is over, so the quest is
    // skipped if the manager is gone by then.
    GetEngine().GetScheduler().Schedule(this, SHARE_QUEST_DELAY, Clock::Real, [mng] {
        if (RadyManager* m = mng.Get()) {
            m->PUB_FirendShareQuest();
        }
    });
}

}  // namespace dg
