// Counts every allocation of the test program that links allocation_count.cpp,
// which replaces the global operator new.
#pragma once

namespace unit {

// How many times operator new has run so far.
long allocations();

}  // namespace unit
