#include "app/window_proc.h"

#include <cstdint>
#include <cstring>

#include "app/app_init.h"
#include "base/devices.h"
#include "base/frame_clock.h"
#include "base/message_box.h"
#include "base/settings_file.h"
#include "base/shell_state.h"
#include "graphics/present_rect.h"
#include "sound/music/mci.h"
#include "platform/window.h"
#include "sound/midi.h"

LRESULT GameWindowProc(unsigned message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATEAPP:
      if (wParam == 0) {
        AppActive = 0;
        KeepSettingsInBackground();
      } else {
        AppActive = 1;
        // The pause must not show up as one long DeltaTime.
        ResetFrameClock();
      }
      return 0;

    case WM_CLOSE:
      if (QuitState == 0) {
        // Closed from outside (window manager, signal): keep the high score
        // as Escape would, then shut down once.
        SaveSettingsOnShutdown();
        QuitState = 1;
        QuitApp();
      } else if (QuitState == 1) {
        QuitApp();
      }
      devices::DestroyGameWindow();
      return 0;

    case WM_DESTROY:
      devices::PostQuitMessage(0);
      return 0;

    case WM_SETCURSOR:
      if (MessageBoxOpen == 0) {
        platform::SetCursorVisible(false);
        return 1;
      }
      return devices::DefaultWindowProc(message, wParam, lParam);

    case WM_KEYDOWN:
      OnKeyDown(static_cast<int>(wParam));
      return devices::DefaultWindowProc(message, wParam, lParam);

    case WM_SYSKEYDOWN:
      // Swallowed whole, so Alt+F4 and the other system keys do nothing.
      return 0;

    case WM_MOVE: {
      const auto packed = static_cast<std::uint32_t>(lParam);
      ClientOriginX = static_cast<std::int16_t>(packed & 0xFFFF);
      ClientOriginY = static_cast<std::int16_t>((packed >> 16) & 0xFFFF);
      SetPresentOrigin(ClientOriginX, ClientOriginY);
      return devices::DefaultWindowProc(message, wParam, lParam);
    }

    case MM_MCINOTIFY:
      if (wParam == MCI_NOTIFY_SUCCESSFUL && MusicPlaying) {
        char reply[32] = {};
        sound::MciSendString("status midi mode", reply, sizeof reply, false);
        // A sequencer that has played to its end reports "stopped".
        if (std::strncmp(reply, "st", 2) == 0) ReplayMidi();
      }
      return devices::DefaultWindowProc(message, wParam, lParam);

    default:
      return devices::DefaultWindowProc(message, wParam, lParam);
  }
}
