/// Linked into sanitized programs only. Graphics drivers keep memory in their own variables until the process ends;
/// once a driver is unloaded, the leak check would see that memory with nothing pointing at it.
extern "C" int dlclose(void*) { return 0; }
