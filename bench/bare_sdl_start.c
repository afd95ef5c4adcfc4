/* The peer of the game's start-up: a bare SDL2 program that opens the window
 * and renderer the game opens on this machine (a borderless window over the
 * desktop, SDL's software renderer on shared memory where there is no
 * graphics device, a 320 x 240 streaming texture), shows one frame and waits
 * to be stopped. bench/run.sh times both with the same preloaded probe, in
 * pairs, from the launch to the first texture update.
 *
 * Nothing else of the game is here: no sound, no soundfont, no pictures.
 * Under a window manager the game asks for full screen, which this program
 * does not do; the benchmark runs on an X server without one. */
#define _GNU_SOURCE
#include <SDL.h>
#include <dirent.h>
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

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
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
