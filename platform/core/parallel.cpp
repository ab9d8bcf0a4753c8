#include "platform/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace parallel {

void run(int count, const std::function<void(int)>& work, int threads) {
  if (count <= 0) return;
  const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
  threads = std::min(count, threads > 0 ? std::min(threads, cores) : cores);

  if (threads == 1) {
    for (int i = 0; i < count; ++i) work(i);
    return;
  }
  // Pieces are taken in turn, so a long one does not hold back the rest.
  std::atomic<int> next{0};
  const auto take = [&] {
    for (int i; (i = next.fetch_add(1, std::memory_order_relaxed)) < count;) work(i);
  };
  std::vector<std::thread> helpers;
  helpers.reserve(size_t(threads - 1));
  for (int t = 1; t < threads; ++t) helpers.emplace_back(take);
  take();
  for (std::thread& h : helpers) h.join();
}

}  // namespace parallel
