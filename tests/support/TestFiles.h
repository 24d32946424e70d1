// Temporary files and reading back the lines of a log, for tests.
#pragma once

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::string TempPath(const std::string& name) {
  const char* dir = std::getenv("TMPDIR");
  std::string base = dir && *dir ? dir : "/tmp";
#ifdef _WIN32
  char winTemp[260];
  if (GetTempPathA(sizeof winTemp, winTemp)) base = winTemp;
#endif
  return base + "/vorrel_test_" + name;
}

inline std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// Message lines carry "hh:mm:ss:mmm \t"; this drops the stamp and keeps the text.
inline std::vector<std::string> MessageTexts(const std::vector<std::string>& lines) {
  std::vector<std::string> texts;
  for (const std::string& line : lines) {
    if (line.size() >= 14 && line[2] == ':' && line[12] == ' ' && line[13] == '\t')
      texts.push_back(line.substr(14));
  }
  return texts;
}
