// Whack-a-mole in its own scene on the stepped clock: a won game's pay and achievement step, a bomb's loss, the exit
// talk's hold, and nothing counting once the game is over.
#include "app/Register.h"
#include "app/economy/MoneySystem.h"
#include "app/profile/ApplicationData.h"
#include "engine/assets/Packages.h"
#include "framework/Register.h"
#include "support/EngineTest.h"
#include "world/Register.h"
#include "world/games/WhackAMole.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

// Plays the game by calling its methods and reading its fields rather than by taps, while Step,
// StepUntil and Frames move the clock on.
class Whack : public ::Testing::EngineTest {
 protected:
  Whack() { options.contentDir = Runtime::ProgramDir() / "content"; }

  // The packages and registrations come before the load, which asks for the scene by name. A fatal
  // failure here keeps the test body from running, so the tests may use the open box at once.
  void SetUp() override {
    EngineTest::SetUp();
    Packages::InstallAllLocally();
    Marrek::Register();
    Kelvaro::Register();
    Metaverse::Register();
    Stage::Load(WhackAMoleManager::SCENE);
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(DialogueBox::Instance); }, 5));
    // No bombs until a test asks for them, and an empty purse, so that the coins at the end are
    // the game's pay alone.
    Game()._bombPercent = 0;
    MoneySystem::Instance().SetCoins(0);
  }

  static WhackAMoleManager& Game() { return *Stage::FindFirst<WhackAMoleManager>(); }
  static std::string Said() { return DialogueBox::Instance ? DialogueBox::Instance->Shown() : ""; }
  /// Whether the box comes to show `line` whole.
  bool Says(const std::string& line) {
    return StepUntil([&] { return Said() == line; }, 5);
  }
  static int Boxes() { return static_cast<int>(Stage::FindAll<DialogueBox>().size()); }
  /// Runs the start talk to its last line and answers "Vamos!", then waits out the countdown.
  void Start() {
    ASSERT_TRUE(DialogueBox::Instance);
    // A copy, so the callbacks in the loop outlive a change that the answer makes to the manager's
    // own list. The answer is taken from the data, so the box may still be showing an earlier
    // line.
    const auto lines = Game()._dialogueManager->_startDialogue;
    for (const DialogueCallback& answer : lines.back().Callbacks) {
      if (answer.Name == "Vamos!") answer.CallBack();
    }
    ASSERT_TRUE(StepUntil([] { return Game().IsGameRunning(); }, 4));
  }
  // Gives an empty Ref when nothing can be hit, so the tests wait on this first and then fetch the
  // target with no step in between.
  template <class T>
  static Ref<T> Up() {
    for (const Ref<T>& each : Stage::FindAll<T>()) {
      if (each->CanHit()) return each;
    }
    return {};
  }
  static int Achieved() {
    for (const auto& entry : *CurrentProfile().metaverseData->achievements) {
      if (entry.AchievementID == Game()._achievementSO->AchievementID) return entry.Count;
    }
    return 0;
  }
};

TEST_F(Whack, AWonGamePaysFiveCoinsAPointAndOneStep) {
  EXPECT_TRUE(Says("Oi! Eu sou a Tuca, a jardineira. As toupeiras estão bagunçando o meu jardim!"));
  DialogueBox::Instance->Next();
  DialogueBox::Instance->Next();
  DialogueBox::Instance->Next();
  EXPECT_TRUE(Says("Você tem 30 segundos. Vamos lá?"));
  Start();
  Frames(2);
  EXPECT_FALSE(DialogueBox::Instance);
  int hits = 0;
  while (hits < 7) {
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Up<Mole>()); }, 5));
    const Ref<Mole> mole = Up<Mole>();
    mole->Hit();
    // The second hit must add nothing: seven moles hit twice each end at a score of 7, not 14.
    mole->Hit();
    ++hits;
  }
  EXPECT_EQ(Game().GetScore(), 7);
  EXPECT_EQ(Game()._scoreText->text, "<size=60%>x</size>7");
  // One that has begun to go down scores nothing.
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Up<Mole>()); }, 5));
  const Ref<Mole> leaving = Up<Mole>();
  leaving->GoDown();
  leaving->Hit();
  EXPECT_EQ(Game().GetScore(), 7);

  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(DialogueBox::Instance); }, 31));
  EXPECT_TRUE(Says("Acabou o tempo! Você pegou 7 toupeiras!"));
  DialogueBox::Instance->Next();
  EXPECT_TRUE(Says("Aqui estão 35 moedas pela ajuda. Quer jogar de novo?"));
  // 7 points at 5 coins each, on a purse that began at 0.
  EXPECT_EQ(MoneySystem::Instance().GetPlayerCoinsInt(), 35);
  EXPECT_EQ(Achieved(), 1);
  EXPECT_FALSE(Game()._gameCanvas.IsActive());

  // After the end nothing counts: a mole, a bomb or the exit button.
  Game()._bombPercent = 1;
  Game().SpawnBomb();
  Frames(3);
  for (const Ref<Bomb>& bomb : Stage::FindAll<Bomb>()) bomb->HitBomb();
  Game().IncrementScore();
  Game().ExitButton();
  // Time for a late box or payment to turn up before the counts are checked again.
  Step(2);
  EXPECT_EQ(Boxes(), 1);
  EXPECT_EQ(Said(), "Aqui estão 35 moedas pela ajuda. Quer jogar de novo?");
  EXPECT_EQ(MoneySystem::Instance().GetPlayerCoinsInt(), 35);
  EXPECT_EQ(Achieved(), 1);
}

TEST_F(Whack, ABombEndsTheGameOnceWithNoPay) {
  Start();
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Up<Mole>()); }, 5));
  // One point first, so the loss is seen to pay nothing although the score is not 0.
  Up<Mole>()->Hit();
  Game()._bombPercent = 1;
  ASSERT_TRUE(StepUntil([] { return Stage::FindAll<Bomb>().size() >= 1; }, 5));
  Stage::FindAll<Bomb>().front()->HitBomb();
  EXPECT_FALSE(Game().IsGameRunning());
  // A second bomb, the exit button and the clock running out add nothing.
  Game().SpawnBomb();
  Frames(3);
  for (const Ref<Bomb>& bomb : Stage::FindAll<Bomb>()) bomb->HitBomb();
  Game().ExitButton();
  Step(1.2);
  EXPECT_EQ(Boxes(), 1);
  EXPECT_TRUE(Says("Bum! Essa era uma bomba..."));
  DialogueBox::Instance->Next();
  EXPECT_TRUE(Says("Você pegou 1 toupeiras. Quer tentar de novo?"));
  // Longer than the whole 30 second game, so an end by the clock would show itself here as a
  // second box, coins or a step.
  Step(32);
  EXPECT_EQ(Boxes(), 1);
  EXPECT_EQ(MoneySystem::Instance().GetPlayerCoinsInt(), 0);
  EXPECT_EQ(Achieved(), 0);
}

TEST_F(Whack, TheExitTalkHoldsTheClockAndTheHoles) {
  Start();
  Step(2.5);
  Game().ExitButton();
  EXPECT_TRUE(Says("Quer mesmo parar de jogar?"));
  // A second press stacks nothing.
  Game().ExitButton();
  Frames(2);
  EXPECT_EQ(Boxes(), 1);
  const std::string clock = Game()._timerText->text;
  Step(3);
  // Moles already out when the talk opened may still be leaving, so up to two are allowed here;
  // after six more seconds none may be left, which shows that the holes sent up no new ones.
  const size_t out = Stage::FindAll<Mole>().size();
  Step(6);
  EXPECT_EQ(Game()._timerText->text, clock);
  EXPECT_EQ(Stage::FindAll<Mole>().size(), 0u);
  EXPECT_LE(out, 2u);
  Game().ExitNo();
  Step(2.2);
  EXPECT_FALSE(DialogueBox::Instance);
  EXPECT_NE(Game()._timerText->text, clock);
}

TEST_F(Whack, AnOccupiedHoleGivesNothing) {
  Start();
  // With each hole marked as taken before the count is read, neither the call below nor the
  // running game has a place for a mole.
  for (const Ref<Hole>& hole : Game()._holes) hole->isEmpty = false;
  const size_t before = Stage::FindAll<Mole>().size();
  const float spawned = Game()._totalMoles;
  Game().SpawnMole();
  Frames();
  EXPECT_EQ(Stage::FindAll<Mole>().size(), before);
  EXPECT_EQ(Game()._totalMoles, spawned);
}

TEST(WhackTags, EachTagIsReplacedInEveryLine) {
  std::vector<Dialogue> lines{{"{ponto} e {ponto}", {}}, {"{moedas}!", {}}, {"nada", {}}};
  // Tags and values pair by position, so {ponto} takes 7 and {moedas} takes 35; the lines are
  // changed in place, and a tag that comes twice in a line is replaced twice.
  WhackAMoleDialogueManager::ReplaceTags(lines, {"{ponto}", "{moedas}"}, {"7", "35"});
  EXPECT_EQ(lines[0].Message, "7 e 7");
  EXPECT_EQ(lines[1].Message, "35!");
  EXPECT_EQ(lines[2].Message, "nada");
}

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
