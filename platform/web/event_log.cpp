// The browser game keeps no trace. What it reports goes to a small read-only
// record on the game's instance (Module.kestravoState) that a test driver
// may watch: the pass and what the game reported of it (scene and state),
// the sounds started, the saves and the frames shown. The game never reads
// it back.
#include "platform/event_log.h"

#include <emscripten.h>

#include "platform/web/web_page.h"

namespace {

double PassCount = 0;

EM_JS(void, web_publish_pass, (double pass), {
  const s = Module['kestravoState'] = Module['kestravoState'] || {};
  s.pass = pass;
  s.report = {};
});

EM_JS(void, web_publish_field, (const char* name, double value), {
  const s = Module['kestravoState'];
  const key = UTF8ToString(name);
  s.report[key] = value;
  if (key === 'scene' || key === 'entry') s[key] = value;
  if (key === 'dt') {
    s.recentDt = s.recentDt || [];
    s.recentDt.push(value);
    if (s.recentDt.length > 120) s.recentDt.shift();
  }
});

EM_JS(void, web_publish_save, (const unsigned char* bytes, int count), {
  const s = Module['kestravoState'] = Module['kestravoState'] || {};
  s.saves = (s.saves || 0) + 1;
});

EM_JS(void, web_publish_sound, (const char* name), {
  const s = Module['kestravoState'] = Module['kestravoState'] || {};
  s.sounds = s.sounds || [];
  s.sounds.push({name: UTF8ToString(name), pass: s.pass || 0, audioFrames: s.audioFrames || 0});
});

EM_JS(void, web_publish_frame, (), {
  const s = Module['kestravoState'] = Module['kestravoState'] || {};
  s.framesShown = (s.framesShown || 0) + 1;
  if (s.framesShown === 1) s.firstFrameAt = performance.now();
});

}  // namespace

namespace platform {

void LogSoundStarted(int, const char* name, int) { web_publish_sound(name); }
void LogMusicPlay(const char*, int) {}
void LogMusicStop() {}
void LogSettingsSaved(const unsigned char* bytes, std::size_t count) {
  web_publish_save(bytes, static_cast<int>(count));
}

void LogMessageBox(const char*, const char*) {}
void LogMainLoopStarted() {}

void IdlePassDone(const PassReport& report) {
  PassCount += 1;
  web_publish_pass(PassCount);
  // Single values only: the arrays of the gallery are of no use to a test of
  // the page.
  for (int i = 0; i < report.Count(); ++i) {
    const ReportField& f = report.Field(i);
    if (f.kind == ReportField::Kind::Int) web_publish_field(f.name, static_cast<double>(f.intValue));
    if (f.kind == ReportField::Kind::Float) web_publish_field(f.name, f.floatValue);
  }
}

}  // namespace platform

namespace platform::web {

void PublishFrameShown() { web_publish_frame(); }

}  // namespace platform::web
