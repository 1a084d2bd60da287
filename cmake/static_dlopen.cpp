// Linked into the static program in place of the C library's dlopen (the link wraps the name).
// ICU's platform layer holds a plugin loader that calls dlopen; this ICU is built without
// plugins, so nothing calls it, but the reference alone made the linker warn in every build
// that a static program can load only libraries of the C library it was built with. A static
// program loads no shared library: the call is refused.
extern "C" void* __wrap_dlopen(const char*, int);  // only the linker calls it
extern "C" void* __wrap_dlopen(const char*, int) { return nullptr; }
