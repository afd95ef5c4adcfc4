#include "graphics/object_table.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/app_path.h"
#include "base/box_texts.h"
#include "base/message_box.h"
#include "graphics/bitmap_surface.h"
#include "graphics/display.h"
#include "graphics/picture_variant.h"
#include "platform/key_letters.h"

// The table is 2.9 MB. With a constant non-zero default in each slot it
// would be stored whole in the executable; zero-filled, it takes no room
// there, and its slots are made free when the program starts.
ObjectSlot ObjectTable[kObjectCount];
int LoadColorKey = kDefaultColorKey;

namespace {

[[maybe_unused]] const bool TableFree = [] {
  for (ObjectSlot& slot : ObjectTable) slot = kFreeObjectSlot;
  return true;
}();

constexpr int kFirstFreeObject = 2;

bool ValidObject(int object) { return object >= 0 && object < kObjectCount; }

// The lowest slot from 2 on whose name is empty; 0 when all are taken.
int FindFreeSlot() {
  for (int i = kFirstFreeObject; i < kObjectCount; ++i) {
    if (ObjectTable[i].fileName[0] == '\0') return i;
  }
  return 0;
}

bool NameTooLong(const char* fileName) { return std::strlen(fileName) >= kObjectNameSize; }

void GiveColorKey(ObjectSlot& slot) {
  SetSurfaceColorKey(slot.surface, LoadColorKey);
  slot.colorKey = LoadColorKey;
}

// Loads the picture `name` into the slot: first from the program directory
// (as a resource named by the full path, then as the file), then as a
// resource named by the bare name.
bool LoadPicture(ObjectSlot& slot, const char* name, int memoryType) {
  const std::string path = std::string(GetAppPath()) + name;
  slot.surface = LoadBitmapSurface(path.c_str(), &slot.width, &slot.height, memoryType);
  if (slot.surface) {
    GiveColorKey(slot);
    BuildKeySpans(slot.surface);
    return true;
  }
  LoadedBitmap bitmap;
  if (!LoadBitmapResource(name, &bitmap)) return false;
  slot.width = static_cast<std::uint16_t>(bitmap.layout.width);
  slot.height = static_cast<std::uint16_t>(bitmap.layout.height);
  slot.surface = CreateSurface(bitmap.layout.width, bitmap.layout.height, DisplayPixelFormat());
  if (!slot.surface) return false;
  GiveColorKey(slot);
  if (CopyBitmapToSurface(slot.surface, &bitmap, 0, 0, 0, 0) != kDrawOk) return false;
  BuildKeySpans(slot.surface);
  return true;
}

// Lays the overlay's opaque pixels over the slot's picture (same size).
void LayOverlay(ObjectSlot& slot, const ObjectSlot& overlay) {
  if (overlay.width != slot.width || overlay.height != slot.height) return;
  const std::uint32_t key = overlay.surface->colorKey;
  for (int y = 0; y < slot.height; ++y) {
    const std::uint16_t* from = overlay.surface->Row(y);
    std::uint16_t* to = slot.surface->Row(y);
    for (int x = 0; x < slot.width; ++x)
      if (from[x] != key) to[x] = from[x];
  }
  BuildKeySpans(slot.surface);
}

// Loads the picture named by the slot's file name into the slot. A picture
// that shows the fire key then takes the overlay for the letter the
// player's keyboard carries there, where the program has one.
bool LoadIntoSlot(ObjectSlot& slot, int memoryType) {
  if (!LoadPicture(slot, slot.fileName, memoryType)) return false;
  const std::string variant = KeyLetterVariant(slot.fileName, platform::LetterAtZ());
  if (variant.empty()) return true;
  ObjectSlot overlay;
  if (LoadPicture(overlay, variant.c_str(), memoryType)) LayOverlay(slot, overlay);
  ReleaseSurface(overlay.surface);
  return true;
}

}  // namespace

void ResetObjectSlot(int object) {
  if (!ValidObject(object)) return;
  ObjectTable[object] = kFreeObjectSlot;
}

int LoadObject(const char* fileName, int memoryType) {
  if (!fileName) fileName = "";
  if (NameTooLong(fileName)) return ErrorOut("LoadObject", box_text::kFileNameTooLong);
  const int object = FindFreeSlot();
  if (object == 0) return ErrorOut("LoadObject", box_text::kTooManyObjects);
  ObjectSlot& slot = ObjectTable[object];
  // From here on the slot is taken, whether or not the picture loads.
  std::strcpy(slot.fileName, fileName);
  if (!LoadIntoSlot(slot, memoryType)) return ErrorOut("LoadObject", box_text::kBmpUnreadable);
  return object;
}

int CreateObject(int width, int height, int /*memoryType*/) {
  const int object = FindFreeSlot();
  if (object == 0) return ErrorOut("CreateObject", box_text::kTooManyObjects);
  ObjectSlot& slot = ObjectTable[object];
  std::strcpy(slot.fileName, kBlankObjectName);
  // One row more than asked for: the created picture carries a spare row
  // below it, and its recorded height says so.
  const long rows = static_cast<long>(height) + 1;
  slot.width = static_cast<std::uint16_t>(width);
  slot.height = static_cast<std::uint16_t>(rows);
  slot.surface = rows > kMaxSurfaceSide ? nullptr : CreateSurface(width, static_cast<int>(rows), DisplayPixelFormat());
  if (!slot.surface) return ErrorOut("CREATE ERROR", box_text::kNoSprite);
  GiveColorKey(slot);
  return object;
}

int SwapObject(const char* fileName, int object, int memoryType) {
  if (!fileName) fileName = "";
  if (NameTooLong(fileName)) return ErrorOut("SwapObject", box_text::kFileNameTooLong);
  if (!ValidObject(object)) return ErrorOut("SwapObject", box_text::kBmpUnreadable);
  ObjectSlot& slot = ObjectTable[object];
  if (slot.surface) {
    ReleaseSurface(slot.surface);
    slot.surface = nullptr;
  }
  // The name may be the slot's own (a reload), so copy with overlap allowed.
  std::memmove(slot.fileName, fileName, std::strlen(fileName) + 1);
  if (!LoadIntoSlot(slot, memoryType)) return ErrorOut("SwapObject", box_text::kBmpUnreadable);
  return 1;
}

void ReleaseObject(int object) {
  if (!ValidObject(object)) return;
  ObjectSlot& slot = ObjectTable[object];
  if (!slot.surface) return;
  ReleaseSurface(slot.surface);
  ResetObjectSlot(object);
}

int FillObject(int object, int colour) {
  if (!ValidObject(object)) return kDrawFailed;
  const ObjectSlot& slot = ObjectTable[object];
  Surface* surface = slot.surface;
  if (!surface || slot.width > surface->width || slot.height > surface->height) return kDrawFailed;
  const std::uint16_t value = static_cast<std::uint16_t>(colour);
  ForgetKeySpans(surface);
  for (int y = 0; y < slot.height; ++y) {
    std::uint16_t* row = surface->Row(y);
    for (int x = 0; x < slot.width; ++x) row[x] = value;
  }
  return kDrawOk;
}

void SetLoadColorKey(int colour) { LoadColorKey = colour; }
