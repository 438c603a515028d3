/*
 * Opens the dialogs of single features by loading a layout from its resource path and handing it
 * back as the type that the caller wants. A factory picks a path, a fit and a layer, and
 * `InstantiateDialog` passes them to `PlaceResource` and converts the resulting `DialogBase` to
 * `T`. The class holds no state, so the factories can be called in any order. Most return a dialog
 * that the caller still has to fill, while the help, description and attachment ones also pass
 * their data on.
 */
#pragma once

#include "ui/dialogs/dialog_base.h"

namespace drevan {

// Declarations are enough here, because these types serve as default template arguments. A
// factory's body is compiled for `T` at the call, and that is where the type has to be complete.
class AttachmentDialog;
class BattleDialog;
class BattleLoseContinueDialog;
class BuildupConfirmDialog;
class DropInfoDialog;
class FormationDialog;
class HelpDialog;
class InvasionBonusDialog;
class InvasionListSortDialog;
class ItemConfirmCommonDialog;
class ItemListFilterSortDialog;
class ItemOverWriteDialog;
class ItemUseResultDialog;
class LeaderSelectDialog;
class MixAlertDialog;
class PurchaseConfirmDialog;
class PvPArrivalCompensationDialog;
class RaidBossDefeatDialog;
class SpecialEffectWindow;
class TrophyDialog;
class TutorialConfirmDialog;
class WholeBodyDialog;

/// The factories of `DialogManager` for the dialogs that features own. Each is a template only so that this header
/// need not include the feature: the caller includes the dialog's header, and the layout says `pack: resource=PATH`.
class FeatureDialogs {
public:
    /// `Fixed` keeps the size of the design screen; the others cover the window.
    enum class Layer { Normal, Fixed, Error };
    // `InstantiateDialog` falls back to `NoSizeDelta`, so a layout that needs another fit has to
    // have it named in its factory.
    enum class Fit { AsAuthored, NoSizeDelta, NoOffsets };

    // The layouts of the dialogs that are loaded afresh at each opening.
    static constexpr std::string_view TrophyDialogPath = "Prefabs/Dialog/TrophyDialog";
    static constexpr std::string_view DropDialogPath = "Prefabs/Dialog/DropInfoDialog";
    static constexpr std::string_view WholeBodyDialogPath = "Prefabs/Dialog/WholeBodyDialog";
    static constexpr std::string_view BuildupConfirmDialogPath = "Prefabs/Dialog/BuildupConfirmDialog";
    static constexpr std::string_view MixAlertDialogPath = "Prefabs/Dialog/MixAlertDialog";
    static constexpr std::string_view InvasionBonusDialogPath = "Prefabs/Dialog/InvasionBonusDialog";
    static constexpr std::string_view TutorialConfirmDialogPath = "Prefabs/Dialog/TutorialConfirmDialog";
    static constexpr std::string_view RaidBossDefeatDialogPath = "Prefabs/Dialog/RaidBossDefeatDialog";
    static constexpr std::string_view SpecialEffectDialogPath = "Prefabs/Dialog/SpecialEffectWindow";
    // The constant, the layout and the factory go by different names: `CreatePvPGetRewardDialog`
    // loads this path for a `PvPArrivalCompensationDialog`. A search for one of them does not find
    // the others.
    static constexpr std::string_view ArrivalCompensationDialogPath = "Prefabs/Dialog/ArrivalCompensationDialog";
    static constexpr std::string_view PurchaseConfirmDialogPath = "Prefabs/Dialog/PurchaseConfirmDialog";

    /// Any dialog, by the path of its layout. A new one needs no entry below.
    template <class T>
    static Ref<T> InstantiateDialog(std::string_view path, Fit fit = Fit::NoSizeDelta, Layer layer = Layer::Normal) {
        // Nothing ties `path` to `T` at compile time. Whoever passes a path must also name the
        // component type that its layout carries, since the conversion happens after the layout is
        // placed.
        return PlaceResource(path, fit, layer).As<T>();
    }

    template <class T = BattleDialog>
    static Ref<T> CreateBattleDialog() {
        return InstantiateDialog<T>("Prefabs/Dialog/BattleDialog", Fit::AsAuthored);
    }
    template <class T = ItemOverWriteDialog>
    static Ref<T> CreateItemOverWriteDialog() {
        return InstantiateDialog<T>("Prefabs/Dialog/ItemOverWriteDialog", Fit::AsAuthored);
    }
    template <class T = ItemUseResultDialog>
    static Ref<T> CreateItemUseResultDialog() {
        return InstantiateDialog<T>("Prefabs/Dialog/ItemUseResultDialog", Fit::AsAuthored);
    }
    template <class T = ItemConfirmCommonDialog>
    static Ref<T> CreateItemConfirmCommonDialog() {
        return InstantiateDialog<T>("Prefabs/Dialog/ItemConfirmCommonDialog", Fit::AsAuthored);
    }
    template <class T = SpecialEffectWindow>
    static Ref<T> CreateSpecialEffectDialog() {
        // This path stands among the public constants, but its fit does not come with it. Code
        // that gives the constant to `InstantiateDialog` directly gets `NoSizeDelta` unless it
        // passes `AsAuthored` as well.
        return InstantiateDialog<T>(SpecialEffectDialogPath, Fit::AsAuthored);
    }
    template <class T = RaidBossDefeatDialog>
    static Ref<T> CreateRaidBossDefeatDialog() {
        // With no fit or layer named, this takes the defaults, `NoSizeDelta` and `Normal`, as do
        // the factories from here down to `CreatePurchaseConfirmDialog`.
        return InstantiateDialog<T>(RaidBossDefeatDialogPath);
    }
    template <class T = PvPArrivalCompensationDialog>
    static Ref<T> CreatePvPGetRewardDialog() {
        return InstantiateDialog<T>(ArrivalCompensationDialogPath);
    }
    template <class T = TrophyDialog>
    static Ref<T> CreateTrophyDialog() {
        return InstantiateDialog<T>(TrophyDialogPath);
    }
    template <class T = LeaderSelectDialog>
    static Ref<T> CreateLeaderSelectDialog() {
        return InstantiateDialog<T>("Prefabs/Dialog/LeaderSelectDialog");
    }
    template <class T = ItemListFilterSortDialog>
    static Ref<T> CreateItemListFilterSortDialog() {
        return InstantiateDialog<T>("Prefabs/Dialog/ItemListFilterSortDialog");
    }
    template <class T = InvasionListSortDialog>
    static Ref<T> CreateInvasionListSortDialog() {
        return InstantiateDialog<T>("Prefabs/Dialog/InvasionListSortDialog");
    }
    template <class T = BuildupConfirmDialog>
    static Ref<T> CreateBuildupConfirmDialog() {
        return InstantiateDialog<T>(BuildupConfirmDialogPath);
    }
    template <class T = InvasionBonusDialog>
    static Ref<T> CreateInvasionBonusDialog() {
        return InstantiateDialog<T>(InvasionBonusDialogPath);
    }
    template <class T = BattleLoseContinueDialog>
    static Ref<T> CreateBattleContinueDialog() {
        return InstantiateDialog<T>("Prefabs/Dialog/BattleLoseContinueDialog");
    }
    template <class T = DropInfoDialog>
    static Ref<T> CreateDropInfoDialog() {
        return InstantiateDialog<T>(DropDialogPath);
    }
    template <class T = MixAlertDialog>
    static Ref<T> CreateMixAlertDialog() {
        return InstantiateDialog<T>(MixAlertDialogPath);
    }
    template <class T = FormationDialog>
    static Ref<T> CreateFormationDialog() {
        return InstantiateDialog<T>("Prefabs/Dialog/FormationDialog");
    }
    template <class T = PurchaseConfirmDialog>
    static Ref<T> CreatePurchaseConfirmDialog() {
        return InstantiateDialog<T>(PurchaseConfirmDialogPath);
    }

    // These take a `SetCanvasBounds::RenderMode`.
    template <class T = WholeBodyDialog>
    static Ref<T> CreateWholeBodyDialog(auto renderMode) {
        // The mode's type is deduced, so the header that defines it is not needed here.
        return InstantiateDialog<T>(WholeBodyDialogPath, Fit::NoOffsets, LayerOf(renderMode));
    }
    template <class T = TutorialConfirmDialog>
    static Ref<T> CreateTutorialConfirmDialog(auto renderMode) {
        return InstantiateDialog<T>(TutorialConfirmDialogPath, Fit::NoOffsets, LayerOf(renderMode));
    }

    // These return the dialog filled and opened.
    template <class T = HelpDialog>
    static Ref<T> CreateHelpDialog(const auto& subDirectory) {
        const auto dialog = InstantiateDialog<T>("Prefabs/Dialog/HelpDialog", Fit::AsAuthored);
        // The dialog's type depends on `T`, so this member is looked up at the call, once the
        // caller has included the class.
        dialog->SetData(subDirectory);
        return dialog;
    }
    template <class T = HelpDialog>
    static Ref<T> CreateDescriptionDialog(const auto& data) {
        // The same layout serves both uses. The type of `data` settles which `SetData` of `T` is
        // called, so `T` must have one that accepts it.
        return CreateHelpDialog<T>(data);
    }
    template <class T = AttachmentDialog>
    static Ref<T> OpenAttachmentDialog(const auto& attachment, Callback<void()> onBack, auto mode) {
        // Three arguments select this overload. The two below both take two arguments and are told
        // apart by the type of the second.
        const auto dialog = InstantiateDialog<T>(kAttachmentDialogPath, Fit::AsAuthored);
        dialog->SetData(attachment, std::move(onBack), mode);
        return dialog;
    }
    // The second argument must be exactly a `bool`. A plain `auto` would match a lambda better
    // than the conversion to `Callback` does, and a call such as `OpenAttachmentDialog(unit, []
    // {})` would then land here instead of in the overload below.
    template <class T = AttachmentDialog>
    static Ref<T> OpenAttachmentDialog(const auto& itemData, std::same_as<bool> auto isOpenDrop) {
        const auto dialog = InstantiateDialog<T>(kAttachmentDialogPath, Fit::AsAuthored);
        dialog->SetItemData(itemData, isOpenDrop);
        return dialog;
    }
    template <class T = AttachmentDialog>
    static Ref<T> OpenAttachmentDialog(const auto& unit, Callback<void()> onBack) {
        const auto dialog = InstantiateDialog<T>(kAttachmentDialogPath, Fit::AsAuthored);
        // `onBack` was taken by value, so it can be moved on to the dialog without another copy.
        dialog->SetSkillLevelUpData(unit, std::move(onBack));
        return dialog;
    }

private:
    // One layout behind all three `OpenAttachmentDialog` overloads, which differ in the setter
    // that fills it.
    static constexpr std::string_view kAttachmentDialogPath = "Prefabs/Dialog/AttachmentDialog";

    // Works in terms of `DialogBase`, so that loading and placing need no template and no
    // feature's header. The step to `T` is left to `InstantiateDialog`.
    static Ref<DialogBase> PlaceResource(std::string_view path, Fit fit, Layer layer);

    template <class RenderMode>
    static Layer LayerOf(RenderMode mode) {
        // `RenderMode` is the caller's own enum and must have a `Fixed` value. That one maps to
        // `Layer::Fixed` and any other to `Layer::Normal`, so `Layer::Error` cannot be reached
        // from here.
        return mode == RenderMode::Fixed ? Layer::Fixed : Layer::Normal;
    }
};

} // namespace drevan
