#pragma once
// The battle field's hexes, in room pixels: neighbours at (x +/- 210, y) and
// (x +/- 105, y +/- 140).
#include <array>

namespace battle {

inline constexpr int kHexAcross = 210;
inline constexpr int kHexDiagonalX = 105;
inline constexpr int kHexDiagonalY = 140;

struct HexOffset {
  int dx, dy;
};
// East, north-east, north-west, west, south-west, south-east.
inline constexpr std::array<HexOffset, 6> kHexNeighbours{{{kHexAcross, 0},
                                                          {kHexDiagonalX, -kHexDiagonalY},
                                                          {-kHexDiagonalX, -kHexDiagonalY},
                                                          {-kHexAcross, 0},
                                                          {-kHexDiagonalX, kHexDiagonalY},
                                                          {kHexDiagonalX, kHexDiagonalY}}};

}  // namespace battle
