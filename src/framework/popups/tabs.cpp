/*
 * Switches tabs by turning every page and button off before the chosen one goes on, whether picked
 * by index or by click.
 */
#include "framework/popups/tabs.h"

namespace wd {

void TabManager::ActiveTab(int index) {
  HideContent();
  TabButtonList.at(index)->Set();
}

void TabManager::HideContent() {
  for (const auto& page : ContentList) page->SetActive(false);
  for (const auto& button : TabButtonList) button->DeActiveTab();
}

void TabButton::Set() {
  _tabManager->HideContent();
  TabContent->SetActive(true);
  TabImage->Look = TabActiveSprite;
}

}  // namespace wd
