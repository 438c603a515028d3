#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "ui/dialogs/dialog_types.h"

namespace drevan {

class WebViewDialog;
class WebViewDialogBase;
class WebViewGDPRDialog;

/// Opens the server's pages in dialogs, which end with their scene, and puts them on the web pages' layer of the open
/// dialogs (`OpenDialogs::WebPages()`). An empty caption stands for the usual one.
namespace WebViewDialogManager {

/// Gets a `ClickType`.
using OnClick = Callback<void(int)>;

Ref<WebViewDialog> CreateCloseDialog(const std::string& url, DialogSizeType sizeType, const std::string& title,
                                     const std::string& closeText = {}, OnClick clickCallback = {});
Ref<WebViewDialog> CreateYesNoDialog(const std::string& url, DialogSizeType sizeType, const std::string& title,
                                     const std::string& yesText, const std::string& noText, OnClick clickCallback);
Ref<WebViewGDPRDialog> CreateGDPRDialog(const std::string& url, OnClick clickCallback, Callback<void()> backCallback);

void OpenNewsDetail(const std::string& hash, OnClick callback = {});
void OpenPopup(const std::string& title, const std::string& hash, OnClick callback = {});
/// `callback` runs once the agreements are marked as read; `back` in every other case.
void OpenGDPR(OnClick callback, Callback<void()> back);

/// The topmost shown one, or none, closing ones included.
Ref<WebViewDialogBase> GetActiveDialog();
bool IsOpenDialog();
/// Gives the back key to the topmost dialog that is not closing: one sliding out leaves the key to what lies under
/// it (`OpenDialogs`). False when there is none.
bool CheckCloseDialog();
/// Only takes it off the list.
void CloseDialog(WebViewDialogBase& dialog);

} // namespace WebViewDialogManager

} // namespace drevan
