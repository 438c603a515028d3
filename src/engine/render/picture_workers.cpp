#include "engine/render/picture_workers.h"

#include <algorithm>
#include <deque>
#include <thread>

namespace drevan {

bool PendingPicture::finished() const {
    const std::scoped_lock lock(_lock);
    return _finished;
}

std::vector<uint8_t> PendingPicture::Take(std::string& error) {
    std::unique_lock lock(_lock);
    _done.wait(lock, [this] { return _finished; });
    error = std::move(_error);
    return std::move(_pixels);
}

void PendingPicture::Finish(std::vector<uint8_t> pixels, std::string error) {
    {
        const std::scoped_lock lock(_lock);
        _pixels = std::move(pixels);
        _error = std::move(error);
        _finished = true;
    }
    _done.notify_all();
}

namespace {

class Workers {
public:
    ~Workers() {
        {
            const std::scoped_lock lock(_lock);
            _stopping = true;
            _queue.clear();
        }
        _wake.notify_all();
        for (std::thread& thread : _threads) {
            thread.join();
        }
    }

    void Run(std::function<void()> work) {
        {
            const std::scoped_lock lock(_lock);
            _queue.push_back(std::move(work));
            if (_threads.empty()) {
                // Decoding is short and the main thread and the rasteriser want the cores too.
                const int count = std::clamp(int(std::thread::hardware_concurrency()) / 4, 1, 3);
                for (int index = 0; index < count; ++index) {
                    _threads.emplace_back([this] { Serve(); });
                }
            }
        }
        _wake.notify_one();
    }

    void Drain() {
        std::unique_lock lock(_lock);
        _idle.wait(lock, [this] { return _queue.empty() && _busy == 0; });
    }

private:
    void Serve() {
        std::unique_lock lock(_lock);
        while (true) {
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_stopping) {
                return;
            }
            std::function<void()> work = std::move(_queue.front());
            _queue.pop_front();
            ++_busy;
            lock.unlock();
            work();
            work = nullptr;
            lock.lock();
            --_busy;
            _idle.notify_all();
        }
    }

    std::mutex _lock;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _queue;
    std::vector<std::thread> _threads;
    int _busy = 0;
    bool _stopping = false;
};

Workers& TheWorkers() {
    static Workers workers;
    return workers;
}

} // namespace

void PictureWorkers::Run(std::function<void()> work) {
    TheWorkers().Run(std::move(work));
}

void PictureWorkers::Drain() {
    TheWorkers().Drain();
}

} // namespace drevan
