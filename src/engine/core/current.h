#pragma once

#include <cassert>

namespace wd {

/// Base of an engine system of which one runs at a time, and which components reach without being handed it.
template <class T>
class Current {
 public:
  Current(const Current&) = delete;
  Current& operator=(const Current&) = delete;

  static bool Exists() { return _current != nullptr; }
  static T& Get() {
    assert(_current && "the engine is not running");
    return static_cast<T&>(*_current);
  }

 protected:
  Current() : _previous(_current) { _current = this; }
  ~Current() { _current = _previous; }

 private:
  static inline Current* _current = nullptr;
  Current* _previous;
};

}  // namespace wd
