// A game that records nothing: what it reports about itself goes nowhere.
#include "platform/event_log.h"

namespace platform {

void LogSoundStarted(int, const char*, int) {}
void LogMusicPlay(const char*, int) {}
void LogMusicStop() {}
void LogSettingsSaved(const unsigned char*, std::size_t) {}
void IdlePassDone(const PassReport&) {}

}  // namespace platform
