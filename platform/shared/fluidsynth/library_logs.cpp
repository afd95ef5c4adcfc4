#include "platform/shared/fluidsynth/library_logs.h"

#include <dlfcn.h>
#include <fluidsynth.h>

namespace platform {
namespace {

void QuietFluid(int, const char*, void*) {}

// GLib's log handler, in GLib's own types: a domain, a level and a message.
using GLogFunc = void (*)(const char*, int, const char*, void*);
using SetDefaultHandler = GLogFunc (*)(GLogFunc, void*);

void QuietGlib(const char*, int, const char*, void*) {}

}  // namespace

void QuietSynthLibraries() {
  for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, QuietFluid, nullptr);
  // libinstpatch, which reads soundfonts for FluidSynth, reports a file it
  // cannot take with GLib critical messages (two lines each); they go to
  // GLib's default handler, which is replaced for every domain.
  void* glib = dlopen("libglib-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
  if (!glib) return;
  if (auto set = reinterpret_cast<SetDefaultHandler>(dlsym(glib, "g_log_set_default_handler"))) set(QuietGlib, nullptr);
  dlclose(glib);  // only the reference NOLOAD took: GLib stays with FluidSynth
}

}  // namespace platform
