// The tune is written out as text below, one line of notes per voice and a
// line of chords; the oom-pah-pah accompaniment and the drums are played
// from the chords. A note is a name, an octave and a length in eighths
// ("c#6:2" is a quarter note), "r" is a rest and "|" ends a bar of 3/4.
#include "music.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "midi_file.h"

namespace assetgen {
namespace {

constexpr int kTicksPerQuarter = 480;
constexpr int kEighth = kTicksPerQuarter / 2;
constexpr int kBeat = kTicksPerQuarter;
constexpr int kBar = 3 * kBeat;
constexpr double kTempo = 168;  // quarter notes a minute

// General MIDI programs (numbered from 0) and channels.
constexpr int kPiccolo = 72, kTrombone = 57, kAccordion = 21, kTuba = 58;
constexpr int kMelodyChannel = 0, kCounterChannel = 1, kChordChannel = 2, kBassChannel = 3, kDrumChannel = 9;
constexpr int kKick = 36, kSnare = 38, kClosedHat = 42, kCrash = 49, kTriangle = 81;

void Fail(const std::string& what) {
  std::fprintf(stderr, "music: %s\n", what.c_str());
  std::exit(1);
}

// Section by section; the sections are strung together in kForm.
struct Section {
  const char* chords;
  const char* melody;
  const char* counter;
};

const std::map<char, Section>& Sections() {
  static const std::map<char, Section> sections = {
      // The main tune: a rising arpeggio that falls back in thirds.
      {'A',
       {"C | Am | Dm | G7 | C | A7 | Dm:2 G7:1 | C",
        "e5:2 g5:2 c6:2 | e6:4 d6:1 c6:1 | a5:2 d6:2 f6:2 | f6:4 e6:1 d6:1 | "
        "e6:2 c6:2 g5:2 | a5:2 c#6:2 e6:2 | d6:2 f6:2 b5:2 | c6:4 r:2",
        "c4:2 e4:2 g4:2 | a4:2 g4:2 e4:2 | f4:4 e4:1 d4:1 | b3:2 d4:2 g4:2 | "
        "g4:4 e4:2 | e4:4 g4:2 | f4:2 a4:2 g4:2 | e4:2 g4:2 c5:2"}},
      // The answer, climbing higher and ending open.
      {'a',
       {"C | E7 | Am | F | C | D7 | G7 | G7",
        "e5:2 g5:2 c6:2 | b5:4 g#5:1 b5:1 | c6:2 e6:2 a6:2 | a6:4 g6:1 f6:1 | "
        "e6:2 g6:2 e6:2 | f#6:2 e6:2 d6:2 | d6:2 b5:2 g5:2 | g5:4 r:2",
        "c4:2 e4:2 g4:2 | g#4:4 e4:2 | a4:2 c5:2 e5:2 | f4:4 a4:1 c5:1 | "
        "c5:4 g4:2 | a4:2 c5:2 f#4:2 | g4:4 f4:2 | d4:1 e4:1 f4:1 g4:1 a4:1 b4:1"}},
      // The middle: running eighths with a chromatic turn, over held notes.
      {'B',
       {"F | C | G7 | C | F | C | D7 | G7",
        "a5:1 bb5:1 a5:1 g#5:1 a5:1 c6:1 | g5:4 e5:2 | f5:1 g5:1 f5:1 e5:1 f5:1 d6:1 | c6:4 g5:2 | "
        "a5:1 bb5:1 a5:1 g#5:1 a5:1 f6:1 | e6:4 c6:2 | d6:1 e6:1 f#6:1 a6:1 c6:1 f#5:1 | f6:2 d6:2 b5:2",
        "f4:6 | e4:4 g4:2 | d4:6 | e4:4 c4:2 | f4:6 | g4:4 e4:2 | f#4:6 | g4:2 f4:2 d4:2"}},
      // The trio, in F: a broad tune with the trombone busy underneath.
      {'C',
       {"F | F | C7 | C7 | Gm | C7 | F | G7",
        "c6:4 a5:2 | f6:6 | e6:4 d6:2 | c6:4 bb5:2 | bb5:4 a5:2 | g5:4 e5:2 | f5:2 a5:2 c6:2 | d6:2 b5:2 g5:2",
        "f4:1 g4:1 a4:1 c5:1 a4:2 | a4:2 c5:2 a4:2 | bb4:1 c5:1 bb4:1 g4:1 e4:2 | g4:2 e4:2 c4:2 | "
        "d4:1 e4:1 f4:1 g4:1 bb4:2 | c5:4 bb4:2 | a4:1 bb4:1 a4:1 g4:1 f4:2 | f4:2 d4:2 b3:2"}},
      // The main tune once more, turning back to the top on its last beat.
      {'Z',
       {"C | Am | Dm | G7 | C | A7 | Dm:2 G7:1 | C:2 G7:1",
        "e5:2 g5:2 c6:2 | e6:4 d6:1 c6:1 | a5:2 d6:2 f6:2 | f6:4 e6:1 d6:1 | "
        "e6:2 c6:2 g5:2 | a5:2 c#6:2 e6:2 | d6:2 f6:2 b5:2 | c6:4 r:2",
        "c4:2 e4:2 g4:2 | a4:2 g4:2 e4:2 | f4:4 e4:1 d4:1 | b3:2 d4:2 g4:2 | "
        "g4:4 e4:2 | e4:4 g4:2 | f4:2 a4:2 g4:2 | e4:2 g4:2 b3:2"}},
  };
  return sections;
}

constexpr const char* kForm = "AaBACZ";

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// "c#6" -> MIDI note number; -1 for a rest.
int Pitch(const std::string& name) {
  if (name == "r") return -1;
  static const std::map<char, int> steps = {{'c', 0}, {'d', 2}, {'e', 4}, {'f', 5}, {'g', 7}, {'a', 9}, {'b', 11}};
  auto it = steps.find(name[0]);
  if (it == steps.end() || name.size() < 2) Fail("bad note " + name);
  int semitone = it->second;
  std::size_t i = 1;
  for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i) semitone += name[i] == '#' ? 1 : -1;
  int octave = std::atoi(name.c_str() + i);
  return 12 * (octave + 1) + semitone;
}

struct NoteEvent {
  std::uint32_t start;
  std::uint32_t length;
  int key;  // -1 for a rest
};

// One voice's line: notes with their start and length in ticks. Every bar
// must hold exactly three beats.
std::vector<NoteEvent> ParseLine(const std::string& line, std::uint32_t barStart) {
  std::vector<NoteEvent> notes;
  std::uint32_t t = barStart;
  for (const std::string& bar : Split(line, '|')) {
    std::uint32_t end = t + kBar;
    for (const std::string& word : Words(bar)) {
      auto colon = word.find(':');
      if (colon == std::string::npos) Fail("note without length: " + word);
      std::uint32_t length = static_cast<std::uint32_t>(std::atoi(word.c_str() + colon + 1)) * kEighth;
      notes.push_back({t, length, Pitch(word.substr(0, colon))});
      t += length;
    }
    if (t != end) Fail("bar of the wrong length: " + bar);
  }
  return notes;
}

struct ChordEvent {
  std::uint32_t start;
  std::uint32_t beats;
  int root;                // MIDI note in the bass octave
  std::vector<int> tones;  // pitch classes above the root
};

// "Dm:2 G7:1" -> chords with their start and length; a chord alone fills its bar.
std::vector<ChordEvent> ParseChords(const std::string& line, std::uint32_t barStart) {
  static const std::map<std::string, std::vector<int>> kinds = {
      {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}};
  static const std::map<char, int> roots = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
  std::vector<ChordEvent> chords;
  std::uint32_t t = barStart;
  for (const std::string& bar : Split(line, '|')) {
    std::uint32_t end = t + kBar;
    for (const std::string& word : Words(bar)) {
      auto colon = word.find(':');
      std::string name = word.substr(0, colon);
      std::uint32_t beats = colon == std::string::npos ? 3 : static_cast<std::uint32_t>(std::atoi(word.c_str() + colon + 1));
      auto r = roots.find(name[0]);
      if (r == roots.end()) Fail("bad chord " + name);
      auto kind = kinds.find(name.substr(1));
      if (kind == kinds.end()) Fail("bad chord " + name);
      chords.push_back({t, beats, 36 + r->second, kind->second});
      t += beats * kBeat;
    }
    if (t != end) Fail("chord bar of the wrong length: " + bar);
  }
  return chords;
}

// Close-position chord tones between G3 and F4 (three notes, the seventh
// taking the place of the fifth).
std::vector<int> Voicing(const ChordEvent& chord) {
  std::vector<int> pcs = chord.tones;
  if (pcs.size() == 4) pcs = {pcs[0], pcs[1], pcs[3]};
  std::vector<int> keys;
  for (int pc : pcs) {
    int key = 55 + ((chord.root % 12 + pc - 55 % 12) % 12 + 12) % 12;  // from G3 (55) up
    keys.push_back(key);
  }
  return keys;
}

void Setup(MidiTrack& track, int channel, int program, int volume, int pan, int reverb) {
  track.Control(0, channel, 121, 0);  // reset controllers
  track.Control(0, channel, 0, 0);    // bank 0
  if (program >= 0) track.Program(0, channel, program);
  track.Control(0, channel, 7, volume);
  track.Control(0, channel, 10, pan);
  track.Control(0, channel, 91, reverb);
}

void PlayLine(MidiTrack& track, int channel, const std::vector<NoteEvent>& notes, int velocity, double legato) {
  for (const NoteEvent& n : notes) {
    if (n.key < 0) continue;
    std::uint32_t len = static_cast<std::uint32_t>(n.length * legato);
    // A little weight on the first beat of each bar.
    int v = velocity + ((n.start % kBar) == 0 ? 8 : 0);
    track.Note(n.start, len, channel, n.key, v);
  }
}

}  // namespace

Bytes MakeGalleryWaltz() {
  MidiTrack conductor("Gallery Waltz");
  MidiTrack melody("Piccolo"), counter("Trombone"), chords("Accordion"), bass("Tuba"), drums("Drums");
  conductor.TimeSignature(0, 3, 2);
  conductor.Tempo(0, kTempo);
  // Levels balanced by ear and by meter on common General MIDI soundfonts:
  // the piccolo on top, trombone and tuba under it, the accordion and the
  // drums behind.
  Setup(melody, kMelodyChannel, kPiccolo, 108, 64, 40);
  Setup(counter, kCounterChannel, kTrombone, 88, 44, 40);
  Setup(chords, kChordChannel, kAccordion, 110, 84, 40);
  Setup(bass, kBassChannel, kTuba, 116, 60, 30);
  Setup(drums, kDrumChannel, -1, 127, 64, 30);

  std::uint32_t t = 0;
  int sectionIndex = 0;
  for (const char* f = kForm; *f; ++f, ++sectionIndex) {
    const Section& s = Sections().at(*f);
    std::vector<NoteEvent> tune = ParseLine(s.melody, t);
    std::vector<NoteEvent> line = ParseLine(s.counter, t);
    std::vector<ChordEvent> harmony = ParseChords(s.chords, t);
    PlayLine(melody, kMelodyChannel, tune, 92, 0.92);
    PlayLine(counter, kCounterChannel, line, 76, 0.95);

    // Oom-pah-pah: the tuba on the first beat of each chord (root, or the
    // fifth when the chord goes on into a second bar), the accordion on the
    // other beats.
    // A chord that arrives in the middle of a bar gets its bass note and
    // its accordion chord together.
    int previousRoot = -1;
    for (const ChordEvent& chord : harmony) {
      bool repeat = chord.root == previousRoot && chord.beats == 3;
      previousRoot = chord.root;
      int bassKey = chord.root;
      if (repeat) {
        bassKey = chord.root + 7;
        if (bassKey > 47) bassKey -= 12;
      }
      bass.Note(chord.start, kBeat * 85 / 100, kBassChannel, bassKey, 92);
      bool midBar = chord.start % kBar != 0;
      for (std::uint32_t beat = midBar ? 0 : 1; beat < chord.beats; ++beat)
        for (int key : Voicing(chord))
          chords.Note(chord.start + beat * kBeat, kBeat * 55 / 100, kChordChannel, key, 72);
    }

    // Drums: bass drum on one, hi-hat on two and three, a crash to open the
    // section, a triangle through the trio, a snare pick-up into the next.
    for (int bar = 0; bar < 8; ++bar) {
      std::uint32_t b = t + bar * kBar;
      drums.Note(b, kEighth, kDrumChannel, bar == 0 ? kCrash : kKick, bar == 0 ? 84 : 90);
      drums.Note(b + kBeat, kEighth, kDrumChannel, kClosedHat, 50);
      if (bar == 7) {
        drums.Note(b + 2 * kBeat, kEighth, kDrumChannel, kSnare, 72);
        drums.Note(b + 2 * kBeat + kEighth, kEighth, kDrumChannel, kSnare, 88);
      } else {
        drums.Note(b + 2 * kBeat, kEighth, kDrumChannel, kClosedHat, 46);
      }
      if (*f == 'C' && bar % 2 == 1) drums.Note(b + kBeat + kEighth, kEighth, kDrumChannel, kTriangle, 40);
    }
    t += 8 * kBar;
  }
  for (MidiTrack* track : {&conductor, &melody, &counter, &chords, &bass, &drums}) track->End(t);
  return EncodeMidiFile({conductor, melody, counter, chords, bass, drums}, kTicksPerQuarter);
}

}  // namespace assetgen
