#include "graphics/sprite.h"

#include "graphics/bmp_file.h"
#include "graphics/object_table.h"

Sprite::~Sprite() { Release(); }

void Sprite::Load(const char* fileName, int memoryType) {
  if (objectNo_ != 0) Release();
  // The size comes from the file's own header, read by the name as given
  // (relative to the current directory); the picture itself is loaded by the
  // object table from the program directory or the built-in resources.
  BmpFile file(fileName);
  objectNo_ = LoadObject(fileName, memoryType);
  if (file.HasInfoHeader()) {
    // The picture's real size whatever its row order: a top-down file
    // stores its height negated.
    width_ = file.GetWidth();
    const long long height = file.GetHeight();
    height_ = static_cast<int>(height < 0 ? -height : height);
  } else if (objectNo_ != 0) {
    // Started from another directory, or running on the built-in pictures:
    // no header here, but the picture did load, so it gives its own size.
    // Otherwise an installed game started from anywhere would draw nothing.
    width_ = ObjectTable[objectNo_].width;
    height_ = ObjectTable[objectNo_].height;
  } else {
    width_ = 0;
    height_ = 0;
  }
}

void Sprite::Create(int width, int height, int colour, int memoryType) {
  objectNo_ = CreateObject(width, height, memoryType);
  FillObject(objectNo_, colour);
  height_ = height;
  width_ = width;
}

void Sprite::Release() {
  if (objectNo_ == 0) return;
  ReleaseObject(objectNo_);
  objectNo_ = 0;
  width_ = 0;
  height_ = 0;
}
