// The handle the scenes keep their pictures in: an object number and the
// picture's size. It owns the object (releases it when destroyed), so it is
// not copied.
#pragma once

class Sprite {
 public:
  Sprite() = default;
  ~Sprite();
  // A handle owns its object, released with it: a copy would release the
  // same object twice.
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  // Loads the bitmap into a new object (releasing the one held). The size is
  // read from the file's header, by the name as given.
  void Load(const char* fileName, int memoryType);

  // A new blank object of width x height filled with a raw pixel value. An
  // object held before is not released.
  void Create(int width, int height, int colour, int memoryType);

  // Releases the object held, if any, and zeroes the handle.
  void Release();

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  int GetObjectNo() const { return objectNo_; }

 private:
  int objectNo_ = 0;
  int width_ = 0;
  int height_ = 0;
};
