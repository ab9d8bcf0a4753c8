#pragma once
// Work that splits into independent pieces (a house's file, one list) run
// side by side on the machine's cores.
#include <functional>

namespace parallel {

// Runs work(0) ... work(count - 1), each once, on up to as many threads as
// the machine has cores (the caller's among them), and returns when all are
// done. One piece runs on the caller's thread alone.
void run(int count, const std::function<void(int)>& work);

}  // namespace parallel
