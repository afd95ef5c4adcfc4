// The sound device in a browser page: Web Audio's context (the page makes it
// on the player's gesture, so it may play) plays the game's mixed frames.
// Where the page may run an AudioWorklet (a secure context), the page's
// worklet processor plays blocks of 512 frames that this side mixes and
// posts to it, keeping about 70 ms queued: the mix still runs on the page's
// thread, but the output goes on through a short stall of it. Elsewhere a
// script processor pulls 512 frames at a time, about 12 ms at 44100 Hz. The
// context runs at the device rate where the browser allows it; elsewhere the
// frames are resampled once, linearly, to the context's rate.
#include <emscripten.h>

#include <cstdint>

#include "platform/audio_device.h"

namespace {

constexpr int kMaxPull = 8192;
std::int16_t Pulled[2 * kMaxPull];
platform::AudioPull Pull = nullptr;
bool Open = false;

EM_ASYNC_JS(int, web_open_audio, (int mixerRate), {
  const page = Module['page'];
  const context = page && page['audioContext'] ? page['audioContext']() : null;
  if (!context) return 0;
  const worklet = page['audioWorklet'] ? await page['audioWorklet']() : false;
  const frames = 512;
  const ratio = mixerRate / context.sampleRate;
  let carry = 0;       // the resampler's position between two mixer frames
  let last = [0, 0];   // the mixer frame before this block
  const state = Module['kestravoState'] = Module['kestravoState'] || {};
  state.audioFrames = 0;     // mixer frames pulled so far
  state.audioPeak = 0;       // the loudest sample of the last block
  state.audioLoudFrames = 0; // audioFrames at the end of the last block that was not silent
  state.audioBlocks = [];    // the last blocks: [audioFrames at their end, peak]
  const publish = function (frames, peak) {
    state.audioFrames += frames;
    state.audioPeak = peak;
    if (peak > 0) state.audioLoudFrames = state.audioFrames;
    state.audioBlocks.push([state.audioFrames, peak]);
    if (state.audioBlocks.length > 256) state.audioBlocks.shift();
  };
  // The next n frames at the context's rate into left and right.
  const render = function (left, right, n) {
    if (ratio === 1) {
      const pcm = Module['_kestravo_pull_audio'](n) >> 1;
      let peak = 0;
      for (let i = 0; i < n; ++i) {
        const l = HEAP16[pcm + 2 * i], r = HEAP16[pcm + 2 * i + 1];
        left[i] = l / 32768;
        right[i] = r / 32768;
        const m = Math.max(Math.abs(l), Math.abs(r));
        if (m > peak) peak = m;
      }
      publish(n, peak);
      return;
    }
    // Another rate: the mixer frames this block spans, joined linearly.
    const need = Math.floor(carry + n * ratio);
    const pcm = Module['_kestravo_pull_audio'](need) >> 1;
    const frame = function (k, c) { return k < 0 ? last[c] : HEAP16[pcm + 2 * k + c]; };
    let peak = 0;
    for (let i = 0; i < n; ++i) {
      const position = carry + i * ratio - 1;
      const k = Math.floor(position), f = position - k;
      const l = frame(k, 0) + (frame(k + 1, 0) - frame(k, 0)) * f;
      const r = frame(k, 1) + (frame(k + 1, 1) - frame(k, 1)) * f;
      left[i] = l / 32768;
      right[i] = r / 32768;
      peak = Math.max(peak, Math.abs(l), Math.abs(r));
    }
    if (need > 0) last = [HEAP16[pcm + 2 * (need - 1)], HEAP16[pcm + 2 * (need - 1) + 1]];
    carry = carry + n * ratio - need;
    publish(need, peak);
  };
  if (worklet) {
    const node = new AudioWorkletNode(context, 'kestravo-output',
                                      {numberOfInputs: 0, numberOfOutputs: 1, outputChannelCount: [2]});
    const queued = 6 * frames;
    let sent = 0;
    // The processor says how far it has played; blocks it missed are lost,
    // not played late.
    const topUp = function (played) {
      if (sent < played) sent = played;
      while (sent - played < queued) {
        const left = new Float32Array(frames), right = new Float32Array(frames);
        render(left, right, frames);
        node.port.postMessage({left: left, right: right}, [left.buffer, right.buffer]);
        sent += frames;
      }
    };
    node.port.onmessage = function (event) { topUp(event.data); };
    topUp(0);
    node.connect(context.destination);
    Module['kestravoAudio'] = node;
    Module['kestravoAudioPath'] = 'worklet';
    return 1;
  }
  const node = context.createScriptProcessor(frames, 0, 2);
  node.onaudioprocess = function (event) {
    const out = event.outputBuffer;
    render(out.getChannelData(0), out.getChannelData(1), out.length);
  };
  node.connect(context.destination);
  Module['kestravoAudio'] = node;
  Module['kestravoAudioPath'] = 'script processor';
  return 1;
});

EM_JS(void, web_close_audio, (), {
  const node = Module['kestravoAudio'];
  if (!node) return;
  if (node.port) {
    node.port.onmessage = null;
    node.port.postMessage('stop');
  } else {
    node.onaudioprocess = null;
  }
  node.disconnect();
  Module['kestravoAudio'] = null;
});

}  // namespace

// Called by the script processor: the game's next `frames` frames, and
// where they are.
extern "C" EMSCRIPTEN_KEEPALIVE const std::int16_t* kestravo_pull_audio(int frames) {
  if (frames < 0) frames = 0;
  if (frames > kMaxPull) frames = kMaxPull;
  if (Pull && Open) {
    Pull(Pulled, frames);
  } else {
    for (int i = 0; i < 2 * frames; ++i) Pulled[i] = 0;
  }
  return Pulled;
}

namespace platform {

bool OpenAudioDevice(AudioPull pull) {
  if (Open) return true;
  Pull = pull;
  Open = pull != nullptr && web_open_audio(kAudioDeviceRate) != 0;
  return Open;
}

void CloseAudioDevice() {
  if (!Open) return;
  Open = false;
  web_close_audio();
}

}  // namespace platform
