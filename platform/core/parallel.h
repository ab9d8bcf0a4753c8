#pragma once
// Work that splits into independent pieces (a house's file, one list) run
// side by side on the machine's cores.
#include <functional>

namespace parallel {

// Runs work(0) ... work(count - 1), each once, on up to `threads` threads
// (0: as many as the machine has cores), the caller's among them, and
// returns when all are done. One piece, or one thread, runs on the caller's
// thread alone: small work costs no thread to start.
void run(int count, const std::function<void(int)>& work, int threads = 0);

}  // namespace parallel
