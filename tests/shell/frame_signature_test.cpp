// The fingerprint that decides whether a frame is presented: it changes with anything drawn and stays
// the same while nothing changes.
#include "shell/toolkit/frame_signature.h"

#include <gtest/gtest.h>

#include <functional>

#include "shell/toolkit/drop_down.h"

namespace shell {
namespace {

// Builds one window: a 64 by 32 map surface and a panel "side" that holds a captioned label, a
// two-entry file list and a three-entry drop-down.
struct Scene {
  Ui ui;
  shell::Surface map = shell::MakeSurface(64, 32);
  Scene() {
    // The Ui keeps a pointer to this Scene's own map, so each Scene is built where it is used
    // rather than copied.
    ui.map.surface = &map;
    Widget panel;
    panel.name = "side";
    panel.kind = WidgetKind::Panel;
    panel.w = 100;
    panel.h = 100;
    // The children below are added with this returned reference as parent, so hiding or moving
    // "side" carries them along.
    Widget& p = ui.Add(panel);
    Widget label;
    label.name = "para1";
    label.w = 50;
    label.h = 20;
    label.caption = "Gold:600";
    ui.Add(label, &p);
    Widget list;
    list.name = "File1";
    list.kind = WidgetKind::FileList;
    list.items = {"a.sav", "b.sav"};
    ui.Add(list, &p);
    Widget music;
    music.name = "Combo1";
    music.kind = WidgetKind::DropDown;
    music.w = 90;
    music.h = 21;
    music.items = {"Auto play", "Off", "Track 1"};
    music.selected = 0;
    ui.Add(music, &p);
  }
};

TEST(FrameSignature, EveryDrawnChangeChangesIt) {
  // Each entry pairs a name, which is printed on failure, with one change that alters what the
  // window draws.
  std::vector<std::pair<const char*, std::function<void(Scene&)>>> changes = {
      {"caption", [](Scene& s) { s.ui.Get("para1").caption = "Gold:601"; }},
      {"colour", [](Scene& s) { s.ui.Get("para1").textColour = kYellow; }},
      {"background", [](Scene& s) { s.ui.Get("para1").background = kPanelBlue; }},
      {"hidden", [](Scene& s) { s.ui.Get("para1").visible = false; }},
      {"panel hidden", [](Scene& s) { s.ui.Get("side").visible = false; }},
      {"panel moved", [](Scene& s) { s.ui.Get("side").x = 5; }},
      {"border", [](Scene& s) { s.ui.Get("para1").border = true; }},
      {"picture", [](Scene& s) { s.ui.Get("side").picture = "box"; }},
      {"selection", [](Scene& s) { s.ui.Get("File1").selected = 1; }},
      {"items", [](Scene& s) { s.ui.Get("File1").items.push_back("c.sav"); }},
      {"focus", [](Scene& s) { s.ui.focus = &s.ui.Get("File1"); }},
      {"outline shown", [](Scene& s) { s.ui.outline[3].visible = true; }},
      {"map moved", [](Scene& s) { s.ui.map.left = -32; }},
      {"map painted",
       [](Scene& s) {
         // Only the surface is marked, with no widget field touched, so surface damage by itself
         // must be enough to change the signature.
         shell::MarkChanged(s.map, {0, 0, 1, 1});
       }},
      {"message box", [](Scene& s) { ShowMessageBox(s.ui, "Game saved", "SAVE GAME"); }},
      {"list opened", [](Scene& s) { OpenDropDownList(s.ui, s.ui.Get("Combo1")); }},
  };
  for (auto& [what, change] : changes) {
    // A fresh Scene for each change keeps earlier changes from building up, so every change is
    // measured against the same untouched window.
    Scene s;
    std::uint64_t before = FrameSignature(s.ui);
    // Two reads with nothing changed must agree; otherwise the inequality below would pass even if
    // the signature moved on every call.
    EXPECT_EQ(FrameSignature(s.ui), before) << what;
    change(s);
    EXPECT_NE(FrameSignature(s.ui), before) << what;
  }
}

TEST(FrameSignature, OutlineLineMovesChangeItOnlyWhileShown) {
  Scene s;
  s.ui.outline[0].visible = true;
  std::uint64_t shown = FrameSignature(s.ui);
  // With the line shown, moving its end point to x2 = 40 must change the signature.
  s.ui.outline[0].x2 = 40;
  EXPECT_NE(FrameSignature(s.ui), shown);
  s.ui.outline[0].visible = false;
  std::uint64_t hidden = FrameSignature(s.ui);
  // While the line is hidden, its coordinates are not part of what is drawn.
  s.ui.outline[0].x2 = 80;
  EXPECT_EQ(FrameSignature(s.ui), hidden);
}

// The open list of a drop-down is drawn over the window: its highlight moving and its closing need a
// frame; a list whose panel was closed draws nothing, whatever it still holds.
TEST(FrameSignature, AnOpenListsHighlightAndClosingChangeIt) {
  Scene s;
  const std::uint64_t closed = FrameSignature(s.ui);
  OpenDropDownList(s.ui, s.ui.Get("Combo1"));
  const std::uint64_t open = FrameSignature(s.ui);
  KeyPressed(s.ui, "Down");
  const std::uint64_t moved = FrameSignature(s.ui);
  EXPECT_NE(moved, open);
  KeyPressed(s.ui, "Escape");
  // Once the list is closed, the signature equals the one taken before it was ever opened, so it
  // follows what is drawn and not the steps that led there.
  EXPECT_EQ(FrameSignature(s.ui), closed);
  OpenDropDownList(s.ui, s.ui.Get("Combo1"));
  // Hiding the panel while the list is still open also hides the list.
  s.ui.Get("side").visible = false;
  const std::uint64_t panelClosed = FrameSignature(s.ui);
  CloseDropDownList(s.ui);
  EXPECT_EQ(FrameSignature(s.ui), panelClosed) << "the hidden drop-down's list drew nothing";
}

TEST(FrameSignature, HiddenWidgetChangesDoNotCauseAFrame) {
  Scene s;
  s.ui.Get("side").visible = false;
  std::uint64_t before = FrameSignature(s.ui);
  s.ui.Get("para1").caption = "Gold:700";  // the top bar keeps updating behind a hidden panel
  EXPECT_EQ(FrameSignature(s.ui), before);
}

}  // namespace
}  // namespace shell
