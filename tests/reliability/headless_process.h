// Runs kestravo-headless as its own process, the way players' machines and
// outside tools run the game: a script, a working directory, command-line
// options, and whatever the child should meet before the program starts
// (a read-only directory, a full disk, a file size limit).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace reliability {

struct HeadlessResult {
  int exitCode = -1;             // the program's exit status; -1 when it did not exit
  int signal = 0;                // the signal that ended it, if any
  bool skipped = false;          // the child could not set up what was asked
  std::vector<std::string> trace;  // one JSON record a line
  std::string errors;            // what it wrote on standard error
};

// The program beside the test programs' directory.
std::string HeadlessProgram();

// A fresh directory under the system's temporary directory; removed (with
// everything in it) by RemoveTree.
std::string MakeTempDir(const std::string& tag);
void RemoveTree(const std::string& path);

// Runs the program on `script` with `--trace -` and `args`, in `workDir`
// (or, when it is empty, wherever `childSetup` left the child). `childSetup`
// runs in the child before the program starts; when it returns false the run
// is marked skipped. A `wrapper` command (valgrind and its options) runs the
// program when given.
HeadlessResult RunHeadless(const std::string& script, const std::string& workDir,
                           const std::vector<std::string>& args = {},
                           const std::function<bool()>& childSetup = {},
                           const std::vector<std::string>& wrapper = {});

// Records of the trace with "event":"NAME".
std::vector<std::string> Events(const HeadlessResult& result, const std::string& name);

// The last idle pass record of the trace, or "".
std::string LastPass(const HeadlessResult& result);

// The value of an integer field of a record ("scene", "pass", ...), or
// `missing` when the record has no such field.
long long Field(const std::string& record, const std::string& name, long long missing = -1);

// A script that plays one whole game: through the logo and the title into
// the gallery, five rounds with the fire key tapped and the cross-hair swept,
// the final score, back to the title; then Escape at pass `quitPass` (which
// saves the high score and ends the run).
std::string OneGameScript(int quitPass = 6500);

// True when the trace shows a game begun and finished: the gallery entered
// and left for the title again.
bool PlayedAGame(const HeadlessResult& result);

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);

}  // namespace reliability
