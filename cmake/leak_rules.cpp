// Linked into every program of the AddressSanitizer build.

/// The graphics driver keeps its caches in globals. Unloaded, it would leave them looking like leaks from nowhere.
extern "C" int dlclose(void* /*library*/) { return 0; }

/// What libraries lose by themselves: the font cache at exit, the decoder's set-up when a sound file is refused, and a
/// buffer of the desktop bus that SDL opens with a window.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:vorbis_info_init\nleak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
