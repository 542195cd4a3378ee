#pragma once
// Sizes of the program's tables. Every table is indexed from 1, as the engineering
// procedures number records, tires, wheels and subgrade categories; element 0 is unused.
#include <array>

namespace dunaro {

constexpr int kLibraryCapacity = 512;     // records 1..512, internal plus external aircraft
constexpr int kGroupSlots = 10;           // group slots 1..10
constexpr int kTiresPerRecord = 24;       // TX/TY entries of a library record
constexpr int kTracksPerRecord = 10;      // XAC entries
constexpr int kEvalPointsPerRecord = 8;   // EVPTX/EVPTY entries
constexpr int kMaxWheels = 56;            // wheels of the current gear
constexpr int kCategories = 4;            // subgrade categories: 1 = D, 2 = C, 3 = B, 4 = A

// An array indexed 1..N; element 0 exists only so that the indices match the method's.
template <typename T, int N>
using OneBased = std::array<T, N + 1>;

// The letters of the subgrade categories 1..4.
constexpr OneBased<const char*, kCategories> kCategoryLetters{"", "D", "C", "B", "A"};

}  // namespace dunaro
