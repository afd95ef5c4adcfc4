// The pictures that show the fire key (the key at Z's place) come with an
// overlay for each letter that common keyboard layouts put there:
// "Bmp\Title.bmp" is drawn with Z; "Bmp\Title-Y.bmp", laid over it, makes
// it show Y for a German keyboard, "Bmp\Title-W.bmp" W for a French one. An
// overlay has the picture's size, and is transparent (the colour key) where
// the letter changes nothing.
#pragma once

#include <string>

// The name of the overlay to lay over the picture `name` when the key at Z's
// place carries `letter`; empty when the plain picture is the one (the
// picture shows no key, or the letter is Z or none).
std::string KeyLetterVariant(const char* name, char letter);
