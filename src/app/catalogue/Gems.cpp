/*
 * Builds the list of gems once and answers lookups by position, with a fallback for an index out
 * of range. The records hold only sprite names, and the pictures are requested from the image
 * provider on each call. A row's position must agree with its `id`, and saved indices refer to
 * that position, so moving a row or inserting one in the middle would change the gem that existing
 * save data means.
 */
#include "app/catalogue/Gems.h"

#include "framework/ui/layout/LocalImageProvider.h"

namespace Vantor::Kelvaro {
namespace {

constexpr char GEMS_FOLDER[] = "Gems/";

}  // namespace

Sprite GemEntity::sprite() const { return Application::UI::LocalImageProvider::GetSprite(GEMS_FOLDER, spriteName); }

// The rows leave out `spriteTopName`, so its default applies: "stone_blue" becomes
// "stone_blue_top".
Sprite GemEntity::spriteTop() const {
  return Application::UI::LocalImageProvider::GetSprite(GEMS_FOLDER, spriteTopName);
}

// The list is built on the first call and shared from then on. Each row is filled by position, in
// the order in which `GemEntity` declares its fields, so two swapped texts would still compile.
// The three colour words run genderless, male, female, as in "Roxe", "Roxo", "Roxa", and the three
// colours after them are the gem's, the background's and the font's.
const GemInstatiator& GemInstatiator::Instance() {
  using Application::SlimeUI::ColorEnum;
  using Application::SlimeUI::TagDottedColorEnum;
  // clang-format off
  static const GemInstatiator catalogue{{
    {0, "Pedra Lilás", "Traz revelações e clarividência a quem a usa",
     "Revelações", "Espelho da Revelação", "Lilás", "Lilás", "Lilás",
     ColorEnum::stone_lilac, ColorEnum::stone_lilac, ColorEnum::cold_4, "stone_lilac", TagDottedColorEnum::stone_lilac},
    {1, "Pedra Acqua", "Mostrar a verdade, descobrir as mentiras",
     "Verdade", "Manto da Verdade", "Acqua", "Acqua", "Acqua",
     ColorEnum::stone_aqua, ColorEnum::stone_aqua, ColorEnum::cold_4, "stone_aqua", TagDottedColorEnum::stone_aqua},
    {2, "Pedra Laranja", "Promove amizade mesmo entre pessoas que não se gostam",
     "Amizade", "Amizade Instantânea", "Laranja", "Laranja", "Laranja",
     ColorEnum::hot_4, ColorEnum::hot_4, ColorEnum::cold_4, "stone_orange", TagDottedColorEnum::hot_4},
    {3, "Pedra Roxa", "Restaurar a alegria e a paz onde houver tristeza",
     "Alegria", "Ataque de Riso", "Roxe", "Roxo", "Roxa",
     ColorEnum::purple_4, ColorEnum::purple_4, ColorEnum::pb_10, "stone_purple", TagDottedColorEnum::purple_4},
    {4, "Pedra Verde", "Invenções brilhantes e respostas rápidas para problemas",
     "Inteligência", "Mega Raciocínio", "Verde", "Verde", "Verde",
     ColorEnum::green_4, ColorEnum::green_4, ColorEnum::cold_4, "stone_green", TagDottedColorEnum::green_4},
    {5, "Pedra Rosa", "Força sobre-humana e resistência física",
     "Força", "Garra de Urso", "Rosa", "Rosa", "Rosa",
     ColorEnum::stone_pink, ColorEnum::stone_pink, ColorEnum::cold_4, "stone_pink", TagDottedColorEnum::stone_pink},
    {6, "Pedra Azul", "Coragem e determinação para enfrentar problemas",
     "Coragem", "Super Bolhas", "Azul", "Azul", "Azul",
     ColorEnum::cold_8, ColorEnum::cold_8, ColorEnum::cold_4, "stone_blue", TagDottedColorEnum::cold_8},
    {7, "Pedra Amarela", "Super velocidade e golpe de eletricidade",
     "Velocidade", "Soco Elétrico", "Amarele", "Amarelo", "Amarela",
     ColorEnum::hot_9, ColorEnum::hot_8, ColorEnum::cold_4, "stone_yellow", TagDottedColorEnum::hot_9},
    {8, "Pedra Vermelha", "Pureza no coração e proteção contra feitiços",
     "Proteção", "Grito da Sereia", "Vermelhe", "Vermelho", "Vermelha",
     ColorEnum::pink_3, ColorEnum::pink_3, ColorEnum::pb_10, "stone_red", TagDottedColorEnum::pink_3},
    {9, "Pedra Branca", "Confiança e liderança para enfrentar novos desafios",
     "Confiança", "Força de Líder", "Brance", "Branco", "Branca",
     ColorEnum::pb_10, ColorEnum::cold_10, ColorEnum::cold_4, "stone_white", TagDottedColorEnum::pb_10},
    {10, "Pedra Preta", "Devolve na mesma medida feitiços e proteções",
     "Reflexo", "Escudo Refletor", "Prete", "Preto", "Preta",
     ColorEnum::pb_2, ColorEnum::pb_5, ColorEnum::pb_10, "stone_black", TagDottedColorEnum::pb_2},
    {11, "Pedra Prateada", "Proteção contra os ataques dos inimigos",
     "Proteção", "Escudo Protetor", "Prateade", "Prateado", "Prateada",
     ColorEnum::stone_silver, ColorEnum::stone_silver, ColorEnum::cold_4, "stone_silver", TagDottedColorEnum::stone_silver},
  }};
  // clang-format on
  return catalogue;
}

const GemEntity& GemInstatiator::GetOrDefault(int index) const {
  // `std::ssize` is signed, so the comparison with an `int` index mixes no signed and unsigned
  // values. With twelve rows, 0 to 11 are taken as they are, while -1 and 12 both give row 6. The
  // default itself is not checked, so the list must keep more than six rows.
  return gems[index >= 0 && index < std::ssize(gems) ? index : DEFAULT_GEM];
}

}  // namespace Vantor::Kelvaro
