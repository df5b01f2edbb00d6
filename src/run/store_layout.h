// Where the machine keeps what in its store: the file variables, the frame of a call, nil and
// the addresses of string constants; the decoder to steps and the machine both read them here.
#pragma once

#include <cstdint>

namespace kelpmoor {

// The cells of the store by default: those of the P4 interpreter, so that the heap lies where
// it lies there.
inline constexpr uint32_t DefaultStoreCells = 30001;
// The most cells a store may have: addresses above them are taken by string constants.
inline constexpr uint32_t MaxStoreCells = 1u << 28;
// The fewest: the mark stack of the main program and the four file variables.
inline constexpr uint32_t MinimumStoreCells = 16;

// The file variables of the main program; each holds its file's buffer (f^).
inline constexpr uint32_t InputFileCell = 5;
inline constexpr uint32_t OutputFileCell = 6;
inline constexpr uint32_t PrdFileCell = 7;
inline constexpr uint32_t PrrFileCell = 8;

// A frame, from its first cell (mp): the function result, the static link, the dynamic link,
// the caller's extreme stack pointer and the return step; mst pushes the five.
inline constexpr int64_t FrameStaticLink = 1;
inline constexpr int64_t FrameDynamicLink = 2;
inline constexpr int64_t FrameExtremePointer = 3;
inline constexpr int64_t FrameReturnStep = 4;
inline constexpr int64_t FrameMarkCells = 5;

// The P4 interpreter starts with the extreme stack pointer just past the mark stack of the main
// program.
inline constexpr int64_t InitialExtremePointer = 5;

// Nil is the P4 interpreter's, above its store (or the first address past a larger store), so
// that a field of a nil pointer is outside the store too.
inline constexpr uint32_t PintNil = 1070001;
inline constexpr uint32_t NilFields = 0x10000u;

// String constants have addresses of their own above every store: one block of 65,536 per
// constant.
inline constexpr uint32_t StringBase = 0x80000000u;
inline constexpr int StringShift = 16;
inline constexpr uint32_t StringOffsetMask = (1u << StringShift) - 1;

}  // namespace kelpmoor
