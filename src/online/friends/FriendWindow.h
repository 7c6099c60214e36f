#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/records/AllCharcterData.h"
#include "hub/ports/IFriendWindow.h"
#include "online/friends/ST_FRIEND_DATA.h"
#include "platform/backend/BackendTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/IListViewDataSource.h"
#include "platform/util/DateTime.h"

namespace dg {

class FriendIconWindow;
class IKeyboard;
class Image;
class ListView;
class ParameterManager;
class RadyManager;
class Text;
class UIWindow;
struct BackendError;

// The friend list and the public profile over the backend: the own ID and profile, up to 30 friends
// with theirs, the search and add by ID, the removal, the portrait and message the player publishes
// when the window closes, and the share post inviting others.
//
// Other players' texts are theirs: they are shown with rich text off, their portrait numbers name a
// row of our own master or stand for rarity 0 row 0, and a friend is added only by the player id the
// backend's profile answer gave, never by the text typed.
class FriendWindow : public Component, public IFriendWindow, public IListViewDataSource {
public:
    static constexpr int MAX_FRIENDS = 30;
    static constexpr std::size_t ID_MAX_UNITS = 20;
    static constexpr std::size_t MES_MAX_UNITS = 50;
    static constexpr float ROW_HEIGHT = 150.0f;
    static constexpr double SHARE_QUEST_DELAY = 3.0;  // seconds of real time
    static constexpr const char* UNKNOWN = "？？？";
    static constexpr const char* DEFAULT_MES = "よろしくお願いします！";
    static constexpr const char* KEY_RANK = "ProfRank";
    static constexpr const char* KEY_ICON_RARE = "ProfIconRare";
    static constexpr const char* KEY_ICON_IDX = "ProfIconIdx";
    static constexpr const char* KEY_MES = "ProfMes";

    // The relative last-login text of a login at lastLoginMs (server time) seen at now (+9 hours).
    [[nodiscard]] static std::string LastLoginText(DateTime now, std::int64_t lastLoginMs);
    // The creation date (+9 hours), "yyyy/M/d".
    [[nodiscard]] static std::string MakeTimeText(std::int64_t createdMs);
    // A display name as shown: cut before a "^" that stands at index 1 or later.
    [[nodiscard]] static std::string ShownName(const std::string& displayName);
    // The share post's text.
    [[nodiscard]] static std::string ShareText(const std::string& myId, const std::string& appStoreLink,
                                               const std::string& googlePlayLink);
    // The portrait a player's public keys name: both keys whole decimal numbers naming a row of the
    // character master, else rarity 0 row 0.
    struct Portrait {
        int rare = 0;
        int idx = 0;
    };
    [[nodiscard]] static Portrait PortraitOf(const ParameterManager* prm, const std::string* rare,
                                             const std::string* idx);

    FriendWindow();

    // --- IFriendWindow ---
    void PUB_init(DateTime now) override;
    void BTN_Tweet() override;

    void BTN_Open();
    void PUB_Close();
    void BTN_CopyID();
    void BTN_InputID();
    void BTN_FriendSearch();
    void BTN_AddFriend();
    void BTN_SelectFriend(int id);
    void BTN_RemoveFriend();
    void BTN_ProfileEdit();
    void BTN_ProfileEditIcon();
    void BTN_ProfileEditMes();
    void PUB_IconSelect(const AllCharcterData& data);
    void RegistRank();

    void Awake() override;
    void Update() override;

    // --- IListViewDataSource: the friend rows ---
    int GetNumberOfCells(ListView& listView) override;
    float GetCellViewSize(ListView& listView, int dataIndex) override;
    ListViewCell* GetCellView(ListView& listView, int dataIndex, int cellIndex) override;

    // The sprite of a portrait: the master's Icon of [rare][idx] (empty without the master).
    [[nodiscard]] std::string IconOf(int rare, int idx) const;
    // Places and sizes a portrait image as the master's row asks.
    void PlaceIcon(Image* image, int rare, int idx) const;

    // State.
    ST_FRIEND_DATA m_TmpData;
    std::vector<FriendInfo> m_friends;
    std::vector<ST_FRIEND_DATA> m_friendData;
    int m_friendRefIdx = 0;
    int m_SelectFriendIdx = -1;
    int m_MyCR = 0, m_MyCI = 0;
    IKeyboard* keyboard = nullptr;
    bool m_IDOk = false;
    bool m_KeybordEnd = true;
    bool m_IDEdit = false;
    std::string m_AddFriendID = "null";
    bool m_FirstOpen = true;
    bool m_ProfEdit = false;
    DateTime m_Now;
    bool m_FriendsFetched = false;  // the first friend list has arrived

    // Scene data.
    Ref<Text> m_MyID, m_FriendID, m_FriendLimitNum, m_FriendNum;
    Ref<UIWindow> m_CheckAddWind;
    Ref<Text> m_FriendGuildName, m_FriendRank, m_FriendLastLogin;
    Ref<Image> m_FriendIcon;
    Ref<UIWindow> m_MyDetaillWind;
    Ref<Text> m_MyDetaillGuildName, m_MyDetaillMakeTime, m_MyDetaillLastTime, m_MyDetaillGuildRank,
        m_MyDetaillMes;
    Ref<Image> m_MyDetaillIcon;
    Ref<UIWindow> m_DetaillWind;
    Ref<Text> m_DetaillGuildName, m_DetaillMakeTime, m_DetaillLastTime, m_DetaillGuildRank, m_DetaillMes;
    Ref<Image> m_DetaillIcon;
    Ref<UIWindow> m_ThsWind, m_CheckRemoveWind, m_LoopLoadingWind;
    Ref<RadyManager> m_RadyMng;
    Ref<FriendIconWindow> m_FIconMng;
    Ref<UIWindow> m_FIconWind;
    Ref<ListView> m_ListView;
    Prefab m_CellTemplate;
    // The share post's addresses: settings of the game.
    std::string m_ComposerPage, m_AppStoreLink, m_GooglePlayLink;

private:
    [[nodiscard]] const ParameterManager* Prm() const;
    [[nodiscard]] std::string LocalRank() const;
    void Loading(bool on);
    void Toast(const std::string& mes);
    void GenericError();
    void OnOwnProfile(const PlayerProfile& profile);
    void OnOwnProfileError(const BackendError& error);
    void ShowOwnPublic(const std::map<std::string, UserDataRecord>* data);
    void FetchFriends(bool afterAdd);
    void OnFriends(const FriendsResult& result, bool afterAdd);
    // The public keys of a player into an entry: rank, portrait and message.
    void FillPublic(ST_FRIEND_DATA& entry, const std::map<std::string, UserDataRecord>& data) const;
    void FillUnknown(ST_FRIEND_DATA& entry) const;
    void FetchNextDetail();
    // m_friendData again from m_friends, in its order, with the details kept by player id.
    void Rebuild();
    void Reload();
    void ShowCount();
    void OnSearchProfile(const PlayerProfile& profile);
    void OnSearchUserData(const UserDataResult& result);
    void OnSearchUserDataFailed();
    void OnAdded();
    void OnRemoved(const std::string& playerId);
    void TakeKeyboardText(const std::string& typed);

    std::map<std::string, ST_FRIEND_DATA> m_details;  // by player id
    bool m_detailsRunning = false;
};

}  // namespace dg
