/*
 * Turns the command line into an Options value, or into one message about the first thing found
 * wrong. The loop checks each option's value by itself; rules that join several options wait until
 * the loop is done, so the order of options does not matter to them. Work goes on in a local copy,
 * and the caller's Options changes only on success.
 */
#include "hostapp/Options.h"

#include <windows.h>

#include <cerrno>
#include <cstdlib>

namespace {

struct KeyName {
  const char* name;
  int key;
};
const KeyName kKeys[] = {{"left", VK_LEFT}, {"up", VK_UP}, {"right", VK_RIGHT}, {"down", VK_DOWN}};

// A whole decimal number from min to max, nothing after it.
bool ParseNumber(const std::string& text, int min, int max, int* value) {
  // strtol by itself would accept a sign, and for an empty text it would leave end at the
  // terminator as if all had been read.
  if (text.empty() || text[0] == '-' || text[0] == '+' || text[0] == ' ') return false;
  // strtol sets errno on overflow but does not clear it on success, so an old error would look
  // like a new one.
  errno = 0;
  char* end = nullptr;
  long number = std::strtol(text.c_str(), &end, 10);
  // For "12a" end stops at the a and the text is refused. The range is checked while the number is
  // still a long, so the cast to int loses nothing.
  if (errno != 0 || *end != '\0' || number < min || number > max) return false;
  *value = static_cast<int>(number);
  return true;
}

// Empty items are kept: "5,,9" gives three, and an empty text gives one empty item. ParseNumber
// refuses those, so a stray comma makes the whole list bad.
std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> items;
  size_t start = 0;
  for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
    items.push_back(text.substr(start, comma - start));
  items.push_back(text.substr(start));
  return items;
}

// The set drops repeated frames and keeps them sorted, which ParseOptions uses to find the
// highest.
bool ParseSaveList(const std::string& text, std::set<int>* frames) {
  for (const std::string& item : SplitCommas(text)) {
    int frame;
    if (!ParseNumber(item, 1, 1000000, &frame)) return false;
    frames->insert(frame);
  }
  return true;
}

// FRAME followed by + (key down) or - (key up) and the key's name: 10+up, 40-up, 12+left.
bool ParseKeyList(const std::string& text, std::vector<KeyEvent>* keys) {
  for (const std::string& item : SplitCommas(text)) {
    // In "10+up" the sign is at 2: "10" is the frame, the plus means down, and "up" is the key.
    // "+up" leaves an empty frame number and is refused.
    size_t sign = item.find_first_of("+-");
    if (sign == std::string::npos) return false;
    KeyEvent event{};
    if (!ParseNumber(item.substr(0, sign), 1, 1000000, &event.frame)) return false;
    event.down = item[sign] == '+';
    const std::string name = item.substr(sign + 1);
    event.key = 0;
    for (const KeyName& known : kKeys)
      if (name == known.name) event.key = known.key;
    // No key in kKeys has the code 0, so 0 here means that the name was not found.
    if (event.key == 0) return false;
    keys->push_back(event);
  }
  return true;
}

// "640x480" splits at the first x. A second one, as in "640x480x2", stays in the height's text and
// makes ParseNumber refuse it.
bool ParseSize(const std::string& text, int* width, int* height) {
  size_t x = text.find('x');
  return x != std::string::npos && ParseNumber(text.substr(0, x), 16, 4096, width) &&
         ParseNumber(text.substr(x + 1), 16, 4096, height);
}

}  // namespace

bool ParseOptions(int argc, const char* const* argv, Options* options, std::string* error) {
  Options result;
  std::string flightOption;  // one that only an unattended flight takes
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    // Parsing goes on after the help option, so a bad option further along still fails.
    if (option == "--help" || option == "-h") {
      result.help = true;
      continue;
    }
    if (option == "--play") {
      result.play = true;
      continue;
    }
    const bool forFlight = option == "--frames" || option == "--save" || option == "--keys";
    // Remembers the last such option given, for the message when it meets --play.
    if (forFlight) flightOption = option;
    const bool takesValue = forFlight || option == "--out" || option == "--module" ||
                            option == "--assets" || option == "--size";
    if (!takesValue) {
      *error = "unknown option '" + option + "'";
      return false;
    }
    if (i + 1 >= argc) {
      *error = "option " + option + " needs a value";
      return false;
    }
    // The next argument is taken as the value whatever it looks like: "--out --play" names a
    // folder "--play".
    const std::string value = argv[++i];
    bool good = true;
    if (option == "--frames") {
      good = ParseNumber(value, 1, 1000000, &result.frames);
    } else if (option == "--out") {
      good = !value.empty();
      result.outFolder = value;
    } else if (option == "--save") {
      // A repeated --save replaces the earlier list instead of adding to it; --keys does the same.
      result.saveFrames.clear();
      good = ParseSaveList(value, &result.saveFrames);
    } else if (option == "--keys") {
      result.keys.clear();
      good = ParseKeyList(value, &result.keys);
    } else if (option == "--module") {
      good = !value.empty();
      result.modulePath = value;
    } else if (option == "--assets") {
      good = !value.empty();
      result.assetsFolder = value;
    } else {
      good = ParseSize(value, &result.width, &result.height);
    }
    if (!good) {
      *error = "bad value '" + value + "' for " + option;
      return false;
    }
  }
  if (result.play && !flightOption.empty()) {
    *error = "--play does not go with " + flightOption;
    return false;
  }
  // Checked after the loop because --frames may follow --save. With the default 300 frames,
  // "--save 400" is refused; an empty list counts as 0 and passes.
  const int last = result.saveFrames.empty() ? 0 : *result.saveFrames.rbegin();
  if (last > result.frames) {
    *error = "frame " + std::to_string(last) + " to save lies beyond the " +
             std::to_string(result.frames) + " frames";
    return false;
  }
  for (const KeyEvent& event : result.keys) {
    if (event.frame > result.frames) {
      *error = "key at frame " + std::to_string(event.frame) + " lies beyond the " +
               std::to_string(result.frames) + " frames";
      return false;
    }
  }
  *options = result;
  return true;
}

// The defaults named in this text repeat the initial values in Options, so the two have to change
// together.
std::string UsageText(const std::string& program) {
  return "usage: " + program +
         " [options]\n"
         "Loads the Vorrel module library, runs its scene in a window and saves frames as PNG.\n"
         "\n"
         "  --frames N      number of frames to run (default 300)\n"
         "  --out DIR       folder for the log and the pictures (default ./out)\n"
         "  --save LIST     frames to save, comma-separated numbers from 1 (default: the last)\n"
         "  --keys LIST     arrow keys to post to the window: FRAME+KEY presses, FRAME-KEY\n"
         "                  releases, KEY one of up, down, left, right; e.g. 10+up,80-up,90+left\n"
         "  --play          steer it yourself: 60 frames a second until the window is closed\n"
         "  --size WxH      size of the window's picture (default 640x480)\n"
         "  --module FILE   module library (default: the one next to the executable)\n"
         "  --assets DIR    folder of grid.bmp (default: assets next to the executable)\n"
         "  --help          this text\n";
}
