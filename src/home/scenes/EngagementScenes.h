// The builders of what greets and rewards a child around the home screen, and of the testers' screens.
#pragma once

#include "engine/core/Node.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Home {

void RegisterOnboarding();
void RegisterNewsCards();
void RegisterGiftKitDialog();
void RegisterDevelopmentPanel();

/// The carousel games hub, which no screen opens.
inline constexpr char GAMES_HUB[] = "GamesHubScene";
void RegisterGamesHub();

/// The makers' test scenes, which the testers' panel lists, each with the title of its button there.
struct TestScene {
  const char* scene;
  const char* title;
};
inline constexpr TestScene TEST_SCENES[] = {{"Test_Alerts", "Alertas"},
                                            {"Test_Parental", "Pais"},
                                            {"Test_Adverts", "Anúncios"},
                                            {"Test_Plugin", "Plug-in"},
                                            {"Test_Colors", "Cores"}};
void RegisterTestScenes();

/// The feed's dialog, inactive, at the top of the scene.
void BuildNewsFeed(Node root);
/// Makes a button open the feed, and gives it its red dot.
void WireNewsButton(Node button);

}  // namespace Vantor::Kelvaro::Home
