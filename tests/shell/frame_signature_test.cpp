// The fingerprint that decides whether a frame is presented: it changes with anything drawn and stays
// the same while nothing changes.
#include "shell/toolkit/frame_signature.h"

#include <gtest/gtest.h>

#include <functional>

namespace shell {
namespace {

struct Scene {
  Ui ui;
  shell::Surface map = shell::MakeSurface(64, 32);
  Scene() {
    ui.map.surface = &map;
    Widget panel;
    panel.name = "side";
    panel.kind = WidgetKind::Panel;
    panel.w = 100;
    panel.h = 100;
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
  }
};

TEST(FrameSignature, EveryDrawnChangeChangesIt) {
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
         shell::MarkChanged(s.map, {0, 0, 1, 1});
       }},
      {"message box", [](Scene& s) { ShowMessageBox(s.ui, "Game saved", "SAVE GAME"); }},
  };
  for (auto& [what, change] : changes) {
    Scene s;
    std::uint64_t before = FrameSignature(s.ui);
    EXPECT_EQ(FrameSignature(s.ui), before) << what;
    change(s);
    EXPECT_NE(FrameSignature(s.ui), before) << what;
  }
}

TEST(FrameSignature, OutlineLineMovesChangeItOnlyWhileShown) {
  Scene s;
  s.ui.outline[0].visible = true;
  std::uint64_t shown = FrameSignature(s.ui);
  s.ui.outline[0].x2 = 40;
  EXPECT_NE(FrameSignature(s.ui), shown);
  s.ui.outline[0].visible = false;
  std::uint64_t hidden = FrameSignature(s.ui);
  s.ui.outline[0].x2 = 80;
  EXPECT_EQ(FrameSignature(s.ui), hidden);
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
