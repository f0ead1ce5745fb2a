#pragma once

namespace wd {

/// "VoxelDemo": a yard with one object of each destruction type, and a walker with a drill and bombs.
void RegisterVoxelDemo();

/// The walker, with its camera, tools and on-screen inventory.
void AddDemoWalker();

}  // namespace wd
