#pragma once

#include "framework/storage/FileHelper.h"
#include "support/EngineTest.h"

namespace Testing {

/// A test of the resources folder, whose name comes from the app's own content.
class FilesTest : public EngineTest {
 protected:
  FilesTest() { options.contentDir = Engine::Runtime::ProgramDir() / "content"; }

  static std::string TextOf(const std::string& fileName) {
    return Vantor::Marrek::Files::FileHelper::ReadJsonFromDownloads(fileName);
  }
};

}  // namespace Testing
