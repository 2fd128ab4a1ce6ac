// Sound effects on one mixer channel and the music sequencer's commands on SDL_mixer. Nothing here is
// ever reported to the player: a missing device or file leaves the game silent.
#include <dlfcn.h>

#include "shell/music_command.h"
#include "shell/sdl/impl.h"

namespace shell::sdl {

namespace {

constexpr int kEffectChannel = 0;
constexpr int kBufferFrames = 4096;

bool SafeFileName(const std::string& file) {
  return !file.empty() && file != "." && file != ".." && file.find('/') == std::string::npos &&
         file.find('\\') == std::string::npos;
}

void FreeMusic(Audio& audio) {
  if (audio.music == nullptr) return;
  Mix_HaltMusic();
  Mix_FreeMusic(audio.music);
  audio.music = nullptr;
  audio.musicFile.clear();
}

}  // namespace

namespace {

// ALSA prints its own lines on stderr for every device it cannot open; the game says it once instead.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsaMessages() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  // Looked up rather than linked: ALSA is SDL's business, and may not be there at all.
  if (auto set = reinterpret_cast<SetHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")))
    set(QuietAlsa);
}

}  // namespace

void AllowAudio(Audio& audio, bool headless) {
  // Headless runs keep the game's sound calls but play nothing: a run must not depend on a sound device
  // or spend its time synthesising music no one hears.
  audio.allowed = !headless;
}

namespace {

bool EnsureOpen(Audio& audio) {
  if (audio.open) return true;
  if (!audio.allowed || audio.tried) return false;
  audio.tried = true;
  SilenceAlsaMessages();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    ReportOnce("audio", std::string("no sound, playing silently: ") + SDL_GetError());
    return false;
  }
  // 4096 frames a buffer (93 ms): the music costs a fifth less idle time than at 2048, whose mixing
  // wakes twice as often, and a click still sounds within about a tenth of a second.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
    ReportOnce("audio", std::string("no sound device, playing silently: ") + Mix_GetError());
    // Stop SDL's audio side altogether: it would keep a thread looking for sound cards.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(1);
  audio.open = true;
  SetVolumes(audio, audio.musicVolume, audio.effectsVolume);
  return true;
}

// The Ogg Vorbis decoder, with the first tune.
void EnsureMusicDecoder(Audio& audio) {
  if (audio.decoder) return;
  audio.decoder = true;
  Mix_Init(MIX_INIT_OGG);
}

}  // namespace

void PlayEffectFile(Audio& audio, const std::string& file) {
  if (!SafeFileName(file) || !EnsureOpen(audio)) return;
  auto it = audio.effects.find(file);
  if (it == audio.effects.end()) {
    std::string path = audio.soundDir + "/" + file;
    SDL_RWops* opened = OpenAssetFile(path);
    Mix_Chunk* chunk = opened == nullptr ? nullptr : Mix_LoadWAV_RW(opened, 1);
    if (chunk == nullptr) ReportOnce("sound:" + file, "cannot play " + path + ": " + Mix_GetError());
    it = audio.effects.emplace(file, chunk).first;
  }
  // Playing on the one channel cuts off the effect that is still sounding.
  if (it->second != nullptr) Mix_PlayChannel(kEffectChannel, it->second, 0);
}

void RunMusicCommand(Audio& audio, const std::string& command) {
  MusicRequest request = ReadMusicCommand(command);
  // Stopping what never played needs no sound device.
  if (request.action != MusicAction::Open && !audio.open) return;
  if (!EnsureOpen(audio)) return;
  switch (request.action) {
    case MusicAction::None:
      ReportOnce("music:" + command, "music command not understood: " + command);
      break;
    case MusicAction::Open: {
      EnsureMusicDecoder(audio);
      FreeMusic(audio);
      std::string path = audio.musicDir + "/" + RecordedTuneFile(request.file);
      SDL_RWops* opened = OpenAssetFile(path);
      audio.music = opened == nullptr ? nullptr : Mix_LoadMUS_RW(opened, 1);
      if (audio.music == nullptr)
        ReportOnce("music:" + request.file, "cannot play " + path + ": " + Mix_GetError());
      else
        audio.musicFile = request.file;
      break;
    }
    case MusicAction::Play:
      // Each start plays the tune once; the music timer decides when it starts again.
      if (audio.music != nullptr) Mix_PlayMusic(audio.music, 1);
      break;
    case MusicAction::Stop:
      Mix_HaltMusic();
      break;
    case MusicAction::Close:
      FreeMusic(audio);
      break;
    case MusicAction::Pause:
      Mix_PauseMusic();
      break;
    case MusicAction::Resume:
      Mix_ResumeMusic();
      break;
  }
}

void SetVolumes(Audio& audio, int musicPercent, int effectsPercent) {
  audio.musicVolume = musicPercent;
  audio.effectsVolume = effectsPercent;
  if (!audio.open) return;
  Mix_VolumeMusic(musicPercent * MIX_MAX_VOLUME / 100);
  Mix_Volume(kEffectChannel, effectsPercent * MIX_MAX_VOLUME / 100);
}

void CloseAudio(Audio& audio) {
  if (!audio.open) return;
  FreeMusic(audio);
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : audio.effects)
    if (chunk != nullptr) Mix_FreeChunk(chunk);
  audio.effects.clear();
  Mix_CloseAudio();
  if (audio.decoder) Mix_Quit();
  audio.open = false;
}

}  // namespace shell::sdl
