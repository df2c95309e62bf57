/*
 * Builds the full-screen house advert. `BuildAdvert` picks a card by turn, gives the root its
 * `AdvertCard` component, then hangs scenery, parade and countdown on one canvas. What has to
 * change later is handed to the component, such as the bar and the label of the countdown. The
 * idle motions and the tween are unscaled, so they do not depend on the speed of game time.
 */
#include "device/adverts/AdvertCard.h"
#include "device/scenes/Screens.h"
#include "engine/animation/Idle.h"
#include "engine/tween/Tween.h"
#include "framework/ui/kit/Kit.h"

namespace Vantor::Plugin {
namespace {

const std::string FOLDER = "Device/Advert/";

struct HouseCard {
  const char* slogan;
  Kit::Colorway colorway;
  /// From left to right: a thing, three of the cast, a thing.
  std::array<const char*, 5> pictures;
};

// The order here is the order of turns. Each picture name is joined to `FOLDER`, so "Popcorn"
// becomes "Device/Advert/Popcorn".
constexpr HouseCard CARDS[] = {
    {"Desenhos novos esperam por você!", Kit::Colorway::Violet, {"Popcorn", "azul", "dorvessa", "rosa", "Clapper"}},
    {"Venha brincar com Quenlo e Zia!", Kit::Colorway::Sky, {"Gamepad", "quenlo", "amarelo", "zia", "Trophy"}},
    {"Crie um avatar do seu jeito!", Kit::Colorway::Candy, {"Crown", "verde", "zia", "vermelho", "Palette"}},
};

/// They pop up one after another, and then dance.
void AddParade(Node canvas, const HouseCard& card) {
  // One place for each of the five pictures: the loop indexes both lists with the same `i`.
  constexpr float PLACES[] = {-790, -430, 0, 430, 790};
  for (size_t i = 0; i < card.pictures.size(); ++i) {
    const Node place = canvas.AddChild("Place").Place(Anchor::CENTER, {PLACES[i], -90}, {0, 0});
    // The idle motion goes on the picture and the pop-up on its parent, so that the two do not
    // write to the same node.
    Idle::Add(Ui::Picture(place, FOLDER + card.pictures[i]), {.bob = 26, .sway = 6, .period = 1, .unscaled = true});
    // The last picture, with `i` at 4, starts after 0.32 s and reaches its full size at 0.72 s.
    Tween::Scale(place, 1, 0.4f).From(0).Delay(0.08f * i).Ease(Ease::OutBack).Unscaled();
  }
}

/// A bar that fills from the seconds left towards a present.
void AddCountdown(AdvertCard& advert, Node canvas) {
  const Widget<Slider> bar = Kit::ProgressBar(canvas, {1200, 90}, Kit::ORANGE).At(Anchor::BOTTOM, {0, 130});
  advert.progress = bar;
  const Node clock = Kit::Plate(bar, {.color = Kit::ORANGE, .size = 170}).At(Anchor::LEFT, {-30, -6});
  const Widget<Label> seconds = Kit::Title(clock, "", 104, Kit::Darker(Kit::ORANGE)).SetName("Countdown");
  advert.countdown = seconds;
  Layout::Ignore(seconds.Stretch({0, 0, 0, 20}));
  Idle::Add(Ui::Picture(bar, FOLDER + "Gift").At(Anchor::RIGHT, {30, 20}),
            {.sway = 9, .pulse = 0.06f, .period = 0.8f, .unscaled = true});
  Kit::Title(canvas, "Assista até o fim para ganhar!", 64).Place(Anchor::BOTTOM, {0, 245}, {1020, 100});
}

}  // namespace

void BuildAdvert(Node root, int number, Callback<bool> onEnd) {
  // With three cards, number 4 gives 4 % 3 = 1, the second card. The remainder keeps the index in
  // range however high the number climbs.
  const HouseCard& card = CARDS[number % std::size(CARDS)];
  auto& advert = AddScreen<AdvertCard>(root);
  advert.onEnd = std::move(onEnd);
  advert.openingSound = FOLDER + "advert_jingle";

  const Node canvas = Ui::Screen(root);
  Kit::Background(canvas, card.colorway);
  Kit::Rays(canvas, 1400, WHITE.WithAlpha(0.5f)).At(Anchor::CENTER, {0, -60});
  Idle::Add(Ui::Picture(canvas, FOLDER + "Logo").At(Anchor::TOP, {0, -190}),
            {.pulse = 0.03f, .period = 2, .unscaled = true});
  Kit::Title(canvas, card.slogan, 96).Place(Anchor::TOP, {0, -420}, {1850, 150});
  AddParade(canvas, card);
  AddCountdown(advert, canvas);
  Kit::Tag(canvas, {.text = "Anúncio", .icon = "advert", .color = Kit::ORANGE, .size = 96})
      .At(Anchor::TOP_LEFT, {240, -120});
  Kit::CloseButton(canvas)->onClick.Connect(advert, &AdvertCard::Close);
}

}  // namespace Vantor::Plugin
