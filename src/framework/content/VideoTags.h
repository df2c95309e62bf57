// The tags by which the content server marks a club episode and its kind.
#pragma once

namespace Vantor::Marrek::Entities::VideoTags {

inline constexpr char CLUBE_DO_QUENLO_TAG[] = "ClubeDoQuenlo";
inline constexpr char VIDEO_VEJA_PRIMEIRO_NO_APP_TAG[] = "VejaPrimeiro";
inline constexpr char VIDEO_FINAL_EXCLUSIVO_TAG[] = "FinaisExclusivos";
inline constexpr char VIDEO_MUSICA_TAG[] = "Musicas";
inline constexpr char VIDEO_BASTIDORES_TAG[] = "Bastidores";

}  // namespace Vantor::Marrek::Entities::VideoTags
