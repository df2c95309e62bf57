/*
 * Builds the search field, the results below it and a dialog that joins the two. The field and the
 * results are separate so that they can also be placed apart, as the videos section does. The
 * field must exist first, because the results component keeps a reference to it. Result cells are
 * made from a registered template.
 */
#include "engine/core/Stage.h"
#include "framework/ui/dialogs/BaseDialog.h"
#include "videos/scenes/Parts.h"

namespace Vantor::Kelvaro::Videos {
namespace {

constexpr char CELL[] = "Videos/SearchElement";
const Vec2 CELL_SIZE{540, 430};
constexpr float TERM_HEIGHT = 110;

void BuildCell(Node root) {
  auto& cell = root.SetSize(CELL_SIZE).Add<SearchElement>();
  root.Add<Button>().onClick.Connect(cell, &SearchElement::ClickHandler);
  const CardFace face = AddCardFace(root);
  cell.thumb = face.thumb;
  cell.textTitle = face.title;
  cell.goTagNew = AddNewTag(face);
  // Lies in the thumbnail's window, so the title below stays uncovered.
  cell.goSpinner = Kit::Spinner(face.window, 110, Kit::VIOLET);
}

void BuildDialog(Node root) {
  auto& dialog = root.Add<Marrek::BaseUI::BaseDialog>();
  const Ref<Image> backdrop = Kit::Backdrop(root);
  const Node page = root.AddChild("Panel").Stretch();
  const Widget<TextField> field = AddSearchField(page, 1300).At(Anchor::TOP, {0, -280});
  Kit::CloseButton(page)->onClick.Connect(dialog, &Marrek::BaseUI::BaseDialog::AnimateDialogExitV2);
  BuildSearchResults(page.AddChild("Area").Stretch({0, 400, 0, 100}), field);
  // Comes last, when the page and all that it holds are in place.
  Kit::WireDialog(root, backdrop, page);
}

}  // namespace

Widget<TextField> AddSearchField(Node parent, float width) {
  const Widget<TextField> field =
      Kit::Field(parent, {.placeholder = "O que você quer assistir?", .size = {width, 156}});
  field->characterLimit = 60;
  return field.SetName("SearchField");
}

VideoSearchGrid& BuildSearchResults(Node parent, Ref<TextField> field) {
  const Node node = parent.AddChild("Search").Stretch();
  auto& results = node.Add<VideoSearchGrid>();
  results.inputField = field;
  results.cellTemplate = CELL;
  results.videoClickAudio = AudioClip(PLAY_SOUND);
  // The strip is 110 high and hangs from the top edge, so its middle is at -55. The results start
  // right below it.
  results.textSearchTerm = Kit::Title(node, "", 80).Place(Anchor::TOP, {0, -TERM_HEIGHT / 2}, {1800, TERM_HEIGHT});
  results.textSearchTerm->plain = results.textSearchTerm->ellipsis = true;

  const Node area = node.AddChild("Results").Stretch({0, TERM_HEIGHT, 0, 0});
  const Widget<ScrollView> scroll = Ui::ScrollGrid(area, {.cellSize = CELL_SIZE, .spacing = Vec2(22), .rows = 1});
  results.goScroll = scroll;
  results.goContent = scroll->content;
  // Of the three things that can fill the empty area, only the invitation starts visible; this
  // spinner and the message for no results are switched off.
  results.loadingIndicator = Kit::Spinner(area, 240).SetActive(false);
  results.invitation = AddMessage(area, "Search", "Vamos procurar!", "Escreva o nome de um vídeo ou de um personagem.");
  results.noVideosObject =
      AddMessage(area, "Nothing", "Nenhum vídeo encontrado", "Que tal tentar outra palavra?").SetActive(false);
  // Both messages get the same offset, so one can replace the other without a jump.
  for (const Node& message : {results.invitation, results.noVideosObject}) message.SetAnchoredPosition({0, 110});
  return results;
}

void RegisterSearch() {
  Templates::Register(CELL, BuildCell);
  Templates::Register(SearchDialog::TEMPLATE, BuildDialog);
}

}  // namespace Vantor::Kelvaro::Videos
