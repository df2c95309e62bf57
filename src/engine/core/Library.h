// A shared library that the program opens when it first needs it, rather than the loader at launch.
#pragma once

namespace Engine {

class Library {
 public:
  /// Throws the loader's own words if `file` cannot be opened. The library stays open for the life of the process.
  explicit Library(const char* file);

  /// Sets `function` to the library's function of that name; throws if it has none.
  template <class Function>
  void Find(const char* name, Function& function) const {
    function = reinterpret_cast<Function>(Address(name));
  }

 private:
  void* Address(const char* name) const;

  void* handle_;
};

}  // namespace Engine
