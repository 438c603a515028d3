#pragma once

#include <optional>

#include "ui/dialogs/dialog_base.h"
#include "ui/guides/description_data.h"
#include "ui/guides/help_directory.h"

namespace drevan {

class Button;
class ScrollView;
class Text;

/// Shows a help page, or a guide whose pages the player turns: a title, and a scrolled body of texts and pictures.
/// A picture stands in the body text as "[(2D)name]" or "[(2D)<anchor=Center>name</anchor>]".
class HelpDialog : public DialogBase {
public:
    NESTED_ENUM(ObjectType, Label, Sprite);
    NESTED_ENUM(TextureAnchor, Left, Center);

    /// One block of the body.
    struct HelpDescriptionObject {
        static HelpDescriptionObject CreateLabel(std::string label) {
            return {.objectType = ObjectType::Label, .labelString = std::move(label)};
        }
        static HelpDescriptionObject CreateTexture(TextureAnchor anchor, std::string textureName) {
            return {.objectType = ObjectType::Sprite, .textureName = std::move(textureName), .anchor = anchor};
        }

        ObjectType objectType = ObjectType::Label;
        Ref<SceneObject> obj;
        std::string labelString;
        std::string textureName;
        TextureAnchor anchor = TextureAnchor::Left;
    };

    /// Cuts a body text into its blocks; it always ends with a label, which may be empty.
    static std::vector<HelpDescriptionObject> CreateHelpDescriptionObject(const std::string& text);

    void SetData(const HelpSubDirectory& subDirectory);
    void SetData(const DescriptionDisplayData& descriptiondisplaydata);
    void SetHelpCloseCallback(Callback<void()> callback) { _helpCloseCallback = std::move(callback); }

    void Open() override;
    void Close() override;
    void onClickClose() override { Close(); }

    void PreviousDescriptionPage();
    void NextDescriptionPage();
    /// Releases the close button; it is released anyway on the guide's last page.
    void SetEnableCloseImmediate(bool enable);
    bool isDescriptionEnd() const;
    int descriptionIndex() const { return _descriptionIndex; }
    const std::vector<HelpDescriptionObject>& blocks() const { return HelpDescriptionObjectList; }

private:
    COMPONENT(HelpDialog, DialogBase);
    void OnCreate() override;
    void OnLateFrame() override;
    void StartHelpDescription();
    void FitBody();
    std::string GetTitleData();
    std::string GetTextData() const;
    void CreateHelpLabel(HelpDescriptionObject& block);
    void CreateHelpTexture(HelpDescriptionObject& block);
    void ClearBlocks();
    int PageCount() const;
    void UpdatePager();
    static void SetEnableArrow(Button& button, bool enable);
    void SetEnableCloseButton(bool enable);
    void OnClosed();

    std::vector<HelpDescriptionObject> HelpDescriptionObjectList;
    Ref<Text> _titleText;
    Ref<SceneObject> _content;
    Ref<ScrollView> _scrollRect;
    Ref<SceneObject> _labelTemplate;
    Ref<SceneObject> _imageTemplate;
    Ref<SceneObject> _multiple;
    Ref<Text> _multipleText;
    Ref<Button> _leftArrowButton;
    Ref<Button> _rightArrowButton;
    Ref<Button> _closedButton;
    bool _enableClose = false;
    std::optional<HelpSubDirectory> _helpSubDirectory;
    std::optional<DescriptionDisplayData> _descriptionData;
    int _descriptionIndex = 0;
    Callback<void()> _helpCloseCallback;
    /// The body's height as the layout gives it: the most it grows to before it scrolls.
    float _bodyMostHeight = 0;
    /// The body's height so far: a guide keeps the height of its tallest page, so its arrows stay under the finger.
    float _bodyHeight = 0;
};

} // namespace drevan
