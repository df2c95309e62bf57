/*
 * Builds kit controls on a fresh screen, lets frames run so that they are laid out, and reads back
 * their sprites, colours, text, sounds and input. Controls are touched or measured only after
 * Frames or Step, because positions come from the drawn screen. The style sheets are also queried
 * directly, and a lookup that answers CYAN there counts as a missing colour. Several tests change
 * a control's fields by hand and then call its OnChanged method, which is what applies them.
 */
#include "DialogFixture.h"
#include "engine/assets/Assets.h"
#include "engine/runtime/Device.h"
#include "framework/ui/kit/DpCanvasScaler.h"
#include "framework/ui/kit/Styled.h"

namespace Vantor::Kelvaro::Application::SlimeUI {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What GetColorByName answers for a name or number that has no record, so comparing with it tells
// a found colour from a missing one.
constexpr Color CYAN{0, 1, 1, 1};

class KitTest : public DialogFixture {
 protected:
  static Node NewScreen() { return Ui::Screen({}); }
};

TEST_F(KitTest, TheThemeHasEveryColourUnderItsExactName) {
  // The theme is copied because the test replaces its Colors further down, and the shared instance
  // has to stay as it was.
  ColorCollections theme = ColorCollections::Instance().value();
  // The style sheets' generator numbers the colours by their place in the theme.
  ASSERT_EQ(theme.Colors.size(), 75);
  for (int number = 0; number < 75; ++number) EXPECT_EQ(NameOf(ColorEnum(number)), theme.Colors[number].CodeName);

  // With four records left, number 16 still finds cold_10, so the lookup goes by name and not by
  // place. Of the two cold_10 records the first one wins, which gives WHITE. "Cold_1" differs from
  // "cold_1" in case and 75 is one past the last number, so both fall back to CYAN.
  theme.Colors = {{"cold_1", BLACK}, {"cold_10", WHITE}, {"cold_10", BLACK}, {"hot_2", CLEAR}};
  EXPECT_EQ(theme.GetColorByName(ColorEnum(16)), WHITE);
  EXPECT_EQ(theme.GetColorByName(TagSlicedColorEnum::hot_2), CLEAR);
  EXPECT_EQ(theme.GetColorByName("Cold_1"), CYAN);
  EXPECT_EQ(theme.GetColorByName(ColorEnum(75)), CYAN);
}

TEST(ButtonsSizeCollection, TheShapeOfAButtonTypeIsTheOneItsNameHolds) {
  using enum ButtonType;
  using enum VNButtonSubtype;
  const std::pair<ButtonType, VNButtonSubtype> cases[] = {
      {RECT_PRIMARY, RECT},      {RECT_HALO_25, RECT},     {RECT_COLORED, RECT},     {SQUARE_PRIMARY, SQUARE},
      {SQUARE_TERTIARY, SQUARE}, {SQUARE_COLORED, SQUARE}, {CIRCLE_PRIMARY, CIRCLE}, {CIRCLE_HALO_10, CIRCLE},
      {CIRCLE_HALO_25, CIRCLE},  {CIRCLE_COLORED, CIRCLE}, {RECT_HALO_10, RECT},     {RECT_TERTIARY_OUTLINED, RECT},
  };
  // The type's number is streamed because the two shapes alone would not tell which pair failed.
  for (const auto& [type, shape] : cases) EXPECT_EQ(ButtonsSizeCollection::GetSubtype(type), shape) << int(type);
}

TEST_F(KitTest, EveryButtonTypeHasEverySizeAndASpriteForEachState) {
  const Node screen = NewScreen();
  // The covered types are not consecutive, so they are listed: 9, 11, 13 to 15, 17, 19 and 21 are
  // left out. A new button type is tested only once its number is added here.
  for (const int type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 16, 18, 20, 22, 23, 24, 25, 26}) {
    std::set<std::string> sprites;
    // The same index picks the size and the state, so four buttons per type cover each size and
    // each state once, but not all sixteen combinations.
    for (int i = 0; i < 4; ++i) {
      const auto button =
          Kit::StyledButton(screen, {.icon = "play", .type = ButtonType(type), .size = VNButtonSize(i)});
      button->SetState(VNButtonState(i));
      Frames();
      EXPECT_GE(button.Size().y, Canvas::REFERENCE_HEIGHT / 12) << type;
      EXPECT_FALSE(button->refText->IsClipped()) << type;
      sprites.insert(button->refBG->sprite.key);
    }
    // The set drops repeated keys, so its size is the number of different backgrounds. Types below
    // 24 need one for each of the four states, while 24 to 26 use a single sprite throughout.
    EXPECT_EQ(sprites.size(), type < 24 ? 4 : 1) << type;
  }
}

TEST_F(KitTest, AButtonFollowsItsTypeStateAndIcon) {
  int clicks = 0;
  const auto button =
      Kit::StyledButton(NewScreen(), {.text = "10", .icon = "coin", .type = ButtonType::SQUARE_PRIMARY});
  button->onClick.Connect(Count(clicks));
  Frames();
  Tap(button);
  // Once disabled, neither a finger nor a direct OnClick may reach the listener, so the count
  // stays at the one tap made before.
  button->SetStateDisabled();
  Tap(button);
  button->OnClick();
  EXPECT_EQ(clicks, 1);

  // Kept to show that the state outlives a change of type: after going to SQUARE_COLORED and back,
  // the button must wear its disabled sprite again, not the normal one.
  const Sprite disabled = button->refBG->sprite;
  button->SetType(ButtonType::SQUARE_COLORED);
  EXPECT_TRUE(button->refHighlight->Object().IsActive());
  EXPECT_EQ(button->refBG->color, Kit::SKY);
  button->SetType(ButtonType::SQUARE_PRIMARY);
  EXPECT_FALSE(button->refHighlight->Object().IsActive());
  EXPECT_EQ(button->refBG->color, WHITE);
  EXPECT_EQ(button->refBG->sprite, disabled);

  const std::string icon = "<size=80%><sprite name=\"coin\" color=#FFFFFFFF></size>";
  // These fields do nothing until OnChangedText rebuilds the label. A size of 80 becomes the 80%
  // tag, and a space of 0.25 becomes 0.25em between icon and text.
  button->iconSize = 80;
  button->iconSpace = 0.25f;
  button->OnChangedText();
  EXPECT_EQ(button->refText->text, icon + "<space=0.25em>10");
  // A space of zero leaves the space tag out instead of writing 0em, and RIGHT moves the unchanged
  // icon markup behind the text.
  button->iconSpace = 0;
  button->iconPosition = VNButtonIconPosition::RIGHT;
  button->OnChangedText();
  EXPECT_EQ(button->refText->text, "10" + icon);
}

TEST_F(KitTest, EveryTagColourOfEachKindHasALook) {
  const StyleSheets& sheets = StyleSheets::House();
  const auto named = [&](ColorEnum color) { return sheets.colors.GetColorByName(color) != CYAN; };
  using Plain = TagColorEnum;
  using Dotted = TagDottedColorEnum;
  for (const TagType type : {TagType::Up, TagType::Drop}) {
    for (const Plain color : {Plain::cold_5, Plain::cold_8, Plain::cold_10, Plain::green_4, Plain::hot_5, Plain::hot_9,
                              Plain::pb_3, Plain::pb_10, Plain::pink_4, Plain::pink_5, Plain::purple_4}) {
      const Tag* tag = sheets.tags.GetTag(type, ColorEnum(color));
      // Asserted rather than expected, since the next line reads through the pointer and a missing
      // record has to end the test first.
      ASSERT_TRUE(tag) << int(color);
      EXPECT_TRUE(Assets::Has(tag->BaseSprite) && named(tag->TextColor)) << int(color);
    }
    for (const Dotted color : {Dotted::cold_8, Dotted::stone_aqua, Dotted::stone_lilac, Dotted::stone_pink,
                               Dotted::stone_silver, Dotted::purple_4, Dotted::green_4, Dotted::hot_4, Dotted::hot_9,
                               Dotted::pb_2, Dotted::pb_10, Dotted::pink_3}) {
      const Tag* tag = sheets.dottedTags.GetTag(type, ColorEnum(color));
      ASSERT_TRUE(tag) << int(color);
      EXPECT_TRUE(named(tag->ColorId) && named(tag->TextColor)) << int(color);
    }
  }
  // A sliced tag's frame depends on its type alone, while its colours are looked up by type and
  // colour together.
  for (int type = 0; type < 5; ++type) {
    EXPECT_TRUE(Assets::Has(sheets.slicedTags.GetTagFrame(TagSlicedType(type)))) << type;
    for (const TagSlicedColorEnum color : {TagSlicedColorEnum::cold_3, TagSlicedColorEnum::hot_2}) {
      const TagSliced* tag = sheets.slicedTags.GetTagData(TagSlicedType(type), ColorEnum(color));
      ASSERT_TRUE(tag) << type;
      EXPECT_TRUE(named(tag->ColorId) && named(tag->TextColor)) << type;
    }
  }
}

TEST_F(KitTest, AControlKeepsItsLookWhenTheSheetsHaveNoRecord) {
  const Node screen = NewScreen();
  const auto tag = Kit::DottedTag(screen, "Pedra", TagDottedColorEnum::hot_4);
  // The dotted sheet has no record for this number, so the orange that hot_4 gave has to stay.
  tag->SetColor(TagDottedColorEnum(1));
  EXPECT_EQ(tag->RefBg->color, Kit::ORANGE);

  const auto field = Kit::StyledField(screen, {}, ColorPresets::PRESET_2);
  field->SetPresetByNumber(8);
  EXPECT_EQ(field->refOutline->color, Kit::VIOLET);

  const auto panel = Kit::StyledPanel(screen, {});
  // The colour is assigned directly, so OnChangedType must be called to look it up. With no record
  // for grass, the panel keeps its plain sprite.
  panel->color = ColorEnum::grass;
  panel->OnChangedType();
  EXPECT_EQ(panel->refImage->sprite.key, "Kit/Panel");
}

TEST_F(KitTest, AButtonShowsItsGlyphInAColourThatStandsOut) {
  const auto button = Kit::Button(NewScreen(), {.icon = "stop", .color = Kit::RED});
  Frames(2);
  const Vec2 glyph = LocalToScreen(button.Find("Icon"));
  EXPECT_THAT(ColorAt(glyph), Testing::LooksLike(WHITE));
  // The same screen point is read before and after. Only the button's colour is set, yet the glyph
  // turns from white to violet, so its colour follows from the background.
  Kit::SetColor(button, Kit::PAPER);
  EXPECT_THAT(ColorAt(glyph), Testing::LooksLike(Kit::VIOLET));
}

TEST_F(KitTest, AButtonMakesTheTapSoundUnlessItPlaysItsOwn) {
  const auto button = Kit::Button(NewScreen(), {.icon = "play"});
  Frames();
  Tap(button);
  EXPECT_THAT(Audio::PlayingClips(), ElementsAre("tap"));

  // Lets the first tap's sound run out, so that the next list holds only what the second press
  // starts. There the listener's coin must replace the tap sound, not join it.
  Step(1);
  button->onClick.Connect([] { Kit::Play(Kit::Sounds::COIN); });
  Tap(button);
  EXPECT_THAT(Audio::PlayingClips(), ElementsAre("coin"));
}

TEST_F(KitTest, TheThumbControlsLieInTheBottomCornersAndEachFeedsItsInput) {
  const Node screen = NewScreen();
  Kit::ThumbControls(screen, {.stick = "Joystick",
                              .buttons = {{.name = "JumpButton"},
                                          {.name = "SprintButton", .icon = "star", .input = "Sprint"},
                                          {.name = "ThirdButton"}}});
  Frames();
  // A control that is not found gives a default Rect, so its bounds are never asked of an empty
  // node.
  const auto bounds = [](const std::string& name) {
    const Node node = ControlNamed(name);
    return node ? ScreenBounds(node, node.LocalRect()) : Rect{};
  };
  const Rect stick = bounds("Joystick"), jump = bounds("JumpButton"), sprint = bounds("SprintButton");
  const Vec2 size = Screen::Size();
  // The stick keeps to the left third and the jump button to the right one. Screen y grows
  // upwards, so a top edge under half the height means the lower half.
  EXPECT_LT(stick.max.x, size.x / 3);
  EXPECT_GT(jump.min.x, size.x * 2 / 3);
  EXPECT_LT(sprint.max.x, jump.min.x);
  EXPECT_LT(sprint.Size().x, jump.Size().x);
  for (const Rect& rect : {stick, jump, sprint}) {
    EXPECT_GT(rect.min.x, 0);
    EXPECT_GT(rect.min.y, 0);
    EXPECT_LT(rect.max.y, size.y / 2);
  }
  // The third button on the list gets no control.
  EXPECT_FALSE(ControlNamed("ThirdButton"));

  // Finger 1 holds the sprint button while finger 2 works the stick, so the two controls must
  // track their fingers apart.
  Touch(TouchPhase::Began, sprint.Center(), 1);
  EXPECT_TRUE(VirtualInput::GetButton("Sprint"));
  EXPECT_FALSE(VirtualInput::GetButton("Jump"));
  Touch(TouchPhase::Began, stick.Center(), 2);
  // The stick's edge is half a width from its centre, so a full width takes the finger well past
  // it, and the axis still reads 1.
  Touch(TouchPhase::Moved, stick.Center() + Vec2(stick.Size().x, 0), 2);
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 1);
  Touch(TouchPhase::Ended, stick.Center(), 2);
  Touch(TouchPhase::Ended, sprint.Center(), 1);
  EXPECT_FALSE(VirtualInput::GetButton("Sprint"));
  EXPECT_EQ(VirtualInput::GetAxis("Horizontal"), 0);
}

TEST_F(KitTest, AThumbControlAnswersAFingerOnceWithTheTapSoundAndAMotion) {
  Kit::ThumbControls(NewScreen(), {.buttons = {{.name = "JumpButton"}}});
  Frames();
  // No stick name was passed, so the control is found under "Stick".
  const Node jump = ControlNamed("JumpButton"), stick = ControlNamed("Stick"), knob = stick.Find("Knob");
  const Vec2 button = LocalToScreen(jump);

  Touch(TouchPhase::Began, button);
  EXPECT_THAT(Audio::PlayingClips(), ElementsAre("tap"));
  Step(0.3);
  EXPECT_LT(jump.Get<Control>()->DrawnScale(), 0.9f);
  // Slid off and back on, the finger is still the same press.
  Step(1);
  Touch(TouchPhase::Moved, button + Vec2(0, 400));
  Touch(TouchPhase::Moved, button);
  // The first tap sound has ended by now, so an empty list shows that sliding back on did not
  // start another.
  EXPECT_THAT(Audio::PlayingClips(), IsEmpty());
  Touch(TouchPhase::Ended, button);
  Step(0.3);
  EXPECT_NEAR(jump.Get<Control>()->DrawnScale(), 1, 0.01f);

  Step(1);
  Touch(TouchPhase::Began, LocalToScreen(stick));
  EXPECT_THAT(Audio::PlayingClips(), ElementsAre("tap"));
  Step(0.3);
  // The knob grows under the finger, whereas the button shrinks. Both return to a scale of 1 after
  // release.
  EXPECT_GT(knob.Scale().x, 1.1f);
  Touch(TouchPhase::Ended, LocalToScreen(stick));
  Step(0.3);
  EXPECT_NEAR(knob.Scale().x, 1, 0.001f);
}

TEST_F(KitTest, TheDensityScalerMakesAUnitAFixedLength) {
  const Node screen = NewScreen();
  auto& scaler = screen.Add<DpCanvasScaler>();
  Frames(2);
  // The factor is pixels per unit: 1 at 160 dots per inch and 2 at 320, which keeps a unit equally
  // long on screens of different density.
  EXPECT_NEAR(screen.Get<Canvas>()->ScaleFactor(), Device::Dpi() / 160, 0.001f);
  EXPECT_NEAR(scaler.AppliedPixelsPerUnit(), 166.7f, 0.1f);
  scaler.SetEnabled(false);
  Frames(2);
  EXPECT_FLOAT_EQ(screen.Get<Canvas>()->ScaleFactor(), 1);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Application::SlimeUI
