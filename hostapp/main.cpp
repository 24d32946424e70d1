// The stand-in host application of the Vorrel module.
#include <cstdio>

#include "hostapp/HostApp.h"
#include "hostapp/Options.h"

// Exits with 2 for a bad command line, 1 when RunHost fails, and 0 otherwise. Usage goes to stderr
// after an error, to stdout on request.
int main(int argc, char** argv) {
  Options options;
  std::string error;
  if (!ParseOptions(argc, argv, &options, &error)) {
    std::fprintf(stderr, "hostapp: %s\n%s", error.c_str(), UsageText("hostapp").c_str());
    return 2;
  }
  if (options.help) {
    std::printf("%s", UsageText("hostapp").c_str());
    return 0;
  }
  return RunHost(options) ? 0 : 1;
}
