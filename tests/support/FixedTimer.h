// The module seeds its terrain from timeGetTime. Where FixedTimer.cpp is linked, that always
// answers this value, so no test depends on when it runs.
#pragma once

#include <cstdint>

constexpr uint32_t kFixedTimer = 20261;
