#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "framework/base/mono_base.h"

namespace wd {

class TabButton;

/// Shows one page of a panel at a time, the first to begin with. It sits on or above its buttons.
class TabManager : public Component {
 public:
  std::vector<Ref<Object>> ContentList;
  std::vector<Ref<TabButton>> TabButtonList;  // in the order of the pages

  void OnStarted() override { ActiveTab(0); }

  void ActiveTab(int index);
  void HideContent();
};

class TabButton : public Component {
 public:
  Ref<Image> TabImage;
  Sprite TabActiveSprite;
  Sprite TabDeActiveSprite;
  Ref<Object> TabContent;

  void OnCreated() override { _tabManager = Owner().GetInParents<TabManager>(); }
  void OnPointerClicked(const PointerEvent&) override { Set(); }

  void Set();
  void DeActiveTab() { TabImage->Look = TabDeActiveSprite; }

 private:
  Ref<TabManager> _tabManager;
};

/// A page that fills itself each time it is switched on.
class TabContent : public Varnok::MonoBase {
 public:
  void OnActivated() override { ShowContent(); }

  virtual void ShowContent() = 0;
};

}  // namespace wd
