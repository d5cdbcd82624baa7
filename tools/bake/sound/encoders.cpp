/*
 * Encodes stereo recordings in memory as Ogg Vorbis or as MP3. For Ogg, the encoder's packets go
 * through OggWriter, which collects the finished pages as bytes. For an MP3 loop, the recording is
 * extended round both ends before encoding, and the counts in the first frame are then rewritten
 * so that a decoder drops the extension again.
 */
#include "bake/sound/encoders.h"

#include <algorithm>
#include <cstdint>

#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

namespace velor {
namespace {

constexpr int kChannels = 2;
constexpr float kOggQuality = 0.5f;
constexpr int kMp3Kilobits = 160;
// LAME counts from 0, the slowest and best, to 9.
constexpr int kMp3Effort = 5;
/// How much of the loop's other end the encoder hears before its start and after its end.
constexpr int kMp3Overlap = 1728;

// Owns the Ogg stream and the bytes of all pages so far.
class OggWriter {
public:
    OggWriter() { ogg_stream_init(&stream_, 1); }
    ~OggWriter() { ogg_stream_clear(&stream_); }

    // The stream copies the packet's data, so the caller may reuse the packet at once.
    void add(ogg_packet& packet) { ogg_stream_packetin(&stream_, &packet); }

    // Forces out pages that are not yet full and returns everything since the start, not just the
    // new pages. A page points into the stream's own memory, so it is copied before the next one
    // is asked for.
    const std::string& flush() {
        for (ogg_page page; ogg_stream_flush(&stream_, &page);) {
            bytes_.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
        }
        return bytes_;
    }

private:
    ogg_stream_state stream_;
    std::string bytes_;
};

// A CRC-16 taken lowest bit first, starting from 0: the single byte 0x01 gives 0xc0c1.
uint16_t checksumOf(std::string_view bytes) {
    uint16_t sum = 0;
    for (const char byte : bytes) {
        sum ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) sum = static_cast<uint16_t>(sum & 1 ? sum >> 1 ^ 0xa001 : sum >> 1);
    }
    return sum;
}

/// The file's first frame tells a decoder how many samples to drop at either end: twelve bits each, under a checksum.
void declareDropped(std::string& file, int atStart, int atEnd) {
    constexpr size_t kDroppedAt = 21, kChecksumAt = 34;
    const size_t tag = file.find("LAME");
    // 2304 (0x900) and 2328 (0x918) become the bytes 0x90, 0x09, 0x18. Both counts must stay below
    // 4096, or bits are lost or spill into the other count.
    file[tag + kDroppedAt] = static_cast<char>(atStart >> 4);
    file[tag + kDroppedAt + 1] = static_cast<char>(atStart << 4 | atEnd >> 8);
    file[tag + kDroppedAt + 2] = static_cast<char>(atEnd);
    // Covers all bytes before the checksum, the three just changed included, so it has to come
    // last.
    const uint16_t sum = checksumOf(std::string_view(file).substr(0, tag + kChecksumAt));
    file[tag + kChecksumAt] = static_cast<char>(sum >> 8);
    file[tag + kChecksumAt + 1] = static_cast<char>(sum);
}

}  // namespace

std::string encodeOgg(const Recording& recording) {
    vorbis_info format;
    vorbis_comment comment;
    vorbis_dsp_state encoder;
    vorbis_block block;
    vorbis_info_init(&format);
    vorbis_encode_init_vbr(&format, kChannels, kSampleRate, kOggQuality);
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&encoder, &format);
    vorbis_block_init(&encoder, &block);

    OggWriter writer;
    ogg_packet headers[3];
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) writer.add(header);
    // Ends the page after the headers, since Vorbis audio has to begin on a page of its own.
    writer.flush();

    const int count = static_cast<int>(recording.size());
    float** channels = vorbis_analysis_buffer(&encoder, count);
    for (int i = 0; i < count; ++i) {
        for (int channel = 0; channel < kChannels; ++channel) channels[channel][i] = recording[i][channel];
    }
    vorbis_analysis_wrote(&encoder, count);
    // A count of zero marks the end; without it the encoder would go on waiting for more and hold
    // back the last blocks.
    vorbis_analysis_wrote(&encoder, 0);
    while (vorbis_analysis_blockout(&encoder, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        for (ogg_packet packet; vorbis_bitrate_flushpacket(&encoder, &packet) == 1;) writer.add(packet);
    }

    // The format goes last because the encoder refers to it until it is cleared.
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&encoder);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&format);
    return writer.flush();
}

std::string encodeMp3Loop(const Recording& loop) {
    // An encoder that started and stopped in silence would smear the seam, so it is fed past both ends.
    Recording fed;
    // For a loop of 1000 samples the first index is (0 + 1000 - 728) % 1000 = 272, and 1728 steps
    // later it is 0, the loop's true start. Taking the remainder before subtracting keeps the
    // unsigned sum from wrapping. The loop must not be empty.
    for (size_t i = 0; i < loop.size() + 2 * kMp3Overlap; ++i) {
        fed.push_back(loop[(i + loop.size() - kMp3Overlap % loop.size()) % loop.size()]);
    }
    lame_t lame = lame_init();
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_brate(lame, kMp3Kilobits);
    lame_set_quality(lame, kMp3Effort);
    lame_init_params(lame);

    constexpr size_t kFlushRoom = 7200;
    // LAME's worst case is 1.25 bytes a sample plus 7200, and the flush needs another 7200.
    std::vector<unsigned char> bytes(fed.size() * 5 / 4 + 2 * kFlushRoom);
    const int room = static_cast<int>(bytes.size());
    int size = lame_encode_buffer_interleaved_ieee_float(lame, &fed.front().x, static_cast<int>(fed.size()),
                                                         bytes.data(), room);
    size += lame_encode_flush(lame, bytes.data() + size, room - size);
    // The frame's contents are known only after the flush; it replaces the placeholder that LAME
    // put at the start.
    lame_get_lametag_frame(lame, bytes.data(), bytes.size());

    std::string file(bytes.begin(), bytes.begin() + size);
    // The encoder's own delay and padding are dropped along with the overlap: a delay of 576 makes
    // 2304 samples at the start. The encoder must still be open to be asked.
    declareDropped(file, lame_get_encoder_delay(lame) + kMp3Overlap, lame_get_encoder_padding(lame) + kMp3Overlap);
    lame_close(lame);
    return file;
}

}  // namespace velor
