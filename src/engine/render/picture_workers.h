#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace drevan {

/// A picture file to be decoded on a worker thread, shared by the worker and whoever waits for the pixels. Its decoded
/// pixels count against the workers' bound from the moment a worker begins it until they are taken, or it goes.
class PendingPicture {
public:
    /// `bytes` is the size of the pixels it decodes to.
    PendingPicture(std::shared_ptr<const std::string> file, size_t bytes);
    ~PendingPicture();
    PendingPicture(const PendingPicture&) = delete;
    PendingPicture& operator=(const PendingPicture&) = delete;

    bool finished() const;
    size_t bytes() const { return _bytes; }
    /// The pixels: waits for a worker that has begun them, and decodes them on this thread if none has. Empty pixels
    /// and a message when the file was damaged.
    std::vector<uint8_t> Take(std::string& error);

    /// For the worker: decodes it, unless it was taken first. True when its pixels now wait here to be taken.
    bool Decode();

private:
    enum class State : uint8_t { Waiting, Decoding, Decoded, Taken };

    void DecodeFile();

    const std::shared_ptr<const std::string> _file;
    const size_t _bytes;
    mutable std::mutex _lock;
    std::condition_variable _done;
    State _state = State::Waiting;
    std::vector<uint8_t> _pixels;
    std::string _error;
};

/// A few threads that decode pictures, first asked first begun, so that the main thread finds them ready when it
/// first draws them. Decoded pixels wait until the GPU has them; while `kMostWaitingBytes` of them wait, the workers
/// begin no picture that would add to them, unless none waits at all.
namespace PictureWorkers {

inline constexpr size_t kMostWaitingBytes = size_t{32} << 20;

void Decode(const std::shared_ptr<PendingPicture>& picture);
/// Work that must touch nothing but what it captured, and that no bound holds back.
void Run(std::function<void()> work);
/// Waits until every picture asked for so far is decoded, or held back by the bound. For tests.
void Drain();
/// The bytes of pixels that are decoded, or being decoded, and not yet taken.
size_t waitingBytes();

} // namespace PictureWorkers

} // namespace drevan
