#include "devtools/devtools_build.h"
#if DREVAN_DEVTOOLS

#include "devtools/sound_test.h"

#include "assets/sound/sound_manager.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text.h"

namespace drevan {

SCHEMA(SoundTestItem, FIELDS(_titleText, _cueNameText, _cueIdText), HANDLERS(PlayCueName, PlayCueId, DestroyItem));
SCHEMA(SoundTest, FIELDS(_cueSheetText, _content, _itemTemplate), OPTIONAL_FIELDS(_sheetNames),
       HANDLERS(Open, Close, OnClickBackButton, OnClickCreateButton, OnClickSheet));

void SoundTestItem::SetData(const std::string& sheetName, int infoId) {
    _sheetName = sheetName;
    _infoId = infoId;
    // With its info id, which tells two rows of one sheet apart.
    _titleText->SetText(Format("{0}  #{1}", sheetName, infoId));
}

void SoundTestItem::PlayCueName() {
    _playback = Sound().PlayCueInfo(_sheetName, ToUpper(Trim(_cueNameText->text())), _infoId);
}

void SoundTestItem::PlayCueId() {
    if (const auto id = ParseInt(Trim(_cueIdText->text()))) {
        _playback = Sound().PlayCueInfo(_sheetName, *id, _infoId);
    }
}

void SoundTestItem::DestroyItem() {
    Sound().DisposeCueInfo(_sheetName, _infoId);
    Destroy(object());
}

void SoundTest::Open() {
    object().SetActive(true);
}

void SoundTest::Close() {
    object().SetActive(false);
}

void SoundTest::OnClickBackButton() {
    Sound().PlaySeCancel();
    Close();
}

void SoundTest::OnClickCreateButton() {
    // Sheets and cues are named in upper case; the developer may type them in either.
    const std::string name = ToUpper(Trim(_cueSheetText->text()));
    Sound().CreateCueInfo(name, registerId);
    const Ref<SceneObject> row = Instantiate(_itemTemplate, _content);
    row->SetActive(true);
    row->SetName(Format("SoundTestItem({0})", name));
    row->GetComponent<SoundTestItem>()->SetData(name, registerId);
    ++registerId;
}

void SoundTest::OnClickSheet(int index) {
    if (index < 0 || index >= int(_sheetNames.size()) || !_sheetNames[size_t(index)]) {
        return;
    }
    _cueSheetText->SetText(_sheetNames[size_t(index)]->text());
    OnClickCreateButton();
}

} // namespace drevan

#endif
