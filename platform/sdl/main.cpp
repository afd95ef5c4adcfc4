// kestravo: the game in a real window.
#include "app/main_loop.h"

int main(int, char**) { return WinMain(); }
