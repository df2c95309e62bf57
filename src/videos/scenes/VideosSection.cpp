/*
 * Assembles the whole videos section: scenery, tabs, search bar, video grid, film shelf and search
 * results. Everything visible goes into the content node of a mask, while the controller sits on
 * the root outside it. The builders share that controller: each stores its nodes there and
 * connects its buttons to it, so it has to be created before them. The order matters once more for
 * the search, whose results need the field that the search bar has stored. Only the grid is
 * visible at first; the shelf and the results start inactive.
 */
#include "videos/scenes/VideosSection.h"
#include "engine/animation/Idle.h"
#include "videos/scenes/Parts.h"
#include "videos/section/TopButtonsController.h"
#include "videos/section/VideoWorldMask.h"

namespace Vantor::Kelvaro::Videos {
namespace {

/// From the top of the screen down: the home screen's bar, the row of tabs, and what the tab shows.
constexpr float ROW_TOP = 222, ROW_HEIGHT = 300, BOTTOM_BAR = 232;
/// The medallions, the search field and its buttons are this far above the middle of their row.
constexpr float ROW_LINE = 24;
constexpr float BUTTON_SIZE = 164;
constexpr float SEARCH_BAR_WIDTH = 1560, INPUT_PADDING = 90;

struct Tab {
  const char* name;
  const char* text;
  VideoCategories category;
};

// The order here is the order on screen. NONE marks the films, which have no video category and
// are opened by a method of their own.
constexpr Tab TABS[] = {{"Recents", "Novidades", APP_RECENTS},
                        {"Veltranos", "Veltranos", APP_OS_VELTRANOS},
                        {"Dorvessa", "Dorvessa", APP_DORVESSA},
                        {"QuenloZia", "Quenlo e Zia", APP_QUENLO_ZIA},
                        {"Music", "Músicas", APP_CLIPE_MUSICAL},
                        {"Club", "Clube", APP_CLUBE_DO_QUENLO},
                        {"Movies", "Filmes", NONE}};

void BuildScenery(Node parent) {
  const Node scenery = Ui::Background(parent, "Videos/Scenery/Backdrop");
  // Presses that hit nothing else in the section end here and do not reach what lies behind it.
  scenery.Get<Image>()->blocksPointer = true;
  // The first two numbers are the place and the third is the sideways drift, so the clouds move at
  // different speeds. They wrap between -1950 and 1950.
  constexpr Vec3 CLOUDS[] = {{-1150, 330, 16}, {-100, 610, 11}, {900, 390, 20}, {400, -260, 13}};
  for (const Vec3& cloud : CLOUDS) {
    Idle::Add(Ui::Picture(scenery, "Videos/Scenery/Cloud").At(Anchor::CENTER, Vec2(cloud)),
              {.drift = {cloud.z, 0}, .wrap = {-1950, 1950}});
  }
  for (int swag = -2; swag <= 2; ++swag) {
    const Widget<Image> flags = Ui::Picture(scenery, "Videos/Scenery/Bunting");
    // Each strip is moved by whole picture widths, from -2 to 2, so the five join without gaps and
    // the middle one is centred.
    flags.At(Anchor::TOP).SetPivot(Anchor::TOP).SetAnchoredPosition({swag * flags.Size().x, 14});
    Idle::Add(flags, {.bob = 5, .period = 3.4f});
  }
  Kit::Sparkles(scenery.AddChild("Twinkle").Place(Anchor::TOP, {0, -260}, {0, 0}), {3000, 480});

  // Between the home screen's switch and the buttons in its corners.
  const float x = DeviceInfo::isTablet() ? 630 : 800;
  for (const auto& [name, side] : {std::pair("Verde", -1), std::pair("Rosa", 1)}) {
    const Node friendNode = Ui::Picture(scenery, std::string("Videos/Scenery/") + name, {192, 240})
                                .At(Anchor::BOTTOM)
                                .SetPivot(Anchor::BOTTOM)
                                .SetAnchoredPosition({side * x, 22});
    Idle::Add(friendNode, {.sway = 5, .pulse = 0.03f, .period = 2});
  }
}

Node BuildTabLook(Node button, const Tab& tab, bool active) {
  // The two looks lie over each other with opposite states, so each tab starts as not selected.
  const Node look = button.AddChild(active ? "Active" : "Normal").Stretch().SetActive(!active);
  // A node without size serves as the pivot: the medallion and its picture sway together, while
  // the caption, a child of the look, stays still.
  const Node spot = look.AddChild("Medallion").Place(Anchor::CENTER, {0, ROW_LINE + 6}, {0, 0});
  if (active) {
    Kit::Pill(spot, Vec2(226), Kit::YELLOW).At(Anchor::CENTER, {0, -8});
    Idle::Add(spot, {.sway = 4, .pulse = 0.025f, .period = 1.8f});
  }
  Ui::Picture(spot, std::string("Videos/Tabs/") + tab.name, Vec2(active ? 244 : 220));

  const Vec2 captionPlace(0, 42);
  const float width = button.Size().x;
  if (active) Kit::Pill(look, {width, 68}, Kit::YELLOW).At(Anchor::BOTTOM, captionPlace);
  // The caption's size follows the tab's width: 250 gives 40, 284 gives about 45. It does not
  // wrap, so a longer name needs a check against the width.
  Ui::Text(look, tab.text,
           {.size = width * 0.16f,
            .color = active ? Kit::INK : WHITE,
            .outline = active ? std::nullopt : std::optional(Kit::INK),
            .wrap = false})
      .Place(Anchor::BOTTOM, captionPlace, {width - 12, 68});
  return look;
}

Node BuildTabs(Node row, VideoWorldController& controller) {
  const bool tablet = DeviceInfo::isTablet();
  // They slide up out of this window, and not over the home screen's bar.
  const Node window = row.AddChild("TabsWindow").Stretch();
  window.Add<RectMask>();
  // The row's own width is 0 and its tabs spread from there. Seven of them take 7 * 250 + 6 * 2 =
  // 1762 on a tablet and 7 * 284 + 6 * 14 = 2072 on a phone.
  const Node bar = Layout::Row(window, {.spacing = tablet ? 2.0f : 14.0f})
                       .SetName("Tabs")
                       .Place(Anchor::CENTER, {tablet ? -90 : 0, 0}, {0, ROW_HEIGHT});
  auto& tabs = bar.Add<TopButtonsController>();
  tabs.changeCategoryAudio = AudioClip("Videos/Sounds/category");
  for (const Tab& tab : TABS) {
    const Node node = bar.AddChild(std::string(tab.name) + "Tab").SetSize({tablet ? 250 : 284, ROW_HEIGHT});
    auto& button = node.Add<Button>();
    // The category is copied into the handler, but the controller is held by reference and must
    // live as long as the tab can be pressed.
    button.onClick.Connect(controller, [&controller, category = tab.category] {
      category == NONE ? controller.OnClickMoviesSection() : controller.OnClickVideosSection(category);
    });
    // The index is the tab's place among the bar's children, which matches TABS as long as nothing
    // else is added to the bar.
    tabs.topButtonsController.push_back({.buttonName = tab.name,
                                         .index = node.SiblingIndex(),
                                         .button = button,
                                         .activeImage = BuildTabLook(node, tab, true),
                                         .normalImage = BuildTabLook(node, tab, false),
                                         .videoCategory = tab.category});
  }
  return bar;
}

/// The search button is the bar's right end. The field unfolds to its left, and the close button lies beyond it.
void BuildSearchBar(Node row, VideoWorldController& controller) {
  const Vec2 rest(-46, ROW_LINE);
  // The close button's width and a gap of 30, 194 in all. The same number keeps the field clear of
  // the search button and places the close button beyond the bar.
  const float closeRoom = BUTTON_SIZE + 30;
  controller.goTopRightUIStartPosition = row.AddChild("SearchRest").Place(Anchor::RIGHT, rest, {0, 0});
  controller.goTopRightUIFinalPosition =
      row.AddChild("SearchOpen")
          .Place(Anchor::CENTER, {-(SEARCH_BAR_WIDTH + closeRoom + INPUT_PADDING) / 2, 0}, {0, 0});
  const Node bar = row.AddChild("SearchBar").Place(Anchor::RIGHT, rest, {SEARCH_BAR_WIDTH, BUTTON_SIZE});
  // The position is set again after the pivot, so that `rest` means the bar's right end and not
  // its middle.
  controller.goTopRightUI = bar.SetPivot(Anchor::RIGHT).SetAnchoredPosition(rest);

  // `input` is the inner line, not the node that is switched off. To show the field, its parent
  // has to be activated.
  const Node input = bar.AddChild("Input").Stretch({0, 0, closeRoom, 0}).SetActive(false).AddChild("Line").Stretch();
  controller.inputLayout = input.Add<LineLayout>(
      HORIZONTAL, LineOptions{.padding = {.left = INPUT_PADDING}, .controlWidth = true, .expandWidth = true});
  // The width of 0 does not last: the line layout controls the width and stretches the field over
  // the free space.
  controller.inputField = AddSearchField(input, 0);

  Kit::Button(bar, {.icon = "search", .color = Kit::SKY, .size = BUTTON_SIZE})
      .At(Anchor::RIGHT, {-BUTTON_SIZE / 2, 0})
      ->onClick.Connect(controller, &VideoWorldController::OnClickShowSearch);
  const Widget<Button> close = Kit::Button(bar, {.icon = "close", .color = Kit::RED, .size = BUTTON_SIZE})
                                   .At(Anchor::RIGHT, {closeRoom - BUTTON_SIZE / 2, 0})
                                   .SetName("CloseSearchButton")
                                   .SetActive(false);
  close->onClick.Connect(controller, &VideoWorldController::OnClickHideSearch);
  controller.canvasGroupCloseSearch = close.Add<CanvasGroup>();
}

/// Answers the content, which is as large as `root` and stays still while the mask closes to the left.
Node BuildMask(Node root) {
  auto& reveal = root.Add<VideoWorldMask>();
  const auto hangLeft = [&](Node node) {
    // The size is read once, so the root must have its final size by now. With the pivot at the
    // left, a change of width moves only the right edge.
    return node.Place(Anchor::LEFT, {0, 0}, root.Size()).SetPivot(Anchor::LEFT).SetAnchoredPosition({0, 0});
  };
  reveal.target = root.AddChild("Target").Stretch();
  reveal.mask = hangLeft(root.AddChild("Mask"));
  reveal.mask.Add<RectMask>();
  // Has a fixed size instead of stretching with the mask; otherwise the content would be squeezed
  // as the mask closes.
  reveal.viewport = hangLeft(reveal.mask.AddChild("Viewport"));
  return reveal.content = reveal.viewport.AddChild("Content").Stretch();
}

}  // namespace

VideosWorldSceneManager& BuildVideosSection(Node root, const HomeControls& controls) {
  const Node content = BuildMask(root);
  // Added first, so that all the rest is drawn over it.
  BuildScenery(content);

  auto& controller = root.Add<VideoWorldController>();
  controller.goBottomUI = controls.bottomBar;
  // The button belongs to the caller and may have a group already, which is then reused.
  controller.canvasGroupBookmark = controls.favoritesButton.GetOrAdd<CanvasGroup>();

  const Node safe = content.AddChild("SafeArea").Stretch();
  const Ref<Marrek::BaseUI::SafeArea> safeArea = safe.Add<Marrek::BaseUI::SafeArea>();
  // Both anchors are at the top, so the lower inset is negative: the row runs from 222 to 522
  // below the top edge.
  const Node row =
      safe.AddChild("TopRow").Stretch(Anchor::TOP_LEFT, Anchor::TOP_RIGHT, {0, ROW_TOP, 0, -ROW_TOP - ROW_HEIGHT});
  controller.goTopLeftUI = BuildTabs(row, controller);
  BuildSearchBar(row, controller);

  // Hangs from the content and not from the safe area, so it uses the full width. The grid gets
  // the safe area as a reference instead.
  const Node stage = content.AddChild("Stage").Stretch({0, ROW_TOP + ROW_HEIGHT, 0, BOTTOM_BAR});
  (DeviceInfo::isTablet() ? controller.videosGrid : controller.videosGridSmart) = BuildGrid(stage, safeArea);
  controller.movies = BuildMoviesShelf(stage).SetActive(false);

  // The results also have the room of the bottom bar and of the tabs' captions.
  const Node resultsArea = content.AddChild("SearchStage").Stretch({0, ROW_TOP + ROW_HEIGHT - 70, 0, 50});
  VideoSearchGrid& results = BuildSearchResults(resultsArea, controller.inputField);
  results.safeArea = safeArea;
  results.videoWorldController = controller;
  controller.goVideosSearch = results.Object().SetActive(false);
  controller.canvasGroupSearch = results.Object().Add<CanvasGroup>();
  // Added last, when the controller's fields above are filled.
  return root.Add<VideosWorldSceneManager>();
}

}  // namespace Vantor::Kelvaro::Videos
