/*
 * Each choice on this screen goes to the profile at once and is then shown on the preview, so the
 * preview can be rebuilt from saved data at any time. OnWake does that for the accessory, the
 * arena and the colours, fills the list for the current category and draws the tabs. A tapped cell
 * saves its id first, then reaches the manager through Instance to update the preview and move the
 * selection mark. Arenas and colours are applied directly, while an accessory arrives through a
 * callback, which may come after a later choice has been made. The request counter and awaited_
 * decide which delivery is attached and which is released.
 */
#include "games/slither/customize/CustomizeManager.h"

#include "app/profile/ApplicationData.h"
#include "app/tables/Scenes.h"
#include "engine/assets/Assets.h"
#include "framework/navigation/Navigator.h"
#include "framework/platform/Extensions.h"

namespace Vantor::Kelvaro::Modules::Games::Slither {
namespace {

SlitherData& Saved() { return *CurrentProfile().slitherData; }

template <class Cell>
Cell& MakeCell(Node content, const Builder& cellTemplate, std::string name) {
  // The template must put a Cell on the root it builds, since the component is dereferenced
  // without a check.
  const Node cell = Build(content, std::move(name), cellTemplate);
  cell.SetScale(1);
  return *cell.Get<Cell>();
}

}  // namespace

void CustomizeManager::OnWake() {
  Instance = this;
  LoadCurrentAccessory();
  LoadScrollViewItems();
  LoadArena(Catalogue().GetArena(Saved().arenaID));
  LoadColorTemplate(Catalogue().GetColorTemplate(Saved().skinID));
  for (CustomizeCategory& tab : categories) DrawTab(tab, tab.category == currentCategory);
}

void CustomizeManager::OnStart() {
  if (!inputField) return;
  // The saved name goes in before the handler is connected, so filling the field cannot come back
  // as an edit.
  inputField->SetTextSilently(Saved().name);
  inputField->onEndEdit.Connect(*this, &CustomizeManager::OnChangeName);
}

void CustomizeManager::OnDestroy() {
  // Instance is emptied only if it still points here; a manager that woke later keeps its place.
  if (Instance == this) Instance = {};
}

void CustomizeManager::OnChangeName(const std::string& name) { Saved().SetName(name); }

void CustomizeManager::OnClickBack() { Marrek::Navigation::Navigator::Navigate(Scenes::SLITHER_GAME); }

void CustomizeManager::DrawTab(CustomizeCategory& tab, bool selected) const {
  if (tab.iconImage) tab.iconImage->sprite = selected ? tab.iconSelected : tab.iconNormal;
  if (tab.backgroundImage) tab.backgroundImage->sprite = selected ? backgroundSelected : backgroundNormal;
  if (tab.text) tab.text->color = selected ? textColorSelected : textColorNormal;
}

void CustomizeManager::OnClickCategory(int category) {
  currentCategory = static_cast<CustomizeCategories>(category);
  // Every tab is drawn unselected first, so the previous one needs no tracking. A category without
  // a tab leaves them all unselected, but the list below is still rebuilt.
  for (CustomizeCategory& tab : categories) DrawTab(tab, false);
  const auto first = std::ranges::find(categories, currentCategory, &CustomizeCategory::category);
  if (first != categories.end()) DrawTab(*first, true);
  LoadScrollViewItems();
  if (scrollView) {
    scrollView->SetNormalizedPosition(HORIZONTAL, 0);
    scrollView->SetNormalizedPosition(VERTICAL, 0);
  }
}

void CustomizeManager::LoadScrollViewItems() {
  if (!scrollViewParent) return;
  DestroyChildren(scrollViewParent);
  const SlitherAcessoriesSO& catalogue = Catalogue();
  const auto accessories = [&](CustomizeCategories type) {
    // The remove cell comes first and does not depend on the catalogue, so an accessory can be
    // taken off even when its category has no items.
    MakeCell<ScrollViewRemove>(scrollViewParent, scrollViewRemoveTemplate, "Remove");
    for (const AccessoryItem* item : catalogue.GetAccessoriesByType(type)) {
      auto& cell = MakeCell<ScrollViewItem>(scrollViewParent, scrollViewItemTemplate, item->id);
      cell.item = *item;
      cell.type = type;
      if (cell.lazyImage) cell.lazyImage->LoadSprite(item->thumb);
      // Marked by id alone, whatever the kind saved with it.
      const bool chosen = item->id == Saved().accessoryID;
      cell.Select(chosen);
      if (chosen) DeselectPreviousItem(&cell);
    }
  };
  switch (currentCategory) {
    case CustomizeCategories::HEAD:
    case CustomizeCategories::GLASSES:
      accessories(currentCategory);
      break;
    case CustomizeCategories::ARENAS:
      for (const Arena& arena : catalogue.arenas) {
        auto& cell = MakeCell<ScrollViewArena>(scrollViewParent, scrollViewArenaTemplate, arena.id);
        cell.arena = arena;
        if (cell.thumb) {
          cell.thumb->sprite = Assets::LoadSprite(arena.background);
          cell.thumb->color = arena.color;
        }
        const bool chosen = arena.id == Saved().arenaID;
        cell.Select(chosen);
        if (chosen) DeselectPreviousArena(&cell);
      }
      break;
    case CustomizeCategories::COLORS:
      for (const ColorTemplate& colors : catalogue.colorTemplates) {
        auto& cell = MakeCell<ScrollViewColorTemplate>(scrollViewParent, scrollViewColorTemplateTemplate, colors.id);
        cell.colorTemplate = colors;
        // Display colours repeat when there are more pieces than colours: three colours on five
        // pieces give 0, 1, 2, 0, 1. The test for an empty list also keeps the remainder from
        // dividing by zero.
        for (size_t i = 0; i < cell.pieces.size() && !colors.displayColors.empty(); ++i) {
          cell.pieces[i]->color = colors.displayColors[i % colors.displayColors.size()];
        }
        const bool chosen = colors.id == Saved().skinID;
        cell.Select(chosen);
        if (chosen) DeselectPreviousColorTemplate(&cell);
      }
      break;
    case CustomizeCategories::NONE:
      break;
  }
}

template <class Cell>
void Deselect(Ref<Cell>& selected, Cell* cell) {
  // A cell tapped again is not switched off, because it is already the selected one. Null just
  // clears the selection; lighting the new cell is left to the caller.
  if (selected && &*selected != cell) selected->Select(false);
  selected = cell;
}

void CustomizeManager::DeselectPreviousItem(ScrollViewItem* cell) { Deselect(selectedItem, cell); }
void CustomizeManager::DeselectPreviousArena(ScrollViewArena* cell) { Deselect(selectedArena, cell); }
void CustomizeManager::DeselectPreviousColorTemplate(ScrollViewColorTemplate* cell) {
  Deselect(selectedColorTemplate, cell);
}

void CustomizeManager::LoadCurrentAccessory() {
  const auto [id, type] = Saved().GetAccessory();
  LoadAccessory(id, type);
}

void CustomizeManager::LoadAccessory(const std::string& id, CustomizeCategories type) {
  // The old copy is removed here because LoadAccessoryItem releases the template but leaves its
  // copies in place.
  if (acessoriesParent) DestroyChildren(acessoriesParent);
  LoadAccessoryItem(id, type);
}

void CustomizeManager::LoadAccessoryItem(std::string id, CustomizeCategories type) {
  // The number rises even when nothing is found to load, as after a removal, so a delivery still
  // under way counts as outdated.
  const int request = ++accessoryRequest_;
  awaited_.clear();
  // Each load is released once, however many choices follow it.
  if (loadedAsset) SlitherAcessoriesSO::ReleaseAccessory(*std::exchange(loadedAsset, std::nullopt));
  const AccessoryItem* item = nullptr;
  if (type == CustomizeCategories::GLASSES) item = Catalogue().GetGlasses(id);
  if (type == CustomizeCategories::HEAD) item = Catalogue().GetHead(id);
  if (!item) return;
  const std::string asset = item->asset;
  const auto attach = [this, request, asset](const Marrek::Addressables::ObjectTemplate* accessory) {
    // A delivery for an earlier choice comes too late to be shown, unless it brings what the latest choice found
    // still loading: the same cell tapped twice.
    if (request != accessoryRequest_ && !(accessory && asset == awaited_)) {
      return SlitherAcessoriesSO::ReleaseAccessory(asset);
    }
    awaited_ = accessory ? "" : asset;
    // Noted even when nothing was delivered yet, so the next choice releases it.
    loadedAsset = asset;
    if (!accessory || !acessoriesParent) return;
    const Node copy = accessory->Instantiate(acessoriesParent);
    for (const Node child : copy.Children()) child.SetLayerOfTree(PREVIEW_LAYER);
  };
  SlitherAcessoriesSO::LoadAccessoryItem(*item, {this, attach});
}

void CustomizeManager::LoadArena(const Arena* arena) {
  // A null arena, as from a saved id that was not found, leads to a second lookup. If that fails
  // too, the floor keeps its look.
  if (!arena) arena = Catalogue().GetArena("");
  if (!arena || !arenaSpriteRenderer) return;
  arenaSpriteRenderer->sprite = Assets::LoadSprite(arena->background);
  arenaSpriteRenderer->color = arena->color;
}

void CustomizeManager::LoadColorTemplate(const ColorTemplate* colors) {
  if (!colors) colors = Catalogue().GetColorTemplate("");
  if (!colors || colors->colors.empty()) return;
  for (size_t i = 0; i < snakePieces.size(); ++i) {
    // A skipped slot still uses up its index, so the pattern does not shift: with two colours,
    // piece 2 gets the first colour whether or not piece 1 exists.
    if (!snakePieces[i]) continue;
    const Color color = colors->colors[i % colors->colors.size()];
    Marrek::Extensions::AlphaFade(snakePieces[i], 0, 1, FADE_IN, color);
  }
}

void ScrollViewItem::OnClick() {
  CustomizeManager* manager = CustomizeManager::Instance ? &*CustomizeManager::Instance : nullptr;
  // Saving comes before the test for a manager, so the choice is kept even when there is no
  // preview to update.
  Saved().SetAccessory(item.id, type);
  if (!manager) return;
  manager->LoadAccessory(item.id, type);
  manager->DeselectPreviousItem(this);
  Select(true);
}

void ScrollViewRemove::OnClick() {
  // This must precede LoadCurrentAccessory, which reads the saved choice back; with NONE no item
  // is looked up and the preview stays bare.
  Saved().SetAccessory("", CustomizeCategories::NONE);
  if (!CustomizeManager::Instance) return;
  CustomizeManager::Instance->DeselectPreviousItem(nullptr);
  CustomizeManager::Instance->LoadCurrentAccessory();
}

void ScrollViewArena::OnClick() {
  Saved().SetArena(arena.id);
  if (!CustomizeManager::Instance) return;
  CustomizeManager::Instance->LoadArena(&arena);
  CustomizeManager::Instance->DeselectPreviousArena(this);
  Select(true);
}

void ScrollViewColorTemplate::OnClick() {
  Saved().SetSkin(colorTemplate.id);
  if (!CustomizeManager::Instance) return;
  CustomizeManager::Instance->LoadColorTemplate(&colorTemplate);
  CustomizeManager::Instance->DeselectPreviousColorTemplate(this);
  Select(true);
}

}  // namespace Vantor::Kelvaro::Modules::Games::Slither
