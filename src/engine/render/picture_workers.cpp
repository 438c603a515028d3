/*
 * Runs jobs on a few background threads fed from one queue, chiefly the decoding of pictures. Each
 * picture moves from Waiting through Decoding and Decoded to Taken, or straight from Waiting to
 * Taken when its owner asks before a worker does. The queue and the byte count belong to the
 * workers' lock and a picture's state to its own lock. Decoded bytes stay counted until the
 * picture is taken or destroyed, and giving them back wakes the workers.
 */
#include "engine/render/picture_workers.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <thread>

#include "engine/render/picture.h"

namespace drevan {
namespace {

class Workers;

/// Null once the workers are gone at exit, when a picture held till then has nothing left to tell.
std::atomic<Workers*> liveWorkers = nullptr;

class Workers {
public:
    Workers() { liveWorkers = this; }

    // The pointer is cleared first, so a picture that goes later gives nothing back to a dead
    // object. Queued entries are dropped, but a job already begun is finished before its thread is
    // joined.
    ~Workers() {
        liveWorkers = nullptr;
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

    void Add(std::function<void()> work, std::weak_ptr<PendingPicture> picture, size_t bytes) {
        {
            const std::scoped_lock lock(_lock);
            _queue.push_back({std::move(work), std::move(picture), bytes});
            // Threads start with the first job. 8 hardware threads give 2 workers, 16 give 4
            // clamped to 3, and an unknown count of 0 gives 1.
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

    /// Pixels that were waiting are taken, or gone.
    void Release(size_t bytes) {
        {
            const std::scoped_lock lock(_lock);
            _waiting -= bytes;
        }
        _wake.notify_all();
        _idle.notify_all();
    }

    void Drain() {
        std::unique_lock lock(_lock);
        _idle.wait(lock, [this] { return _busy == 0 && !CanBegin(); });
    }

    size_t waiting() {
        const std::scoped_lock lock(_lock);
        return _waiting;
    }

private:
    struct Entry {
        std::function<void()> work;
        std::weak_ptr<PendingPicture> picture;
        size_t bytes = 0;
    };

    // Call with `_lock` held. Only the front entry is looked at, which keeps the order. A 2048 by
    // 2048 picture takes 16 MiB, so two fill the bound exactly and a third must wait; one larger
    // than the bound begins only when nothing else is counted.
    bool CanBegin() const {
        if (_queue.empty()) {
            return false;
        }
        const size_t bytes = _queue.front().bytes;
        return _waiting == 0 || _waiting + bytes <= PictureWorkers::kMostWaitingBytes;
    }

    void Serve() {
        std::unique_lock lock(_lock);
        while (true) {
            _wake.wait(lock, [this] { return _stopping || CanBegin(); });
            if (_stopping) {
                return;
            }
            Entry entry = std::move(_queue.front());
            _queue.pop_front();
            const size_t bytes = entry.bytes;
            ++_busy;
            // Counted before the lock is let go, so that another worker checking the bound already
            // sees these bytes.
            _waiting += bytes;
            lock.unlock();
            bool kept = false;
            if (entry.work) {
                entry.work();
            } else if (const std::shared_ptr<PendingPicture> picture = entry.picture.lock()) {
                // From now on the picture gives the bytes back, when its pixels are taken or it goes.
                kept = picture->Decode();
            }
            // Whatever the job captured is destroyed before locking again: if that ends a decoded
            // picture, its destructor comes back through Release, which takes this same lock.
            entry = {};
            lock.lock();
            if (!kept) {
                _waiting -= bytes;
            }
            --_busy;
            _idle.notify_all();
            _wake.notify_all();
        }
    }

    std::mutex _lock;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Entry> _queue;
    std::vector<std::thread> _threads;
    size_t _waiting = 0;
    int _busy = 0;
    bool _stopping = false;
};

Workers& TheWorkers() {
    static Workers workers;
    return workers;
}

// Goes through the pointer rather than TheWorkers(), whose static may already be destroyed at
// exit.
void ReleaseWaiting(size_t bytes) {
    if (Workers* workers = liveWorkers.load()) {
        workers->Release(bytes);
    }
}

} // namespace

PendingPicture::PendingPicture(std::shared_ptr<const std::string> file, size_t bytes)
    : _file(std::move(file)), _bytes(bytes) {}

PendingPicture::~PendingPicture() {
    // Only Decoded still has bytes counted: Waiting never had any, and Taken has given them back
    // or never had them.
    if (_state == State::Decoded) {
        ReleaseWaiting(_bytes);
    }
}

bool PendingPicture::finished() const {
    const std::scoped_lock lock(_lock);
    return _state == State::Decoded || _state == State::Taken;
}

std::vector<uint8_t> PendingPicture::Take(std::string& error) {
    std::unique_lock lock(_lock);
    if (_state == State::Waiting) {
        // No worker has begun it, and none will now: it is decoded here, where it is needed.
        _state = State::Taken;
        lock.unlock();
        DecodeFile();
    } else {
        _done.wait(lock, [this] { return _state != State::Decoding; });
        // Already taken by an earlier call: the pixels are empty and `error` is left as it was.
        if (_state != State::Decoded) {
            return {};
        }
        _state = State::Taken;
        lock.unlock();
        ReleaseWaiting(_bytes);
    }
    error = std::move(_error);
    return std::move(_pixels);
}

bool PendingPicture::Decode() {
    {
        const std::scoped_lock lock(_lock);
        if (_state != State::Waiting) {
            return false;
        }
        _state = State::Decoding;
    }
    // Runs without the lock, so that finished() need not wait for the decoding. The Decoding state
    // keeps other threads away from the pixels meanwhile.
    DecodeFile();
    {
        const std::scoped_lock lock(_lock);
        _state = State::Decoded;
    }
    _done.notify_all();
    return true;
}

void PendingPicture::DecodeFile() {
    try {
        _pixels = DecodePicture(*_file).pixels;
    } catch (const DamagedData& damage) {
        _pixels.clear();
        _error = damage.what();
    }
}

void PictureWorkers::Decode(const std::shared_ptr<PendingPicture>& picture) {
    // The queue holds only a weak handle, so a picture dropped before its turn is skipped. The
    // null work marks the entry as a picture.
    TheWorkers().Add(nullptr, picture, picture->bytes());
}

void PictureWorkers::Run(std::function<void()> work) {
    TheWorkers().Add(std::move(work), {}, 0);
}

void PictureWorkers::Drain() {
    TheWorkers().Drain();
}

size_t PictureWorkers::waitingBytes() {
    return TheWorkers().waiting();
}

} // namespace drevan
