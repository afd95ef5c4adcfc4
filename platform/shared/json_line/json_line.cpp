/*
 * Builds a JSON object as text in one static string that all JsonLine objects share. The
 * constructor empties it and opens the brace, each typed method appends a key through Key and then
 * its value, and Text closes the brace and returns the same string. Starting another JsonLine
 * therefore wipes the previous line, even through a reference got from Text.
 */
#include "platform/shared/json_line/json_line.h"

#include <charconv>
#include <cstdio>

namespace platform {
namespace {

std::string& LineBuffer() {
  static std::string buffer;
  return buffer;
}

void AppendInt(std::string& out, long long value) {
  // The longest value, -9223372036854775808, takes 20 characters, so to_chars has room and its
  // error code needs no check.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

// Bytes from 0x80 up count as plain, so UTF-8 text passes through unchanged.
bool Plain(unsigned char c) { return c >= 0x20 && c != '"' && c != '\\'; }

void AppendEscaped(std::string& out, const char* text) {
  out += '"';
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    // A run of characters that need no escape goes in at once.
    const unsigned char* run = p;
    while (*run && Plain(*run)) ++run;
    if (run != p) {
      out.append(reinterpret_cast<const char*>(p), static_cast<std::size_t>(run - p));
      p = run;
      // The run may have ended at the terminator; without this the loop's ++p would step over it.
      if (!*p) break;
    }
    switch (*p) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (*p < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", *p);
          out += escape;
        } else {
          out += static_cast<char>(*p);
        }
    }
  }
  out += '"';
}

}  // namespace

JsonLine::JsonLine() : text_(LineBuffer()) {
  text_.clear();
  text_ += '{';
}

void JsonLine::Key(const char* key) {
  // Before the first key the text is just the opening brace, so a longer text means a comma is
  // due.
  if (text_.size() > 1) text_ += ',';
  AppendEscaped(text_, key);
  text_ += ':';
}

JsonLine& JsonLine::Int(const char* key, long long value) {
  Key(key);
  AppendInt(text_, value);
  return *this;
}

JsonLine& JsonLine::Float(const char* key, float value) {
  Key(key);
  // The text of printf's "%.9g" (enough digits to read the float back),
  // without the format string's parsing and the locale where the library
  // has floating-point to_chars (not the browser build's).
  char number[32];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  // 0.1f comes out as 0.100000001.
  const auto end = std::to_chars(number, number + sizeof number, static_cast<double>(value),
                                 std::chars_format::general, 9).ptr;
  text_.append(number, end);
#else
  std::snprintf(number, sizeof number, "%.9g", static_cast<double>(value));
  text_ += number;
#endif
  return *this;
}

JsonLine& JsonLine::String(const char* key, const char* value) {
  Key(key);
  AppendEscaped(text_, value ? value : "");
  return *this;
}

JsonLine& JsonLine::IntArray(const char* key, const int* values, int count) {
  Key(key);
  text_ += '[';
  for (int i = 0; i < count; ++i) {
    if (i) text_ += ',';
    AppendInt(text_, values[i]);
  }
  text_ += ']';
  return *this;
}

const std::string& JsonLine::Text() {
  // A repeated call adds no second brace; keys must not be added once the object is closed.
  if (!closed_) {
    text_ += '}';
    closed_ = true;
  }
  return text_;
}

}  // namespace platform
