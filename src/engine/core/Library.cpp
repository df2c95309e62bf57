/*
 * Opens a shared library and looks up its functions, turning a failure of either step into an
 * exception.
 */
#include "engine/core/Library.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace Engine {

// Lazy binding resolves functions at their first call; local scope keeps the library's symbols
// from libraries loaded later.
Library::Library(const char* file) : handle_(dlopen(file, RTLD_LAZY | RTLD_LOCAL)) {
  if (!handle_) throw std::runtime_error(dlerror());
}

void* Library::Address(const char* name) const {
  void* address = dlsym(handle_, name);
  if (!address) throw std::runtime_error(std::string("no ") + name + " in a library");
  return address;
}

}  // namespace Engine
