// The scene and camera of the loaded library: one set per load, all zero at load.
#pragma once

class Heightmap;
class Terrain;
class Box;

// The script bridge's class registry is process-wide, so a library load serves one Init.
extern bool moduleInitialised;

extern Heightmap* sceneHeightmap;
extern Terrain* sceneTerrain;
extern Box* sceneBox;
extern int gridTexture;
extern float cameraX;
extern float cameraZ;
extern float cameraHeading;
extern float cameraSpeed;
extern float lightTime;
