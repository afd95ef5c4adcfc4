// ALSA's library reports every failed step of opening a device on standard
// error: on a machine without a sound card, eight lines at each start, before
// SDL moves on and the game plays silently (which the audio device says in
// one line of its own). So its error handler is replaced by one that keeps
// quiet before SDL loads the library; SDL gets the same library instance.
// Looked up at run time, as SDL does, so there is no link-time tie to ALSA.
#include <dlfcn.h>

namespace {

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                                  ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void Quiet(const char*, int, const char*, int, const char*, ...) {}

struct InstallHandler {
  InstallHandler() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
    if (!alsa) return;  // no ALSA on this machine: nothing to quieten
    auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set) set(Quiet);
  }
} Install;

}  // namespace
