// The names of all scenes. They are how the hubs, the news feed, the world and the games open each other.
#pragma once

#include <string>
#include <vector>

namespace Vantor::Kelvaro::Scenes {

// These are char arrays, so `==` between two of them compares addresses, not text; make one side a
// `std::string` first.
inline constexpr char SPLASH[] = "SplashScreen";
// The splash opens this until the onboarding has been seen, and `HOME` from then on.
inline constexpr char ONBOARDING_CALL[] = "OnboardingCall";
inline constexpr char ONBOARDING_GEM_SELECTION[] = "OnboardingGemSelection";
inline constexpr char PIRAMID_KINGDOM[] = "PiramidKingdom";
inline constexpr char AVATAR[] = "AvatarScene";
inline constexpr char TOY_KINGDOM[] = "ToyCityScene";
// The text shares no word with the constant, so search for both when tracing who opens this scene.
inline constexpr char CANDY_KINGDOM[] = "VizeRovir_HomeScene";
inline constexpr char MEMORY_GAME[] = "MemoryGameScene";
inline constexpr char PUZZLE_GAME[] = "PuzzleGameScene";
inline constexpr char PAINT_GAME[] = "PaintingGameScene";
inline constexpr char HOME[] = "HomeScene";
inline constexpr char ISLANDS[] = "IslandsScene";
inline constexpr char DEV_PANEL[] = "DevelopmentPanel";
inline constexpr char DEFAULT_LOADING_SCENE[] = "LoadingScene";
inline constexpr char BOXSYS[] = "BoxsysScene";

// With `METAVERSE_CINEMA`, one of the two places to which `BackgroundWatcher` returns the child
// when a film ends.
inline constexpr char METAVERSE_PLAZA[] = "Metaverse_Plaza";
inline constexpr char METAVERSE_GAMEROOM[] = "Metaverse_Gameroom";
inline constexpr char METAVERSE_CASTLE[] = "Metaverse_Castle";
inline constexpr char METAVERSE_CINEMA[] = "Metaverse_Cinema";
inline constexpr char METAVERSE_CLOTHING_STORE[] = "Metaverse_ClothingStore";
inline constexpr char METAVERSE_UI[] = "Metaverse_UI";
// A name kept in the table for content that this build does not have: no scene carries it and nothing opens it.
inline constexpr char TheBridgeKart[] = "TheBridgeKart";
inline constexpr char METAVERSE_SPLASH[] = "Metaverse_Splashscreen";
inline constexpr char METAVERSE_INTRO[] = "Metaverse_Intro";
inline constexpr char METAVERSE_CUSTOMIZATION[] = "Metaverse_Customization";
inline constexpr char METAVERSE_CINEMA_BLACKSCREEN[] = "Metaverse_Cinema_BlackScreen";
inline constexpr char METAVERSE_BARBER[] = "Metaverse_Barber";
inline constexpr char METAVERSE_BARBER_UI[] = "Metaverse_Barber_UI";

// `BaseSceneManager` hands this to the navigator as the transition of its default way back,
// whichever scene that leads to.
inline constexpr char JA_LOADING[] = "JALoadingScene";
inline constexpr char JA_INTRO[] = "JAIntroScene";
inline constexpr char JA_MAP[] = "JAMapScene";
inline constexpr char JA_LEVEL[] = "JALevelScene";

inline constexpr char BUBBLE_SLIME_CHAR_SELECT[] = "BubbleSlime_CharacterSelect";
inline constexpr char BUBBLE_SLIME_GAME[] = "BubbleSlime_Game";
inline constexpr char BUBBLE_SLIME_KINGDOM[] = "BubbleSlime_Intro";
inline constexpr char BUBBLE_SLIME_UI[] = "BubbleSlime_UI";

inline constexpr char SLITHER_GAME[] = "SlitherGame";
inline constexpr char SLITHER_CUSTOMIZE[] = "SlitherCustomize";

inline constexpr char LAVA_FLOOR_SPLASH[] = "LF_SplashScreen";
// The five numbered lava scenes are listed again in `GetLavaFloorGameScenes`; a new one must be
// added there too, or code that draws on that list will not know it.
inline constexpr char LAVA_FLOOR_LAVA1[] = "LF_Lava1";
inline constexpr char LAVA_FLOOR_LAVA2[] = "LF_Lava2";
inline constexpr char LAVA_FLOOR_LAVA3[] = "LF_Lava3";
inline constexpr char LAVA_FLOOR_LAVA4[] = "LF_Lava4";
inline constexpr char LAVA_FLOOR_LAVA5[] = "LF_Lava5";
inline constexpr char LAVA_FLOOR_PODIUM[] = "LF_Podium";
inline constexpr char LAVA_FLOOR_PARKOUR_MENU[] = "LF_ParkourMenu";
inline constexpr char LAVA_FLOOR_PARKOUR_LOADING[] = "LF_ParkourLoading";
inline constexpr char LAVA_FLOOR_PARKOUR_RESULTS[] = "LF_ParkourResults";
inline constexpr char LAVA_FLOOR_PARKOUR_END[] = "LF_ParkourDragonEnding";

// Builds a new vector of copies at each call, so a caller may shuffle or shorten its own list
// without touching another's. The order runs from `LF_Lava1` at index 0 to `LF_Lava5` at index 4;
// the splash, podium and parkour scenes are left out.
inline std::vector<std::string> GetLavaFloorGameScenes() {
  return {LAVA_FLOOR_LAVA1, LAVA_FLOOR_LAVA2, LAVA_FLOOR_LAVA3, LAVA_FLOOR_LAVA4, LAVA_FLOOR_LAVA5};
}

}  // namespace Vantor::Kelvaro::Scenes
