#pragma once

#include <string>

#include "engine/scene/event.h"
#include "engine/ui/graphic.h"
#include "framework/base/singleton_game.h"
#include "framework/popups/popup_base.h"

namespace wd {

/// A yes-or-no dialog. Calls chain: `Show("Quit", "Really?", yes).EditTextYes("Quit")`.
class PopupConfirm : public Varnok::SingletonGame<PopupConfirm> {
 public:
  Ref<wd::PopupBase> PopupBase;
  Ref<Label> TxtMessage, TxtTitle, TxtNo, TxtYes;
  Ref<Object> ButtonYes, ButtonNo;
  Callback<> YesCallback, NoCallback;

  /// A callback that is left out keeps the earlier one.
  PopupConfirm& Show(std::string title, std::string text, Callback<> yes = {}, Callback<> no = {});
  PopupConfirm& HideYes();
  PopupConfirm& HideNo();
  PopupConfirm& EditTextYes(std::string text);
  PopupConfirm& EditTextNo(std::string text);
  void Hide();

  void OnClickYes();
  void OnClickNo();
  void OnClickExit() { Hide(); }
};

}  // namespace wd
