#include "tests/sound/SoundFixtures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

#include <vorbis/vorbisenc.h>

#include "platform/Sound.h"
#include "tests/support/SoundDevice.h"
#include "tests/support/TestWav.h"

namespace platform = kelmaro::platform;

namespace soundtest {

namespace fs = std::filesystem;

std::vector<std::uint8_t> SineWav(int amplitude, int milliseconds) {
    constexpr std::uint32_t rate = 44100;
    const std::uint32_t count = rate * static_cast<std::uint32_t>(milliseconds) / 1000;
    std::vector<std::int16_t> samples(count);
    for (std::uint32_t i = 0; i < count; ++i)
        samples[i] =
            static_cast<std::int16_t>(std::lround(amplitude * std::sin(2 * 3.14159265358979 * 441 * i / rate)));
    return MonoPcm16Wav(samples, rate);
}

std::vector<std::uint8_t> SineOgg(int amplitude, int milliseconds) {
    constexpr long rate = 44100;
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, rate, 0.4f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::vector<std::uint8_t> bytes;
    ogg_page page;
    auto keep = [&] {
        bytes.insert(bytes.end(), page.header, page.header + page.header_len);
        bytes.insert(bytes.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    while (ogg_stream_flush(&stream, &page) != 0) keep();

    const int count = static_cast<int>(rate * milliseconds / 1000);
    float** buffer = vorbis_analysis_buffer(&dsp, count);
    for (int i = 0; i < count; ++i)
        buffer[0][i] = static_cast<float>(amplitude / 32768.0 * std::sin(2 * 3.14159265358979 * 441 * i / rate));
    vorbis_analysis_wrote(&dsp, count);
    vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page) != 0) keep();
        }
    }
    while (ogg_stream_flush(&stream, &page) != 0) keep();

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return bytes;
}

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

GameFolder::GameFolder() {
    std::random_device random;
    path_ = fs::temp_directory_path() / ("kelmaro-sound-" + std::to_string(random()) + std::to_string(random()));
    fs::create_directories(path_);
}

GameFolder::~GameFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

DiskRecorder::DiskRecorder(kelmaro::platform::SoundSystem& audio, const fs::path& folder)
    : audio_(audio),
      file_((folder / "mixed.raw").string()),
      driver_("SDL_AUDIODRIVER", "disk"),
      output_("SDL_DISKAUDIOFILE", file_) {}

bool DiskRecorder::Open() {
    audio_.Shutdown();
    return kelmaro::testing_support::WaitForSoundDevice(audio_);
}

std::vector<std::int16_t> DiskRecorder::Finish() {
    audio_.Shutdown();
    std::ifstream in(file_, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                               (static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8));
    return samples;
}

int PeakBetween(const std::vector<std::int16_t>& samples, double fromMsBeforeEnd, double toMsBeforeEnd) {
    // 44.1 kHz, two channels.
    auto before = [&](double ms) { return std::min(samples.size(), static_cast<std::size_t>(ms * 88.2)); };
    int peak = 0;
    for (std::size_t i = samples.size() - before(fromMsBeforeEnd); i < samples.size() - before(toMsBeforeEnd); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return peak;
}

int PeakOfTail(const std::vector<std::int16_t>& samples, double milliseconds) {
    return PeakBetween(samples, milliseconds, 0);
}

int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

}  // namespace soundtest
