/*
 * Shows one quest out of a list and passes the player's choices on through the two callbacks that
 * SetData stores: a step to a neighbour, or a battle start once the dialog has been answered.
 */
#include "story/quests/pages/quest_detail.h"

#include "engine/ui/text.h"
#include "story/quests/quest_data.h"
#include "ui/dialogs/flexible_dialog.h"

namespace drevan {

SCHEMA(QuestDetail, FIELDS(_nameText, _backButtonObj, _nextButtonObj),
       HANDLERS(OnClickBackDataButton, OnClickNextDataButton, OnConfirmBattle));

// Null data changes nothing, so the previous quest, its index and its callbacks stay in force
// together.
void QuestDetail::SetData(int index, int dataLength, std::shared_ptr<QuestData> data, Callback<void(int)> onClickChange,
                          Callback<void()> onClickBattle) {
    if (!data) {
        return;
    }
    _dataIndex = index;
    _data = std::move(data);
    _onClickChangeCallback = std::move(onClickChange);
    _onClickBattleCallback = std::move(onClickBattle);
    _nameText->SetText(_data->name);
    // The ends of the list lose their arrow: of 3 quests, index 0 has no back and index 2 has no
    // next.
    _backButtonObj->SetActive(index > 0);
    _nextButtonObj->SetActive(index < dataLength - 1);
}

void QuestDetail::OnConfirmBattle() {
    if (!_data) {
        return;
    }
    const auto dialog = DialogManager::CreateDialog(DialogSizeType::M);
    dialog->SetTextAnchor(TextAlign::TopLeft);
    dialog->CreateYesNoDialog("クエスト確認", "クエスト「" + _data->name + "」に\n進みます。\nよろしいですか？",
                              "いいえ", "はい", Bind([this](int index) {
                                  if (index == 0) {
                                      _onClickBattleCallback();
                                  }
                              }));
}

} // namespace drevan
