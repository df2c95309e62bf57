/*
 * Checks the components that fit pictures, texts and panels to their surroundings. The image tests
 * wait for loads that finish some frames after the call, and use the loading indicator as the sign
 * that one is running. The layout tests change a size, a text or a safe area, let frames pass
 * where needed, and compare the resulting rectangle, anchors or scale.
 */
#include "WidgetTest.h"
#include "engine/assets/Assets.h"
#include "framework/ui/layout/LazyImage.h"
#include "framework/ui/layout/LocalImageProvider.h"
#include "framework/ui/layout/RectTransformScaler.h"
#include "framework/ui/layout/SafeArea.h"
#include "framework/ui/layout/TextSizer.h"

namespace Vantor {
namespace {

using Marrek::BaseUI::SafeArea;
using Marrek::Components::LazyImage;

const std::string OWL = "Kit/Decor/Owl", STAR = "Kit/Decor/Star", KITE = "Kit/Decor/Kite";

class LazyImageTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // An empty object is enough for the indicator, as the tests look only at whether the lazy
    // image has a child.
    Templates::Register("Spinner", [](Node) {});
    lazy = Ui::Picture(screen, "").Add<LazyImage>();
    lazy->loadingIndicatorPrefab = "Spinner";
    lazy->loadingSprite = Assets::LoadSprite(KITE);
  }

  // The indicator is the image's only child and goes away when a load ends, whether it succeeded
  // or failed.
  void Settle() {
    ASSERT_TRUE(StepUntil([&] { return lazy->Object().ChildCount() == 0; }));
  }
  const std::string& Shown() const { return lazy->image->sprite.key; }

  Ref<LazyImage> lazy;
  int loads = 0;
};

TEST_F(LazyImageTest, AFailureKeepsTheLoadingLookOrShowsItsOwn) {
  lazy->LoadSprite("Nowhere", Counting(loads));
  EXPECT_EQ(lazy->Object().ChildCount(), 1);
  Settle();
  // Without a failure sprite the loading sprite stays.
  EXPECT_EQ(Shown(), KITE);
  lazy->loadFailSprite = Assets::LoadSprite(STAR);
  lazy->LoadSprite("Nowhere", Counting(loads));
  Settle();
  EXPECT_EQ(Shown(), STAR);
  // The action reports success, so neither failed load may call it.
  EXPECT_EQ(loads, 0);
}

TEST_F(LazyImageTest, TheLatestLoadWinsAndADestroyedImageHearsNothing) {
  int stale = 0;
  lazy->LoadSprite(STAR, Counting(stale));
  lazy->LoadSprite(OWL, Counting(loads));
  Settle();
  EXPECT_EQ(Shown(), OWL);
  EXPECT_EQ(loads, 1);

  lazy->LoadSprite(OWL, Counting(stale));
  // A sprite that is handed over directly also replaces a load in progress. The frames that follow
  // give the old load time to arrive, if it were still wanted.
  lazy->LoadSprite(Assets::LoadSprite(STAR));
  Frames(5);
  EXPECT_EQ(Shown(), STAR);

  lazy->LoadSprite(OWL, Counting(stale));
  DestroyNow(lazy->Object());
  Frames(5);
  // This covers all three abandoned loads: the one overtaken by a newer load, the one replaced by
  // a sprite, and the one whose image was destroyed.
  EXPECT_EQ(stale, 0);
}

TEST_F(WidgetTest, LocalImagesThatAreMissingAreEmpty) {
  using namespace Kelvaro::Application::UI::LocalImageProvider;
  EXPECT_EQ(GetSprite("Kit/Decor/", "Owl").key, OWL);
  EXPECT_EQ(GetSpriteFromSpriteSheet("Kit/", "Decor", "Star").key, STAR);
  // "tar" is the end of "Star", but a name has to match as a whole.
  EXPECT_FALSE(GetSpriteFromSpriteSheet("Kit/", "Decor", "tar"));
  EXPECT_FALSE(GetSprite("Kit/Sounds/", "tap"));
  EXPECT_FALSE(GetTexture("Kit/", "Nowhere"));
}

TEST_F(WidgetTest, ATextSizerFollowsItsTextWithinLimits) {
  const auto label = Ui::Text(screen, "Uma frase comprida demais para caber em mil unidades", {.wrap = false});
  auto& sizer = screen.AddChild("Box").Add<TextSizer>();
  sizer.text = label;
  sizer.padding = {20, 10};
  sizer.minSize = {300, 0};
  Frames();
  // The text is wider than the limit of 1000, which gives 1000 + 20 of padding.
  EXPECT_EQ(sizer.Object().Size().x, 1020);
  EXPECT_EQ(label.Size(), sizer.Object().Size());
  const float oneLine = label.Size().y;

  label->text = "Oi";
  Frames();
  // The short text falls under the minimum: 300 + 20 = 320.
  EXPECT_EQ(sizer.Object().Size().x, 320);

  // From here only the height is controlled, so the width must stay at 320 while the wrapped text
  // makes the box taller.
  sizer.controlAxes = TextSizer::Mode::Vertical;
  label->text = "Uma frase em várias linhas";
  label->wrap = true;
  Frames();
  EXPECT_EQ(sizer.Object().Size().x, 320);
  EXPECT_GT(sizer.Object().Size().y, 2 * oneLine);
}

TEST_F(WidgetTest, ASafeAreaMirrorsANotchOnTheAxesOfItsType) {
  using enum SafeArea::SafeAreaType;
  // The left inset is 80 / 1280 = 0.0625 and is repeated on the right, 1 - 0.0625 = 0.9375. The
  // bottom one, 90 / 720 = 0.125, is not repeated at the top. One area takes all types in turn, so
  // HEIGHT must also undo what WIDTH set.
  const std::tuple<SafeArea::SafeAreaType, Vec2, Vec2, int> cases[] = {
      {WIDTH, {0.0625f, 0}, {0.9375f, 1}, 80},
      {HEIGHT, {0, 0.125f}, {1, 1}, 0},
      {WIDTH_HEIGHT, {0.0625f, 0.125f}, {0.9375f, 1}, 80}};
  auto& area = screen.AddChild("Panel").Add<SafeArea>();
  for (const auto& [type, min, max, margin] : cases) {
    area.Type = type;
    area.ApplySafeArea({{80, 90}, {1280, 720}});
    EXPECT_EQ(area.Object().AnchorMin(), min);
    EXPECT_EQ(area.Object().AnchorMax(), max);
    EXPECT_EQ(area.safeMargins->rightMargin, margin);
  }
  // Running frames makes the area apply the real screen again, replacing the rectangle passed in
  // by hand.
  Frames();
  EXPECT_EQ(area.Object().AnchorMin(), Vec2(0)) << "the screen itself has no notch";
}

TEST_F(WidgetTest, AScalerFollowsChangesOfItsParent) {
  const Node parent = screen.AddChild("Parent").SetSize({50, 50}).Add<OnRectTransformChange>().Object();
  const Node child = parent.AddChild("Child").SetSize({100, 100}).Add<RectTransformScaler>().Object();
  // The child is 100 by 100. A smaller parent does not shrink it, and 110 by 300 gives 1.1 and 3,
  // one ratio for each axis. At 230 by 100 both axes get 1.15, half of the ratio 2.3.
  const std::pair<Vec2, Vec2> cases[] = {{{50, 50}, {1, 1}}, {{230, 100}, {1.15f, 1.15f}}, {{110, 300}, {1.1f, 3}}};
  for (const auto& [size, scale] : cases) {
    parent.SetSize(size);
    Frames(2);
    EXPECT_EQ(child.Scale(), Vec3(scale, 1));
  }
}

}  // namespace
}  // namespace Vantor
