#include <gmock/gmock.h>

#include "engine/core/Stage.h"
#include "engine/ui/Ui.h"
#include "games/candy/shell/Popups.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using Tessaro::Core::BaseScene;
using Tessaro::Core::Popup;

/// A popup whose button pays, as the out-of-moves popup's does.
class PayingPopup : public Popup {
 public:
  void Pay() {
    if (!Accepts()) return;
    ++paid;
    Close();
  }
  inline static int paid = 0;
};

class PopupTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    for (const char* name : {"Popups/First", "Popups/Second"}) {
      if (!Templates::IsRegistered(name)) {
        Templates::Register(name, [](Node node) {
          node.Add<PayingPopup>().animated = true;
          Ui::Text(node, "Oi");
        });
      }
    }
    Show([&](Node root) {
      scene = &root.Add<BaseScene>();
      scene->canvas = Ui::Screen(root);
    });
    PayingPopup::paid = 0;
  }

  /// How dark each popup's panel is, from the lowest.
  std::vector<float> Shades() const {
    std::vector<float> shades;
    for (const Node& child : scene->canvas.Children()) {
      if (child.Name() == "Popup Panel") shades.push_back(child.Get<Image>()->color.a);
    }
    return shades;
  }

  BaseScene* scene = nullptr;
};

TEST_F(PopupTest, EachPopupTakesItsOwnPanelAndClosesOnce) {
  PayingPopup* first = scene->OpenPopup<PayingPopup>("Popups/First");
  PayingPopup* second = scene->OpenPopup<PayingPopup>("Popups/Second");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(scene->PanelCount(), 2);
  EXPECT_EQ(scene->TopPopup(), second);

  // The popup below closes: the top one and its panel stay.
  first->Close();
  first->Close();
  EXPECT_EQ(scene->PanelCount(), 1);
  EXPECT_EQ(scene->TopPopup(), second);
  // A closing popup's buttons do nothing in its last half second.
  second->Pay();
  second->Pay();
  EXPECT_EQ(PayingPopup::paid, 1);
  EXPECT_FALSE(scene->HasPopup());
  Step(0.6);
  EXPECT_EQ(scene->canvas.ChildCount(), 0);
  scene->CloseCurrentPopup();
}

TEST_F(PopupTest, OnlyTheTopPopupsPanelShadesTheScreen) {
  constexpr float SHADE = BaseScene::PANEL_ALPHA;
  scene->OpenPopup<PayingPopup>("Popups/First");
  Step(0.3);
  EXPECT_THAT(Shades(), testing::ElementsAre(testing::FloatEq(SHADE)));
  PayingPopup* second = scene->OpenPopup<PayingPopup>("Popups/Second");
  Step(0.3);
  EXPECT_THAT(Shades(), testing::ElementsAre(0, testing::FloatEq(SHADE)));
  // The one below stays while clear, and shades again once the top one goes.
  EXPECT_EQ(scene->PanelCount(), 2);
  second->Close();
  Step(0.3);
  EXPECT_THAT(Shades(), testing::ElementsAre(testing::FloatEq(SHADE)));
}

}  // namespace
