/* A probe preloaded into the real game by bench/run.sh to time its start-up
 * from the outside, without anything in the game itself:
 *   KESTRAVO_PROBE_T0   the launch time, CLOCK_REALTIME in nanoseconds;
 *   KESTRAVO_PROBE_OUT  where to write the figures.
 * It writes, in milliseconds since the launch: the first SDL_RenderPresent
 * (the display opening on black), the first SDL_UpdateTexture (the game's
 * first frame) and the end of the present that shows it (the first frame
 * on the screen: the figure any program timed by the probe is timed to),
 * the time the main thread slept in nanosleep before and after that first
 * present (the game's deliberate one-second waits sleep there a quarter
 * millisecond at a time, after the display is up; SDL's waits for the
 * window come before), and a timeline of the slow steps of start-up,
 * FluidSynth's among them where a program opens it at run time (its
 * functions are looked up through dlsym, which the probe answers).
 *   KESTRAVO_PROBE_PRESENTS  a file the probe keeps the count of presents
 *                            in (8 bytes, native order, shared memory), for
 *                            bench/run.sh to tell the title's steady state
 *                            (two presents a second, the prompt's blink)
 *                            from the logo and the fades. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

static int64_t NowNs(clockid_t clock) {
  struct timespec t;
  clock_gettime(clock, &t);
  return (int64_t)t.tv_sec * 1000000000 + t.tv_nsec;
}

static int done = 0;            /* the first frame is out: the probe stands aside */
static double firstUpdateMs = -1;
static int64_t asleepNs[2];     /* before and after the first present */
static double firstPresentMs = -1;
static char timeline[4096];
static int timelineLength = 0;

static int MainThread(void) { return syscall(SYS_gettid) == getpid(); }

static double SinceLaunchMs(void) {
  const char* t0 = getenv("KESTRAVO_PROBE_T0");
  if (!t0) return -1;
  return (NowNs(CLOCK_REALTIME) - strtoll(t0, NULL, 10)) / 1e6;
}

static void* Real(const char* name) { return dlsym(RTLD_NEXT, name); }

/* One step of the timeline: when it began, how long it took, how much of
 * that was spent asleep. */
struct Step {
  double start;
  int64_t asleep;
};

static struct Step Begin(void) {
  struct Step s = {SinceLaunchMs(), asleepNs[0] + asleepNs[1]};
  return s;
}

static void End(const char* name, struct Step s) {
  if (done || timelineLength >= (int)sizeof timeline - 128) return;
  const double end = SinceLaunchMs();
  timelineLength += snprintf(timeline + timelineLength, sizeof timeline - timelineLength,
                             "step %-24s at %8.1f took %7.1f asleep %7.1f\n", name, s.start, end - s.start,
                             (asleepNs[0] + asleepNs[1] - s.asleep) / 1e6);
}

int nanosleep(const struct timespec* request, struct timespec* remaining) {
  static int (*real)(const struct timespec*, struct timespec*) = NULL;
  if (!real) real = (int (*)(const struct timespec*, struct timespec*))Real("nanosleep");
  if (done || !MainThread()) return real(request, remaining);
  const int64_t start = NowNs(CLOCK_MONOTONIC);
  const int result = real(request, remaining);
  asleepNs[firstPresentMs < 0 ? 0 : 1] += NowNs(CLOCK_MONOTONIC) - start;
  return result;
}

static volatile uint64_t* PresentCounter(void) {
  static volatile uint64_t* counter = NULL;
  static int tried = 0;
  if (tried) return counter;
  tried = 1;
  const char* path = getenv("KESTRAVO_PROBE_PRESENTS");
  const int fd = path ? open(path, O_RDWR | O_CREAT, 0644) : -1;
  if (fd < 0) return NULL;
  if (ftruncate(fd, sizeof(uint64_t)) == 0) {
    void* p = mmap(NULL, sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (p != MAP_FAILED) counter = (volatile uint64_t*)p;
  }
  close(fd);
  return counter;
}

static void WriteFigures(double frame) {
  const char* path = getenv("KESTRAVO_PROBE_OUT");
  FILE* out = path ? fopen(path, "w") : NULL;
  if (out) {
    fprintf(out,
            "first_present_ms %.3f\nfirst_update_ms %.3f\nfirst_frame_ms %.3f\nasleep_before_present_ms %.3f\n"
            "asleep_after_present_ms %.3f\nstartup_ms %.3f\n%s",
            firstPresentMs, firstUpdateMs, frame, asleepNs[0] / 1e6, asleepNs[1] / 1e6, frame - asleepNs[1] / 1e6,
            timeline);
    fclose(out);
  }
}

void SDL_RenderPresent(void* renderer) {
  static void (*real)(void*) = NULL;
  if (!real) real = (void (*)(void*))Real("SDL_RenderPresent");
  if (firstPresentMs < 0) firstPresentMs = SinceLaunchMs();
  real(renderer);
  if (!done && firstUpdateMs >= 0) {
    WriteFigures(SinceLaunchMs());
    done = 1;
  }
  volatile uint64_t* counter = PresentCounter();
  if (counter) __atomic_add_fetch(counter, 1, __ATOMIC_RELAXED);
}

int SDL_UpdateTexture(void* texture, const void* rect, const void* pixels, int pitch) {
  static int (*real)(void*, const void*, const void*, int) = NULL;
  if (!real) real = (int (*)(void*, const void*, const void*, int))Real("SDL_UpdateTexture");
  if (firstUpdateMs < 0) firstUpdateMs = SinceLaunchMs();
  return real(texture, rect, pixels, pitch);
}

/* The steps of start-up worth seeing in the timeline. */

int SDL_InitSubSystem(uint32_t flags) {
  static int (*real)(uint32_t) = NULL;
  if (!real) real = (int (*)(uint32_t))Real("SDL_InitSubSystem");
  struct Step s = Begin();
  const int result = real(flags);
  End(flags & 0x10 ? "SDL_InitSubSystem(audio)" : flags & 0x20 ? "SDL_InitSubSystem(video)" : "SDL_InitSubSystem",
      s);
  return result;
}

void* SDL_CreateWindow(const char* title, int x, int y, int w, int h, uint32_t flags) {
  static void* (*real)(const char*, int, int, int, int, uint32_t) = NULL;
  if (!real) real = (void* (*)(const char*, int, int, int, int, uint32_t))Real("SDL_CreateWindow");
  struct Step s = Begin();
  void* result = real(title, x, y, w, h, flags);
  End("SDL_CreateWindow", s);
  return result;
}

void* SDL_CreateRenderer(void* window, int index, uint32_t flags) {
  static void* (*real)(void*, int, uint32_t) = NULL;
  if (!real) real = (void* (*)(void*, int, uint32_t))Real("SDL_CreateRenderer");
  struct Step s = Begin();
  void* result = real(window, index, flags);
  End("SDL_CreateRenderer", s);
  return result;
}

int SDL_SetWindowFullscreen(void* window, uint32_t flags) {
  static int (*real)(void*, uint32_t) = NULL;
  if (!real) real = (int (*)(void*, uint32_t))Real("SDL_SetWindowFullscreen");
  struct Step s = Begin();
  const int result = real(window, flags);
  End("SDL_SetWindowFullscreen", s);
  return result;
}

uint32_t SDL_OpenAudioDevice(const char* device, int iscapture, const void* desired, void* obtained,
                             int allowed_changes) {
  static uint32_t (*real)(const char*, int, const void*, void*, int) = NULL;
  if (!real) real = (uint32_t (*)(const char*, int, const void*, void*, int))Real("SDL_OpenAudioDevice");
  struct Step s = Begin();
  const uint32_t result = real(device, iscapture, desired, obtained, allowed_changes);
  End("SDL_OpenAudioDevice", s);
  return result;
}

/* FluidSynth's, whether linked (found through RTLD_NEXT) or opened at run
 * time (the pointers the program's dlsym found, kept by the probe's dlsym
 * below). */
static void* realSfload = NULL;
static void* realNewSynth = NULL;
static void* realNewSettings = NULL;

int fluid_synth_sfload(void* synth, const char* filename, int reset_presets);
void* new_fluid_synth(void* settings);
void* new_fluid_settings(void);

void* dlsym(void* handle, const char* name) {
  static void* (*real)(void*, const char*) = NULL;
  if (!real) real = (void* (*)(void*, const char*))dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.34");
  if (!real) real = (void* (*)(void*, const char*))dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.2.5");
  if (!real) return NULL;
  void* found = real(handle, name);
  if (!found || handle == RTLD_NEXT || handle == RTLD_DEFAULT) return found;
  if (strcmp(name, "fluid_synth_sfload") == 0) {
    realSfload = found;
    return (void*)fluid_synth_sfload;
  }
  if (strcmp(name, "new_fluid_synth") == 0) {
    realNewSynth = found;
    return (void*)new_fluid_synth;
  }
  if (strcmp(name, "new_fluid_settings") == 0) {
    realNewSettings = found;
    return (void*)new_fluid_settings;
  }
  return found;
}

int fluid_synth_sfload(void* synth, const char* filename, int reset_presets) {
  static int (*real)(void*, const char*, int) = NULL;
  if (!real) real = (int (*)(void*, const char*, int))(realSfload ? realSfload : Real("fluid_synth_sfload"));
  struct Step s = Begin();
  const int result = real(synth, filename, reset_presets);
  End("fluid_synth_sfload", s);
  return result;
}

void* new_fluid_synth(void* settings) {
  static void* (*real)(void*) = NULL;
  if (!real) real = (void* (*)(void*))(realNewSynth ? realNewSynth : Real("new_fluid_synth"));
  struct Step s = Begin();
  void* result = real(settings);
  End("new_fluid_synth", s);
  return result;
}

void* new_fluid_settings(void) {
  static void* (*real)(void) = NULL;
  if (!real) real = (void* (*)(void))(realNewSettings ? realNewSettings : Real("new_fluid_settings"));
  struct Step s = Begin();
  void* result = real();
  End("new_fluid_settings", s);
  return result;
}

void SDL_QuitSubSystem(uint32_t flags) {
  static void (*real)(uint32_t) = NULL;
  if (!real) real = (void (*)(uint32_t))Real("SDL_QuitSubSystem");
  struct Step s = Begin();
  real(flags);
  End(flags & 0x10 ? "SDL_QuitSubSystem(audio)" : "SDL_QuitSubSystem", s);
}
