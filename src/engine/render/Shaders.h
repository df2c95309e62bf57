// The painter's shader programs, one for each material shader and number of masks. Only the painter includes this.
#pragma once

#include <map>
#include <string>

namespace Engine {

/// Compiles a shader of `kind` from `source` and attaches it to `program`; a shader that does not compile is logged.
void AttachShader(unsigned program, unsigned kind, const std::string& source);

class ShaderProgram {
 public:
  /// Compiles the program on first use. `shade` is a material's shader; without one, `textured` picks the default.
  static ShaderProgram& For(const char* shade, bool textured, int maskCount);

  unsigned Name() const { return name_; }
  int Uniform(const std::string& name);

 private:
  ShaderProgram(const char* shade, int maskCount);

  unsigned name_;
  std::map<std::string, int> uniforms_;
};

}  // namespace Engine
