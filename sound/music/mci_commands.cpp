// The command strings of the sequencer:
//   open PATH [type sequencer] alias NAME     (PATH in double quotes when it has blanks)
//   play NAME, stop NAME, close NAME, seek NAME to start|end
//   status NAME mode|length|position          (mode: "stopped" or "playing")
// each optionally followed by "notify" (and "wait", which changes nothing:
// every command completes at once). Keywords are not case-sensitive.
#include "sound/music/mci.h"

#include <cstdio>
#include <string>
#include <vector>

#include "base/ascii_case.h"
#include "base/devices.h"
#include "sound/music/mci_device.h"
#include "platform/messages.h"
#include "platform/system_sequencer.h"
#include "platform/window.h"

namespace sound {

namespace {

bool Blank(char c) { return c == ' ' || c == '\t'; }

// Splits on blanks; a double-quoted word may hold blanks. The quote that
// closes it is the last one followed by a blank or the end, so a path with
// quotes of its own in it stays whole (the keywords after it have none).
bool Tokenize(const char* command, std::vector<std::string>* words) {
  const char* p = command;
  for (;;) {
    while (Blank(*p)) ++p;
    if (!*p) return true;
    std::string word;
    if (*p == '"') {
      ++p;
      const char* close = nullptr;
      for (const char* q = p; *q; ++q) {
        if (*q == '"' && (q[1] == '\0' || Blank(q[1]))) close = q;
      }
      if (!close) return false;
      word.assign(p, close);
      p = close + 1;
    } else {
      while (*p && *p != ' ' && *p != '\t') word += *p++;
    }
    words->push_back(word);
  }
}

bool Is(const std::string& word, const char* keyword) { return SameIgnoringAsciiCase(word.c_str(), keyword); }

struct Parsed {
  std::vector<std::string> words;  // without the trailing flags
  bool notify = false;
};

bool Parse(const char* command, Parsed* out) {
  if (!command || !Tokenize(command, &out->words)) return false;
  while (!out->words.empty()) {
    if (Is(out->words.back(), "notify")) {
      out->notify = true;
    } else if (!Is(out->words.back(), "wait")) {
      break;
    }
    out->words.pop_back();
  }
  return !out->words.empty();
}

MciResult Run(const Parsed& c, char* reply, unsigned replySize, bool notify) {
  const std::vector<std::string>& w = c.words;
  const std::string& verb = w[0];
  if (Is(verb, "open")) {
    // open PATH [type sequencer] alias NAME
    if (w.size() < 2) return MciResult::BadSyntax;
    std::string alias;
    for (std::size_t i = 2; i < w.size(); i += 2) {
      if (i + 1 >= w.size()) return MciResult::BadSyntax;
      if (Is(w[i], "type")) {
        if (!Is(w[i + 1], "sequencer")) return MciResult::BadSyntax;
      } else if (Is(w[i], "alias")) {
        alias = w[i + 1];
      } else {
        return MciResult::BadSyntax;
      }
    }
    if (alias.empty()) return MciResult::BadSyntax;
    return MciOpen(w[1].c_str(), alias.c_str());
  }
  if (w.size() < 2) return MciResult::BadSyntax;
  const char* alias = w[1].c_str();
  if (Is(verb, "play")) {
    if (w.size() != 2) return MciResult::BadSyntax;
    return MciPlay(alias, c.notify && notify);
  }
  if (Is(verb, "stop") || Is(verb, "close")) {
    if (w.size() != 2) return MciResult::BadSyntax;
    return Is(verb, "stop") ? MciStop(alias) : MciClose(alias);
  }
  if (Is(verb, "seek")) {
    if (w.size() != 4 || !Is(w[2], "to")) return MciResult::BadSyntax;
    if (!Is(w[3], "start") && !Is(w[3], "end")) return MciResult::BadSyntax;
    return MciSeek(alias, Is(w[3], "end"));
  }
  if (Is(verb, "status")) {
    if (w.size() != 3) return MciResult::BadSyntax;
    std::string text;
    MciResult result;
    if (Is(w[2], "mode")) {
      const char* mode = "";
      result = MciMode(alias, &mode);
      text = mode;
    } else if (Is(w[2], "length") || Is(w[2], "position")) {
      std::uint32_t ms = 0;
      result = Is(w[2], "length") ? MciLength(alias, &ms) : MciPosition(alias, &ms);
      text = std::to_string(ms);
    } else {
      return MciResult::BadSyntax;
    }
    if (result == MciResult::Ok && reply && replySize) std::snprintf(reply, replySize, "%s", text.c_str());
    return result;
  }
  return MciResult::UnknownCommand;
}

// The built-in sequencer's side of MciSendString.
int BuiltinSequencerCommand(const char* command, char* reply, unsigned replySize, bool notify) {
  if (reply && replySize) reply[0] = 0;
  Parsed parsed;
  if (!Parse(command, &parsed)) return static_cast<int>(MciResult::BadSyntax);
  const MciResult result = Run(parsed, reply, replySize, notify);
  // Every command but play is done when it returns; a notification asked
  // for goes out at once. Play reports at the end of the piece.
  if (result == MciResult::Ok && parsed.notify && notify && !Is(parsed.words[0], "play"))
    devices::PostWindowMessage(MM_MCINOTIFY, MCI_NOTIFY_SUCCESSFUL, 1);
  return static_cast<int>(result);
}


// The machine's own sequencer plays until it fails to open or to play a
// piece (its device busy, a path it cannot take): the built-in sequencer
// takes over from then on, for the rest of the run, as on a machine without
// one, and the music is heard all the same.
bool SystemSequencerFailed = false;
std::string SystemOpenCommand;  // the open of the piece open on it, to open it again

// The verb ("open", "play") and the device's alias of a command.
bool VerbAndAlias(const char* command, std::string* verb, std::string* alias) {
  Parsed parsed;
  if (!Parse(command, &parsed)) return false;
  *verb = parsed.words[0];
  if (Is(*verb, "open")) {
    for (std::size_t i = 2; i + 1 < parsed.words.size(); i += 2)
      if (Is(parsed.words[i], "alias")) *alias = parsed.words[i + 1];
  } else if (parsed.words.size() > 1) {
    *alias = parsed.words[1];
  }
  return true;
}

// The machine's sequencer where it has one and it works, else the built-in one.
int SequencerCommand(const char* command, char* reply, unsigned replySize, bool notify) {
  if (!platform::HasSystemSequencer() || SystemSequencerFailed)
    return BuiltinSequencerCommand(command, reply, replySize, notify);
  const int result = platform::SystemSequencerCommand(command, reply, replySize, notify);
  std::string verb, alias;
  if (!VerbAndAlias(command, &verb, &alias)) return result;
  if (result == 0) {
    if (Is(verb, "open")) SystemOpenCommand = command;
    if (Is(verb, "close")) SystemOpenCommand.clear();
    return 0;
  }
  if (!Is(verb, "open") && !Is(verb, "play")) return result;
  SystemSequencerFailed = true;
  if (Is(verb, "play")) {
    // The piece is open on the machine's sequencer: closed there, opened on
    // the built-in one, and played there from the start.
    if (!alias.empty()) platform::SystemSequencerCommand(("close " + alias).c_str(), nullptr, 0, false);
    if (!SystemOpenCommand.empty()) BuiltinSequencerCommand(SystemOpenCommand.c_str(), nullptr, 0, false);
  }
  SystemOpenCommand.clear();
  return BuiltinSequencerCommand(command, reply, replySize, notify);
}

}  // namespace

int MciSendString(const char* command, char* reply, unsigned replySize, bool notify) {
  int result = SequencerCommand(command, reply, replySize, notify);
  // The sequencer's state follows the sound device's clock: a recording
  // keeps its answers, a replay gives them back.
  devices::SequencerAnswered(&result, reply, replySize);
  return result;
}

}  // namespace sound
