// What hostapp leaves behind after flying the module's scene: the pictures and the log, read
// as a person would look at them. The runs themselves are ctest fixtures (CMakeLists.txt);
// each folder under HOSTAPP_RUNS holds one run's log and pictures. The still and the route run
// fly over the terrain of one fixed seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "hostapp/Image.h"
#include "tests/hostapp/Pictures.h"
#include "tests/support/TestFiles.h"

namespace {

const Rgb kClear = FromArgb(0xBBCCDDEE);

// The still run: no key, frames 1, 2 and 150 saved.
const int kStillFrames[] = {1, 2, 150};

// The route run: no key until frame 6; left at 7 and right at 8; a full turn left from
// frame 10, one press a frame, then right from 55; up held from 70 to 99; no key from 100 to
// 121; down held from 122 to 141. Saved: 1, 5 to 8, pairs of frames one turn apart starting
// at these, and the ends of stretches moving and still.
const int kLeftPairs[] = {12, 18, 24, 30, 36, 42, 48};  // all the way round
const int kRightPairs[] = {57, 61, 65};

Image Picture(const char* run, int frame) {
  char name[64];
  std::snprintf(name, sizeof name, "/%s/frame-%04d.png", run, frame);
  Image image;
  std::string error;
  EXPECT_TRUE(ReadImageFile(std::string(HOSTAPP_RUNS) + name, &image, &error))
      << name << ": " << error;
  return image;
}

std::vector<std::string> LogLines(const char* run) {
  return ReadLines(std::string(HOSTAPP_RUNS) + "/" + run + "/vorrel.log");
}

// The light is grey and modulates the texture, so a pixel's hue is the texture's alone:
// (r - b) / (r + g + b) stays the same under any light. The sandy ground and the light grid
// lines have red at or above blue; the clear colour has blue well above red. In dark pixels
// the hue drowns in rounding: they have none (NaN).
float Hue(Rgb c) {
  const int sum = c.r + c.g + c.b;
  return sum < 90 ? std::nanf("") : 255.0f * (c.r - c.b) / sum;
}
bool SkyHue(Rgb c) { return c.b > c.r + 10; }
float Level(Rgb c) { return static_cast<float>(Luminance(c)); }

// Mean absolute difference of a measure of the pixels of two pictures, with the second
// picture's content moved `shift` pixels to the left; pixels without a measure do not count.
double Difference(const Image& a, const Image& b, float (*measure)(Rgb), int shift = 0) {
  double sum = 0;
  long n = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = std::max(0, -shift); x < std::min(a.width, a.width - shift); ++x) {
      const float d = std::abs(measure(PixelAt(a, x, y)) - measure(PixelAt(b, x + shift, y)));
      if (std::isnan(d)) continue;
      sum += d;
      ++n;
    }
  }
  return n ? sum / n : 0;
}

// Movements change the hue picture, the light does not.
double Moved(int frame, int later) {
  return Difference(Picture("route", frame), Picture("route", later), Hue);
}

// How far the second picture's content lies to the right of the first's.
int ContentShift(int frame, int next) {
  Image a = Picture("route", frame);
  Image b = Picture("route", next);
  int best = 0;
  double bestDifference = 1e30;
  for (int shift = -80; shift <= 80; ++shift) {
    double d = Difference(a, b, Hue, shift);
    if (d < bestDifference) {
      bestDifference = d;
      best = shift;
    }
  }
  return best;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

TEST(RunLog, ShowsTheWholeLifecycleOfTheModule) {
  std::vector<std::string> lines = LogLines("shipped");
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines.front(), "=============== Log Start ===============");
  EXPECT_EQ(lines[1].rfind("MODULE : ", 0), 0u) << lines[1];
  EXPECT_NE(lines[1].find("hostapp"), std::string::npos) << "the host's executable: " << lines[1];
  EXPECT_EQ(lines.back(), "================ Log End ================");
  auto position = [&](const std::string& text) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].size() > text.size() &&
          lines[i].compare(lines[i].size() - text.size(), text.size(), text) == 0)
        return static_cast<int>(i);
    return -1;
  };
  const int init = position("Initialising Vorrel...");
  const int release = position("Releasing Vorrel...");
  EXPECT_GT(init, 1);
  EXPECT_GT(release, init);
  EXPECT_GT(position("-> Close VM"), release);
}

// ---- the terrain

// Where no terrain lies the frame shows the clear colour. Each column of the picture is a
// vertical plane through the eye, the terrain a height field in it: the sky is one run from
// the top of the column, the terrain all below.
TEST(SceneFrames, WhereNoTerrainLiesTheFrameShowsTheClearColour) {
  std::vector<std::pair<const char*, int>> pictures;
  for (int frame : kStillFrames) pictures.push_back({"still", frame});
  for (int frame : kLeftPairs) pictures.push_back({"route", frame});
  long sky = 0;
  for (const auto& [run, frame] : pictures) {
    SCOPED_TRACE(std::string(run) + " frame " + std::to_string(frame));
    Image picture = Picture(run, frame);
    int wrongSky = 0;
    int skyBelowTerrain = 0;
    for (int x = 0; x < picture.width; ++x) {
      bool terrainAbove = false;
      for (int y = 0; y < picture.height; ++y) {
        Rgb c = PixelAt(picture, x, y);
        if (!SkyHue(c)) {
          terrainAbove = true;
          continue;
        }
        ++sky;
        if (!Near(c, kClear, 1)) ++wrongSky;
        if (terrainAbove) ++skyBelowTerrain;
      }
    }
    EXPECT_EQ(wrongSky, 0);
    EXPECT_EQ(skyBelowTerrain, 0);
  }
  EXPECT_GT(sky, 0) << "looking all the way round, the sky shows somewhere";
}

// Sandy ground and light lines under grey light: lit between black and white.
TEST(SceneFrames, TerrainIsGreyLit) {
  for (int frame : kStillFrames) {
    SCOPED_TRACE(frame);
    Image picture = Picture("still", frame);
    std::vector<int> levels;
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x)
        if (!SkyHue(PixelAt(picture, x, y))) levels.push_back(Luminance(PixelAt(picture, x, y)));
    ASSERT_GT(levels.size(), static_cast<size_t>(picture.width * picture.height / 100))
        << "the ground under the eye shows";
    std::sort(levels.begin(), levels.end());
    const int dark = levels[levels.size() / 20];
    const int bright = levels[levels.size() * 19 / 20];
    EXPECT_GT(bright, 15) << "not black everywhere";
    EXPECT_LT(dark, 240) << "not white everywhere";
    EXPECT_GE(bright - dark, 8) << "the light varies over the ground";
  }
}

TEST(SceneFrames, TheRunsShowTheSameTerrain) {
  EXPECT_TRUE(Picture("still", 1).pixels == Picture("route", 1).pixels)
      << "the seed is not fixed, so the other checks depend on the clock";
}

TEST(SceneFrames, CirclingLightMovesTheShadows) {
  Image first = Picture("still", 1);
  const double step = Difference(first, Picture("still", 2), Level);
  const double apart = Difference(first, Picture("still", 150), Level);
  EXPECT_GT(apart, 1.0) << "the light has gone a third of its circle";
  EXPECT_GT(apart, 5 * step) << "one frame moves the light a little, 150 frames much further";
}

// ---- the route: the keys reach the module through the window and steer its camera

TEST(RouteFrames, TurningBackRestoresThePicture) {
  const double restored = Moved(6, 8);
  EXPECT_LT(restored, 1.0);
  EXPECT_GT(Moved(6, 7), 4 * restored + 1);
}

// 0.15 radians at the lens's focal length of 208 pixels: about 31 pixels at the centre.
TEST(RouteFrames, LeftTurnsMoveThePictureRightAndRightTurnsLeft) {
  std::vector<double> left, right;
  for (int frame : kLeftPairs) left.push_back(ContentShift(frame, frame + 1));
  for (int frame : kRightPairs) right.push_back(ContentShift(frame, frame + 1));
  EXPECT_GE(Median(left), 20);
  EXPECT_LE(Median(left), 45);
  EXPECT_LE(Median(right), -20);
  EXPECT_GE(Median(right), -45);
}

// 30 units forward and 22 back, against two stretches without a key.
TEST(RouteFrames, ArrowKeysMoveTheCameraUntilReleased) {
  const double still = std::max(Moved(1, 6), Moved(101, 121));
  EXPECT_LT(still, 1.0);
  EXPECT_GT(Moved(75, 95), 3 * still) << "up held";
  EXPECT_GT(Moved(125, 140), 3 * still) << "down held";
}

}  // namespace
