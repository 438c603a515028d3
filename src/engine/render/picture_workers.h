#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace drevan {

/// A picture file being decoded on a worker thread. Shared by the worker and whoever waits for the pixels.
class PendingPicture {
public:
    bool finished() const;
    /// Waits until the worker is done. Empty pixels and a message when the file was damaged.
    std::vector<uint8_t> Take(std::string& error);

    /// For the worker.
    void Finish(std::vector<uint8_t> pixels, std::string error);

private:
    mutable std::mutex _lock;
    std::condition_variable _done;
    bool _finished = false;
    std::vector<uint8_t> _pixels;
    std::string _error;
};

/// A few threads that decode pictures, first asked first begun, so that the main thread finds them ready when it
/// first draws them. The work must touch nothing but what it captured.
namespace PictureWorkers {

void Run(std::function<void()> work);
/// Waits until every picture asked for so far is decoded. For tests.
void Drain();

} // namespace PictureWorkers

} // namespace drevan
