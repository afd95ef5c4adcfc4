// kestravo.exe: the game in a Windows window.
#include "app/main_loop.h"

int main() { return WinMain(); }
