/*
 * Defines the variables through which Module's setup, key handling, drawing and cleanup share
 * their state.
 */
#include "module/SceneState.h"

bool moduleInitialised = false;

Heightmap* sceneHeightmap = nullptr;
Terrain* sceneTerrain = nullptr;
Box* sceneBox = nullptr;
int gridTexture = 0;
float cameraX = 0.0f;
float cameraZ = 0.0f;
float cameraHeading = 0.0f;
float cameraSpeed = 0.0f;
float lightTime = 0.0f;
