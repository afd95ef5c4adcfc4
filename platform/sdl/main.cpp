// kestravo: the game in a real window.
#include "platform/game_main.h"

int main(int, char**) { return WinMain(); }
