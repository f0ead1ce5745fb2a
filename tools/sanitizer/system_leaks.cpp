// Linked into sanitized programs only, so that the leak check reports our leaks and not the system's.

/// Graphics drivers keep memory in their own variables until the process ends. Once a driver is unloaded, the check
/// would see that memory with nothing pointing at it.
extern "C" int dlclose(void*) { return 0; }

/// The desktop bus loses a buffer when a window opens where no bus runs, and the C library keeps the name list of a
/// locale loaded from a folder until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:__argz_add_sep\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
