/*
 * Creates the application, loads its first scene and runs the loop; the application lives until
 * the loop returns.
 */
#include "engine/core/Stage.h"
#include "main/Application.h"

int main(int argc, char** argv) {
  using namespace Vantor;
  return Application::Main(argc, argv, {}, [](const RuntimeOptions& options) {
    Application application(options);
    Stage::Load(Application::FIRST_SCENE);
    application.GetRuntime().Run();
  });
}
