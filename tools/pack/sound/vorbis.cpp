/*
 * Compresses a recording into an Ogg Vorbis file held in memory. The Encoder's constructor writes
 * the stream's headers, Feed passes samples through libvorbis into packets, and TakePages appends
 * the pages that libogg makes of them to the file. EncodeVorbis feeds the recording in chunks and
 * then an empty one, without which the stream would stay unfinished.
 */
#include "pack/sound/mixdown.h"

#include <algorithm>
#include <stdexcept>
#include <vorbis/vorbisenc.h>

namespace drevan::pack {
namespace {

constexpr float kQuality = 0.3f;
constexpr size_t kChunk = 4096;

class Encoder {
public:
    explicit Encoder(int channels) {
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, channels, kSampleRate, kQuality) != 0) {
            throw std::runtime_error("the Vorbis encoder refuses its settings");
        }
        vorbis_analysis_init(&_state, &_info);
        vorbis_block_init(&_state, &_block);
        // The serial number is fixed, so that equal recordings give equal bytes.
        ogg_stream_init(&_stream, 1);

        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&_state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) {
            ogg_stream_packetin(&_stream, &header);
        }
        vorbis_comment_clear(&comment);
        // Flushing ends the page even if it is not full, as the audio must begin on a page of its
        // own.
        TakePages(ogg_stream_flush);
    }

    // A copy would free the same library memory a second time.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    ~Encoder() {
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_state);
        vorbis_info_clear(&_info);
    }

    /// A count of 0 ends the stream.
    void Feed(const Recording& recording, size_t first, size_t count) {
        float** buffers = vorbis_analysis_buffer(&_state, int(count));
        for (size_t side = 0; side < recording.size(); ++side) {
            std::copy_n(recording[side].data() + first, count, buffers[side]);
        }
        vorbis_analysis_wrote(&_state, int(count));
        // One chunk may complete no block or several.
        while (vorbis_analysis_blockout(&_state, &_block) == 1) {
            vorbis_analysis(&_block, nullptr);
            vorbis_bitrate_addblock(&_block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&_state, &packet) == 1;) {
                ogg_stream_packetin(&_stream, &packet);
            }
        }
        TakePages(ogg_stream_pageout);
    }

    std::string file;

private:
    void TakePages(int (*take)(ogg_stream_state*, ogg_page*)) {
        // A page points into the stream's own memory, so it is copied before the next is taken.
        for (ogg_page page; take(&_stream, &page) != 0;) {
            file.append(reinterpret_cast<const char*>(page.header), page.header_len);
            file.append(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    vorbis_info _info;
    vorbis_dsp_state _state;
    vorbis_block _block;
    ogg_stream_state _stream;
};

} // namespace

std::string EncodeVorbis(const Recording& recording) {
    Encoder encoder(int(recording.size()));
    const size_t length = recording.front().size();
    // 10000 samples go in as 4096, 4096 and 1808. The second channel must be as long as the first.
    for (size_t first = 0; first < length; first += kChunk) {
        encoder.Feed(recording, first, std::min(kChunk, length - first));
    }
    encoder.Feed(recording, 0, 0);
    return std::move(encoder.file);
}

} // namespace drevan::pack
