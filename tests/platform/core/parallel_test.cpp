#include "platform/core/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

// Every piece runs exactly once, whatever the number of pieces against the
// number of cores, and all are done when the call returns.
TEST(Parallel, RunsEveryPieceOnceAndWaitsForAll) {
  const struct {
    int count, threads;
  } faelle[] = {{0, 0}, {1, 0}, {2, 0}, {15, 0}, {16, 0}, {1000, 0}, {1000, 1}, {1000, 3}};
  for (const auto& f : faelle) {
    const int count = f.count;
    SCOPED_TRACE(testing::Message() << count << " pieces, " << f.threads << " threads");
    std::vector<std::atomic<int>> runs(size_t(std::max(count, 1)));
    std::mutex lock;
    std::set<std::thread::id> threads;
    parallel::run(
        count,
        [&](int i) {
          runs[size_t(i)].fetch_add(1);
          const std::lock_guard<std::mutex> guard(lock);
          threads.insert(std::this_thread::get_id());
        },
        f.threads);
    for (int i = 0; i < count; ++i) EXPECT_EQ(runs[size_t(i)].load(), 1) << i;
    EXPECT_LE(threads.size(),
              size_t(f.threads > 0 ? unsigned(f.threads) : std::max(1u, std::thread::hardware_concurrency())));
    // One piece or one thread stays on the caller's thread: no thread for nothing.
    if (count == 1 || f.threads == 1) {
      EXPECT_EQ(threads.size(), 1u);
      EXPECT_EQ(*threads.begin(), std::this_thread::get_id());
    }
  }
}

}  // namespace
