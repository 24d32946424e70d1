// Makes heightmaps of random hills. The library has exactly one: heightmapGenerator.
#pragma once

#include "scene/Heightmap.h"

class HeightmapGenerator {
 public:
  // Sets up the virtual table only; no destructor is declared, none is ever needed.
  constexpr HeightmapGenerator() {}

  // Virtual table order is part of the interface: Create, then the three Generate overloads.
  virtual Heightmap* Create();
  virtual Heightmap* Generate(int width, int height, int hills, float minRadius, float maxRadius);
  virtual Heightmap* Generate(int width, int height);
  virtual Heightmap* Generate();

  void AddRandomHills(Heightmap* map, int hills, float minRadius, float maxRadius);
  void AddHill(Heightmap* map, float cx, float cy, float h, float radius);
};

// The library's one generator, built by static initialisation and never destroyed.
extern HeightmapGenerator heightmapGenerator;
