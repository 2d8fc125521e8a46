// Linked into every program of the AddressSanitizer build.

/// The graphics driver keeps its caches in globals. Unloaded, it would leave them looking like leaks from nowhere.
extern "C" int dlclose(void* /*library*/) { return 0; }

/// What libraries lose by themselves: the font cache at exit, and the decoder's set-up when a sound file is refused.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:vorbis_info_init\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
