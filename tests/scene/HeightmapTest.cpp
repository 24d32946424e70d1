/*
 * Checks the heightmap's cell arithmetic and the hill generator that fills it, comparing whole
 * grids with values worked out in the tests. The draws of std::rand are first pinned against Lcg,
 * and later tests run an Lcg beside the generator to foretell a hill or to count the draws it
 * took. Two pieces of process-wide state are shared: the rand sequence, which tests reseed when
 * they depend on its place, and the allocation failure flags, which must be lowered again before
 * the next map is made. Maps are held by unique_ptr, since the generator hands ownership to its
 * caller.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "SceneTesting.h"
#include "scene/Heightmap.h"
#include "scene/HeightmapGenerator.h"

using scene_testing::Lcg;

namespace {

std::vector<float> Cells(const Heightmap& map) {
  // An empty map has null cells and 0 * 0 elements, so the range is empty and the copy is an empty
  // vector.
  return std::vector<float>(map.cells, map.cells + map.width * map.height);
}

std::unique_ptr<Heightmap> Map(int width, int height) {
  // Plain new makes the object, so failObjectAllocations, which acts on nothrow new alone, cannot
  // stop it; failArrayAllocations can still deny the cells.
  return std::unique_ptr<Heightmap>(new Heightmap(width, height));
}

}  // namespace

// ---- the runtime's random rule

TEST(Rand, FirstDrawsAfterSeedOneFollowTheWindowsRule) {
  // state 1 -> 1 * 214013 + 2531011 = 2745024, >> 16 = 41; and so on.
  std::srand(1);
  // The second draw shows the mask at work: 2745024 * 214013 + 2531011 leaves 3357800067 modulo
  // 2^32, >> 16 gives 51235, and & 0x7FFF gives 18467.
  EXPECT_EQ(41, std::rand());
  EXPECT_EQ(18467, std::rand());
  EXPECT_EQ(6334, std::rand());
  EXPECT_EQ(26500, std::rand());
  EXPECT_EQ(19169, std::rand());
}

TEST(Rand, LongSequencesMatchTheRuleWorkedOutByHand) {
  // The seeds include 0 and two above 2^31, so the state has to be kept as unsigned 32 bits from
  // the start.
  for (uint32_t seed : {0u, 12345u, 0xFFFFFFFFu, 4000000000u}) {
    std::srand(seed);
    Lcg lcg(seed);
    // Both sequences advance together, so one mismatch would spoil the draws after it; ASSERT
    // stops at the first.
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(lcg.Next(), std::rand()) << seed << " draw " << i;
  }
}

TEST(Rand, DrawsSpanZeroTo32767) {
  // A state of 0x7FFF0000 gives 0x7FFF after the shift, the largest draw. 0x80000000 gives 0x8000,
  // whose one set bit is masked off, leaving 0.
  const uint32_t seed = scene_testing::SeedGivingState(0x7FFF0000u);
  std::srand(seed);
  EXPECT_EQ(32767, std::rand());
  std::srand(scene_testing::SeedGivingState(0x80000000u));
  EXPECT_EQ(0, std::rand());
}

// ---- Heightmap

TEST(Heightmap, NewMapHasEveryCellZero) {
  auto map = Map(50, 50);
  ASSERT_NE(nullptr, map->cells);
  EXPECT_EQ(50, map->width);
  EXPECT_EQ(50, map->height);
  EXPECT_EQ(std::vector<float>(2500, 0.0f), Cells(*map));
}

// One bad side empties the whole map: a request for 5 by 0 reports width 0 as well as height 0, so
// loops over either side do not run. The three operations must also accept null cells.
TEST(Heightmap, SizeNotPositiveGivesAnEmptyUsableMap) {
  for (auto size : {std::make_pair(0, 5), std::make_pair(5, 0), std::make_pair(-1, 3),
                    std::make_pair(3, -7), std::make_pair(0, 0)}) {
    auto map = Map(size.first, size.second);
    EXPECT_EQ(nullptr, map->cells);
    EXPECT_EQ(0, map->width);
    EXPECT_EQ(0, map->height);
    map->Square();
    map->Normalize();
    map->Scale(250.0f);
    EXPECT_EQ(nullptr, map->cells);
  }
}

TEST(Heightmap, TooManyCellsGivesAnEmptyMap) {
  auto map = Map(1 << 13, 1 << 12);  // 2^25 cells, past the float-exact limit
  EXPECT_EQ(nullptr, map->cells);
  EXPECT_EQ(0, map->width);
  EXPECT_EQ(0, map->height);
  // 2^20 * 2^20 is 2^40, which is 0 in 32 bits, so a limit tested on the wrapped product would let
  // this size through.
  auto huge = Map(1 << 20, 1 << 20);  // width * height overflows 32 bits
  EXPECT_EQ(nullptr, huge->cells);
}

TEST(Heightmap, FailedCellAllocationGivesAnEmptyMap) {
  // The flag is raised for the construction alone and lowered before the checks, so that later
  // tests get their arrays even when a check here fails.
  scene_testing::failArrayAllocations = true;
  auto map = Map(50, 50);
  scene_testing::failArrayAllocations = false;
  EXPECT_EQ(nullptr, map->cells);
  EXPECT_EQ(0, map->width);
  EXPECT_EQ(0, map->height);
  map->Normalize();
}

TEST(Heightmap, WidthThreeHeightTwoPutsCellX2Y1AtIndex5) {
  auto map = Map(3, 2);
  // Radius 1 reaches no neighbour: the centre gains 1 * (1 - 0) = 1, while cells at distance 1
  // gain 1 - 1 = 0. The index is x + y * width = 2 + 1 * 3 = 5.
  heightmapGenerator.AddHill(map.get(), 2.0f, 1.0f, 1.0f, 1.0f);
  EXPECT_EQ((std::vector<float>{0, 0, 0, 0, 0, 1}), Cells(*map));
}

TEST(Heightmap, SquareSquaresEveryCell) {
  auto map = Map(2, 2);
  map->cells[0] = -3.0f;
  map->cells[1] = 0.5f;
  map->cells[2] = 2.0f;
  map->cells[3] = 0.0f;
  map->Square();
  EXPECT_EQ((std::vector<float>{9.0f, 0.25f, 4.0f, 0.0f}), Cells(*map));
}

// Exact equality is meant here, not a tolerance: the lowest cell must be 0 and the highest 1 to
// the last bit, so that scaling by 250 ends on exactly 250.
TEST(Heightmap, NormalizeGivesExactlyZeroAndOneAndScaleGives0To250) {
  std::srand(77);
  std::unique_ptr<Heightmap> map(heightmapGenerator.Generate());
  map->Square();
  map->Normalize();
  std::vector<float> cells = Cells(*map);
  float lo = cells[0], hi = cells[0];
  for (float c : cells) {
    lo = std::min(lo, c);
    hi = std::max(hi, c);
    ASSERT_GE(c, 0.0f);
    ASSERT_LE(c, 1.0f);
  }
  EXPECT_EQ(0.0f, lo);
  EXPECT_EQ(1.0f, hi);
  map->Scale(250.0f);
  cells = Cells(*map);
  lo = cells[0];
  hi = cells[0];
  for (float c : cells) {
    lo = std::min(lo, c);
    hi = std::max(hi, c);
  }
  EXPECT_EQ(0.0f, lo);
  EXPECT_EQ(250.0f, hi);
}

TEST(Heightmap, NormalizeMapsLinearly) {
  auto map = Map(4, 1);
  map->cells[0] = 2.0f;
  map->cells[1] = 6.0f;
  map->cells[2] = 4.0f;
  map->cells[3] = 3.0f;
  // The lowest cell is 2 and the range 6 - 2 = 4, so 4 becomes (4 - 2) / 4 = 0.5 and 3 becomes
  // 0.25. These fractions are exact in binary, which allows a plain comparison.
  map->Normalize();
  EXPECT_EQ((std::vector<float>{0.0f, 1.0f, 0.5f, 0.25f}), Cells(*map));
}

// With every cell equal the range is 0, and dividing by it would give 0 / 0, a NaN that spreads
// into later arithmetic. A single cell is flat by nature, and a new map is flat at 0.
TEST(Heightmap, NormalizeOfAFlatMapGivesAllZeroNotNaN) {
  auto map = Map(5, 4);
  for (int i = 0; i < 20; ++i) map->cells[i] = 7.5f;
  map->Normalize();
  EXPECT_EQ(std::vector<float>(20, 0.0f), Cells(*map));
  auto single = Map(1, 1);
  single->cells[0] = -3.0f;
  single->Normalize();
  EXPECT_EQ(0.0f, single->cells[0]);
  auto zero = Map(3, 3);
  zero->Normalize();
  EXPECT_EQ(std::vector<float>(9, 0.0f), Cells(*zero));
}

TEST(Heightmap, ScaleMultipliesEveryCell) {
  auto map = Map(3, 1);
  map->cells[0] = 0.0f;
  map->cells[1] = 0.5f;
  map->cells[2] = 1.0f;
  map->Scale(250.0f);
  EXPECT_EQ((std::vector<float>{0.0f, 125.0f, 250.0f}), Cells(*map));
}

TEST(Heightmap, DeletesThroughTheVirtualDestructor) {
  // The flag lives outside the object, so it can still be read after the delete. It is set only if
  // deleting through the base pointer reaches the derived destructor.
  struct Probe : Heightmap {
    explicit Probe(bool* flag) : Heightmap(2, 2), flag(flag) {}
    ~Probe() override { *flag = true; }
    bool* flag;
  };
  bool destroyed = false;
  Heightmap* map = new Probe(&destroyed);
  delete map;
  EXPECT_TRUE(destroyed);
}

// ---- AddHill

TEST(AddHill, RadiusZeroChangesNothing) {
  // The centre lies on a cell, the one place where a squared distance of 0 could let a hill of
  // radius 0 through.
  auto map = Map(10, 10);
  heightmapGenerator.AddHill(map.get(), 5.0f, 5.0f, 1.0f, 0.0f);
  EXPECT_EQ(std::vector<float>(100, 0.0f), Cells(*map));
}

// The radius counts by its square, so the sign drops out: the centre gains 3.5 * 3.5 = 12.25 in
// both maps.
TEST(AddHill, NegativeRadiusActsLikeItsAbsoluteValue) {
  auto positive = Map(10, 8);
  auto negative = Map(10, 8);
  heightmapGenerator.AddHill(positive.get(), 4.0f, 3.0f, 1.0f, 3.5f);
  heightmapGenerator.AddHill(negative.get(), 4.0f, 3.0f, 1.0f, -3.5f);
  EXPECT_EQ(Cells(*positive), Cells(*negative));
  EXPECT_EQ(12.25f, positive->cells[4 + 3 * 10]);
}

TEST(AddHill, IsAParaboloidZeroAtAndBeyondTheRadius) {
  auto map = Map(10, 10);
  heightmapGenerator.AddHill(map.get(), 5.0f, 5.0f, 2.0f, 3.0f);
  std::vector<float> expected(100, 0.0f);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      // The squared distance stays an integer, so the expected heights h * (radius^2 - d2) are
      // exact and the grids can be compared for equality.
      const int d2 = (x - 5) * (x - 5) + (y - 5) * (y - 5);
      if (d2 < 9) expected[x + y * 10] = 2.0f * static_cast<float>(9 - d2);
    }
  }
  EXPECT_EQ(expected, Cells(*map));
  EXPECT_EQ(18.0f, map->cells[5 + 5 * 10]);  // h * radius^2 at the centre
  EXPECT_EQ(0.0f, map->cells[8 + 5 * 10]);   // exactly at the radius: unchanged
  EXPECT_EQ(0.0f, map->cells[5 + 2 * 10]);
  EXPECT_EQ(10.0f, map->cells[7 + 5 * 10]);  // (9 - 4) * 2
}

TEST(AddHill, ComparesCxWithTheColumnAndCyWithTheRow) {
  // The sides differ so that swapped axes would show: column 1, row 3 is cell 1 + 3 * 5 = 16,
  // whereas column 3, row 1 would be cell 8.
  auto map = Map(5, 6);
  heightmapGenerator.AddHill(map.get(), 1.0f, 3.0f, 1.0f, 1.0f);
  std::vector<float> expected(30, 0.0f);
  expected[1 + 3 * 5] = 1.0f;
  EXPECT_EQ(expected, Cells(*map));
}

TEST(AddHill, HillsAddUpWhereTheyOverlap) {
  auto map = Map(4, 4);
  // Cell 5 is column 1, row 1 of a map 4 wide. Its starting 1.5 must survive, as hills add to what
  // is there: 1.5 + 1 * 4 + 0.5 * 4 = 7.5.
  map->cells[5] = 1.5f;
  heightmapGenerator.AddHill(map.get(), 1.0f, 1.0f, 1.0f, 2.0f);
  heightmapGenerator.AddHill(map.get(), 1.0f, 1.0f, 0.5f, 2.0f);
  EXPECT_EQ(1.5f + 4.0f + 2.0f, map->cells[5]);
}

TEST(AddHill, CentreOutsideTheGridWritesOnlyCellsWithinTheRadius) {
  auto map = Map(6, 6);
  // Column 6 of row 0 does not exist; taken as a flat index it would be column 0 of row 1. That
  // cell must stay 0, and the hill shows only through the neighbours in column 5.
  heightmapGenerator.AddHill(map.get(), 6.0f, 0.0f, 1.0f, 2.0f);
  std::vector<float> expected(36, 0.0f);
  expected[5 + 0 * 6] = 3.0f;  // distance 1
  expected[5 + 1 * 6] = 2.0f;  // distance sqrt 2
  EXPECT_EQ(expected, Cells(*map));
}

TEST(AddHill, OnAnEmptyMapDoesNothing) {
  auto map = Map(0, 0);
  heightmapGenerator.AddHill(map.get(), 0.0f, 0.0f, 1.0f, 5.0f);
  heightmapGenerator.AddHill(nullptr, 0.0f, 0.0f, 1.0f, 5.0f);
  EXPECT_EQ(nullptr, map->cells);
}

// ---- AddRandomHills and Generate

TEST(AddRandomHills, DrawsCellThenRadiusAndPairsQuotientWithColumn) {
  const uint32_t seed = 4242;
  Lcg lcg(seed);
  const int r1 = lcg.Next();
  const int r2 = lcg.Next();
  const int width = 7, height = 9;
  // The factors are applied from left to right in float, as another order could round to a
  // different cell. The quotient by the width becomes cx and the remainder cy: cell 60 of this 7
  // by 9 map gives cx = 8, past the last column, and cy = 4.
  const int cell = static_cast<int>(static_cast<float>(r1) / 32767.0f * 7.0f * 9.0f);
  const float radius = 1.0f + (static_cast<float>(r2) / 32767.0f) * (4.0f - 1.0f);
  auto expected = Map(width, height);
  heightmapGenerator.AddHill(expected.get(), static_cast<float>(cell / width),
                             static_cast<float>(cell % width), 1.0f, radius);

  auto map = Map(width, height);
  std::srand(seed);
  heightmapGenerator.AddRandomHills(map.get(), 1, 1.0f, 4.0f);
  EXPECT_EQ(Cells(*expected), Cells(*map));
  EXPECT_EQ(lcg.Next(), std::rand());  // exactly two draws
}

TEST(AddRandomHills, DrawOf32767PutsTheCentreOnePastTheLastColumn) {
  // The first draw is 32767: cell = 6 * 6 = 36, so cx = 6 (outside) and cy = 0.
  auto map = Map(6, 6);
  std::srand(scene_testing::SeedGivingState(0x7FFF0000u));
  heightmapGenerator.AddRandomHills(map.get(), 1, 2.0f, 2.0f);  // radius 2 whatever r2 is
  std::vector<float> expected(36, 0.0f);
  expected[5 + 0 * 6] = 3.0f;
  expected[5 + 1 * 6] = 2.0f;
  EXPECT_EQ(expected, Cells(*map));
}

TEST(AddRandomHills, NoHillsForZeroOrNegativeCountAndNoDraws) {
  for (int hills : {0, -5}) {
    auto map = Map(8, 8);
    std::srand(99);
    heightmapGenerator.AddRandomHills(map.get(), hills, 2.0f, 12.0f);
    EXPECT_EQ(std::vector<float>(64, 0.0f), Cells(*map));
    Lcg lcg(99);
    // Getting the first draw of seed 99 here proves that the sequence was not touched.
    EXPECT_EQ(lcg.Next(), std::rand());
  }
}

TEST(AddRandomHills, EmptyMapDrawsNothing) {
  auto map = Map(0, 4);
  // Ten hills are asked for, so it is the empty map and not the count that keeps rand untouched.
  std::srand(5);
  heightmapGenerator.AddRandomHills(map.get(), 10, 2.0f, 12.0f);
  Lcg lcg(5);
  EXPECT_EQ(lcg.Next(), std::rand());
}

TEST(Generate, DefaultIs50By50With125HillsOfRadius2To12) {
  std::srand(31337);
  std::unique_ptr<Heightmap> map(heightmapGenerator.Generate());
  ASSERT_NE(nullptr, map);
  EXPECT_EQ(50, map->width);
  EXPECT_EQ(50, map->height);
  Lcg lcg(31337);
  for (int i = 0; i < 250; ++i) lcg.Next();
  EXPECT_EQ(lcg.Next(), std::rand());  // 125 hills, two draws each

  auto expected = Map(50, 50);
  // The check above has used up draw 251, so the sequence must start again for the second map.
  std::srand(31337);
  heightmapGenerator.AddRandomHills(expected.get(), 125, 2.0f, 12.0f);
  EXPECT_EQ(Cells(*expected), Cells(*map));
}

// Each call continues the one global sequence, hence the same seed before each of them; without it
// equal arguments would still give different hills.
TEST(Generate, OverloadsAgree) {
  std::srand(8);
  std::unique_ptr<Heightmap> a(heightmapGenerator.Generate(20, 30));
  std::srand(8);
  std::unique_ptr<Heightmap> b(heightmapGenerator.Generate(20, 30, 125, 2.0f, 12.0f));
  std::srand(8);
  std::unique_ptr<Heightmap> c(heightmapGenerator.Generate());
  std::srand(8);
  std::unique_ptr<Heightmap> d(heightmapGenerator.Generate(50, 50, 125, 2.0f, 12.0f));
  std::srand(8);
  std::unique_ptr<Heightmap> e(heightmapGenerator.Create());
  EXPECT_EQ(20, a->width);
  EXPECT_EQ(30, a->height);
  EXPECT_EQ(Cells(*a), Cells(*b));
  EXPECT_EQ(Cells(*c), Cells(*d));
  EXPECT_EQ(Cells(*c), Cells(*e));
}

TEST(Generate, WithoutHillsStaysZero) {
  // No seed is needed, since a count of 0 draws nothing.
  std::unique_ptr<Heightmap> map(heightmapGenerator.Generate(9, 4, 0, 2.0f, 12.0f));
  EXPECT_EQ(std::vector<float>(36, 0.0f), Cells(*map));
}

TEST(Generate, TallMapsPutSomeCentresPastTheLastColumnWithoutWritingOutside) {
  // Width 4, height 40: the quotient runs to 40, the columns only to 3.
  std::srand(3);
  // Cells are numbered up to 4 * 40 = 160, and 160 / 4 = 40 becomes the column of the centre. With
  // 200 hills such centres are common, and the writes still have to stay within the 160 cells.
  std::unique_ptr<Heightmap> map(heightmapGenerator.Generate(4, 40, 200, 2.0f, 6.0f));
  ASSERT_NE(nullptr, map);
  for (float c : Cells(*map)) ASSERT_TRUE(std::isfinite(c));
}

TEST(Generate, ReturnsNullWhenTheMapCannotBeAllocatedAndDrawsNothing) {
  // The object itself is refused here, so the result is null and no hill is drawn; the next draw
  // is still the first of seed 17.
  std::srand(17);
  scene_testing::failObjectAllocations = true;
  Heightmap* map = heightmapGenerator.Generate();
  scene_testing::failObjectAllocations = false;
  EXPECT_EQ(nullptr, map);
  Lcg lcg(17);
  EXPECT_EQ(lcg.Next(), std::rand());
}

// Here the object is made and its cells are refused. Callers therefore have two failures to tell
// apart: a null pointer, and a map of width 0 with null cells.
TEST(Generate, FailedCellsGiveAnEmptyMapNotNull) {
  scene_testing::failArrayAllocations = true;
  std::unique_ptr<Heightmap> map(heightmapGenerator.Generate());
  scene_testing::failArrayAllocations = false;
  ASSERT_NE(nullptr, map);
  EXPECT_EQ(nullptr, map->cells);
  EXPECT_EQ(0, map->width);
}

TEST(Generate, CreateCallsTheNoArgumentOverloadThroughTheVirtualTable) {
  // Overriding one Generate hides the other overloads in this struct, which the using declaration
  // brings back. A result of 2 by 3 instead of 50 by 50 shows that Create went through the
  // override.
  struct Counting : HeightmapGenerator {
    Heightmap* Generate() override {
      ++calls;
      return new Heightmap(2, 3);
    }
    using HeightmapGenerator::Generate;
    int calls = 0;
  };
  Counting generator;
  std::unique_ptr<Heightmap> map(generator.Create());
  EXPECT_EQ(1, generator.calls);
  EXPECT_EQ(2, map->width);
  EXPECT_EQ(3, map->height);
}
