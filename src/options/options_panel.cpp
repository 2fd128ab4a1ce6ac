/*
 * Fills the options panel from the session and wires up its controls. ConnectOptionsPanel installs
 * handlers that capture raw pointers to the panel, session, platform and ui, so all four must
 * outlive those callbacks. Each handler changes session.options and applies any display or volume
 * change through the platform. It then refreshes the captions with ShowOptions and saves with
 * KeepOptions. The language row is built by layOutLanguage the first time OpenOptions runs.
 */
#include "options/options_panel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "persistence/options_file.h"
#include "render/language.h"
#include "render/options_layout.h"
#include "render/texts.h"

namespace options {

namespace {

// The effects volume sounds as it is set: a building put down is the effect heard most in a game.
constexpr const char* kSampleEffect = "sound3.wav";
// The last entry of render::kScaleEntries is the largest-that-fits text. Entry n - 1 names scale
// n.
constexpr int kScaleEntriesCount = static_cast<int>(std::size(render::kScaleEntries));
constexpr int kFitEntry = kScaleEntriesCount - 1;

std::string OnOff(bool on) {
  return render::Text(on ? render::TextId::on : render::TextId::off);
}

std::string Percent(int value) {
  return render::Format(render::TextId::percent, {std::to_string(value)});
}

// The window sizes the screen holds, 1..`largest`, then the largest that fits.
std::vector<std::string> ScaleEntries(int largest) {
  std::vector<std::string> entries;
  // The list is capped by both the screen's largest scale and kMostOptionScale. For example,
  // largest 3 gives entries for scales 1, 2 and 3 plus the fit entry, four in all.
  for (int n = 1; n <= std::min(largest, core::kMostOptionScale); ++n)
    entries.emplace_back(render::Text(render::kScaleEntries[n - 1]));
  entries.emplace_back(render::Text(render::kScaleEntries[kFitEntry]));
  return entries;
}

// The drop-down entry of a scale among `entries`: 1..N, then the largest that fits; none for a larger
// scale that only the command line can ask for.
int ScaleEntry(int scale, const std::vector<std::string>& entries) {
  const int fit = static_cast<int>(entries.size()) - 1;
  if (scale == core::kFitScale) return fit;
  // With four entries, fit is 3: scale 2 maps to entry 1, the fit scale to entry 3, and scale 5 to
  // -1.
  return scale >= 1 && scale <= fit ? scale - 1 : -1;
}

// The scale of an entry of the list.
int EntryScale(int entry, const std::vector<std::string>& entries) {
  // This is the inverse of ScaleEntry for entries in range: the last entry is the fit scale, and
  // entry k is scale k + 1.
  return entry == static_cast<int>(entries.size()) - 1 ? core::kFitScale : entry + 1;
}

// The front end's buttons click; in the game window the panel's buttons are silent, as the preferences'.
void Click(const context::OptionsPanel& panel, shell::Platform& platform) {
  if (panel.clicksAlways) platform.PlayEffect("sound1.wav");
}

// Keeps the options when a handler changed them.
void KeepIfChanged(core::Session& session, shell::Ui& ui, const core::Options& before) {
  // Comparing against a copy taken before the change skips the write, and any error box, when
  // nothing changed.
  if (session.options != before) KeepOptions(session, ui);
}

void StepVolume(int& volume, int by) {
  // The value is clamped to 0..100. At 100 a step up leaves it unchanged, and the volume handler
  // then does not apply, redraw or save.
  volume = std::clamp(volume + by, 0, 100);
}

}  // namespace

void ShowOptions(context::OptionsPanel& p, const core::Session& session) {
  const core::Options& o = session.options;
  // Set directly: the drop-downs' handlers are for the player's choices.
  p.display->selected = session.display.fullScreen ? 0 : 1;
  // Without largestScale connected, the list offers every scale up to kMostOptionScale.
  p.scale->items = ScaleEntries(p.largestScale ? p.largestScale() : core::kMostOptionScale);
  p.scale->selected = ScaleEntry(session.display.scale, p.scale->items);
  p.music->caption = Percent(o.musicVolume);
  p.effects->caption = Percent(o.effectsVolume);
  p.edgeScrolling->caption = OnOff(o.edgeScrolling);
  p.pauseWhenAway->caption = OnOff(o.pauseWhenAway);
  p.autosave->caption = OnOff(o.autosave);
  p.pauseBehindMenus->caption = OnOff(o.pauseBehindMenus);
  if (p.language != nullptr) {
    const auto at = std::find(p.languageOptions.begin(), p.languageOptions.end(), o.language);
    // A language that is not among the offered options selects -1.
    p.language->selected =
        at == p.languageOptions.end() ? -1 : static_cast<int>(at - p.languageOptions.begin());
  }
  const std::string& keyList = o.keys.keys[static_cast<std::size_t>(core::KeyAction::keyList)];
  p.keys->caption = render::Format(render::TextId::keysLine, {keyList});
}

void OpenOptions(context::OptionsPanel& p, const core::Session& session) {
  // The language row is laid out when the panel first opens: it offers the catalogues installed then.
  if (p.language == nullptr && p.layOutLanguage) p.layOutLanguage();
  ShowOptions(p, session);
  p.frame->visible = true;
}

void CloseOptions(context::OptionsPanel& p) {
  p.frame->visible = false;
}

void ChooseDisplay(core::Session& session, shell::Ui& ui, bool fullScreen) {
  const core::Options before = session.options;
  session.options.display.fullScreen = fullScreen;
  // Both the stored options and the live display change. The display handler then applies the live
  // one.
  session.display.fullScreen = fullScreen;
  KeepIfChanged(session, ui, before);
}

void KeepOptions(core::Session& session, shell::Ui& ui) {
  // An empty folder means the options are never written.
  if (session.optionsFolder.empty()) return;
  const persistence::FileResult written =
      persistence::WriteOptionsFile(session.options, session.optionsFolder);
  // Only the first failed write in a session shows a message; later failures stay silent.
  if (written.ok() || session.optionsWriteReported) return;
  session.optionsWriteReported = true;
  shell::ShowMessageBox(ui, render::Format(render::TextId::optionsNotSaved, {written.error}),
                        render::Text(render::TextId::optionsTitle));
}

void ConnectOptionsPanel(context::OptionsPanel& p, core::Session& session, shell::Platform& platform,
                         shell::Ui& ui) {
  context::OptionsPanel* panel = &p;
  core::Session* s = &session;
  shell::Platform* pf = &platform;
  shell::Ui* u = &ui;
  p.largestScale = [pf] { return pf->LargestScale(); };
  auto applyDisplay = [s, pf] { pf->SetDisplay(s->display.fullScreen, s->display.scale); };
  auto applyVolumes = [s, pf] { pf->SetVolumes(s->options.musicVolume, s->options.effectsVolume); };

  p.display->onChange = [s, u, panel, applyDisplay] {
    // Any selection other than entry 1 counts as full screen.
    const bool fullScreen = panel->display->selected != 1;
    if (fullScreen == s->display.fullScreen) return;
    ChooseDisplay(*s, *u, fullScreen);
    applyDisplay();
  };
  p.scale->onChange = [s, u, panel, applyDisplay] {
    const int entry = panel->scale->selected;
    // -1 means no selection.
    if (entry < 0) return;
    const int scale = EntryScale(entry, panel->scale->items);
    const core::Options before = s->options;
    // This is tested before the assignment. The display is reapplied only when the live scale
    // changes, while the save depends on the stored options changing.
    const bool resized = s->display.scale != scale;
    s->options.display.scale = scale;
    s->display.scale = scale;
    if (resized) applyDisplay();
    KeepIfChanged(*s, *u, before);
  };
  // which points to the int member to step, so one lambda serves all four volume buttons.
  auto volume = [s, u, panel, pf, applyVolumes](int core::Options::*which, int by) {
    const core::Options before = s->options;
    Click(*panel, *pf);
    StepVolume(s->options.*which, by);
    if (s->options == before) return;
    applyVolumes();
    ShowOptions(*panel, *s);
    // The effects volume is heard as it is set, whatever the game's sound effects are.
    if (which == &core::Options::effectsVolume) pf->PlayEffect(kSampleEffect);
    KeepOptions(*s, *u);
  };
  p.musicDown->onClick = [volume] { volume(&core::Options::musicVolume, -core::kVolumeStep); };
  p.musicUp->onClick = [volume] { volume(&core::Options::musicVolume, core::kVolumeStep); };
  p.effectsDown->onClick = [volume] { volume(&core::Options::effectsVolume, -core::kVolumeStep); };
  p.effectsUp->onClick = [volume] { volume(&core::Options::effectsVolume, core::kVolumeStep); };

  // Unlike a volume step, a toggle always changes its value, so it always redraws and saves.
  auto toggle = [s, u, panel, pf](bool core::Options::*which) {
    Click(*panel, *pf);
    s->options.*which = !(s->options.*which);
    ShowOptions(*panel, *s);
    KeepOptions(*s, *u);
  };
  p.edgeScrolling->onClick = [toggle] { toggle(&core::Options::edgeScrolling); };
  p.pauseWhenAway->onClick = [toggle] { toggle(&core::Options::pauseWhenAway); };
  p.autosave->onClick = [toggle] { toggle(&core::Options::autosave); };
  p.pauseBehindMenus->onClick = [toggle] { toggle(&core::Options::pauseBehindMenus); };

  p.layOutLanguage = [s, u, panel, pf] {
    std::vector<std::string> shown;
    panel->languageOptions.clear();
    for (const render::LanguageChoice& choice : render::LanguageChoices()) {
      panel->languageOptions.push_back(choice.option);
      shown.push_back(choice.shown);
    }
    render::LayOutLanguageRow(*u, *panel, std::move(shown));
    // The handler goes on the row just laid out. It ignores entries outside languageOptions and a
    // reselection of the current language.
    panel->language->onChange = [s, u, panel, pf] {
      const int entry = panel->language->selected;
      if (entry < 0 || entry >= static_cast<int>(panel->languageOptions.size())) return;
      const std::string& chosen = panel->languageOptions[static_cast<std::size_t>(entry)];
      if (chosen == s->options.language) return;
      Click(*panel, *pf);
      s->options.language = chosen;
      render::SwitchLanguage(*u, chosen);
      ShowOptions(*panel, *s);
      KeepOptions(*s, *u);
    };
  };

  p.close->onClick = [panel, pf] {
    Click(*panel, *pf);
    CloseOptions(*panel);
    // closed is optional; the owner is told only after the frame is hidden.
    if (panel->closed) panel->closed();
  };
}

}  // namespace options
