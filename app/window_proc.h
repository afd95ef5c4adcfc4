#pragma once

#include "platform/messages.h"

// The game window's procedure.
LRESULT GameWindowProc(unsigned message, WPARAM wParam, LPARAM lParam);
