// Linked into sanitized programs only, so that the leak check reports our leaks and not the system's.

/// Graphics drivers keep memory in their own variables until the process ends. Once a driver is unloaded, the check
/// would see that memory with nothing pointing at it.
extern "C" int dlclose(void*) { return 0; }

/// The desktop bus loses a buffer when a window opens where no bus runs.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
