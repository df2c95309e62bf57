/*
 * Builds, on the first call of `ShippedQuests::Get`, the one set of quest definitions and
 * achievements, and hands that same set to every later caller. Two small helpers make the
 * conversation lines: plain ones without buttons, and a question whose buttons call back into the
 * quest it belongs to. Questions, achievements and the list refer to members of the set by
 * address, so the set is filled in place and must never be copied or moved.
 */
#include "world/quests/ShippedQuests.h"

#include <fmt/format.h>

#include "framework/ui/kit/Look.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

/// A line that a tap passes on.
Dialogue Say(std::string message) { return {std::move(message), {}}; }

/// The start of an errand: yes starts it and closes the box, no only closes it.
Dialogue Ask(std::string message, QuestDialogHandler& quest) {
  // Both buttons hold `quest` by reference, so it must outlive the line.
  return {std::move(message),
          {{"Sim!",
            [&quest] {
              // The box closes before the quest starts; the other way round, this close could fall
              // on something that `StartQuest` had just opened.
              quest.FinishDialogue();
              quest.StartQuest();
            },
            Kit::GREEN},
           {"Agora não", [&quest] { quest.FinishDialogue(); }, Kit::RED}}};
}

void Achievement(BaseAchievementSO& achievement, std::string id, std::string title, std::string description,
                 std::string trophy, int target, AchievementTier tier) {
  achievement.AchievementID = std::move(id);
  achievement.Title = std::move(title);
  achievement.Description = std::move(description);
  achievement.TrophyMessage = std::move(trophy);
  achievement.Target = target;
  achievement.Tier = tier;
}

}  // namespace

ShippedQuests& ShippedQuests::Get() {
  // The lambda runs once, on the first call. Nothing in it may call `Get` again, as the static is
  // still being initialised.
  static ShippedQuests* shipped = [] {
    // Never deleted, so the addresses held inside it stay good even while other statics are
    // destroyed at exit.
    auto* made = new ShippedQuests;
    ShippedQuests& q = *made;

    q.pizza.Title = "Entregar a pizza";
    q.pizza._startDialogue = {
        Say("Olá! Eu sou o pizzaiolo da praça."),
        Ask("Um cliente pediu uma pizza, mas ele só espera um minuto! Você leva para ele?", q.pizza)};

    q.litter.Title = "Recolher o lixo";
    q.litter.Description = "Recolha todo o lixo da praça antes que o tempo acabe.";
    q.litter.SetTotal(LITTER);
    // One task for each piece, "(1 de 5)" to "(5 de 5)": every `QuestItem` touched completes one
    // task, so the fifth ends the quest.
    for (int i = 1; i <= LITTER; ++i) q.litter.Tasks.push_back(fmt::format("Recolha o lixo ({} de {})", i, LITTER));

    q.sodaMachines.Title = "Consertar as máquinas";
    q.sodaMachines._startDialogue = {
        Say("Ai, ai! As máquinas de refrigerante da praça pararam de funcionar."),
        Ask("Você me ajuda a consertar as três? A caixa de ferramentas está perto da fonte.", q.sodaMachines)};
    q.sodaMachines._endDialogue = {Say("Uau, as máquinas estão funcionando de novo!"),
                                   Say("Muito obrigado! Agora todo mundo pode se refrescar.")};

    q.trampoline.Title = "Consertar a cama elástica";
    q.trampoline._startDialogue = {Say("A cama elástica está rangendo e não pula mais."),
                                   Ask("Você pega a lata de óleo e conserta para mim?", q.trampoline)};
    q.trampoline._endDialogue = {Say("Prontinho, a cama elástica voltou a pular!"), Say("Suba nela e pule bem alto!")};

    q.seals.Title = "Selos";
    // Stored with its braces; nothing is filled in here, unlike the litter's tasks.
    q.seals.PresentingText = "{Collected}/{Total}";
    q.seals.SetTotal(SEALS);
    q.seals.Clip = AudioClip("World/Quest/seal");

    Achievement(q.pizzaAchievement, "pizza_delivery", "Entregador de pizza", "Entregue 3 pizzas",
                "Entregador de pizza!\nVocê entregou 3 pizzas.", 3, AchievementTier::Silver);
    Achievement(q.litterAchievement, "clean_plaza", "Praça limpinha", "Recolha todo o lixo a tempo",
                "Praça limpinha!\nVocê recolheu todo o lixo.", 1, AchievementTier::Brass);
    Achievement(q.sodaAchievement, "fix_soda_machines", "Mecânico de máquinas", "Conserte as máquinas de refrigerante",
                "Mecânico de máquinas!\nAs máquinas voltaram a funcionar.", 1, AchievementTier::Brass);
    Achievement(q.trampolineAchievement, "fix_trampoline", "Rei do pulo", "Conserte a cama elástica",
                "Rei do pulo!\nA cama elástica voltou a pular.", 1, AchievementTier::Brass);
    // The texts spell out 12 while the target follows `SEALS`, so the two must be changed
    // together.
    Achievement(q.sealsAchievement, "collect_seals", "Colecionador de selos", "Encontre os 12 selos",
                "Colecionador de selos!\nVocê encontrou todos os 12 selos.", SEALS, AchievementTier::Gold);
    q.sealsAchievement._sealQuest = &q.seals;
    // Kept by hand: an achievement added above is not listed until its address is added here.
    q.achievements._achievements = {&q.pizzaAchievement, &q.litterAchievement, &q.sodaAchievement,
                                    &q.trampolineAchievement, &q.sealsAchievement};
    return made;
  }();
  return *shipped;
}

}  // namespace Vantor::Kelvaro::Metaverse
