// FluidSynth opened at run time rather than linked: a start pays for its
// shared libraries (FluidSynth's own and the dozen it pulls in: GLib,
// OpenMP, libsndfile and its codecs, PulseAudio, ...) only on the thread
// that loads the soundfont, and a run that names no soundfont never maps
// them. The port calls FluidSynth's functions by their own names; each is
// defined here as a call through the symbol the library gives, looked up at
// its first use. Without the library every call fails as FluidSynth's own do
// (null, FLUID_FAILED), and the music takes the built-in sequencer.
//
// The package keeps the library as an explicit dependency: no tool finds it
// in the program's own list of libraries any more.
#include <dlfcn.h>
#include <fluidsynth.h>

namespace {

void* Open() {
  void* const library = dlopen(KESTRAVO_FLUIDSYNTH_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  // A soundfont read whole is read in an OpenMP parallel region (FluidSynth
  // built with OpenMP, as Debian's is): a pool of one thread a core, whose
  // threads then spin waiting for more work while the rest of the start-up
  // wants those cores; the work itself (setting up each sample's header) is
  // small. The thread that opens the library is the one that loads the
  // soundfont, and its regions get one thread.
  using SetThreads = void (*)(int);
  if (library) {
    if (const auto setThreads = reinterpret_cast<SetThreads>(dlsym(library, "omp_set_num_threads"))) setThreads(1);
  }
  return library;
}

// The library, opened once by whichever thread asks first; null where the
// machine has none.
void* Library() {
  static void* const handle = Open();
  return handle;
}

template <typename Function>
Function Find(const char* name) {
  void* const library = Library();
  return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

}  // namespace

// One function of FluidSynth: its name, return type, parameters, the
// arguments passed on, and what it returns where the library is missing.
#define KESTRAVO_FLUID_FUNCTION(type, name, parameters, arguments, missing)      \
  type name parameters {                                                         \
    static const auto function = Find<type(*) parameters>(#name);                \
    return function ? function arguments : missing;                              \
  }

extern "C" {

KESTRAVO_FLUID_FUNCTION(fluid_log_function_t, fluid_set_log_function,
                        (int level, fluid_log_function_t fun, void* data), (level, fun, data), nullptr)

KESTRAVO_FLUID_FUNCTION(fluid_settings_t*, new_fluid_settings, (void), (), nullptr)
KESTRAVO_FLUID_FUNCTION(void, delete_fluid_settings, (fluid_settings_t * settings), (settings), void())
KESTRAVO_FLUID_FUNCTION(int, fluid_settings_setint, (fluid_settings_t * settings, const char* name, int val),
                        (settings, name, val), FLUID_FAILED)
KESTRAVO_FLUID_FUNCTION(int, fluid_settings_setnum, (fluid_settings_t * settings, const char* name, double val),
                        (settings, name, val), FLUID_FAILED)
KESTRAVO_FLUID_FUNCTION(int, fluid_settings_setstr,
                        (fluid_settings_t * settings, const char* name, const char* str), (settings, name, str),
                        FLUID_FAILED)

KESTRAVO_FLUID_FUNCTION(fluid_synth_t*, new_fluid_synth, (fluid_settings_t * settings), (settings), nullptr)
KESTRAVO_FLUID_FUNCTION(void, delete_fluid_synth, (fluid_synth_t * synth), (synth), void())
KESTRAVO_FLUID_FUNCTION(int, fluid_synth_sfload, (fluid_synth_t * synth, const char* filename, int reset_presets),
                        (synth, filename, reset_presets), FLUID_FAILED)
KESTRAVO_FLUID_FUNCTION(int, fluid_synth_pin_preset, (fluid_synth_t * synth, int sfont_id, int bank_num, int preset_num),
                        (synth, sfont_id, bank_num, preset_num), FLUID_FAILED)
KESTRAVO_FLUID_FUNCTION(int, fluid_synth_program_reset, (fluid_synth_t * synth), (synth), FLUID_FAILED)
KESTRAVO_FLUID_FUNCTION(int, fluid_synth_system_reset, (fluid_synth_t * synth), (synth), FLUID_FAILED)
KESTRAVO_FLUID_FUNCTION(int, fluid_synth_all_sounds_off, (fluid_synth_t * synth, int chan), (synth, chan),
                        FLUID_FAILED)
KESTRAVO_FLUID_FUNCTION(int, fluid_synth_write_float,
                        (fluid_synth_t * synth, int len, void* lout, int loff, int lincr, void* rout, int roff,
                         int rincr),
                        (synth, len, lout, loff, lincr, rout, roff, rincr), FLUID_FAILED)

KESTRAVO_FLUID_FUNCTION(fluid_player_t*, new_fluid_player, (fluid_synth_t * synth), (synth), nullptr)
KESTRAVO_FLUID_FUNCTION(void, delete_fluid_player, (fluid_player_t * player), (player), void())
KESTRAVO_FLUID_FUNCTION(int, fluid_player_add_mem, (fluid_player_t * player, const void* buffer, size_t len),
                        (player, buffer, len), FLUID_FAILED)
KESTRAVO_FLUID_FUNCTION(int, fluid_player_set_loop, (fluid_player_t * player, int loop), (player, loop),
                        FLUID_FAILED)
KESTRAVO_FLUID_FUNCTION(int, fluid_player_play, (fluid_player_t * player), (player), FLUID_FAILED)
KESTRAVO_FLUID_FUNCTION(int, fluid_player_stop, (fluid_player_t * player), (player), FLUID_FAILED)
KESTRAVO_FLUID_FUNCTION(int, fluid_player_get_status, (fluid_player_t * player), (player), FLUID_PLAYER_DONE)

}  // extern "C"
