/*
 * Builds the quest displays in code and drives them from quest events. RegisterQuestScreens ties
 * template names to the builders and gives QuestManager the function that creates a card whenever
 * a quest is made current; BuildQuestHud provides the place where cards hang. A card looks up the
 * current quest as it starts, listens to QuestManager, shows one task at a time and removes itself
 * after the end. The direction arrow is a single shared object, replaced on each call. The
 * achievement list and the seal counter take their data from ShippedQuests instead of the running
 * quest.
 */
#include "world/quests/QuestScreens.h"

#include "engine/core/Stage.h"
#include "engine/render/Particles.h"
#include "engine/render3d/Model.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"
#include "framework/ui/kit/Kit.h"
#include "world/avatar/Player.h"
#include "world/quests/ShippedQuests.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

constexpr char ARROW_TEMPLATE[] = "World/QuestArrow";
// Used by the builders and by the card's OnStart, which both make the task row 60 narrower than
// the card: 700.
constexpr Vec2 CARD{760, 300};

/// Where the display hangs new cards, while it is there.
Node cardPlace;
// Changed only by SetArrowActive, which destroys the old arrow before it makes another.
Ref<QuestArrow> arrow;

// Passes no quest along: the card reads the current one in OnStart. Without a display there is no
// place for a card, and the quest runs without one.
void ShowQuestCard() {
  if (cardPlace) Instantiate(QuestSystemUI::TEMPLATE, cardPlace);
}

// ---- Templates -----------------------------------------------------------------------------------------------------

void BuildTask(Node root) {
  root.SetSize({CARD.x - 60, 110});
  auto& task = root.Add<QuestTaskUI>();
  const auto box = Kit::Rounded(root, {84, 84}, Kit::LILAC, 24).At(Anchor::LEFT, {52, 0});
  task._checkmark = Kit::Icon(box, "check", 80, Kit::GREEN).SetName("Check");
  task._failObject = Kit::Icon(box, "close", 72, Kit::RED).SetName("Fail");
  // Positions are centres: the box covers 10 to 94 from the left and the title 100 to 660, within
  // the row's 700.
  task._title = Kit::Text(root, "", 46, Kit::INK, Align::Left).Place(Anchor::LEFT, {380, 0}, {560, 104});
  task._checkmark.SetActive(false);
  task._failObject.SetActive(false);
}

void BuildCard(Node root) {
  root.Stretch();
  auto& card = root.Add<QuestSystemUI>();
  const Node panel = Kit::Card(root, CARD).SetName("Card");
  // Anchored and pivoted at the top left, so x is the card's left edge. At OUT_X, -1000, a card
  // 760 wide ends at -240, outside the screen; Animate moves x only and keeps this height.
  panel.SetAnchors({0, 1}, {0, 1}).SetPivot({0, 1}).SetAnchoredPosition({QuestSystemUI::OUT_X, -300});
  card._quest = panel;
  card._content = panel;
  const auto ribbon = Kit::Pill(panel, {CARD.x - 40, 96}, Kit::VIOLET).At(Anchor::TOP, {0, -62});
  card._title = Kit::Text(ribbon, "", 50, WHITE).Place(Anchor::CENTER, {0, 0}, {CARD.x - 120, 90});
  card._tasksParent = panel.AddChild("Tasks").Place(Anchor::TOP, {0, -190}, {CARD.x - 60, 120});
  // Tick and cross take the same place as the task row, which is why End hides the row before it
  // shows one of them.
  card._checkMark = Kit::Icon(panel, "check", 130, Kit::GREEN).At(Anchor::TOP, {0, -190}).SetName("Done");
  card._failObject = Kit::Icon(panel, "close", 120, Kit::RED).At(Anchor::TOP, {0, -190}).SetName("Failed");
  card._checkMark.SetActive(false);
  card._failObject.SetActive(false);
}

void BuildArrow(Node root) {
  root.Add<QuestArrow>();
  // If the model cannot be loaded, the QuestArrow component is there all the same, and
  // SetArrowActive can still set it up.
  if (const auto model = Model::Load("World/Quest/Arrow")) model->Instantiate(root, "Arrow");
}

void BuildRow(Node root) {
  root.SetSize({740, 124});
  auto& row = root.Add<QuestUI>();
  row._background = Kit::Rounded(root, {740, 114}, Kit::LILAC, 40);
  row._title = Kit::Text(root, "", 48, Kit::INK, Align::Left).Place(Anchor::LEFT, {320, 0}, {580, 104});
  const auto tick = Kit::Rounded(root, {96, 96}, WHITE, 48).At(Anchor::RIGHT, {-70, 0});
  row._checkmark = Kit::Icon(tick, "check", 84, Kit::GREEN).SetName("Check");
  row._checkmark.SetActive(false);
  // Both colours default to white in QuestUI, so without these an unlocked row would have a white
  // title on a white background.
  row._backgroundDone = Color::Hex(0xC8F5C2);
  row._titleDone = Color::Hex(0x1E7A35);
}

/// The trophy message: a card with the trophy that comes down from the top, stays a while and goes back up.
void BuildTrophy(Node root) {
  const Node canvas = Ui::Screen(root, "TrophyCanvas", {.sortingOrder = Kit::Order::TOAST});
  const Node card = Kit::Card(canvas, {1200, 300}).SetName("Trophy");
  // The pivot is the card's lower edge, so y = 200 holds the whole card above the screen's top. At
  // -360 the lower edge is 360 below the top and, with a height of 300, the upper edge 60 below
  // it.
  card.SetAnchors({0.5f, 1}, {0.5f, 1}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 200});
  auto& popup = card.Add<AchievementPopUp>();
  popup._parentObject = root;
  popup._upPosition = -360;
  popup._downPosition = 200;
  Kit::Rays(card, 360, Kit::YELLOW).At(Anchor::LEFT, {170, 0});
  Kit::Icon(card, "World/Quest/Trophy", 200).At(Anchor::LEFT, {170, 0});
  popup._achievementText = Kit::Text(card, "", 60, Kit::INK).Place(Anchor::RIGHT, {-420, 0}, {800, 260});
  Particles::OnCanvas(card.AddChild("Confetti"), {.sprites = {"Kit/Confetto"},
                                                  .colors = {Kit::YELLOW, Kit::PINK, Kit::SKY, Kit::GREEN},
                                                  .burst = 40,
                                                  .duration = 0.1f,
                                                  .lifetime = {0.8f, 1.4f},
                                                  .speed = {400, 900},
                                                  .gravity = {0, -1500},
                                                  .size = {30, 60},
                                                  .angle = {0, 360},
                                                  .spin = {-180, 180}});
}

}  // namespace

// ---- The arrow -----------------------------------------------------------------------------------------------------

void SetArrowActive(bool active, Node target) {
  // The old arrow goes first in any case, so an empty target works like switching the arrow off.
  if (arrow) arrow->Destroy();
  arrow = nullptr;
  if (!active || !target) return;
  const Node made = Instantiate(ARROW_TEMPLATE);
  arrow = made.Get<QuestArrow>();
  // Chosen once, here: an avatar that appears later is not followed until the next call. With
  // nothing to follow, the arrow stays where it was made but still turns to its target.
  const Node follow = Player::Local && Player::Local->Body ? Player::Local->Body : Node();
  arrow->Set(target, follow);
}

Ref<QuestArrow> CurrentArrow() { return arrow; }

// ---- The card ------------------------------------------------------------------------------------------------------

void QuestTaskUI::Show(const std::string& text) {
  if (_title) _title->text = text;
}

void QuestTaskUI::Reset() {
  if (_checkmark) _checkmark.SetActive(false);
}

void QuestTaskUI::Complete() {
  if (_checkmark) _checkmark.SetActive(true);
}

void QuestTaskUI::Fail() {
  if (_failObject) _failObject.SetActive(true);
}

void QuestSystemUI::OnStart() {
  const std::shared_ptr<Quest>& current = QuestManager::Instance().CurrentQuest();
  // Started after its quest had ended: nothing to follow.
  if (!current || current->IsFinished()) {
    Engine::Destroy(Object());
    return;
  }
  // Sharing ownership keeps the quest alive after QuestManager has dropped it, so the later
  // comparison by pointer cannot mistake a new quest for this one.
  _followed = current;
  QuestManager::Instance().AddHandle(*this);
  if (_title) _title->text = current->GetTitle();
  _taskUI = Instantiate(TASK_TEMPLATE, _tasksParent).Get<QuestTaskUI>();
  _taskUI->Object().Place(Anchor::CENTER, {0, 0}, {CARD.x - 60, 110});
  _taskUI->Show(current->GetCurrentTask());
  Engine::Layout::Rebuild(_content);
  AnimateIn();
}

// The tween holds the node and not this component, and checks it at each step, as the card may be
// destroyed on the way. OutBack runs slightly past the end value before it settles.
void QuestSystemUI::Animate(float from, float to, float time) {
  const Node card = _quest;
  Tween::Value(Object(), from, to, time, [card](float x) {
    if (card) card.SetAnchoredPosition({x, card.AnchoredPosition().y});
  }).Ease(Ease::OutBack);
}

void QuestSystemUI::AnimateOut() {
  Animate(IN_X, OUT_X, 0.2f);
  const Node object = Object();
  // The wait equals the slide's 0.2 seconds; change both together, or the card vanishes early or
  // lingers outside.
  After(Seconds(0.2f), [object] { Engine::Destroy(object); });
}

// Called for each task but the last, which arrives as OnQuestComplete. The mark stays for
// DelayTime, then the row turns to the next task.
void QuestSystemUI::OnTaskComplete(bool success) {
  if (!_taskUI) return;
  if (success) {
    _taskUI->Complete();
  } else {
    _taskUI->Fail();
  }
  // Restarts the wait when tasks end in quick succession: with ends at 0 and 0.3 seconds the row
  // changes once, at 0.8, to the task that is current by then.
  _nextTask.Stop();
  _nextTask = After(Seconds(DelayTime), [this] {
    // The quest may have ended, or another taken its place, in the meantime.
    const std::shared_ptr<Quest>& current = QuestManager::Instance().CurrentQuest();
    if (current != _followed || !current || current->IsFinished()) return;
    _taskUI->Reset();
    _taskUI->Show(current->GetCurrentTask());
  });
}

// The last task's mark is set here, since no OnTaskComplete comes for it.
void QuestSystemUI::OnQuestComplete(bool success) {
  _nextTask.Stop();
  if (_taskUI) {
    if (success) {
      _taskUI->Complete();
    } else {
      _taskUI->Fail();
    }
  }
  SetArrowActive(false);
  End(success);
}

// This and FailQuest only close the card; the quest in QuestManager is left as it is.
void QuestSystemUI::CompleteQuest() { End(true); }

void QuestSystemUI::FailQuest() { End(false); }

// The result replaces the task row after 0.5 seconds, the card starts to slide out after 5.5 and
// is destroyed after 5.7.
void QuestSystemUI::End(bool success) {
  After(Seconds(DelayTime), [this, success] {
    if (_tasksParent) _tasksParent.SetActive(false);
    if (_checkMark) _checkMark.SetActive(success);
    if (_failObject) _failObject.SetActive(!success);
    After(Seconds(5), [this] { AnimateOut(); });
  });
}

// ---- The achievement list and the seal counter ---------------------------------------------------------------------

void QuestUI::SetQuest(const std::string& title, bool done) {
  if (_title) _title->text = title;
  // An open row keeps the look it was built with. Nothing here turns a done row back, which holds
  // because QuestsUI makes new rows each time it shows.
  if (!done) return;
  if (_checkmark) _checkmark.SetActive(true);
  if (_title) _title->color = _titleDone;
  if (_background) _background->color = _backgroundDone;
}

// Rows are made anew at each showing, so achievements unlocked since the last one get their tick.
// OnDisable has to empty the parent, or the next showing would add a second set.
void QuestsUI::OnEnable() {
  if (!_achievementList || !_questsParent) return;
  for (BaseAchievementSO* achievement : _achievementList->GetAchievementsList()) {
    const Ref<QuestUI> row = Instantiate(ROW_TEMPLATE, _questsParent).Get<QuestUI>();
    row->SetQuest(achievement->Title, achievement->IsUnlocked());
  }
  Engine::Layout::Rebuild(_questsParent);
}

void QuestsUI::OnDisable() {
  if (_questsParent) DestroyChildren(_questsParent);
}

void SealsUI::OnStart() {
  // The first count is written by hand, as the listener is called only for later changes.
  UpdateCount();
  if (_seals) _seals->AddListener({this, &SealsUI::UpdateCount});
}

void SealsUI::OnDestroy() {
  // The seals object does not belong to this component, so the listener has to be taken off before
  // the component goes.
  if (_seals) _seals->RemoveListener(this);
}

void SealsUI::UpdateCount() {
  if (_text && _seals) _text->text = _seals->GetFormattedPresentingText();
}

void BuildQuestHud(Node root, Node canvas) {
  // From here on ShowQuestCard has a place to use; a quest made current earlier gets no card.
  cardPlace = canvas.AddChild("Quests").Stretch();
  // The seals found so far, in the top row left of the coins: the boosts hang under the coins.
  const auto plate = Kit::Pill(canvas, {330, 120}, WHITE).At(Anchor::TOP_RIGHT, {-700, -110}).SetName("Seals");
  Kit::Icon(plate, "World/Quest/SealIcon", 110).At(Anchor::LEFT, {60, 0});
  auto& seals = plate->Object().Add<SealsUI>();
  seals._seals = &ShippedQuests::Get().seals;
  seals._text = Kit::Text(plate, "", 60, Kit::INK).Place(Anchor::RIGHT, {-110, 0}, {200, 100});
  (void)root;
}

void BuildAchievementList(Node parent) {
  auto& list = parent.Add<QuestsUI>();
  list._achievementList = &ShippedQuests::Get().achievements;
  list._questsParent = Engine::Layout::Column(parent, {.spacing = 16});
}

// Has to run before the first quest is made current, since the card and its task row are
// instantiated by these names.
void RegisterQuestScreens() {
  Templates::Register(QuestSystemUI::TEMPLATE, BuildCard);
  Templates::Register(QuestSystemUI::TASK_TEMPLATE, BuildTask);
  Templates::Register(ARROW_TEMPLATE, BuildArrow);
  Templates::Register(QuestsUI::ROW_TEMPLATE, BuildRow);
  Templates::Register(BaseAchievementSO::POPUP_TEMPLATE, BuildTrophy);
  QuestManager::showQuest = ShowQuestCard;
}

}  // namespace Vantor::Kelvaro::Metaverse
