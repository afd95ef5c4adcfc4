// kestravo.exe: the game in a Windows window.
#include "platform/game_main.h"

int main() { return WinMain(); }
