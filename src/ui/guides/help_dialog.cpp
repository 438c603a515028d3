/*
 * Fills and runs the dialog for a help page or a guide. `SetData` stores one of the two sources,
 * drops the other and opens; `StartHelpDescription` then turns the localized body into blocks and
 * creates a scene object for each. Turning a page changes the index and rebuilds the body the same
 * way. The late frame keeps fitting the height, as the content can still change after the build.
 * Closing ends in `OnClosed`, which releases pictures and blocks, tells the tutorial or the
 * guides, and calls the caller back last.
 */
#include "ui/guides/help_dialog.h"

#include <algorithm>
#include <regex>

#include "data/run/tutorial_state.h"
#include "data/text/localize.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/arrange/arranger.h"
#include "engine/ui/arrange/stack.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "ui/guides/description_popups.h"
#include "ui/guides/help_picture_link.h"
#include "ui/guides/tutorial_steps.h"

namespace drevan {
namespace {

/// A picture's name becomes part of an archive name, so it must stay a plain name.
bool IsPlainPictureName(std::string_view name) {
    // Refuses an empty name, ".." anywhere (so "a..b" too), a slash or backslash at the front, and
    // a colon anywhere.
    return !name.empty() && name.find("..") == std::string_view::npos && name.front() != '/' && name.front() != '\\' &&
           name.find(':') == std::string_view::npos;
}

} // namespace

SCHEMA(HelpDialog,
       FIELDS(_titleText, _content, _scrollRect, _labelTemplate, _imageTemplate, _multiple, _multipleText,
              _leftArrowButton, _rightArrowButton, _closedButton),
       HANDLERS(PreviousDescriptionPage, NextDescriptionPage));

// Walks the picture marks in order and keeps the text between them as labels. "Tap [(2D)key] now"
// gives the label "Tap ", the picture "key" and the label " now". Two marks side by side get no
// empty label between them.
std::vector<HelpDialog::HelpDescriptionObject> HelpDialog::CreateHelpDescriptionObject(const std::string& text) {
    static const std::regex mark(R"(\[\(2D\)(.*?)\])");
    static const std::regex anchorTag("<anchor=(.*?)>(.*?)</anchor>");
    std::vector<HelpDescriptionObject> blocks;
    size_t position = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), mark); it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        if (size_t(match.position(0)) > position) {
            blocks.push_back(HelpDescriptionObject::CreateLabel(text.substr(position, match.position(0) - position)));
        }
        const std::string spec = match[1].str();
        TextureAnchor anchor = TextureAnchor::Left;
        std::string name = spec;
        // Without an anchor tag the whole mark content is the picture's name. With a tag whose
        // anchor is unknown, the name is still taken from inside the tag and the picture stays on
        // the left.
        if (std::smatch tag; std::regex_search(spec, tag, anchorTag)) {
            if (const auto named = ParseEnum<TextureAnchor>(tag[1].str())) {
                anchor = *named;
            }
            name = tag[2].str();
        }
        blocks.push_back(HelpDescriptionObject::CreateTexture(anchor, name));
        position = size_t(match.position(0) + match.length(0));
    }
    blocks.push_back(HelpDescriptionObject::CreateLabel(text.substr(std::min(position, text.size()))));
    return blocks;
}

void HelpDialog::OnCreate() {
    Super::OnCreate();
    // Read before `FitBody` first changes the rect; later it would give a height already fitted to
    // some page.
    _bodyMostHeight = _scrollRect->object().rect()->height();
}

void HelpDialog::OnLateFrame() {
    Super::OnLateFrame();
    FitBody();
}

void HelpDialog::FitBody() {
    // The dialog closes up on a short body, and scrolls one taller than the layout allows.
    const Ref<UiRect> content = _scrollRect->content();
    // Nothing is fitted without blocks, so a closed dialog, whose blocks are cleared, keeps its
    // height.
    if (!content || _bodyMostHeight <= 0 || HelpDescriptionObjectList.empty()) {
        return;
    }
    // The height only grows until `SetData` resets it. With a limit of 600, pages of 200, 450 and
    // 300 give 200, 450 and 450; a page of 900 gives 600 and scrolls.
    const float height = std::min(std::max(_bodyHeight, content->height()), _bodyMostHeight);
    if (height != _bodyHeight) {
        _bodyHeight = height;
        _scrollRect->object().rect()->SetHeight(height);
    }
}

void HelpDialog::SetData(const HelpSubDirectory& subDirectory) {
    _helpSubDirectory = subDirectory;
    // Without guide data `PageCount` is 0, which makes the page-turning methods do nothing.
    _descriptionData.reset();
    _bodyHeight = 0;
    _titleText->object().SetActive(false);
    _multiple->SetActive(false);
    Open();
}

void HelpDialog::SetData(const DescriptionDisplayData& descriptiondisplaydata) {
    // Must go, because `GetTitleData` and `GetTextData` look at the help page first and would show
    // it instead of the guide.
    _helpSubDirectory.reset();
    _descriptionData = descriptiondisplaydata;
    _descriptionIndex = 0;
    _bodyHeight = 0;
    _titleText->object().SetActive(false);
    _multiple->SetActive(PageCount() > 1);
    _multipleText->SetText(Format("{0}/{1}", 1, PageCount()));
    UpdatePager();
    Open();
}

void HelpDialog::Open() {
    // The body is built before the fade, so that the dialog fades in at the height of its page.
    StartHelpDescription();
    Super::Open();
}

void HelpDialog::Close() {
    _closeCallback = Bind(&HelpDialog::OnClosed);
    Super::Close();
}

int HelpDialog::PageCount() const {
    return _descriptionData ? int(_descriptionData->textData.size()) : 0;
}

// Also true for a help page, where 0 is compared with -1, and for a guide with a single page.
bool HelpDialog::isDescriptionEnd() const {
    return _descriptionIndex >= PageCount() - 1;
}

// For a guide this also writes the page counter, as in "2/3" for index 1 of three pages, which is
// why it isn't const.
std::string HelpDialog::GetTitleData() {
    if (_helpSubDirectory) {
        return Localize(_helpSubDirectory->TitleLangId());
    }
    if (_descriptionData && _descriptionIndex < PageCount()) {
        _multipleText->SetText(Format("{0}/{1}", _descriptionIndex + 1, PageCount()));
        return Localize(_descriptionData->textData[size_t(_descriptionIndex)].titleLangId);
    }
    return {};
}

std::string HelpDialog::GetTextData() const {
    if (_helpSubDirectory) {
        return Localize(_helpSubDirectory->LangId());
    }
    if (_descriptionData && _descriptionIndex < PageCount()) {
        return Localize(_descriptionData->textData[size_t(_descriptionIndex)].textLangId);
    }
    return {};
}

void HelpDialog::StartHelpDescription() {
    _titleText->SetText(GetTitleData());
    const std::string body = GetTextData();
    // Has to come before the list is replaced: the list holds the references through which the old
    // page's objects are destroyed.
    ClearBlocks();
    HelpDescriptionObjectList = CreateHelpDescriptionObject(body);
    for (HelpDescriptionObject& block : HelpDescriptionObjectList) {
        if (block.objectType == ObjectType::Sprite) {
            CreateHelpTexture(block);
        } else {
            CreateHelpLabel(block);
        }
    }
    _scrollRect->ScrollToTop();
    _titleText->object().SetActive(true);
    // Lays out the new blocks first, so that `FitBody` measures this page's content.
    ArrangeNow();
    FitBody();
}

void HelpDialog::CreateHelpLabel(HelpDescriptionObject& block) {
    block.obj = Instantiate(_labelTemplate, _content);
    block.obj->SetActive(true);
    block.obj->GetComponentInTree<Text>()->SetText(block.labelString);
}

void HelpDialog::CreateHelpTexture(HelpDescriptionObject& block) {
    block.obj = Instantiate(_imageTemplate, _content);
    block.obj->SetName(block.textureName);
    block.obj->SetActive(true);
    if (const auto row = block.obj->GetComponent<Row>()) {
        row->align = block.anchor == TextureAnchor::Center ? Flow::Align::Center : Flow::Align::Left;
        row->Invalidate();
    }
    const Ref<RawImage> image = block.obj->GetComponentInTree<RawImage>();
    // Stays off until a texture arrives, so a picture that is refused or not loaded draws nothing.
    image->SetEnabled(false);
    if (!IsPlainPictureName(block.textureName)) {
        Log::Warning("Refused the help picture name \"{}\"", block.textureName);
        return;
    }
    HelpPictureLink::Load(block.textureName, [image](std::shared_ptr<Texture> texture) {
        // The page may have been turned or the dialog closed before the picture arrives, and
        // `ClearBlocks` then has destroyed the image.
        if (texture && image) {
            image->SetTexture(std::move(texture));
            image->SetNativeSize();
            image->SetEnabled(true);
        }
    });
}

// Objects go at once, so that the old page is out of `_content` when `StartHelpDescription`
// arranges the new one.
void HelpDialog::ClearBlocks() {
    for (const HelpDescriptionObject& block : HelpDescriptionObjectList) {
        if (block.obj) {
            DestroyNow(block.obj);
        }
    }
    HelpDescriptionObjectList.clear();
}

void HelpDialog::UpdatePager() {
    SetEnableArrow(*_leftArrowButton, _descriptionIndex > 0);
    SetEnableArrow(*_rightArrowButton, !isDescriptionEnd());
    SetEnableCloseButton(isDescriptionEnd());
}

// Turns off the arrow's graphics as well as its input, so an arrow with nowhere to go disappears.
void HelpDialog::SetEnableArrow(Button& button, bool enable) {
    button.SetInteractable(enable);
    for (const auto& image : button.object().GetComponentsInTree<Graphic>(Include::Inactive)) {
        image->SetEnabled(enable);
    }
}

void HelpDialog::SetEnableCloseButton(bool enable) {
    // Once released, the close button stays released: a player who has reached the last page can
    // turn back and still close.
    _enableClose = _enableClose || enable;
    _closedButton->SetInteractable(_enableClose);
}

void HelpDialog::SetEnableCloseImmediate(bool enable) {
    SetEnableCloseButton(enable || isDescriptionEnd());
}

void HelpDialog::NextDescriptionPage() {
    if (PageCount() == 0) {
        return;
    }
    // Wraps round: of three pages, index 2 goes to 0. `UpdatePager` disables the right arrow on
    // the last page, so the wrap is for calls that don't come through that button.
    _descriptionIndex = _descriptionIndex + 1 >= PageCount() ? 0 : _descriptionIndex + 1;
    StartHelpDescription();
    UpdatePager();
}

void HelpDialog::PreviousDescriptionPage() {
    if (PageCount() == 0) {
        return;
    }
    // Wraps the other way, from index 0 to the last page.
    _descriptionIndex = _descriptionIndex <= 0 ? PageCount() - 1 : _descriptionIndex - 1;
    StartHelpDescription();
    UpdatePager();
}

void HelpDialog::OnClosed() {
    HelpPictureLink::UnloadAll();
    object().SetActive(false);
    ClearBlocks();
    DescriptionPopups& guides = DescriptionPopups::Instance();
    // During a tutorial the steps resume and the playing pop-up is kept; otherwise the guides
    // forget it.
    if (IsTutorialUser() || guides.IsTutorialFromDescription()) {
        TutorialSteps::Instance().RestartPlayEvent();
    } else {
        guides.ClearDescriptionDisplayData();
    }
    // Comes last, so that a callback may give this dialog new data: the blocks built then are not
    // cleared by the lines above.
    _helpCloseCallback.CallOnce();
}

} // namespace drevan
