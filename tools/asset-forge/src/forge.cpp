/*
 * ForgeAssets first creates every output folder. It then builds the picture set once and writes
 * the tile, mask and panel pictures and the icons from it. Next come four sound effects as WAV,
 * and five tunes each written as MIDI and as an Ogg Vorbis rendering of those same MIDI bytes. A
 * failed write ends the run with an exception.
 */
#include "forge.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "compose.h"
#include "icon.h"
#include "midi.h"
#include "panels.h"
#include "png_output.h"
#include "sound.h"
#include "tune_render.h"

namespace forge {
namespace {

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The stream is checked only after writing, so a file that would not open and a short write both
  // throw, naming the path.
  if (!f) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

std::string PictureFile(int n) {
  // Gives exactly two digits, so n must be 0..99.
  return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10) + ".png";
}

std::string IconFile(int size) {
  return "icons/varnholt-" + std::to_string(size) + ".png";
}

PictureSet ForgeAssets(const std::string& outDir) {
  namespace fs = std::filesystem;
  fs::path root(outDir);
  // create_directories does nothing for folders that already exist, so the tool can run again into
  // the same outDir. Files are rewritten with trunc.
  for (const char* d : {"pictures/tile", "pictures/mask", "pictures/panel", "sound", "music", "icons"})
    fs::create_directories(root / d);

  PictureSet set = BuildPictures();
  for (auto& [n, img] : set.tile) WritePng(img, (root / "pictures/tile" / PictureFile(n)).string());
  for (auto& [n, img] : set.mask) WritePng(img, (root / "pictures/mask" / PictureFile(n)).string());
  for (auto& [name, img] : DrawPanels(set))
    WritePng(img, (root / "pictures/panel" / (name + ".png")).string());
  for (int size : kIconSizes) WriteTransparentPng(Icon(set, size), (root / IconFile(size)).string());

  for (int k = 1; k <= 4; ++k)
    WriteBytes(root / "sound" / ("sound" + std::to_string(k) + ".wav"),
               EncodeWav(SynthesiseEffect(k), kSampleRate));
  for (int k = 1; k <= 5; ++k) {
    // The tune is encoded once; the same bytes are written as .Mid and rendered to .ogg, so both
    // files hold the same music.
    std::vector<std::uint8_t> midi = EncodeMidi(ComposeTune(k));
    WriteBytes(root / "music" / ("theme" + std::to_string(k) + ".Mid"), midi);
    WriteBytes(root / "music" / ("theme" + std::to_string(k) + ".ogg"),
               EncodeOggVorbis(SynthesiseTune(midi, kTuneSoundFont), kMusicRate, k));
  }
  return set;
}

}  // namespace forge
