#pragma once
// Whether the running scene's tree is sound after a frame: every child's parent link names its
// parent and no node is reached twice, no node has a position, anchor, scale or rotation that
// is not a number, every running node with an action to step is in the tree the director shows,
// and the screen's layer is of a known class.
#include <functional>
#include <optional>
#include <string>

namespace monkey {

using KnownLayer = std::function<bool(const std::string& layerClass)>;

// "<what>: <where>", or nothing when the tree is sound.
std::optional<std::string> treeProblem(const KnownLayer& known);

// The part of a problem before its colon: what went wrong, without where.
std::string problemKind(const std::string& problem);

}  // namespace monkey
