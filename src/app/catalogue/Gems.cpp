#include "app/catalogue/Gems.h"

#include "framework/ui/layout/LocalImageProvider.h"

namespace Vantor::Kelvaro {
namespace {

constexpr char GEMS_FOLDER[] = "Gems/";

}  // namespace

Sprite GemEntity::sprite() const { return Application::UI::LocalImageProvider::GetSprite(GEMS_FOLDER, spriteName); }

Sprite GemEntity::spriteTop() const {
  return Application::UI::LocalImageProvider::GetSprite(GEMS_FOLDER, spriteTopName);
}

const GemInstatiator& GemInstatiator::Instance() {
  using Application::SlimeUI::ColorEnum;
  using Application::SlimeUI::TagDottedColorEnum;
  // clang-format off
  static const GemInstatiator catalogue{{
    {0, "Pedra Lilás", "Traz revelações e clarividência a quem a usa",
     "Revelações", "Espelho da Revelação", "Lilás", "Lilás", "Lilás",
     ColorEnum{63}, ColorEnum{63}, ColorEnum{9}, "stone_lilac", TagDottedColorEnum{63}},
    {1, "Pedra Acqua", "Mostrar a verdade, descobrir as mentiras",
     "Verdade", "Manto da Verdade", "Acqua", "Acqua", "Acqua",
     ColorEnum{62}, ColorEnum{62}, ColorEnum{9}, "stone_aqua", TagDottedColorEnum{62}},
    {2, "Pedra Laranja", "Promove amizade mesmo entre pessoas que não se gostam",
     "Amizade", "Amizade Instantânea", "Laranja", "Laranja", "Laranja",
     ColorEnum{29}, ColorEnum{29}, ColorEnum{9}, "stone_orange", TagDottedColorEnum{29}},
    {3, "Pedra Roxa", "Restaurar a alegria e a paz onde houver tristeza",
     "Alegria", "Ataque de Riso", "Roxe", "Roxo", "Roxa",
     ColorEnum{59}, ColorEnum{59}, ColorEnum{47}, "stone_purple", TagDottedColorEnum{59}},
    {4, "Pedra Verde", "Invenções brilhantes e respostas rápidas para problemas",
     "Inteligência", "Mega Raciocínio", "Verde", "Verde", "Verde",
     ColorEnum{23}, ColorEnum{23}, ColorEnum{9}, "stone_green", TagDottedColorEnum{23}},
    {5, "Pedra Rosa", "Força sobre-humana e resistência física",
     "Força", "Garra de Urso", "Rosa", "Rosa", "Rosa",
     ColorEnum{64}, ColorEnum{64}, ColorEnum{9}, "stone_pink", TagDottedColorEnum{64}},
    {6, "Pedra Azul", "Coragem e determinação para enfrentar problemas",
     "Coragem", "Super Bolhas", "Azul", "Azul", "Azul",
     ColorEnum{14}, ColorEnum{14}, ColorEnum{9}, "stone_blue", TagDottedColorEnum{14}},
    {7, "Pedra Amarela", "Super velocidade e golpe de eletricidade",
     "Velocidade", "Soco Elétrico", "Amarele", "Amarelo", "Amarela",
     ColorEnum{35}, ColorEnum{34}, ColorEnum{9}, "stone_yellow", TagDottedColorEnum{35}},
    {8, "Pedra Vermelha", "Pureza no coração e proteção contra feitiços",
     "Proteção", "Grito da Sereia", "Vermelhe", "Vermelho", "Vermelha",
     ColorEnum{51}, ColorEnum{51}, ColorEnum{47}, "stone_red", TagDottedColorEnum{51}},
    {9, "Pedra Branca", "Confiança e liderança para enfrentar novos desafios",
     "Confiança", "Força de Líder", "Brance", "Branco", "Branca",
     ColorEnum{47}, ColorEnum{16}, ColorEnum{9}, "stone_white", TagDottedColorEnum{47}},
    {10, "Pedra Preta", "Devolve na mesma medida feitiços e proteções",
     "Reflexo", "Escudo Refletor", "Prete", "Preto", "Preta",
     ColorEnum{39}, ColorEnum{42}, ColorEnum{47}, "stone_black", TagDottedColorEnum{39}},
    {11, "Pedra Prateada", "Proteção contra os ataques dos inimigos",
     "Proteção", "Escudo Protetor", "Prateade", "Prateado", "Prateada",
     ColorEnum{65}, ColorEnum{65}, ColorEnum{9}, "stone_silver", TagDottedColorEnum{65}},
  }};
  // clang-format on
  return catalogue;
}

const GemEntity& GemInstatiator::GetOrDefault(int index) const {
  return gems[index >= 0 && index < std::ssize(gems) ? index : DEFAULT_GEM];
}

}  // namespace Vantor::Kelvaro
