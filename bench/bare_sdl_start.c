/* The peer of the game's start-up: a bare SDL2 program that opens the window
 * and renderer the game opens on this machine (a borderless window over the
 * desktop, SDL's software renderer on shared memory where there is no
 * graphics device, a 320 x 240 streaming texture), shows one frame and waits
 * to be stopped. bench/run.sh times it and the game with the same preloaded
 * probe, in pairs, through the same launcher, from the launch to the end of
 * the present that shows the first frame.
 *
 * Nothing else of the game is here: no sound, no soundfont, no pictures.
 * Built with BARE_FLUIDSYNTH (bench_bare_sdl_fluid_start) it is the peer
 * with sound, as a plain SDL2 and FluidSynth program would start: FluidSynth
 * linked, the first soundfont of the command line loaded on a thread of its
 * own while the window opens, the audio device opened once it is loaded,
 * then the frame.
 * Under a window manager the game asks for full screen, which this program
 * does not do; the benchmark runs on an X server without one. */
#define _GNU_SOURCE
#include <SDL.h>
#include <dirent.h>
#ifdef BARE_FLUIDSYNTH
#include <fluidsynth.h>
#endif
#include <signal.h>
#include <string.h>
#include <unistd.h>

static volatile sig_atomic_t stop = 0;
static void Stop(int sig) { (void)sig; stop = 1; }

/* The same test as the game's: a DRM node or NVIDIA's, else software. */
static int GraphicsDeviceNodes(void) {
  int found = 0;
  DIR* dri = opendir("/dev/dri");
  if (dri) {
    const struct dirent* e;
    while ((e = readdir(dri)) != NULL)
      if (strncmp(e->d_name, "card", 4) == 0 || strncmp(e->d_name, "renderD", 7) == 0) found = 1;
    closedir(dri);
  }
  return found || access("/dev/nvidia0", F_OK) == 0;
}

#ifdef BARE_FLUIDSYNTH
static fluid_synth_t* synth = NULL;

static int LoadSoundfont(void* path) {
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", 44100);
  synth = new_fluid_synth(settings);
  if (synth && fluid_synth_sfload(synth, (const char*)path, 1) == FLUID_FAILED) synth = NULL;
  return 0;
}

static void Render(void* data, Uint8* stream, int len) {
  (void)data;
  if (synth) fluid_synth_write_s16(synth, len / 4, stream, 0, 2, stream, 1, 2);
  else memset(stream, 0, (size_t)len);
}
#endif

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
#ifdef BARE_FLUIDSYNTH
  if (argc < 2) return 2;
  SDL_Thread* loader = SDL_CreateThread(LoadSoundfont, "soundfont", argv[1]);
#endif
  signal(SIGTERM, Stop);
  signal(SIGINT, Stop);
  if (!GraphicsDeviceNodes()) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, desktop.w, desktop.h, SDL_WINDOW_BORDERLESS);
  if (!window) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) return 1;
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, 320, 240);
  if (!texture) return 1;
#ifdef BARE_FLUIDSYNTH
  SDL_WaitThread(loader, NULL);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec want = {0}, got;
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = Render;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(NULL, 0, &want, &got, 0);
    if (device) SDL_PauseAudioDevice(device, 0);
  }
#endif
  static Uint16 frame[320 * 240];
  SDL_UpdateTexture(texture, NULL, frame, 320 * 2);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, NULL, NULL);
  SDL_RenderPresent(renderer);
  while (!stop) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
      if (event.type == SDL_QUIT) stop = 1;
    SDL_Delay(10);
  }
  SDL_Quit();
  return 0;
}
