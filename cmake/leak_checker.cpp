// Linked only into programs built with the leak checker, to keep it to leaks of ours.

// Mesa's drivers keep a few kilobytes for good when they are loaded; once they are unloaded again the checker finds
// that memory unreachable and can no longer say whose it is. Keeping every library loaded leaves it reachable.
extern "C" int dlclose(void*) {
    return 0;
}

// The desktop bus that SDL talks to in a real window keeps a buffer that it never frees.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
