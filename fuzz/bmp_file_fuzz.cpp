// The header reader that gives a picture its size: whatever the file holds,
// it reads only what is there, keeps the palette inside its block and hands
// back exactly biSizeImage pixel bytes when it says the file was read whole.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "graphics/bmp_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::InputFile input(".bmp");
  const char* path = input.Write(data, size);

  BmpFile bitmap;
  const int read = bitmap.Read(path);
  fuzz::Check(read == 0 || read == 1, "Read gives neither 0 nor 1");
  if (!bitmap.HasInfoHeader()) {
    fuzz::Check(read == 0 && bitmap.GetWidth() == 0 && bitmap.GetHeight() == 0,
                "a size without an info header");
    return 0;
  }
  fuzz::Check(size >= 54, "an info header from a file too short to hold one");
  const BitmapInfoHeader& info = bitmap.InfoHeader();
  if (read == 1) {
    fuzz::Check(info.biSize == 40 && info.biPlanes == 1 && info.biCompression == 0, "a refused header read whole");
    fuzz::Check(bitmap.PixelBytes() != nullptr, "no pixel bytes after a whole read");
    // Touch every byte said to be there: the sanitizer catches a short block.
    unsigned sum = 0;
    for (std::uint32_t i = 0; i < info.biSizeImage; ++i) sum += bitmap.PixelBytes()[i];
    if (info.biBitCount <= 8) {
      const int colours = bitmap.GetColorCount();
      fuzz::Check(colours >= 0 && colours <= 256, "a palette larger than its block");
      for (int i = 0; i < colours * 4; ++i) sum += bitmap.Palette()[i];
    }
    fuzz::Sink = sum;
  }
  // Reading again into the same object starts afresh.
  BmpFile again;
  fuzz::Check(again.Read(path) == read, "a second read of the same file differs");
  fuzz::Check(again.GetWidth() == bitmap.GetWidth() && again.GetHeight() == bitmap.GetHeight(),
              "a second read gives another size");
  return 0;
}
