// Helpers of the script tests: running chunks, reaching an instance's object, capturing
// what the bridge prints.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "lua40/lua40.h"

// Runs a chunk; a syntax or run-time error (the layer prints it) fails the check.
::testing::AssertionResult Runs(lua_State* L, const std::string& chunk);

// Publishes the global `objectof`, which ObjectOf needs.
void PublishObjectOf(lua_State* L);

// The object under key 0 of the instance table that `expression` yields.
void* ObjectOf(lua_State* L, const std::string& expression);

// What running the chunk printed to standard output.
std::string OutputOf(lua_State* L, const std::string& chunk);
