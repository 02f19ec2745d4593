#include "platform/MusicStream.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/WavChunks.h"

namespace kelmaro::platform {

namespace {

// The chunk headers and the format of a WAV file holding the format chunk
// and dataBytes of sound data. Sized once and filled by index: appending
// with vector::insert makes GCC 12 report a false -Wstringop-overflow.
std::vector<std::uint8_t> WavHead(const std::vector<std::uint8_t>& format, std::uint64_t dataBytes) {
    const std::size_t formatBytes = format.size() + format.size() % 2;  // and its pad byte
    std::vector<std::uint8_t> head(12 + 8 + formatBytes + 8, 0);
    std::size_t at = 0;
    const auto tag = [&](const char(&name)[5]) {
        std::memcpy(head.data() + at, name, 4);
        at += 4;
    };
    const auto u32 = [&](std::uint64_t value) {
        const auto v = static_cast<std::uint32_t>(std::min<std::uint64_t>(value, 0xFFFFFFFF));
        for (int i = 0; i < 4; ++i) head[at++] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    tag("RIFF");
    u32(head.size() - 8 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(format.size());
    std::memcpy(head.data() + at, format.data(), format.size());
    at += formatBytes;
    tag("data");
    u32(dataBytes);
    return head;
}

// A WAV file of the track's format chunk and sound data: the chunk headers
// and the format in memory, the sound data read from the file as asked for.
struct WavView {
    const SdlFunctions* sdl;
    std::FILE* file;
    std::vector<std::uint8_t> head;
    std::uint64_t dataAt, dataBytes;
    std::uint64_t position = 0;

    std::uint64_t Size() const { return head.size() + dataBytes; }
};

WavView& ViewOf(SDL_RWops* stream) { return *static_cast<WavView*>(stream->hidden.unknown.data1); }

Sint64 SDLCALL ViewSize(SDL_RWops* stream) { return static_cast<Sint64>(ViewOf(stream).Size()); }

Sint64 SDLCALL ViewSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    WavView& view = ViewOf(stream);
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR)
        base = static_cast<Sint64>(view.position);
    else if (whence == RW_SEEK_END)
        base = static_cast<Sint64>(view.Size());
    else if (whence != RW_SEEK_SET)
        return -1;
    if (offset < -base) return -1;
    view.position = static_cast<std::uint64_t>(base + offset);  // past the end, reads give nothing
    return static_cast<Sint64>(view.position);
}

size_t SDLCALL ViewRead(SDL_RWops* stream, void* into, size_t size, size_t count) {
    WavView& view = ViewOf(stream);
    if (size == 0 || count > SIZE_MAX / size) return 0;
    auto* out = static_cast<std::uint8_t*>(into);
    const std::uint64_t wanted = static_cast<std::uint64_t>(size) * count;
    std::uint64_t done = 0;
    while (done < wanted && view.position < view.Size()) {
        std::uint64_t got;
        if (view.position < view.head.size()) {
            got = std::min<std::uint64_t>(wanted - done, view.head.size() - view.position);
            std::memcpy(out + done, view.head.data() + view.position, got);
        } else {
            const std::uint64_t inData = view.position - view.head.size();
            const std::uint64_t part = std::min(wanted - done, view.dataBytes - inData);
            if (std::fseek(view.file, static_cast<long>(view.dataAt + inData), SEEK_SET) != 0) break;
            got = std::fread(out + done, 1, part, view.file);
            if (got == 0) break;
        }
        view.position += got;
        done += got;
    }
    return done / size;
}

size_t SDLCALL ViewWrite(SDL_RWops*, const void*, size_t, size_t) { return 0; }

int SDLCALL ViewClose(SDL_RWops* stream) {
    WavView* view = &ViewOf(stream);
    std::fclose(view->file);
    const SdlFunctions* sdl = view->sdl;
    delete view;
    sdl->FreeRW(stream);
    return 0;
}

}  // namespace

SDL_RWops* OpenMusicStream(const SdlFunctions& sdl, const std::string& path, Words& problem) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        problem = std::strerror(errno);
        return nullptr;
    }
    std::uint8_t start[12];
    const bool wav = std::fread(start, 1, sizeof start, file) == sizeof start && std::memcmp(start, "RIFF", 4) == 0 &&
                     std::memcmp(start + 8, "WAVE", 4) == 0;
    if (!wav) {
        std::fclose(file);
        SDL_RWops* stream = sdl.RWFromFile(path.c_str(), "rb");
        if (!stream) problem = sdl.GetError();
        return stream;
    }
    WavLayout layout = ReadWavLayout(file);
    SDL_RWops* stream = layout.problem.empty() ? sdl.AllocRW() : nullptr;
    if (!stream) {
        problem = layout.problem.empty() ? Words(sdl.GetError()) : layout.problem;
        std::fclose(file);
        return nullptr;
    }
    auto* view = new WavView{&sdl, file, WavHead(layout.format, layout.dataBytes), layout.dataAt, layout.dataBytes};
    stream->size = ViewSize;
    stream->seek = ViewSeek;
    stream->read = ViewRead;
    stream->write = ViewWrite;
    stream->close = ViewClose;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = view;
    return stream;
}

}  // namespace kelmaro::platform
