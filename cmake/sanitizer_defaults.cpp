// Linked only into programs built with a sanitizer, to keep its reports to faults of ours.

// Mesa's drivers keep a few kilobytes for good when they are loaded; once they are unloaded again the leak checker
// finds that memory unreachable and can no longer say whose it is. Keeping every library loaded leaves it reachable.
extern "C" int dlclose(void*) {
    return 0;
}

// The desktop bus that SDL talks to in a real window keeps a buffer that it never frees.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// The packer draws in several threads at once through librsvg, whose allocator in glib takes locks that the thread
// checker cannot see, since neither library is built with it.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libglib-2.0.so\n"
           "called_from_lib:librsvg-2.so\n";
}
