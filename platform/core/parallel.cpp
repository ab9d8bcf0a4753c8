#include "platform/core/parallel.h"

#include <QRunnable>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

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
  // Helpers come from the shared pool, whose threads stay warm between
  // calls; only threads free at once are taken, so a run inside a run
  // never waits for a thread that waits for it. The caller takes its share.
  std::mutex lock;
  std::condition_variable done;
  int running = 0;
  QThreadPool& pool = *QThreadPool::globalInstance();
  for (int t = 1; t < threads; ++t) {
    {
      const std::lock_guard<std::mutex> guard(lock);
      ++running;
    }
    const bool started = pool.tryStart([&] {
      take();
      const std::lock_guard<std::mutex> guard(lock);
      if (--running == 0) done.notify_all();
    });
    if (!started) {
      const std::lock_guard<std::mutex> guard(lock);
      --running;
      break;
    }
  }
  take();
  std::unique_lock<std::mutex> guard(lock);
  done.wait(guard, [&] { return running == 0; });
}

}  // namespace parallel
