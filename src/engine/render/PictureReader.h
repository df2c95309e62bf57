// Reads pictures from files off the app's thread. Decoding a photo of the storage folder (a film's thumbnail, a saved
// avatar) takes longer than a frame may:
//
//   PictureReader::Read(file, {this, [this](std::shared_ptr<Texture> picture) { if (picture) Show(picture); }});
//
// One worker decodes the files in the order asked; the textures are made on the app's thread, among the completions of
// a later frame, and reach the graphics card when first drawn. While a read is under way the runtime is waiting for
// the outside, so a test on the stepped clock steps until it is answered.
#pragma once

#include <filesystem>

#include "engine/core/Signal.h"
#include "engine/render/Texture.h"

namespace Engine::PictureReader {

/// A PNG or JPEG file. The answer is null if the file is missing or damaged; it never comes inside the call.
void Read(std::filesystem::path file, Callback<std::shared_ptr<Texture>> onRead);
/// Whether a read is unanswered.
bool IsReading();

/// Answers the reads that are done. The runtime calls it in each frame that is not paused.
void Poll();
/// Forgets the reads that are unanswered, and ends the worker.
void Stop();

}  // namespace Engine::PictureReader
