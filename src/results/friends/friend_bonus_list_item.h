#pragma once

#include "ui/lists/infinite_scroll.h"
#include "units/party/friend_data.h"

namespace drevan {

class HomeUnitIcon;
class Image;
class Text;

/// A player offered as a dispatch partner: name, rank, the leader unit with its marks, and the leader's friend
/// ability.
class BaseFriendItem : public Component {
public:
    void SetData(std::shared_ptr<FriendData> data);
    void SetLeaderUnit(const std::shared_ptr<FriendData>& data);
    /// The ability line: its caption, and the name of the leader's friend ability on the next line.
    static std::string CreateFriendBonus(const FriendData& data);

    std::shared_ptr<FriendData> _friendData;

protected:
    COMPONENT(BaseFriendItem, Component);

    Ref<Text> _nameText;
    Ref<Text> _rankText;
    Ref<Text> _unitNameText;
    Ref<HomeUnitIcon> _homeIcon;
    Ref<Text> _unitNameAlias;
    Ref<Image> _gender;
    Ref<Image> _kind;
    std::shared_ptr<CharaParam> _charaData;
    Ref<Text> _friendBonusText;
};

/// A dispatch partner with a select button and, for players who are no friends yet, a friend-request button.
class FriendBonusListItem : public BaseFriendItem {
public:
    using Select = Callback<void(std::shared_ptr<FriendData>)>;

    void OnCreate() override;
    /// `onSelectDetail` is not used.
    void SetData(std::shared_ptr<FriendData> data, Select onSelect, Select onSelectDetail);
    /// Whether a request to the player is pending, from the player's sent requests.
    void SetRequestButtonStatus(const FriendData& data);
    void SetCallback(Callback<void(Ref<FriendBonusListItem>)> callback) {
        _friendRequestCallback = std::move(callback);
    }
    void OnClickSelect();
    void OnClickFriendBonusListItem();

    bool isRequest = false;

private:
    COMPONENT(FriendBonusListItem, BaseFriendItem);

    Select _onSelect;
    Ref<SceneObject> _friendIconObj;
    Ref<Text> _selectButtonText;
    Callback<void(Ref<FriendBonusListItem>)> _friendRequestCallback;
    Ref<SceneObject> _friendRequestButtonObj;
    Ref<Text> _friendRequestButtonText;
};

class FriendInfiniteScrollItem : public InfiniteScrollItem<std::shared_ptr<FriendData>> {
public:
    void UpdateContent(const std::shared_ptr<FriendData>& data, Callback<void(int)> onClick,
                       Callback<void(std::shared_ptr<FriendData>)> onClickData) override;
    Ref<FriendBonusListItem> friendBonusListItem() const { return _friendBonusListItem; }

private:
    COMPONENT(FriendInfiniteScrollItem, InfiniteScrollItem<std::shared_ptr<FriendData>>);
    Ref<FriendBonusListItem> _friendBonusListItem;
};

/// The recycled list of dispatch partners.
class FriendInfiniteScroll : public InfiniteScroll<std::shared_ptr<FriendData>> {
public:
    using RequestCallback = Callback<void(Ref<FriendBonusListItem>)>;

    void SetFriendData(const FriendDataList& datas);
    /// Hands the request action to the live rows, as far as the list has players for them.
    void SetFriendRequestCallback(const FriendDataList& datas, RequestCallback callback);
    void SetData(const FriendDataList& datas, Callback<void(std::shared_ptr<FriendData>)> onClick,
                 RequestCallback callback);
    void SetData(const FriendDataList& datas, RequestCallback callback);

private:
    COMPONENT(FriendInfiniteScroll, InfiniteScroll<std::shared_ptr<FriendData>>);
};

} // namespace drevan
