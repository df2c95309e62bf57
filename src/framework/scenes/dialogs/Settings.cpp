/*
 * Builds the settings dialog in code and registers its builder under a template name. Two constant
 * tables drive the first page: their rows carry member pointers, so a single loop body wires any
 * row to the one `SettingsManager` on the root. The builder stores the nodes and widgets it makes
 * in that manager's fields and connects the controls' signals to its handlers. The permissions
 * page and the terms pieces are built at the same time on the same panel, but start inactive.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Stage.h"
#include "framework/scenes/dialogs/Dialogs.h"
#include "framework/ui/dialogs/BaseDialog.h"
#include "framework/ui/settings/SettingsManager.h"

namespace Vantor::Marrek {
namespace {

using Settings::SettingsManager;
using Handler = void (SettingsManager::*)();

/// It belongs to the home screen, which a program made of the framework alone does not have.
constexpr char HOME_MUSIC[] = "Home/home_theme";
constexpr float CARD_WIDTH = 1640;
// The order is left, top, right, bottom. The top value clears the bar made by `TopBar`, which is
// centred 225 below the panel's top and 170 high, so it ends at 310.
const Insets PAGE_MARGINS{80, 330, 80, 90};

struct Channel {
  const char* name;
  const char* caption;
  const char* picture;
  Color color;
  // A pointer to member names a field without needing an object, so the table can be constant data
  // and is applied to a manager only when a card is built.
  SettingsManager::Volume SettingsManager::*volume;
  Handler onChange;
};

struct Link {
  const char* name;
  const char* caption;
  const char* picture;
  Color color;
  Handler onClick;
};

// The order matters: `BuildSettings` puts the sound switch on the first card and the music switch
// on the second, by index. New channels belong at the end.
const Channel CHANNELS[] = {
    {"SoundEffects", "Sons", "Dialogs/Sounds", Kit::SKY, &SettingsManager::soundEffects,
     &SettingsManager::OnSoundEffectsSliderChange},
    {"Music", "Música", "Dialogs/Music", Kit::PINK, &SettingsManager::music, &SettingsManager::OnMusicSliderChange},
    {"Narration", "Narração", "Dialogs/Narration", Kit::ORANGE, &SettingsManager::narration,
     &SettingsManager::OnNarrationSliderChange},
};

// The row has room for just these four: 4 cards of 390 and 3 gaps of 26 make 1638, against a
// `CARD_WIDTH` of 1640.
const Link LINKS[] = {
    {"TermsButton", "Termos de uso", "Dialogs/Terms", Kit::VIOLET, &SettingsManager::ShowTOU},
    {"PermissionsButton", "Permissões", "Dialogs/Permissions", Kit::TEAL, &SettingsManager::OnPermissionsClick},
    {"SupportButton", "Ajuda", "Dialogs/Support", Kit::SKY, &SettingsManager::OnSupportClick},
    {"PrivacyButton", "Privacidade", "Dialogs/Privacy", Kit::GREEN, &SettingsManager::OnPrivacyClick},
};

Node Strip(Node parent, float y, const std::string& picture) {
  const Node strip = Kit::Rounded(parent, {CARD_WIDTH, 190}, Kit::LILAC.WithAlpha(0.45f), 64).At(Anchor::TOP, {0, y});
  Kit::Icon(strip, picture, 150).At(Anchor::LEFT, {115, 0});
  return strip;
}

Node ChannelCard(Node panel, SettingsManager& manager, const Channel& channel, float y) {
  const Node card = Strip(panel, y, channel.picture).SetName(channel.name);
  Kit::Text(card, channel.caption, 70, Kit::INK, Align::Left).Place(Anchor::LEFT, {390, 32}, {340, 90});
  // This has to be a reference, since the text and the slider assigned below must land in the
  // manager and not in a copy.
  SettingsManager::Volume& volume = manager.*channel.volume;
  volume.percentageText =
      Kit::Text(card, "", 52, Kit::SOFT_INK, Align::Left).Place(Anchor::LEFT, {390, -42}, {340, 70});
  volume.slider =
      Kit::Slider(card, 750, channel.color).At(Anchor::LEFT, {945, 0}).SetName(channel.name + std::string("Slider"));
  // Whole numbers up to 100 let the slider's value stand for a percentage rather than a fraction.
  volume.slider->max = 100;
  volume.slider->wholeNumbers = true;
  volume.slider->onChanged.Connect(manager, channel.onChange);
  // The sound waits for the release, so a drag across many values plays it once.
  volume.slider->onPressedChanged.Connect([](bool pressed) {
    if (!pressed) Kit::Play(Kit::Sounds::POP);
  });
  return card;
}

Node LinkCards(Node panel, SettingsManager& manager) {
  const Node row = Layout::Row(panel, {.spacing = 26}).Place(Anchor::BOTTOM, {0, 275}, {0, 0}).SetName("Links");
  for (const Link& link : LINKS) {
    const Node card = Kit::Card(row, {390, 320}, link.color).SetName(link.name);
    Ui::Picture(card, "Kit/Glow", {330, 330}).At(Anchor::CENTER, {0, 50})->color.a = 0.55f;
    Kit::Icon(card, link.picture, 170).At(Anchor::CENTER, {0, 52});
    Ui::Text(card, link.caption, {.size = 52, .outline = Kit::Darker(link.color), .wrap = false})
        .Place(Anchor::BOTTOM, {0, 72}, {350, 80});
    // The button sits on the card's own node, which makes the whole card the target and not just
    // its caption.
    card.Add<Button>().onClick.Connect(manager, link.onClick);
  }
  return row;
}

Node TopBar(Node parent, SettingsManager& manager, const std::string& heading, Handler onBack) {
  const Node bar = parent.AddChild("Topbar").Place(Anchor::TOP, {0, -225}, {CARD_WIDTH, 170});
  Kit::Button(bar, {.icon = "back", .color = Kit::VIOLET, .size = 170})
      .At(Anchor::LEFT, {85, 0})
      ->onClick.Connect(manager, onBack);
  // Equal insets keep the heading centred on the bar. The button reaches 170 from the left edge,
  // so 200 leaves a gap of 30.
  Kit::Text(bar, heading, 92).Stretch({200, 0, 200, 0});
  return bar;
}

Node PermissionsPage(Node panel, SettingsManager& manager) {
  constexpr std::pair<const char*, const char*> PERMISSIONS[] = {
      {"Dialogs/Internet", "<b>Internet</b>\nPara mostrar os vídeos e baixar novos jogos."},
      {"Dialogs/Storage", "<b>Armazenamento</b>\nPara guardar o progresso, os avatares e os episódios."},
      {"Dialogs/Notifications", "<b>Notificações</b>\nPara avisar das novidades, só se você permitir."},
  };
  const Node page = panel.AddChild("Permissions").Stretch().SetActive(false);
  TopBar(page, manager, "Permissões", &SettingsManager::OnPermissionsBack);
  // The strips hang at -440, -655 and -870. Each is 190 high, so a step of 215 leaves 25 between
  // them.
  float y = -440;
  for (const auto& [picture, text] : PERMISSIONS) {
    Ui::Text(Strip(page, y, picture), text, {.size = 58, .color = Kit::INK, .align = Align::Left, .bold = false})
        .Stretch({230, 10, 40, 10});
    y -= 215;
  }
  Kit::Text(page, "Você pode mudar as permissões nos ajustes do aparelho.", 52, Kit::SOFT_INK)
      .Place(Anchor::BOTTOM, {0, 150}, {CARD_WIDTH, 90});
  return page;
}

void BuildSettings(Node root) {
  // The dialog component has to be on the root before `Kit::DialogPanel` runs, because that looks
  // it up there and silently skips the wiring when it finds none.
  auto& dialog = root.Add<BaseUI::BaseDialog>();
  auto& manager = root.Add<SettingsManager>();
  const Node panel = Kit::DialogPanel(root, {.title = "Configurações", .size = {1800, 1250}});
  Kit::CloseButton(panel)->onClick.Connect(dialog, &BaseUI::BaseDialog::AnimateDialogExit);

  // Gathers what makes up the first page: three channel cards, the row of links and the version
  // text. The other pages are kept in fields of their own.
  std::vector<Node>& cards = manager.firstPageCards;
  // The height of each card follows from how many are already in the list, giving -250, -460 and
  // -670. Anything pushed before this loop would move all three down and also shift the indices
  // used for the switches.
  for (const Channel& channel : CHANNELS)
    cards.push_back(ChannelCard(panel, manager, channel, -250 - 210.0f * cards.size()));
  manager.soundToggle = Kit::Switch(cards[0]).At(Anchor::RIGHT, {-165, 0}).SetName("SoundToggle");
  manager.musicToggle = Kit::Switch(cards[1]).At(Anchor::RIGHT, {-165, 0}).SetName("MusicToggle");
  manager.soundToggle->onChanged.Connect(manager, &SettingsManager::OnSoundEffectsSwitch);
  manager.musicToggle->onChanged.Connect(manager, &SettingsManager::OnMusicSwitch);
  cards.push_back(LinkCards(panel, manager));
  manager.appVersionText = Kit::Text(panel, "", 46, Kit::SOFT_INK).Place(Anchor::BOTTOM, {0, 72}, {600, 64});
  cards.push_back(manager.appVersionText->Object());

  manager.permissionsCard = PermissionsPage(panel, manager);
  // Unlike the permissions page, which holds its own bar, the terms bar and the terms card are
  // siblings, so they have to be shown and hidden together.
  manager.termsTopbar = TopBar(panel, manager, "Termos de uso", &SettingsManager::ExitTOU).SetActive(false);
  manager.termsCard = panel.AddChild("Terms").Stretch().SetActive(false);
  ScrollingText(manager.termsCard, Assets::LoadText("Txt/terms"), PAGE_MARGINS);

  manager.clickAudio = AudioClip(Kit::Sounds::TAP);
  manager.backAudio = AudioClip(Kit::Sounds::BACK);
  manager.toggleAudio = AudioClip(Kit::Sounds::TOGGLE);
  // Where the asset is absent, `backgroundMusic` keeps its default value.
  if (Assets::Has(HOME_MUSIC)) manager.backgroundMusic = AudioClip(HOME_MUSIC);
}

}  // namespace

void RegisterSettings() { Templates::Register("Dialogs/SettingsDialog", BuildSettings); }

}  // namespace Vantor::Marrek
