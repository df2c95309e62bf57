// The keys of the home screen's looping sounds, which other screens stop or keep playing.
#pragma once

namespace Vantor::Kelvaro::Home {

inline constexpr char HOME_MUSIC_KEY[] = "HomeBackgrooud";
inline constexpr char WAVES_KEY[] = "Waves";

/// The asset that plays under `HOME_MUSIC_KEY`.
inline constexpr char HOME_THEME[] = "Home/home_theme";

}  // namespace Vantor::Kelvaro::Home
