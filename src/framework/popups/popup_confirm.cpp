/*
 * Fills a shared yes-or-no dialog and runs the callback of the button that is clicked. Show resets
 * both buttons and their captions, so HideYes, HideNo and the Edit calls must come after it.
 */
#include "framework/popups/popup_confirm.h"

namespace wd {

PopupConfirm& PopupConfirm::Show(std::string title, std::string text, Callback<> yes, Callback<> no) {
  PopupBase->Show();
  TxtMessage->Text = std::move(text);
  TxtTitle->Text = std::move(title);
  ButtonYes->SetActive(true);
  ButtonNo->SetActive(true);
  if (yes) YesCallback = std::move(yes);
  if (no) NoCallback = std::move(no);
  return EditTextNo("No").EditTextYes("Yes");
}

PopupConfirm& PopupConfirm::HideYes() {
  ButtonYes->SetActive(false);
  return *this;
}

PopupConfirm& PopupConfirm::HideNo() {
  ButtonNo->SetActive(false);
  return *this;
}

PopupConfirm& PopupConfirm::EditTextYes(std::string text) {
  TxtYes->Text = std::move(text);
  return *this;
}

PopupConfirm& PopupConfirm::EditTextNo(std::string text) {
  TxtNo->Text = std::move(text);
  return *this;
}

void PopupConfirm::Hide() {
  // Cleared on each hide, so a callback can carry over only to a Show made while the dialog is
  // still open.
  YesCallback = nullptr;
  NoCallback = nullptr;
  PopupBase->Hide();
}

void PopupConfirm::OnClickYes() {
  // Runs before Hide, which clears it.
  YesCallback();
  Hide();
}

void PopupConfirm::OnClickNo() {
  NoCallback();
  Hide();
}

}  // namespace wd
