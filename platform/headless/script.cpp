/*
 * Turns script text into a Script in one pass over its lines. ParseScript cuts comments, splits
 * each line into words and hands them to a Parser, which sends them to At, to Setting or to the
 * frame list. Settings must come before the first 'at' line, because At checks joystick numbers
 * against the joystick count already set. The first bad line stops the parse with a reason;
 * otherwise Finish sorts events and frames, and only then does the caller's Script change.
 */
#include "platform/headless/script.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "platform/dik_codes.h"
#include "platform/gm_synth.h"

namespace headless {
namespace {

// The DIK codes of the keys by their names in scripts.
const std::map<std::string, int>& KeyNames() {
  static const std::map<std::string, int> names = [] {
    std::map<std::string, int> m = {
        {"UP", DIK_UP},
        {"DOWN", DIK_DOWN},
        {"LEFT", DIK_LEFT},
        {"RIGHT", DIK_RIGHT},
        {"LSHIFT", DIK_LSHIFT},
        {"RSHIFT", DIK_RSHIFT},
        {"LCONTROL", DIK_LCONTROL},
        {"SEMICOLON", DIK_SEMICOLON},
        {"ADD", DIK_ADD},
        {"ESCAPE", DIK_ESCAPE},
        {"RETURN", DIK_RETURN},
        {"SPACE", DIK_SPACE},
        {"0", DIK_0},
    };
    // Letters in keyboard order of their scan codes.
    const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    // Scan codes run on without a gap along each letter row, so a key's code is its row's first
    // code plus its position: E is at index 2 of the first row, giving DIK_Q + 2, which is DIK_E.
    const int rowStart[] = {DIK_Q, DIK_A, DIK_Z};
    for (int r = 0; r < 3; ++r) {
      for (int i = 0; rows[r][i]; ++i) m[std::string(1, rows[r][i])] = rowStart[r] + i;
    }
    for (int d = 1; d <= 9; ++d) m[std::string(1, char('0' + d))] = DIK_1 + d - 1;
    // Numeric keypad codes do not follow the order of the digits, so they need a table.
    const int numpad[10] = {DIK_NUMPAD0, DIK_NUMPAD1, DIK_NUMPAD2, DIK_NUMPAD3, DIK_NUMPAD4,
                            DIK_NUMPAD5, DIK_NUMPAD6, DIK_NUMPAD7, DIK_NUMPAD8, DIK_NUMPAD9};
    for (int d = 0; d <= 9; ++d) m["NUMPAD" + std::to_string(d)] = numpad[d];
    return m;
  }();
  return names;
}

// Whole decimal numbers only (an optional minus, digits), within [low,
// high]; no number of a script is larger than ten thousand million.
bool ParseNumber(const std::string& word, long long low, long long high, long long* out) {
  constexpr long long kLargest = 10000000000LL;
  long long value = 0;
  const char* end = word.data() + word.size();
  // from_chars skips no blanks, takes no plus sign and reports overflow as an error; a stop short
  // of the end means trailing characters, as in 12x.
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  if (error != std::errc() || stop != end) return false;
  // Callers pass 1LL << 40, about 1.1 million million, as the top pass number, so for those
  // kLargest is the limit that takes effect.
  if (value < low || value > high || value > kLargest) return false;
  *out = value;
  return true;
}

// Fills a Script it does not own, one line at a time. After a failed Line that Script still holds
// the results of earlier lines, so ParseScript drops it.
class Parser {
 public:
  explicit Parser(Script* script) : script_(script) {}

  bool Line(int number, const std::vector<std::string>& words, std::string* error) {
    line_ = number;
    const std::string& head = words[0];
    if (head == "at") return At(words, error);
    if (head == "frame") {
      long long n;
      if (words.size() != 2 || !ParseNumber(words[1], 1, 1LL << 40, &n)) return Fail(error, "frame needs a pass number from 1");
      // Kept in a set, so frame lines may repeat and come in any order, before or after 'at'
      // lines.
      frames_.insert(static_cast<std::uint64_t>(n));
      return true;
    }
    return Setting(words, error);
  }

  void Finish() {
    // Only the pass is compared; stability keeps the events of one pass in line order, so a down
    // and an up of one key at pass 5 are applied as written.
    std::stable_sort(script_->events.begin(), script_->events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.pass < b.pass; });
    script_->frames.assign(frames_.begin(), frames_.end());
  }

 private:
  static bool Fail(std::string* error, const std::string& why) {
    *error = why;
    return false;
  }

  bool Setting(const std::vector<std::string>& words, std::string* error) {
    const std::string& name = words[0];
    static const std::set<std::string> known = {"clock", "refresh", "seed", "joysticks", "sound", "soundfont", "limit"};
    if (!known.count(name)) return Fail(error, "unknown directive '" + name + "'");
    if (sawAt_) return Fail(error, "setting '" + name + "' after the first 'at' line");
    if (!seen_.insert(name).second) return Fail(error, "setting '" + name + "' given twice");
    if (words.size() != 2) return Fail(error, "setting '" + name + "' takes one value");
    const std::string& v = words[1];
    long long n;
    if (name == "clock") {
      if (!ParseNumber(v, 0, 4294967295LL, &n)) return Fail(error, "clock must be 0 to 4294967295");
      script_->clock = static_cast<std::uint32_t>(n);
    } else if (name == "refresh") {
      if (!ParseNumber(v, 1, 1000, &n)) return Fail(error, "refresh must be 1 to 1000");
      script_->refresh = static_cast<int>(n);
    } else if (name == "seed") {
      if (!ParseNumber(v, 0, 4294967295LL, &n)) return Fail(error, "seed must be 0 to 4294967295");
      script_->seed = static_cast<unsigned>(n);
    } else if (name == "joysticks") {
      // Devices() has room for kMaxScriptJoysticks, eight, so a higher count would let events
      // index past that array.
      if (!ParseNumber(v, 0, 8, &n)) return Fail(error, "joysticks must be 0 to 8");
      script_->joysticks = static_cast<int>(n);
    } else if (name == "sound") {
      if (v != "on" && v != "none") return Fail(error, "sound must be 'on' or 'none'");
      script_->soundOn = v == "on";
    } else if (name == "soundfont") {
      // A build that cannot play the soundfont would run the script on
      // another synthesizer, with another trace: refused, never ignored.
      if (v != "none" && !platform::HasMidiSynth())
        return Fail(error, "soundfont: this build has no General MIDI synthesizer");
      script_->soundfont = v == "none" ? std::string() : v;
    } else if (name == "limit") {
      if (!ParseNumber(v, 1, 1LL << 40, &n)) return Fail(error, "limit must be a pass count from 1");
      script_->limit = static_cast<std::uint64_t>(n);
    }
    return true;
  }

  bool At(const std::vector<std::string>& words, std::string* error) {
    sawAt_ = true;
    long long n;
    if (words.size() < 3 || !ParseNumber(words[1], 1, 1LL << 40, &n)) return Fail(error, "'at' needs a pass number from 1 and an event");
    ScriptEvent event;
    event.pass = static_cast<std::uint64_t>(n);
    event.line = line_;
    const std::string& what = words[2];
    if (what == "down" || what == "up") {
      if (words.size() != 4 || !LookupKeyName(words[3], &event.key)) return Fail(error, "unknown key in '" + what + "'");
      event.kind = what == "down" ? EventKind::KeyDown : EventKind::KeyUp;
    } else if (what == "joy") {
      long long j;
      // With the default of no joysticks the range is 0 to -1, which refuses every number; with
      // two joysticks it is 0 to 1. The six-word minimum also makes words[4] and words[5] present
      // for the tests below.
      if (words.size() < 6 || !ParseNumber(words[3], 0, script_->joysticks - 1, &j)) return Fail(error, "joystick number out of range");
      event.joystick = static_cast<int>(j);
      long long value;
      if (words[4] == "button" && words.size() == 7) {
        if (!ParseNumber(words[5], 1, 8, &value)) return Fail(error, "button must be 1 to 8");
        if (words[6] != "down" && words[6] != "up") return Fail(error, "button takes 'down' or 'up'");
        // Stored from 1 as written; ApplyScriptEvents subtracts 1, so button 8 becomes index 7.
        event.button = static_cast<int>(value);
        event.kind = words[6] == "down" ? EventKind::JoyButtonDown : EventKind::JoyButtonUp;
      } else if (words[4] == "axis" && words.size() == 7) {
        if (words[5] != "x" && words[5] != "y") return Fail(error, "axis must be x or y");
        if (!ParseNumber(words[6], -1000, 1000, &value)) return Fail(error, "axis value must be -1000 to 1000");
        event.value = static_cast<int>(value);
        event.kind = words[5] == "x" ? EventKind::JoyAxisX : EventKind::JoyAxisY;
      } else {
        return Fail(error, "joystick event must be 'button B down|up' or 'axis x|y V'");
      }
    } else if (what == "deactivate") {
      long long ms;
      if (words.size() != 4 || !ParseNumber(words[3], 0, 4294967295LL, &ms)) return Fail(error, "deactivate needs a time in ms");
      // The window keeps a single pending deactivation time, so a second one at the same pass
      // would overwrite the first.
      if (!deactivations_.insert(event.pass).second) return Fail(error, "two deactivations at one pass");
      event.value = static_cast<int>(ms);
      event.kind = EventKind::Deactivate;
      event.ms = static_cast<std::uint32_t>(ms);
    } else if (what == "close" && words.size() == 3) {
      event.kind = EventKind::Close;
    } else if (what == "end" && words.size() == 3) {
      if (sawEnd_) return Fail(error, "more than one 'end'");
      sawEnd_ = true;
      event.kind = EventKind::End;
    } else {
      return Fail(error, "unknown event '" + what + "'");
    }
    script_->events.push_back(event);
    return true;
  }

  Script* script_;
  int line_ = 0;
  bool sawAt_ = false;
  bool sawEnd_ = false;
  std::set<std::string> seen_;
  std::set<std::uint64_t> deactivations_;
  std::set<std::uint64_t> frames_;
};

}  // namespace

bool LookupKeyName(const std::string& name, int* dik) {
  auto it = KeyNames().find(name);
  if (it == KeyNames().end()) return false;
  *dik = it->second;
  return true;
}

bool ParseScript(const std::string& text, Script* out, int* errorLine, std::string* error) {
  // Built locally and moved out at the end, so a failed parse leaves the caller's Script as it
  // was.
  Script script;
  Parser parser(&script);
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Blank and comment lines are counted too, so a reported number matches the line in the text.
    ++number;
    std::size_t hash = raw.find('#');
    // The cut applies anywhere in a line, so a value such as a soundfont path cannot contain a
    // hash sign.
    if (hash != std::string::npos) raw.resize(hash);
    std::vector<std::string> words;
    std::string word;
    for (char c : raw) {
      // A carriage return counts as a blank, so lines ending in CR LF parse the same.
      if (c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f') {
        // A moved-from string has unspecified contents, so it must be cleared before the next word
        // is collected.
        if (!word.empty()) words.push_back(std::move(word)), word.clear();
      } else {
        word += c;
      }
    }
    if (!word.empty()) words.push_back(word);
    if (words.empty()) continue;
    if (!parser.Line(number, words, error)) {
      *errorLine = number;
      return false;
    }
  }
  parser.Finish();
  *out = std::move(script);
  return true;
}

}  // namespace headless
