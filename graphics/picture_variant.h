// The pictures that show the fire key (the key at Z's place) are made for
// each letter that common keyboard layouts put there: "Bmp\Title.bmp" is
// drawn with Z, "Bmp\Title-Y.bmp" with Y for a German keyboard,
// "Bmp\Title-W.bmp" with W for a French one.
#pragma once

#include <string>

// The name of the picture to load in place of `name` when the key at Z's
// place carries `letter`; empty when the plain picture is the one (the
// picture shows no key, or the letter is Z or none).
std::string KeyLetterVariant(const char* name, char letter);
