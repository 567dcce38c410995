#include "platform/sound/SdlSoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace tesk {

// What the mixer's audio thread shares with the game thread. SDL_mixer reports a halt as a
// finish too, so every play carries an id: a finish is an end only for a channel still playing.
struct SdlSoundDevice::Mixer {
    std::mutex lock;
    std::vector<std::uint64_t> playIds;  // per mixer channel
    std::vector<bool> busy;
    std::vector<std::pair<int, std::uint64_t>> finished;

    // Game thread only.
    std::uint64_t nextId = 1;
    std::map<std::string, Mix_Chunk*> chunks;
    std::vector<Mix_Chunk*> offsetChunks;  // per mixer channel: the tail played from an offset
    int frameBytes = 4;
    int rate = 44100;
};

namespace {

SdlSoundDevice::Mixer* g_mixer = nullptr;

void onChannelFinished(int channel) {
    SdlSoundDevice::Mixer* m = g_mixer;
    if (!m) return;
    std::lock_guard guard(m->lock);
    if (channel < 0 || channel >= static_cast<int>(m->busy.size())) return;
    m->finished.emplace_back(channel, m->playIds[channel]);
    m->busy[channel] = false;
}

int mixVolume(double v) { return static_cast<int>(std::lround(v * MIX_MAX_VOLUME)); }

class SdlChannel : public SoundChannel {
public:
    SdlChannel(const SoundLibrary::Entry& sound, double startMs, int loops, std::weak_ptr<SdlSoundDevice::Mixer> mixer,
               int channel, std::uint64_t id)
        : SoundChannel(sound.name, sound.lengthMs, startMs, loops),
          mixer_(std::move(mixer)),
          channel_(channel),
          id_(id),
          startTicks_(SDL_GetTicks64()) {}

    std::uint64_t id() const { return id_; }

protected:
    double elapsedMs() const override { return static_cast<double>(SDL_GetTicks64() - startTicks_); }
    void halt() override {
        auto m = mixer_.lock();
        if (!m || channel_ < 0) return;
        {
            std::lock_guard guard(m->lock);
            // Already finished (its mixer channel may be someone else's now): nothing to halt.
            if (!m->busy[channel_] || m->playIds[channel_] != id_) return;
        }
        // Not under our lock: the finish callback runs inside the halt and takes it.
        Mix_HaltChannel(channel_);
    }

private:
    std::weak_ptr<SdlSoundDevice::Mixer> mixer_;
    int channel_;  // -1: silence, nothing in the mixer
    std::uint64_t id_;
    Uint64 startTicks_;
};

}  // namespace

namespace {
// ALSA prints lines of its own for each device it probes and cannot open; the error that SDL
// hands back says it once, and the caller reports that.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

SdlSoundDevice::SdlSoundDevice(Runtime& runtime, SoundLibrary library)
    : SoundDevice(runtime, std::move(library)), mixer_(std::make_shared<Mixer>()) {
    if (g_mixer) throw std::runtime_error("only one SDL sound device at a time");
    snd_lib_error_set_handler(quietAlsa);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(std::string("cannot start SDL audio: ") + SDL_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::string err = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("cannot open the audio device: " + err);
    }
    Uint16 format = 0;
    int channels = 2;
    Mix_QuerySpec(&mixer_->rate, &format, &channels);
    mixer_->frameBytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    for (const auto& [name, entry] : this->library().entries()) {
        if (entry.path.empty()) continue;
        if (Mix_Chunk* chunk = Mix_LoadWAV(entry.path.c_str()))
            mixer_->chunks[name] = chunk;
        else
            std::fprintf(stderr, "tesk: cannot load the sound %s: %s\n", entry.path.c_str(), Mix_GetError());
    }
    int count = Mix_AllocateChannels(32);
    mixer_->playIds.assign(count, 0);
    mixer_->busy.assign(count, false);
    mixer_->offsetChunks.assign(count, nullptr);
    g_mixer = mixer_.get();
    Mix_ChannelFinished(onChannelFinished);
    onVolume(volume());
}

SdlSoundDevice::~SdlSoundDevice() {
    Mix_ChannelFinished(nullptr);
    g_mixer = nullptr;
    Mix_HaltChannel(-1);
    for (auto* c : mixer_->offsetChunks)
        if (c) Mix_FreeChunk(c);
    for (auto& [name, c] : mixer_->chunks) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<SoundChannel> SdlSoundDevice::start(const SoundLibrary::Entry& sound, double startMs, int loops) {
    std::uint64_t id = mixer_->nextId++;
    auto found = mixer_->chunks.find(sound.name);
    if (found == mixer_->chunks.end()) return std::make_shared<SdlChannel>(sound, startMs, loops, mixer_, -1, id);
    Mix_Chunk* whole = found->second;
    auto skipFrames = static_cast<Uint32>(std::max(0.0, startMs) * mixer_->rate / 1000.0);
    Uint32 skipBytes = std::min(skipFrames * static_cast<Uint32>(mixer_->frameBytes), whole->alen);
    if (skipBytes >= whole->alen) {
        // Nothing left to play from there: it ends at once, as on the null device.
        auto ended = std::make_shared<SdlChannel>(sound, startMs, loops, mixer_, -1, id);
        finish(*ended);
        return ended;
    }

    int channel = -1;
    {
        std::lock_guard guard(mixer_->lock);
        for (std::size_t i = 0; i < mixer_->busy.size() && channel < 0; ++i)
            if (!mixer_->busy[i]) channel = static_cast<int>(i);
    }
    if (channel < 0) {
        // Every channel is in use: make more (not under our lock: the mixer takes the audio lock).
        int count = Mix_AllocateChannels(static_cast<int>(mixer_->busy.size()) * 2);
        std::lock_guard guard(mixer_->lock);
        channel = static_cast<int>(mixer_->busy.size());
        mixer_->playIds.resize(count, 0);
        mixer_->busy.resize(count, false);
        mixer_->offsetChunks.resize(count, nullptr);
    }
    if (Mix_Chunk* old = mixer_->offsetChunks[channel]) {
        Mix_FreeChunk(old);
        mixer_->offsetChunks[channel] = nullptr;
    }

    Mix_Chunk* chunk = whole;
    if (skipBytes > 0) {
        // The tail shares the whole sound's samples.
        chunk = Mix_QuickLoad_RAW(whole->abuf + skipBytes, whole->alen - skipBytes);
        mixer_->offsetChunks[channel] = chunk;
    }
    {
        std::lock_guard guard(mixer_->lock);
        mixer_->busy[channel] = true;
        mixer_->playIds[channel] = id;
    }
    Mix_Volume(channel, mixVolume(volume()));
    if (!chunk || Mix_PlayChannel(channel, chunk, std::max(loops, 1) - 1) < 0) {
        std::fprintf(stderr, "tesk: cannot play the sound %s: %s\n", sound.name.c_str(), Mix_GetError());
        std::lock_guard guard(mixer_->lock);
        mixer_->busy[channel] = false;
        channel = -1;
    }
    return std::make_shared<SdlChannel>(sound, startMs, loops, mixer_, channel, id);
}

void SdlSoundDevice::onVolume(double v) { Mix_Volume(-1, mixVolume(v)); }

void SdlSoundDevice::poll() {
    std::vector<std::pair<int, std::uint64_t>> finished;
    {
        std::lock_guard guard(mixer_->lock);
        finished.swap(mixer_->finished);
    }
    if (finished.empty()) return;
    for (auto& channel : playingChannels()) {
        auto& c = static_cast<SdlChannel&>(*channel);
        for (auto& [mixCh, id] : finished)
            if (id == c.id()) finish(c);
    }
}

}  // namespace tesk
