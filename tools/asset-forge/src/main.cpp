// asset-forge OUTDIR [--contact-sheet FILE] [--town FILE]
// Regenerates every asset under OUTDIR; the optional pictures are for looking at and are not shipped.
#include <cstdio>
#include <exception>
#include <string>

#include "forge.h"
#include "png_output.h"
#include "preview.h"

int main(int argc, char** argv) {
  std::string out, sheet, town;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if ((a == "--contact-sheet" || a == "--town") && i + 1 < argc) {
      (a == "--town" ? town : sheet) = argv[++i];
    } else if (!a.empty() && a[0] != '-' && out.empty()) {
      out = a;
    } else {
      std::fprintf(stderr, "asset-forge: unexpected argument %s\n", a.c_str());
      out.clear();
      break;
    }
  }
  if (out.empty()) {
    std::fprintf(stderr, "usage: asset-forge OUTDIR [--contact-sheet FILE] [--town FILE]\n");
    return 2;
  }
  try {
    forge::PictureSet set = forge::ForgeAssets(out);
    if (!sheet.empty()) forge::WritePng(forge::ContactSheet(set), sheet);
    if (!town.empty()) forge::WritePng(forge::ComposeTown(set), town);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "asset-forge: %s\n", e.what());
    return 1;
  }
  return 0;
}
